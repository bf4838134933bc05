/*
 * Shows two tabs: the health records filtered to the screening kind, and a genetics page with two
 * tool entries above the list of genetic tests. The genetic test cards need two sources, cats and
 * tests, which arrive independently. Each answer is stored and _showTests() rebuilds all cards
 * once both are there. Texts set by hand on the bar and the tabs are renewed in _retranslate().
 */
#include "presentation/health/health_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/health/parts/health_record_list.h"
#include "presentation/health/parts/health_record_place.h"
#include "presentation/health/parts/record_cards.h"
#include "presentation/health/parts/record_list_pane.h"
#include "presentation/parts/card.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/list_tile.h"
#include "repositories/cat_repository.h"
#include "repositories/genetic_test_repository.h"

#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// A card that opens a genetics tool.
ListTile* entryTile(const QString& glyph, const UiText& title, const UiText& body, QVBoxLayout* column)
{
    // Created without a parent; adding it to the column gives it one.
    auto* card = new Card(nullptr, 0);
    auto* tile = new ListTile;
    tile->setLeadingGlyph(glyph);
    tile->setTitle(title);
    tile->setSubtitle(body);
    tile->addTrailing(new GlyphView(u"chevron_right"_qs, 24, &AppTheme::onSurfaceVariant));
    tile->setClickable(true);
    card->addWidget(tile);
    column->addWidget(card);
    // The tile is returned, not the card, because the caller connects to its click.
    return tile;
}

}  // namespace

// The two entries start as null because they need the genetics column, which is built in the body.
// The filter lambda lets through the record types that healthRecordPlace() assigns to screening.
HealthScreen::HealthScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _tabs(new QTabWidget(this)),
      _health(new HealthRecordList(
          context, [](HealthRecordType type) { return healthRecordPlace(type) == HealthRecordPlace::screening; },
          {u"notes"_qs, HealthCardDetail::reason, u"health_and_safety"_qs, &L::healthEmptyTitle, &L::healthEmptyBody})),
      _calculator(nullptr),
      _compatibility(nullptr),
      _tests(new RecordListPane(context))
{
    auto* genetics = new QWidget;
    auto* geneticsColumn = new QVBoxLayout(genetics);
    geneticsColumn->setContentsMargins(0, 8, 0, 0);
    geneticsColumn->setSpacing(8);
    _calculator = entryTile(u"calculate"_qs, &L::geneticsCalculatorEntryTitle, &L::geneticsCalculatorEntryBody,
                            geneticsColumn);
    _compatibility =
        entryTile(u"science"_qs, &L::compatibilityScreenTitle, &L::compatibilityEntryBody, geneticsColumn);
    // The stretch gives the test list all height left below the two entries.
    geneticsColumn->addWidget(_tests, 1);
    _tests->emptyState()->setGlyph(u"science"_qs);
    _tests->emptyState()->setTitle(&L::geneticsEmptyTitle);
    _tests->emptyState()->setBody(&L::geneticsEmptyBody);
    connect(_calculator, &ListTile::clicked, this, [this] {
        // The router is looked up at the click, not at construction; without one the click does
        // nothing.
        if (_context.router)
            _context.router->push(u"/genetics/calculator"_qs);
    });
    connect(_compatibility, &ListTile::clicked, this, [this] {
        if (_context.router)
            _context.router->push(AppRoutes::breedingCompatibility());
    });

    _tabs->setDocumentMode(true);
    // The tabs get their texts from _retranslate(), which addresses them by position: health is 0,
    // genetics is 1. A change of order here must be made there too.
    _tabs->addTab(_health, QString());
    _tabs->addTab(genetics, QString());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_tabs, 1);
    // Runs after both tabs are added, as setting the text of a tab that does not exist has no
    // effect.
    _retranslate();

    // The subscriptions come last, so that even an immediate answer finds the widgets built.
    const AppDataScope& data = AppDataScope::of(context);
    // Without this repository _cats stays empty and _showTests() never gets past its first check;
    // the same holds for the tests below.
    if (data.catRepository)
        _catsSubscription = data.catRepository->watchAll().listen(this, [this](const QList<Cat>& cats) {
            _cats = cats;
            _showTests();
        });
    if (data.geneticTestRepository)
        _testsSubscription =
            data.geneticTestRepository->watchAll().listen(this, [this](const QList<GeneticTest>& tests) {
                _testList = tests;
                _showTests();
            });
}

HealthScreen::~HealthScreen() = default;

void HealthScreen::_showTests()
{
    // An unset optional means "no answer yet", which differs from an empty list. If three tests
    // arrive first, nothing is shown; when the cats follow, even as an empty list, three cards are
    // made.
    if (!_cats || !_testList)
        return;
    // Built once per refresh, so that each card can find its cat by id without a search through
    // the list.
    const CatsById cats = catsById(*_cats);
    QList<RecordCard> cards;
    cards.reserve(_testList->size());
    for (const GeneticTest& test : *_testList)
        cards.append(geneticTestCard(test, cats));
    // Also called with no cards, so the pane learns when the last test has gone.
    _tests->showCards(std::move(cards));
}

void HealthScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Covers the texts set as plain strings in _retranslate().
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void HealthScreen::_retranslate()
{
    // Resolved anew at each call, so the texts follow the language in force for this widget.
    const L& l10n = L::of(this);
    _bar->setTitle(l10n.navHealth());
    _tabs->setTabText(0, l10n.catProfileTabHealth());
    _tabs->setTabText(1, l10n.catProfileTabGenetics());
}
