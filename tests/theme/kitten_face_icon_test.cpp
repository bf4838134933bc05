#include "core/parts/kitten_face_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage render(int size, const QColor& colour)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    KittenFaceIcon::paintFace(&painter, QRectF(0, 0, size, size), colour);
    return image;
}

} // namespace

// At 24 the head spans x 3.7 to 20.3 and y 2.9 to 21.3, the whiskers x 2.4 to 21.6 plus
// their round caps: everything lies inside the square.
TEST(KittenFaceIcon, StaysInsideItsSquare)
{
    const QRect bounds = inkBounds(render(24, Qt::black));
    EXPECT_GE(bounds.left(), 1);
    EXPECT_LE(bounds.right(), 22);
    EXPECT_GE(bounds.top(), 2);
    EXPECT_LE(bounds.bottom(), 21);
    // The ears reach up near the top and the whiskers out near the sides.
    EXPECT_LE(bounds.top(), 3);
    EXPECT_LE(bounds.left(), 2);
    EXPECT_GE(bounds.right(), 21);
}

TEST(KittenFaceIcon, ScalesWithTheSquare)
{
    // At 56 a unit is 56/24 pixels: whiskers with caps from x 1.85 to 22.15 units, head
    // with half its line from y 2.9 to 21.3 units.
    const QImage image = render(56, Qt::black);
    const qreal unit = 56.0 / 24.0;
    const QRect bounds = inkBounds(image);
    EXPECT_NEAR(bounds.left(), 1.85 * unit, 1.5);
    EXPECT_NEAR(bounds.right() + 1, 22.15 * unit, 1.5);
    EXPECT_NEAR(bounds.top(), 2.9 * unit, 1.5);
    EXPECT_NEAR(bounds.bottom() + 1, 21.3 * unit, 1.5);
    // Hollow head: the middle of the forehead is empty, the eyes are filled.
    EXPECT_EQ(qAlpha(image.pixel(qRound(12 * unit), qRound(10 * unit))), 0);
    EXPECT_EQ(qAlpha(image.pixel(qRound(9.3 * unit), qRound(12.2 * unit))), 255);
}

TEST(KittenFaceIcon, ColourIsItsOwnOrThatOfTheGlyphsAround)
{
    const QImage own = KittenFaceIcon::icon(QColor(0xFFEBC466)).pixmap(QSize(24, 24)).toImage();
    EXPECT_EQ(own.pixel(qRound(9.3), qRound(12.2)), 0xFFEBC466);

    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::ButtonText, QColor(0xFF00AA00));
    QGuiApplication::setPalette(palette);
    const QImage ambient = KittenFaceIcon::icon().pixmap(QSize(24, 24)).toImage();
    QGuiApplication::setPalette(saved);
    EXPECT_EQ(ambient.pixel(qRound(9.3), qRound(12.2)), 0xFF00AA00);
}

TEST(KittenFaceIcon, RedrawsOnlyWhenColourOrSizeChanges)
{
    const QIcon gold = KittenFaceIcon::icon(QColor(0xFFEBC466));
    const QIcon goldAgain = KittenFaceIcon::icon(QColor(0xFFEBC466));
    const QIcon white = KittenFaceIcon::icon(QColor(0xFFFFFFFF));
    const qint64 first = gold.pixmap(QSize(24, 24)).cacheKey();
    EXPECT_EQ(goldAgain.pixmap(QSize(24, 24)).cacheKey(), first);
    EXPECT_NE(white.pixmap(QSize(24, 24)).cacheKey(), first);
    EXPECT_NE(gold.pixmap(QSize(32, 32)).cacheKey(), first);
}

TEST(KittenFaceIcon, DisabledFaceIsFaded)
{
    const QImage disabled =
        KittenFaceIcon::icon(QColor(0xFF000000)).pixmap(QSize(24, 24), QIcon::Disabled).toImage();
    const int alpha = qAlpha(disabled.pixel(9, 12));
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 128);
}
