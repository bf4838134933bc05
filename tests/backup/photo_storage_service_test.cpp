/*
 * Runs PhotoStorageService on real files in a temporary folder, with only the cat repository
 * faked. The tests follow a photo through its life: storePhoto copies a picked picture under a
 * fresh name, or refuses the source, and deletePhoto removes that copy again. Deletion depends
 * both on where the path lies and on which stored cats still name it, so the last two tests vary
 * the one and then the other.
 */
#include "services/photos/photo_storage_error.h"
#include "services/photos/photo_storage_service.h"

#include "await_future.h"
#include "sample_records.h"
#include "support/fake_repositories.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A real 3 by 2 pixel picture, encoded in memory, so that the service has something it can accept
// as an image.
QByteArray pngBytes()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that can't be opened reads as empty, the same as a file without content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates missing parent folders first, so names such as "folder.d/fleur" work. A failing ASSERT
// here leaves only this helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

struct PhotoStorageTest : ::testing::Test {
    // Must stay above photos, whose folder path is built from it.
    QTemporaryDir root;
    FakeCatRepository cats;
    PhotoStorageService photos{cats, root.filePath(QStringLiteral("support/photos"))};

    // Sources lie in "picked", apart from "support/photos", so a stored copy can't be confused
    // with its source.
    QString picked(const QString& name, const QByteArray& bytes = pngBytes())
    {
        const QString path = root.filePath(QStringLiteral("picked/") + name);
        writeFile(path, bytes);
        return path;
    }
    QString inPhotos(const QString& name) { return QDir(photos.photosDirectory()).filePath(name); }
    // With asAdditional the photo is the second of two additional paths, so a search that stops at
    // the first entry would miss it.
    void storeCatsNaming(const QList<std::pair<QString, QString>>& idAndPhoto, bool asAdditional = false)
    {
        QList<Cat> list;
        for (const auto& [id, photo] : idAndPhoto) {
            Cat c = bareCat(id);
            if (asAdditional)
                c.additionalPhotoPaths = {QStringLiteral("/elsewhere.png"), photo};
            else
                c.photoPath = photo;
            list << c;
        }
        cats.setRecords(list);
    }
};

// The third group must start with 4 and the fourth with 8, 9, a or b. 32 hex digits and 4 hyphens
// make 36 characters, the length used to split names below.
const QRegularExpression kUuidV4(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

} // namespace

TEST_F(PhotoStorageTest, StoresAByteForByteCopyUnderANewUuidInTheCreatedFolder)
{
    // Makes sure that storePhoto itself has to create the folder.
    ASSERT_FALSE(QFileInfo::exists(photos.photosDirectory()));
    const QString source = picked(QStringLiteral("Fleur.png"));
    const QString first = awaitFuture(photos.storePhoto(source));
    const QString second = awaitFuture(photos.storePhoto(source));

    EXPECT_NE(first, second);
    for (const QString& stored : {first, second}) {
        const QFileInfo info(stored);
        EXPECT_EQ(QDir::cleanPath(info.absolutePath()), QDir::cleanPath(photos.photosDirectory()));
        EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".png")));
        EXPECT_TRUE(kUuidV4.match(info.completeBaseName()).hasMatch()) << info.fileName().toStdString();
        EXPECT_EQ(readAll(stored), readAll(source));
    }
    EXPECT_EQ(QDir(photos.photosDirectory()).entryList(QDir::Files).size(), 2);
}

TEST_F(PhotoStorageTest, KeepsOnlyAPlainExtensionOfTheLastDot)
{
    struct Case {
        const char* picked;
        const char* extension;
    };
    // Every case holds the same valid picture, so only the name matters. Ten characters after the
    // dot are kept and eleven are dropped; a leading dot, a trailing dot or a dot in a folder name
    // gives no extension.
    const Case cases[] = {
        {"fleur.JPG", ".JPG"},     {"fleur.tiff", ".tiff"},      {"fleur.tar.png", ".png"},
        {"fleur", ""},             {".hidden", ""},              {"fleur.", ""},
        {"fleur.abcdefghij", ".abcdefghij"},                     {"fleur.abcdefghijk", ""},
        {"fleur.p g", ""},         {"fleur.png;rm", ""},         {"fleur.pñg", ""},
        {"folder.d/fleur", ""},
    };
    for (const Case& c : cases) {
        const QString stored = awaitFuture(photos.storePhoto(picked(QString::fromUtf8(c.picked))));
        const QString name = QFileInfo(stored).fileName();
        // What follows the 36 characters of the UUID is the extension with its dot, or nothing.
        EXPECT_EQ(name.mid(36), QString::fromUtf8(c.extension)) << c.picked;
        EXPECT_TRUE(kUuidV4.match(name.left(36)).hasMatch()) << c.picked;
    }
}

