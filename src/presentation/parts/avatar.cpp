/*
 * Keeps what an avatar should show and resolves it at paint time. The setters store a value and
 * ask for a repaint; paintEvent then gets the photo from the painting cache, turns the colour
 * roles into colours of the current theme and hands everything to paintAvatar. Because the colours
 * stay functions of the theme until then, a theme change needs only a repaint.
 */
#include "presentation/parts/avatar.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/avatar_photo.h"
#include "presentation/parts/paint_avatar.h"

#include <QPainter>
#include <QtMath>

Avatar::Avatar(int diameter, QWidget* parent)
    : QWidget(parent), _diameter(diameter), _background(&AppTheme::accentContainer), _foreground(&AppTheme::accentInk)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Avatar::setPhotoPath(const QString& path)
{
    _photoPath = path;
    update();
}

void Avatar::setInitials(const QString& text)
{
    _initials = text;
    update();
}

void Avatar::setGlyph(const QString& glyph)
{
    _glyph = glyph;
    update();
}

void Avatar::setColors(ThemeColor background, ThemeColor foreground)
{
    _background = std::move(background);
    _foreground = std::move(foreground);
    update();
}

void Avatar::setDiameter(int diameter)
{
    _diameter = diameter;
    // The size policy is fixed, so the layout must ask sizeHint again; a repaint alone would keep
    // the old size.
    updateGeometry();
    update();
}

bool Avatar::showsPhoto() const
{
    // Unlike painting, this loads on the calling thread: a photo not yet cached is read and
    // decoded before the answer comes.
    return !_photoPath.isEmpty() && !loadAvatarPhoto(_photoPath, qCeil(_diameter * devicePixelRatioF())).isNull();
}

QString Avatar::initialsOf(const QString& name)
{
    QString initials;
    int letters = 0;
    // Repeated spaces give no empty words: "  mia  van dyk" gives "MV".
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        // The first whole character, so that letters outside the basic plane stay whole.
        const char32_t first = word.toUcs4().value(0);
        initials += QString::fromUcs4(&first, 1).toUpper();
        if (++letters == 2)
            break;
    }
    return initials;
}

QSize Avatar::sizeHint() const
{
    return {_diameter, _diameter};
}

void Avatar::paintEvent(QPaintEvent*)
{
    // The photo is read in the background; the sign shows until it is there.
    const QImage photo = avatarPhotoForPainting(_photoPath, qCeil(_diameter * devicePixelRatioF()), this).image;
    const AppTheme& theme = currentAppTheme();
    QPainter painter(this);
    // A widget that is not square gets a centred circle: at 60 by 40 the side is 40 and the left
    // offset 10.
    const qreal side = qMin(width(), height());
    paintAvatar(&painter, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side),
                AvatarLook{.photo = photo,
                           .text = _initials,
                           .glyph = _glyph,
                           .background = _background(theme),
                           .foreground = _foreground(theme)});
}
