/*
 * Tests how avatar photos are read, cached and painted. loadAvatarPhoto() reads within the call,
 * while avatarPhotoForPainting() answers at once, reads in the background and then calls back; the
 * Avatar widget paints its sign until that read is done. The cache and the replaceable read
 * function outlive a single test, so the fixture resets them. The pictures are made in a temporary
 * folder and have one plain colour each, so a single pixel tells which one was read.
 */
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "presentation/parts/avatar.h"
#include "presentation/parts/avatar_photo.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <new>

using namespace Qt::Literals::StringLiterals;

namespace {

QImage filled(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

bool writePng(const QString& path, const QImage& image)
{
    return image.save(path, "PNG");
}

// A BMP header claiming a picture of 100000 × 100000 pixels, without the pixels.
QByteArray absurdBmp()
{
    // 54 bytes are the 14 of the file header and the 40 of the info header. At 24 bits a pixel the
    // claimed picture would need about 30 GB, so it must be refused by its declared size and not
    // by trying to allocate it.
    QByteArray data(54, '\0');
    // Writes the lowest byte first, as BMP wants it: 100000 is 0x000186A0 and becomes A0 86 01 00.
    auto put32 = [&](int offset, quint32 value) {
        for (int i = 0; i < 4; ++i)
            data[offset + i] = char((value >> (8 * i)) & 0xFF);
    };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 100000);
    put32(22, 100000);
    // One plane and 24 bits a pixel. Both fields are 16 bits wide; their high bytes stay 0 from
    // the fill above.
    data[26] = 1;
    data[28] = 24;
    return data;
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    PaintCounter(QWidget* widget, int* paints) : _paints(paints) { widget->installEventFilter(this); }

protected:
    // Sees the event before the widget does and returns false, so the widget still paints.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++*_paints;
        return false;
    }

private:
    // Belongs to the test, which sets it back to 0 between its steps, and must outlive this
    // object.
    int* _paints;
};

class AvatarPhotoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearAvatarPhotoCache();
        ASSERT_TRUE(folder.isValid());
        // Twice as wide as high, so that making a square of it shows in the result.
        ASSERT_TRUE(writePng(path(u"photo.png"_s), filled(200, 100, 0xFFCC2020)));
    }
    void TearDown() override
    {
        // A read function set by a test may refer to that test's locals, so it must not stay for
        // the next one.
        setAvatarPhotoReadForTests({});
        clearAvatarPhotoCache();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(AvatarPhotoTest, ReadsARegularFileAsACentredSquareAtTheAvatarSize)
{
    const QImage photo = loadAvatarPhoto(path(u"photo.png"_s), 40);
    ASSERT_FALSE(photo.isNull());
    // Fitting 200 x 100 into the avatar would give 40 x 20; the full 40 x 40 shows that the
    // picture is cut to a square.
    EXPECT_EQ(photo.size(), QSize(40, 40));
    EXPECT_EQ(QColor(photo.pixel(20, 20)).rgb(), QColor(0xFFCC2020).rgb());
}

TEST_F(AvatarPhotoTest, SmallPicturesAreNotEnlarged)
{
    ASSERT_TRUE(writePng(path(u"small.png"_s), filled(16, 24, 0xFF2020CC)));
    // The shorter side of 16 x 24 sets the square, and 16 is below 40, so it keeps its own pixels.
    EXPECT_EQ(loadAvatarPhoto(path(u"small.png"_s), 40).size(), QSize(16, 16));
}

TEST_F(AvatarPhotoTest, OnlyReadablePicturesInRegularLocalFilesAreShown)
{
    // A valid picture padded beyond the cap (decoders ignore what follows the picture).
    QFile::copy(path(u"photo.png"_s), path(u"big.png"_s));
    // One byte past the cap here and exactly the cap in the next file: together they pin the limit
    // as inclusive.
    ASSERT_TRUE(QFile(path(u"big.png"_s)).resize(kAvatarPhotoMaxBytes + 1));
    QFile::copy(path(u"photo.png"_s), path(u"at-cap.png"_s));
    ASSERT_TRUE(QFile(path(u"at-cap.png"_s)).resize(kAvatarPhotoMaxBytes));
    {
        QFile text(path(u"notes.png"_s));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture at all");
    }
    {
        QFile bmp(path(u"absurd.bmp"_s));
        ASSERT_TRUE(bmp.open(QIODevice::WriteOnly));
        bmp.write(absurdBmp());
    }
    {
        QFile empty(path(u"empty.png"_s));
        // Opening for writing creates the file, and nothing is put into it.
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder.png"_s));
    ASSERT_TRUE(QFile::link(path(u"photo.png"_s), path(u"link-to-photo.png"_s)));
    ASSERT_TRUE(QFile::link(path(u"folder.png"_s), path(u"link-to-folder.png"_s)));
    ASSERT_TRUE(QFile::link(path(u"gone.png"_s), path(u"dangling.png"_s)));
    // /dev/zero has no end, so a read of the whole file would never finish; a link must not lead
    // to it either.
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path(u"link-to-device.png"_s)));

    // Links count by what they lead to: one to a regular file is shown, those to a folder, a
    // device or nothing are not. The relative path names a file that exists and is refused for its
    // form alone.
    const struct {
        const char* what;
        QString path;
        bool shown;
    } cases[] = {
        {"regular file", path(u"photo.png"_s), true},
        {"link to a regular file", path(u"link-to-photo.png"_s), true},
        {"file of exactly the cap", path(u"at-cap.png"_s), true},
        {"empty path", QString(), false},
        {"missing file", path(u"missing.png"_s), false},
        {"directory", path(u"folder.png"_s), false},
        {"link to a directory", path(u"link-to-folder.png"_s), false},
        {"dangling link", path(u"dangling.png"_s), false},
        {"device", u"/dev/zero"_s, false},
        {"link to a device", path(u"link-to-device.png"_s), false},
        {"bigger than the cap", path(u"big.png"_s), false},
        {"not a picture", path(u"notes.png"_s), false},
        {"empty file", path(u"empty.png"_s), false},
        {"absurd declared size", path(u"absurd.bmp"_s), false},
        {"relative path to an existing file", QDir::current().relativeFilePath(path(u"photo.png"_s)), false},
        {"resource", u":/branding/app_icon.png"_s, false},
        {"network share", u"//server/share/photo.png"_s, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!loadAvatarPhoto(c.path, 40).isNull(), c.shown) << c.what;
        // Asked again, the cached answer is the same.
        EXPECT_EQ(!loadAvatarPhoto(c.path, 40).isNull(), c.shown) << c.what << " (cached)";
    }
}