TEST_F(PhotoStorageTest, RefusesSourcesThatAreNoReadablePictureOfAllowedSize)
{
    const QString tooLarge = picked(QStringLiteral("huge.png"));
    {
        // The file starts as a valid picture and is then stretched to one byte over the limit, so
        // size is its only flaw. ReadWrite matters here, as opening with WriteOnly alone would
        // truncate the picture.
        QFile f(tooLarge);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(PhotoStorageService::kMaxPhotoBytes + 1));
    }
    QDir().mkpath(root.filePath(QStringLiteral("picked/folder.png")));
    // "cut.png" keeps the 8-byte PNG signature and 12 bytes of the header chunk, so it looks like
    // a PNG at its start but can't be decoded. "/dev/zero" can be opened but never ends.
    const QString cases[] = {
        picked(QStringLiteral("notes.png"), "just text, not a picture"),
        picked(QStringLiteral("empty.png"), QByteArray()),
        picked(QStringLiteral("cut.png"), pngBytes().left(20)),
        root.filePath(QStringLiteral("picked/missing.png")),
        root.filePath(QStringLiteral("picked/folder.png")),
        QStringLiteral("/dev/zero"),
        tooLarge,
    };
    for (const QString& source : cases) {
        EXPECT_TRUE(failsWith<PhotoStorageError>(photos.storePhoto(source))) << source.toStdString();
    }
    // Also holds if the folder was never created, as the listing is then empty.
    EXPECT_TRUE(QDir(photos.photosDirectory()).entryList(QDir::Files).isEmpty()) << "nothing half-written stays";
}

TEST_F(PhotoStorageTest, DeletesOnlyARegularFileDirectlyInThePhotosFolder)
{
    const QString copy = awaitFuture(photos.storePhoto(picked(QStringLiteral("a.png"))));
    // Lies in the parent of the photos folder, where "../outside.png" in the loop below leads as
    // well.
    const QString outside = root.filePath(QStringLiteral("support/outside.png"));
    const QString nested = inPhotos(QStringLiteral("nested/b.png"));
    const QString folderLikeAPhoto = inPhotos(QStringLiteral("c.png"));
    const QString link = inPhotos(QStringLiteral("link.png"));
    writeFile(outside, "o");
    writeFile(nested, "n");
    QDir().mkpath(folderLikeAPhoto);
    // The link itself lies in the photos folder but points out of it; neither the link nor its
    // target may go.
    ASSERT_TRUE(QFile::link(outside, link));

    // These calls are expected to finish without a failure, so a refusal shows only in the files
    // still being there.
    for (const QString& kept : {outside, inPhotos(QStringLiteral("../outside.png")), nested, folderLikeAPhoto, link})
        awaitFuture(photos.deletePhoto(kept));
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(nested));
    EXPECT_TRUE(QFileInfo(folderLikeAPhoto).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // Written another way, the same path still lies in the folder.
    awaitFuture(photos.deletePhoto(inPhotos(QStringLiteral("nested/../")) + QFileInfo(copy).fileName()));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_NO_THROW(awaitFuture(photos.deletePhoto(copy))) << "a missing copy is no failure";
}

TEST_F(PhotoStorageTest, KeepsACopyThatAnotherStoredCatStillNames)
{
    const QString shared = awaitFuture(photos.storePhoto(picked(QStringLiteral("shared.png"))));
    storeCatsNaming({{QStringLiteral("a"), shared}, {QStringLiteral("b"), shared}});
    // The second argument names the cat whose own reference is not counted; here b's reference
    // remains.
    awaitFuture(photos.deletePhoto(shared, QStringLiteral("a")));
    EXPECT_TRUE(QFileInfo::exists(shared)) << "cat b still shows it";
    // Without a cat id every reference counts, so both a and b keep the copy.
    awaitFuture(photos.deletePhoto(shared));
    EXPECT_TRUE(QFileInfo::exists(shared));

    storeCatsNaming({{QStringLiteral("b"), shared}}, true);
    awaitFuture(photos.deletePhoto(shared, QStringLiteral("a")));
    EXPECT_TRUE(QFileInfo::exists(shared)) << "an additional photo counts as well";

    // b is now the only cat naming the copy and its reference is left out, so nothing holds the
    // file any more.
    awaitFuture(photos.deletePhoto(shared, QStringLiteral("b")));
    EXPECT_FALSE(QFileInfo::exists(shared)) << "the owner's own copy goes";
}
