/*
 * A button made of a glyph, a title and a description, laid out by a real layout instead of being
 * drawn by hand. The child widgets let mouse events through, so the whole area acts as one button,
 * and its size follows the layout. Painting adds only a tint behind the children, chosen from the
 * pressed, hovered and focused states.
 */
#include "presentation/settings/parts/data_action_row.h"

#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A function of the theme, so that ThemeColor can ask for the colour when it needs it. The choices
// in the constructor wrap both branches in ThemeColor, because ?: needs one common type.
QColor errorColor(const AppTheme& theme)
{
    return theme.scheme().error;
}

}  // namespace

DataActionRow::DataActionRow(const QString& glyph, const UiText& title, const UiText& description, bool destructive,
                             QWidget* parent)
    : QAbstractButton(parent),
      _glyph(new GlyphView(glyph, 24, destructive ? ThemeColor(errorColor) : ThemeColor(&AppTheme::accentInk), this)),
      _title(new KitLabel(themeTextFont(&TextTheme::bodyLarge),
                          destructive ? ThemeColor(errorColor) : ThemeColor(&AppTheme::onSurface), this)),
      _description(new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurfaceVariant, this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    _title->setText(title);
    _title->setWordWrap(true);
    _description->setText(description);
    _description->setWordWrap(true);
    for (QWidget* w : {static_cast<QWidget*>(_glyph), static_cast<QWidget*>(_title), static_cast<QWidget*>(_description)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(_title);
    texts->addWidget(_description);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 24, 12);
    row->setSpacing(16);
    row->addWidget(_glyph, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
}

QString DataActionRow::titleText() const { return _title->text(); }
QString DataActionRow::descriptionText() const { return _description->text(); }

QSize DataActionRow::sizeHint() const
{
    return layout()->sizeHint();
}

QSize DataActionRow::minimumSizeHint() const
{
    return layout()->minimumSize();
}

int DataActionRow::heightForWidth(int width) const
{
    // The wrapped texts grow taller as the row gets narrower. Of 400 pixels the side margins take
    // 16 + 24 and the gap 16, which leaves 344 for glyph and texts.
    return layout()->totalHeightForWidth(width);
}

void DataActionRow::paintEvent(QPaintEvent*)
{
    if (!_hovered && !isDown() && !hasFocus())
        return;
    const AppTheme& theme = currentAppTheme();
    QPainter p(this);
    // A press wins over hover and focus: 10% of the text colour while down, otherwise 6%.
    p.fillRect(rect(), withOpacity(theme.onSurface(), isDown() ? 0.10 : 0.06));
}

void DataActionRow::enterEvent(QEnterEvent* event)
{
    // The flag is the row's own, so it has to ask for the repaint itself, here and in leaveEvent.
    _hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void DataActionRow::leaveEvent(QEvent* event)
{
    _hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
