/*
 * Builds a page's title bar as one horizontal row: an optional back button, the title, then the
 * actions in the order they are added. Whether there is a back button is decided once, in the
 * constructor, from the router's state at that moment. Glyph actions are remembered with their
 * tooltip text so that changeEvent can translate them again when the language changes.
 */
#include "presentation/common/app_bar.h"

#include "core/app/desktop_keys.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/theme/app_theme.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

QToolButton* glyphButton(const QString& glyph, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(kitGlyphIcon(glyph, QColor(AppTheme::kNavigationUnselected)));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 40);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

AppBar::AppBar(AppContext& context, QWidget* parent) : QFrame(parent), _title(new KitLabel(ThemeFont(), ThemeColor(), this)), _row(new QHBoxLayout(this))
{
    setObjectName(u"appBar"_qs);
    setProperty("role", u"appBar"_qs);
    setFixedHeight(kHeight);
    _row->setContentsMargins(8, 0, 12, 0);
    _row->setSpacing(4);
    // The router is optional; without one, or with nothing to pop, the title gets only an inset: 8
    // of margin and 12 of spacing, so 20 pixels.
    if (context.router && context.router->canPop()) {
        auto* back = glyphButton(u"arrow_back"_qs, this);
        back->setObjectName(u"appBarBack"_qs);
        // The handler captures the router pointer itself and not the context, so the router must
        // live as long as the button can be clicked.
        AppRouter* router = context.router;
        connect(back, &QToolButton::clicked, this, [router] { router->pop(); });
        _row->addWidget(back);
        _row->addSpacing(4);
    } else {
        _row->addSpacing(12);
    }
    _title->setObjectName(u"appBarTitle"_qs);
    _title->setProperty("role", u"appBarTitle"_qs);
    // Titles can hold user text, so characters such as < are shown as they are and not read as
    // markup.
    _title->setTextFormat(Qt::PlainText);
    // The font and colour come from the style sheet; a title too long for the bar ends in "…".
    static_cast<KitLabel*>(_title)->setElided(true);
    // The title takes all spare width, which pushes actions added later to the trailing end.
    _row->addWidget(_title, 1);
}

void AppBar::setTitle(const QString& title) { _title->setText(title); }
QString AppBar::title() const { return _title->text(); }
void AppBar::addAction(QWidget* action) { _row->addWidget(action); }

QToolButton* AppBar::addGlyphAction(const QString& glyph, const UiText& toolTip)
{
    auto* button = glyphButton(glyph, this);
    button->setToolTip(toolTip.resolve());
    button->setAccessibleName(toolTip.resolve());
    // Kept as a plain pointer that changeEvent uses later, so the button must not be deleted
    // before the bar.
    _glyphActions.append({button, toolTip});
    _row->addWidget(button);
    // A check mark in a title bar is the page's Save (Ctrl+S, Return in a field).
    if (glyph == u"check"_qs)
        DesktopKeys::markFormSave(button);
    return button;
}

void AppBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (const GlyphAction& action : std::as_const(_glyphActions)) {
            // Only catalogue texts have a translation to fetch; other tooltips stay as they were
            // set.
            if (action.toolTip.isCatalogText()) {
                action.button->setToolTip(action.toolTip.resolve());
                action.button->setAccessibleName(action.toolTip.resolve());
            }
        }
    }
    QFrame::changeEvent(event);
}
