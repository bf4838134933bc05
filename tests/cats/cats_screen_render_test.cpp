/*
 * Draws the cat list screen with eight differing cats in the light theme and again in the dark,
 * and checks the layout and the background. The records go into the fake repository, the test
 * waits until the model carries them, and a first grab makes the cards paint and so ask for their
 * photos. The page is examined only when no photo is pending, because a card may look different
 * before its picture arrives.
 */
#include "cats_test_support.h"

#include "presentation/cats/cats_screen.h"
#include "presentation/cats/parts/cat_list_model.h"
#include "presentation/parts/avatar_photo.h"
#include "support/screen_checks.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QList<Cat> eightCats(const QString& photo)
{
    // Birth dates are counted back from today, so the ages do not drift with the calendar: born(3)
    // is three years ago and born(0, 40) is forty days ago.
    const QDate today = QDate::currentDate();
    auto born = [&](int years, int days = 0) { return QDateTime(today.addYears(-years).addDays(-days), QTime(0, 0)); };
    return {
        Cat{.id = u"1"_qs, .registeredName = u"Aria of Kestova"_qs, .callName = u"Mimi"_qs, .sex = Sex::female,
            .dateOfBirth = born(3), .photoPath = photo, .isFavorite = true},
        Cat{.id = u"2"_qs, .registeredName = u"Balthazar Moonshadow"_qs, .sex = Sex::male, .dateOfBirth = born(1)},
        Cat{.id = u"3"_qs, .registeredName = u"Clementine"_qs, .callName = u""_qs, .sex = Sex::female,
            .dateOfBirth = born(0, 40)},
        Cat{.id = u"4"_qs, .registeredName = u"Duchess Ébène du Bois"_qs, .callName = u"Ebby"_qs, .sex = Sex::female,
            .isRetired = true, .isFavorite = true},
        Cat{.id = u"5"_qs, .registeredName = u"Grand Champion Maximilian von Schneeberg-Katzenstein"_qs,
            .sex = Sex::male, .dateOfBirth = born(9), .isRetired = true},
        Cat{.id = u"6"_qs, .registeredName = u"Luna"_qs, .sex = Sex::female, .dateOfBirth = born(2),
            .photoPath = u"/no/such/photo.jpg"_qs},
        Cat{.id = u"7"_qs, .registeredName = u"Oscar"_qs, .callName = u"Ozzy"_qs, .sex = Sex::male,
            .dateOfBirth = born(5), .isFavorite = true},
        Cat{.id = u"8"_qs, .registeredName = u"Willow"_qs, .sex = Sex::female, .dateOfBirth = born(4)},
    };
}

// A small picture to stand for a photo.
QString writePhoto(const QTemporaryDir& dir)
{
    QImage image(120, 120, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(0xE0, 0xB0, 0x70));
    p.setBrush(QColor(0x60, 0x40, 0x20));
    p.drawEllipse(QRect(25, 25, 70, 70));
    // Ends the painting so that all of it has reached the image before the file is written.
    p.end();
    const QString path = dir.filePath(u"photo.png"_qs);
    image.save(path);
    return path;
}

class CatsScreenRender : public CatsScreenTest {};

}  // namespace

TEST_F(CatsScreenRender, EightCatsInLightAndDark)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The directory object must outlive both passes, since it deletes the photo with itself and
    // the file is read only after painting.
    cats.setRecords(eightCats(writePhoto(dir)));
    for (const bool dark : {false, true}) {
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        CatsScreen screen(context);
        screen.resize(460, 900);
        screen.show();
        ASSERT_TRUE(waitUntil([&] { return screen.model()->rowCount() == 8; }));
        // The photos are read once painted.
        screen.grab();
        ASSERT_TRUE(waitUntil([] { return !avatarPhotosPending(); }));
        // Every row fits, long names end in "…", every control is within reach.
        EXPECT_EQ(pageFindings(screen), QStringList());
        const QImage picture = screen.grab().toImage();
        writePictureIfAsked(screen, u"cats_screen_%1"_qs.arg(dark ? u"dark"_qs : u"light"_qs));
        // The page takes the theme's background.
        EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() / 2).lightness() < 128, dark);
    }
}