TEST_F(AvatarPhotoTest, AChangedFileIsReadAgain)
{
    const QString file = path(u"photo.png"_s);
    ASSERT_EQ(QColor(loadAvatarPhoto(file, 40).pixel(5, 5)).rgb(), QColor(0xFFCC2020).rgb());

    ASSERT_TRUE(writePng(file, filled(300, 300, 0xFF20CC20)));
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    // Two writes close together can get the same time from a coarse file system clock. Moving the
    // time 60 seconds ahead makes the change certain to show in it.
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_EQ(QColor(loadAvatarPhoto(file, 40).pixel(5, 5)).rgb(), QColor(0xFF20CC20).rgb());

    // A file that could not be read is read again once it changes.
    const QString later = path(u"later.png"_s);
    {
        QFile text(later);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not yet");
    }
    EXPECT_TRUE(loadAvatarPhoto(later, 40).isNull());
    ASSERT_TRUE(writePng(later, filled(50, 50, 0xFF2020CC)));
    QFile laterFile(later);
    // ReadWrite leaves the new picture in place, where WriteOnly would cut the file to nothing
    // before its time is set.
    ASSERT_TRUE(laterFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(laterFile.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
    laterFile.close();
    EXPECT_FALSE(loadAvatarPhoto(later, 40).isNull());
}

TEST_F(AvatarPhotoTest, PhotosForPaintingAreReadInTheBackgroundAndThenServedFromMemory)
{
    const struct {
        const char* what;
        QString path;
        bool shown;
    } cases[] = {
        {"readable picture", path(u"photo.png"_s), true},
        {"missing file", path(u"missing.png"_s), false},
    };
    for (const auto& c : cases) {
        // A new context for each case, living until the end of the turn and so past the wait for
        // the read.
        QObject context;
        int repaints = 0;
        const PhotoForPainting first = avatarPhotoForPainting(c.path, 40, &context, [&] { ++repaints; });
        // Nothing is read while painting: the first answer comes before the picture.
        EXPECT_FALSE(first.ready) << c.what;
        EXPECT_TRUE(first.image.isNull()) << c.what;
        EXPECT_TRUE(avatarPhotosPending()) << c.what;
        // Asked again while it is read, the caller is told once.
        EXPECT_FALSE(avatarPhotoForPainting(c.path, 40, &context, [&] { ++repaints; }).ready) << c.what;
        ASSERT_TRUE(waitUntil([&] { return !avatarPhotosPending(); })) << c.what;
        // Two asks with a callback each, yet one call: the second ask joined the read already
        // under way.
        EXPECT_EQ(repaints, 1) << c.what;

        // Once read, the answer comes from memory, even when the file is gone meanwhile.
        QFile::remove(c.path);
        const PhotoForPainting later = avatarPhotoForPainting(c.path, 40, &context, [&] { ++repaints; });
        // Ready means that the read is over, not that it worked: the missing file is ready as
        // well, with a null image.
        EXPECT_TRUE(later.ready) << c.what;
        EXPECT_EQ(!later.image.isNull(), c.shown) << c.what;
        if (c.shown)
            EXPECT_EQ(QColor(later.image.pixel(20, 20)).rgb(), QColor(0xFFCC2020).rgb()) << c.what;
        // Nothing is under way again, so the answer from memory did not start a new read.
        EXPECT_FALSE(avatarPhotosPending()) << c.what;
    }
}

TEST_F(AvatarPhotoTest, APhotoReadForAContextThatIsGoneTellsNobody)
{
    int repaints = 0;
    {
        // The context dies at the end of this block, before the test begins to wait, so the
        // callback has to be dropped while the read itself goes on.
        QObject context;
        avatarPhotoForPainting(path(u"photo.png"_s), 40, &context, [&] { ++repaints; });
    }
    ASSERT_TRUE(waitUntil([&] { return !avatarPhotosPending(); }));
    EXPECT_EQ(repaints, 0);
    QObject other;
    // The photo was kept although nobody was told of it: another context has it at the first ask.
    EXPECT_TRUE(avatarPhotoForPainting(path(u"photo.png"_s), 40, &other, [] {}).ready);
}

TEST_F(AvatarPhotoTest, AFailedReadIsForgottenAndTheNextPaintReadsAgain)
{
    // Atomic because the background read counts it up while the test's own thread looks at it.
    std::atomic<int> reads = 0;
    setAvatarPhotoReadForTests([&reads](const QString& file, int pixels) {
        // True for the first read only, which throws; later ones read the file as usual.
        if (reads++ == 0)
            throw std::bad_alloc();
        return loadAvatarPhoto(file, pixels);
    });
    QObject context;
    int repaints = 0;
    const auto ask = [&] { return avatarPhotoForPainting(path(u"photo.png"_s), 40, &context, [&] { ++repaints; }); };
    EXPECT_FALSE(ask().ready);
    ASSERT_TRUE(waitUntil([] { return !avatarPhotosPending(); })) << "the failed read is still taken as under way";
    // A failed read must not ask for a repaint: the repaint would ask for the photo again, and a
    // read that keeps failing would go round without end.
    EXPECT_EQ(repaints, 0);

    EXPECT_FALSE(ask().ready) << "nothing is kept of the failed read";
    ASSERT_TRUE(waitUntil([] { return !avatarPhotosPending(); }));
    EXPECT_EQ(repaints, 1);
    const PhotoForPainting later = ask();
    EXPECT_TRUE(later.ready);
    EXPECT_FALSE(later.image.isNull());
    // One failed and one good read; the third ask was answered from memory.
    EXPECT_EQ(reads, 2);
}

TEST_F(AvatarPhotoTest, AvatarPaintsTheSignUntilItsPhotoIsReadInTheBackgroundThenThePhoto)
{
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    // The background read waits for the gate.
    auto gate = std::make_shared<QSemaphore>();
    // Each read takes one permit, so the test decides when the photo arrives. The gate is shared
    // because the read function and the guard below both hold it.
    setAvatarPhotoReadForTests([gate](const QString& file, int pixels) {
        gate->acquire();
        return loadAvatarPhoto(file, pixels);
    });
    // Opens the gate on every way out, a failed ASSERT included; a background read would otherwise
    // wait for a permit that never comes.
    const auto open = qScopeGuard([gate] { gate->release(100); });
    const QColor sign(0xFF2E1450);
    Avatar avatar(40);
    avatar.setGlyph(u"male"_s);
    avatar.setColors([sign](const AppTheme&) { return sign; }, [](const AppTheme&) { return QColor(Qt::white); });
    avatar.resize(40, 40);
    avatar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&avatar));
    int paints = 0;
    // Installed after the window is exposed, so the paints of the first show are not counted.
    PaintCounter counter(&avatar, &paints);

    avatar.setPhotoPath(path(u"photo.png"_s));
    ASSERT_TRUE(waitUntil([&] { return paints >= 1; }));
    EXPECT_TRUE(avatarPhotosPending()) << "the photo was read inside the paint";
    // The point 20, 4 is near the top edge, away from the glyph in the middle, and so shows either
    // the sign's colour or the photo's.
    EXPECT_EQ(avatar.grab().toImage().pixelColor(20, 4).rgb(), sign.rgb()) << "the sign shows while the photo is read";
    // The grab above has painted the avatar too, so the count starts again before the photo is let
    // through.
    paints = 0;
    gate->release();
    ASSERT_TRUE(waitUntil([&] { return !avatarPhotosPending() && paints >= 1; })) << "the photo did not repaint the avatar";
    EXPECT_TRUE(avatar.showsPhoto());
    EXPECT_EQ(avatar.grab().toImage().pixelColor(20, 4).rgb(), QColor(0xFFCC2020).rgb());

    // A path that names no picture keeps the sign.
    gate->release(100);
    avatar.setPhotoPath(folder.path());
    EXPECT_FALSE(avatar.showsPhoto());
    // The grab paints, and the paint is what asks for the photo. Without it the wait below could
    // end before a read had begun. The permits released above let the read through.
    avatar.grab();
    ASSERT_TRUE(waitUntil([] { return !avatarPhotosPending(); }));
    EXPECT_EQ(avatar.grab().toImage().pixelColor(20, 4).rgb(), sign.rgb());
}

TEST(AvatarInitials, FirstLettersOfTheFirstTwoWords)
{
    // Three words give two letters, one word gives one, outer spaces do not count and an empty
    // name gives nothing. The 𝒜 takes two UTF-16 units, so picking the first QChar would cut the
    // letter in half.
    const struct {
        QString name;
        QString initials;
    } cases[] = {
        {u"anna maria smith"_s, u"AM"_s},
        {u"  Łucja  "_s, u"Ł"_s},
        {QString(), QString()},
        {u"𝒜lice Brown"_s, u"𝒜B"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Avatar::initialsOf(c.name), c.initials) << c.name.toStdString();
}
