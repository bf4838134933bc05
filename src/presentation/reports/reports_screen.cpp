/*
 * Builds a scrolling menu from a local table of groups: each group becomes a heading, and each
 * entry a card holding one clickable tile that pushes the entry's route. The table holds pointers
 * to catalog methods instead of finished strings, and these are handed on to the headings and
 * tiles. The bar title is different: it is set as resolved text, so changeEvent has to set it
 * again when the language changes.
 */
#include "presentation/reports/reports_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/card.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/list_tile.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// One tile. The route serves both as the target of the click and as the tile's object name, so
// changing it changes both.
struct Entry {
    QString (L::*title)() const;
    QString (L::*body)() const;
    const char* glyph;
    QString route;
};

struct Group {
    QString (L::*heading)() const;
    QList<Entry> entries;
};

// A plain function, so that its address can be passed as the colour source of headings and glyphs
// and the colour is taken from the theme they supply.
QColor primary(const AppTheme& theme)
{
    return theme.scheme().primary;
}

}  // namespace

ReportsScreen::ReportsScreen(AppContext& context, QWidget* parent)
    : QWidget(parent), _context(context), _bar(new AppBar(context, this))
{
    // The order here is the order on screen and in tiles(): index 0 is the cat report, 2 the
    // compatibility page, 5 the financial report.
    const QList<Group> groups{
        {&L::reportsCatHealthSectionTitle,
         {{&L::reportsCatReportTitle, &L::reportsCatReportBody, "pets", u"/reports/cat"_qs},
          {&L::reportsHealthReportTitle, &L::reportsHealthReportBody, "health_and_safety", u"/reports/health"_qs}}},
        {&L::reportsAdvancedGeneticsSectionTitle,
         {{&L::compatibilityScreenTitle, &L::compatibilityEntryBody, "biotech", AppRoutes::breedingCompatibility()}}},
        {&L::reportsProfessionalSectionTitle,
         {{&L::reportsLitterReportTitle, &L::reportsLitterReportBody, "grass", u"/reports/litter"_qs},
          {&L::reportsExpenseReportTitle, &L::reportsExpenseReportBody, "receipt_long", u"/reports/expense"_qs},
          {&L::reportsFinancialReportTitle, &L::reportsFinancialReportBody, "account_balance_wallet",
           u"/reports/financial"_qs}}},
    };

    auto* scroll = new QScrollArea;
    // The body follows the viewport's width. With the horizontal bar off, long text has to wrap,
    // hence the wrapping set on headings and tiles.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // Cards bring their own outer margin (8 by 12); headings line up with their edges.
    column->setContentsMargins(4, 12, 4, 16);
    column->setSpacing(0);
    for (const Group& group : groups) {
        // The first group is recognised by its heading method, so headings must differ: a later
        // group reusing the first heading would lose its gap of 16.
        if (group.heading != groups.first().heading)
            column->addSpacing(16);
        auto* heading = new KitLabel(
            [](const AppTheme& t) {
                QFont f = t.textTheme().titleLarge.font;
                f.setWeight(QFont::Bold);
                return f;
            },
            &primary);
        heading->setText(group.heading);
        heading->setWordWrap(true);
        heading->setContentsMargins(12, 0, 12, 0);
        column->addWidget(heading);
        column->addSpacing(4);
        for (const Entry& entry : group.entries) {
            auto* card = new Card(nullptr, 0);
            auto* tile = new ListTile;
            tile->setLeading(new GlyphView(QString::fromLatin1(entry.glyph), 28, &primary));
            tile->setTitle(entry.title);
            tile->setSubtitle(entry.body);
            tile->setTextWrapped(true);
            tile->addTrailing(new GlyphView(u"chevron_right"_qs, 24, &AppTheme::onSurfaceVariant));
            tile->setClickable(true);
            tile->setObjectName(entry.route);
            // Copied because the click handler outlives the loop and the table; a captured
            // reference to the entry would dangle.
            const QString route = entry.route;
            connect(tile, &ListTile::clicked, this, [this, route] {
                // The router is looked up at the click, not at construction; without one the click
                // does nothing.
                if (_context.router)
                    _context.router->push(route);
            });
            card->addWidget(tile);
            column->addWidget(card);
            _tiles.append(tile);
        }
    }
    // Takes up spare height, so a short menu stays at the top instead of spreading out.
    column->addStretch(1);
    scroll->setWidget(body);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(scroll, 1);
    _bar->setTitle(L::of(this).navReports());
}

void ReportsScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _bar->setTitle(L::of(this).navReports());
}
