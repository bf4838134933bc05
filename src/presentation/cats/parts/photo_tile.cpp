/*
 * Paints one photo, cropped to the tile's shape and clipped to rounded corners. Each paint asks
 * the loader for a square picture in device pixels and cuts the middle out of it. Until the
 * picture is ready a plain area is drawn, and a broken-picture sign is added if reading ends
 * without one.
 */
#include "presentation/cats/parts/photo_tile.h"

#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "presentation/parts/avatar_photo.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/theme_roles.h"

#include <QPainter>
#include <QPainterPath>

PhotoTile::PhotoTile(const QString& path, QSize size, int radius, QWidget* parent)
    : QWidget(parent), _path(path), _size(size), _radius(radius)
{
    if (size.width() > 0)
        setFixedSize(size);
    else
        setFixedHeight(size.height());
    setAttribute(Qt::WA_TranslucentBackground);
}

QSize PhotoTile::sizeHint() const
{
    // With a free width the hint is twice the height: 100 high suggests 200 by 100.
    return _size.width() > 0 ? _size : QSize(_size.height() * 2, _size.height());
}

void PhotoTile::setPath(const QString& path)
{
    if (path == _path)
        return;
    _path = path;
    update();
}

bool PhotoTile::showsPhoto() const
{
    return !loadAvatarPhoto(_path, 16).isNull();
}

QImage PhotoTile::_picture(QSize pixels, bool* ready)
{
    // The loader gives a centred square; the tile takes the middle of it in its own shape.
    const int side = qMax(pixels.width(), pixels.height());
    const PhotoForPainting read = avatarPhotoForPainting(_path, side, this);
    *ready = read.ready;
    const QImage& square = read.image;
    if (square.isNull())
        return {};
    // The loader's square may be smaller or larger than asked. A 160 by 80 tile asks for side 160;
    // if 80 comes back, the scale is 0.5 and the cut is 80 by 40, starting 20 down. The minimum of
    // 1 keeps a very thin cut from becoming empty.
    const qreal scale = qreal(square.width()) / side;
    const QSize cut(qMax(1, qRound(pixels.width() * scale)), qMax(1, qRound(pixels.height() * scale)));
    return square.copy((square.width() - cut.width()) / 2, (square.height() - cut.height()) / 2, cut.width(), cut.height());
}

void PhotoTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = QRectF(rect());
    QPainterPath clip;
    clip.addRoundedRect(area, _radius, _radius);
    painter.setClipPath(clip);

    const qreal ratio = devicePixelRatioF();
    bool ready = false;
    // Sizes are in device pixels, so at ratio 2 an 80-pixel tile asks for 160 and stays sharp.
    const QImage picture = _picture(QSize(qRound(width() * ratio), qRound(height() * ratio)), &ready);
    const AppTheme& theme = currentAppTheme();
    if (!picture.isNull()) {
        painter.drawImage(area, picture);
        return;
    }
    painter.fillRect(area, theme.scheme().surfaceContainerHighest);
    // The plain area while the picture is read; the sign once it cannot be.
    if (!ready)
        return;
    // Two fifths of the shorter side, at most 32: a side of 40 gives 16, and from 80 up it stays
    // 32.
    const qreal glyph = qMin<qreal>(32, qMin(width(), height()) * 0.4);
    paintKitGlyph(&painter, QRectF(area.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph)),
                  u"broken_image"_qs, withOpacity(theme.onSurfaceVariant(), 0.7));
}
