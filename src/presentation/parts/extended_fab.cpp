/*
 * Pins a push button to a corner of its page without a layout. It filters the page's events and
 * places itself again when the page resizes or gets a layout request, and also after its own label
 * or style changes or it is shown. The icon and the shadow take their colours from the current
 * theme in _applyTheme(), so a style change runs that before placing.
 */
#include "presentation/parts/extended_fab.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/theme_roles.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>

ExtendedFab::ExtendedFab(const QString& glyph, const UiText& label, QWidget* page)
    : QPushButton(page), _glyph(glyph), _label(label)
{
    Q_ASSERT(page);
    setProperty("kind", QStringLiteral("fab"));
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(24, 24));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(14);
    shadow->setOffset(0, 3);
    // The effect has to be set before _applyTheme() runs, which finds it through graphicsEffect()
    // to give it its colour.
    setGraphicsEffect(shadow);
    setText(_label.resolve());
    _applyTheme();
    page->installEventFilter(this);
    _place();
}

void ExtendedFab::setLabel(const UiText& label)
{
    _label = label;
    setText(_label.resolve());
    _place();
}

void ExtendedFab::setGlyph(const QString& glyph)
{
    _glyph = glyph;
    _applyTheme();
}

bool ExtendedFab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            _place();
            break;
        case QEvent::ChildAdded:
            // Children added later would cover the button.
            raise();
            break;
        default:
            break;
        }
    }
    // The event is passed on after the button has reacted, so that the page still handles its own
    // resizes and layout requests.
    return QPushButton::eventFilter(watched, event);
}

void ExtendedFab::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        if (_label.isCatalogText()) {
            setText(_label.resolve());
            _place();
        }
        break;
    case QEvent::StyleChange:
        _applyTheme();
        _place();
        break;
    default:
        break;
    }
}

void ExtendedFab::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    raise();
    _place();
}

void ExtendedFab::_place()
{
    auto* page = parentWidget();
    if (!page)
        return;
    // The size is taken afresh each time because a new label or style changes the hint. On a page
    // of 400 by 600, a hint of 120 by 56 puts the button at x = 400 - 120 - 16 = 264 and y = 600 -
    // 56 - 16 = 528.
    const QSize size = sizeHint();
    resize(size);
    move(page->width() - size.width() - kMargin, page->height() - size.height() - kMargin);
}

void ExtendedFab::_applyTheme()
{
    const AppTheme& theme = currentAppTheme();
    setIcon(kitGlyphIcon(_glyph, QColor(AppTheme::kOnAccent)));
    if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect()))
        shadow->setColor(withOpacity(theme.scheme().shadow, theme.isDark() ? 0.45 : 0.28));
}
