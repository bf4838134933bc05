#include "presentation/parts/kit_label.h"

#include "core/theme/apply_app_theme.h"

#include <QEvent>
#include <QPainter>

KitLabel::KitLabel(ThemeFont font, ThemeColor color, QWidget* parent)
    : QLabel(parent), _font(std::move(font)), _color(std::move(color))
{
    setTextFormat(Qt::PlainText);
    _applyTheme();
}

void KitLabel::setText(const UiText& text)
{
    _text = text;
    QLabel::setText(_text.resolve());
}

void KitLabel::setFontRole(ThemeFont font)
{
    _font = std::move(font);
    _applyTheme();
}

void KitLabel::setColorRole(ThemeColor color)
{
    _color = std::move(color);
    _applyTheme();
}

void KitLabel::setElided(bool elided)
{
    _elided = elided;
    if (elided)
        setWordWrap(false);
    updateGeometry();
    update();
}

QSize KitLabel::minimumSizeHint() const
{
    if (!_elided)
        return QLabel::minimumSizeHint();
    const QSize hint = QLabel::minimumSizeHint();
    return {qMin(hint.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) * 3), hint.height()};
}

void KitLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        if (_text.isCatalogText())
            QLabel::setText(_text.resolve());
        break;
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        _applyTheme();
        break;
    default:
        break;
    }
}

void KitLabel::paintEvent(QPaintEvent* event)
{
    if (!_elided) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, shown);
}

void KitLabel::_applyTheme()
{
    // Setting the palette sends a palette change of its own.
    if (_applying)
        return;
    _applying = true;
    const AppTheme& theme = currentAppTheme();
    if (_font) {
        const QFont font = _font(theme);
        if (this->font() != font)
            setFont(font);
    }
    if (_color) {
        const QColor color = _color(theme);
        if (palette().color(QPalette::WindowText) != color) {
            QPalette shades = palette();
            shades.setColor(QPalette::WindowText, color);
            shades.setColor(QPalette::Text, color);
            shades.setColor(QPalette::Disabled, QPalette::WindowText, withOpacity(color, 0.38));
            setPalette(shades);
        }
    }
    _applying = false;
}
