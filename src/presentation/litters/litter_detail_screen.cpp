/*
 * Shows one litter from three live queries: the litter itself, its kittens and its expenses. Each
 * delivery is stored in a member and then drawn from there, so a language change can redraw
 * everything without reading again. _shows selects the page, and _render() brings title, tabs,
 * lists and buttons in line with it. Dam, sire and breed are read separately whenever the litter's
 * references change, with a counter that discards answers to outdated reads. The constructor
 * builds all widgets before it renders and subscribes, because rendering touches every one of
 * them.
 */
#include "presentation/litters/litter_detail_screen.h"

#include "core/data/app_context.h"
#include "core/theme/app_theme.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/utils/format_currency.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/kittens/parts/kitten_labels.h"
#include "presentation/litters/parts/expense_labels.h"
#include "presentation/litters/parts/litter_list_model.h"
#include "presentation/litters/parts/record_rows_model.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "repositories/breed_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/expense_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"

#include <QEvent>
#include <memory>
#include <QGridLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Falls back to US dollars when the context has no settings, so amounts can still be formatted.
QString currencyOf(const AppContext& context)
{
    return context.settings ? AppSettingsScope::of(context).currencyCode() : u"USD"_qs;
}

} // namespace

LitterDetailScreen::LitterDetailScreen(AppContext& context, QString litterId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _litterId(std::move(litterId)),
      _bar(new AppBar(context, this)),
      _pages(new QStackedWidget(this)),
      _progress(new BusyIndicator),
      _missing(new KitLabel(themeTextFont(&TextTheme::bodyLarge), &AppTheme::onSurfaceVariant)),
      _tabs(new QTabWidget),
      _overview(new QWidget),
      _overviewRows(new QGridLayout),
      _kittensPage(new QStackedWidget),
      _kittenList(new CardListView),
      _kittensEmpty(new EmptyState),
      _kittenRows(new RecordRowsModel(this)),
      _expensesPage(new QStackedWidget),
      _expenseList(new CardListView),
      _expensesEmpty(new EmptyState),
      _expenseRows(new RecordRowsModel(this)),
      _total(new KitLabel([](const AppTheme& t) {
          // A copy is made bold, which leaves the theme's own text style unchanged.
          QFont font = t.textTheme().titleSmall.font;
          font.setBold(true);
          return font;
      }, &AppTheme::onSurface)),
      _addKitten(nullptr),
      _addExpense(nullptr)
{
    _edit = _bar->addGlyphAction(u"edit_outlined"_qs, &L::commonEdit);
    _edit->setObjectName(u"litterEdit"_qs);
    // There is no litter to edit before the first delivery or after a deletion, and the context
    // may have no router; the click then does nothing. The other navigation handlers check the
    // same two things.
    connect(_edit, &QToolButton::clicked, this, [this] {
        if (_context.router && _litter)
            _context.router->push(AppRoutes::litterEdit(_litter->id));
    });

    // Waiting: the progress indicator alone; missing: a short text under the bar.
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);
    auto* missing = new QWidget;
    auto* missingLayout = new QVBoxLayout(missing);
    missingLayout->setContentsMargins(24, 24, 24, 24);
    _missing->setObjectName(u"litterMissing"_qs);
    _missing->setWordWrap(true);
    _missing->setAlignment(Qt::AlignCenter);
    _missing->setText(&L::litterNotFound);
    missingLayout->addWidget(_missing, 0, Qt::AlignCenter);

    // Overview.
    auto* overviewColumn = new QVBoxLayout(_overview);
    overviewColumn->setContentsMargins(16, 16, 16, 16);
    _overviewRows->setHorizontalSpacing(12);
    _overviewRows->setVerticalSpacing(8);
    // Labels get at least 140 pixels and the stretch on column 1 gives the values the rest, so
    // long notes wrap in the wide column.
    _overviewRows->setColumnMinimumWidth(0, 140);
    _overviewRows->setColumnStretch(1, 1);
    overviewColumn->addLayout(_overviewRows);
    // Takes up spare height, so that a few rows stay at the top instead of spreading over the tab.
    overviewColumn->addStretch(1);
    auto* overviewScroll = new QScrollArea;
    // Lets the content follow the viewport's width; otherwise it would keep its own size and the
    // values would not wrap to the screen.
    overviewScroll->setWidgetResizable(true);
    overviewScroll->setFrameShape(QFrame::NoFrame);
    overviewScroll->setWidget(_overview);

    // Kittens.
    _kittenList->setObjectName(u"litterKittens"_qs);
    _kittenList->setModel(_kittenRows);
    // Leaves room below the last card so that it can be scrolled clear of the floating button.
    _kittenList->setBottomClearance(ExtendedFab::kFabClearance);
    connect(_kittenList, &CardListView::rowClicked, this, [this](const QModelIndex& index) {
        if (_context.router && _litter)
            _context.router->push(
                AppRoutes::litterKittenEdit(_litter->id, index.data(RecordRowsModel::IdRole).toString()));
    });
    _kittensEmpty->setGlyph(kKittenFaceGlyph);
    _kittensEmpty->setTitle(&L::litterDetailKittensEmptyTitle);
    _kittensEmpty->setBody(&L::litterDetailKittensEmptyBody);
    // The order matters: _renderKittens() selects index 0 for the empty state and index 1 for the
    // list.
    _kittensPage->addWidget(_kittensEmpty);
    _kittensPage->addWidget(_kittenList);

    // Expenses.
    _expenseList->setObjectName(u"litterExpenses"_qs);
    _expenseList->setModel(_expenseRows);
    _expenseList->setBottomClearance(ExtendedFab::kFabClearance);
    connect(_expenseList, &CardListView::rowClicked, this, [this](const QModelIndex& index) {
        if (_context.router && _litter)
            _context.router->push(
                AppRoutes::litterExpenseEdit(_litter->id, index.data(RecordRowsModel::IdRole).toString()));
    });
    _expensesEmpty->setGlyph(u"receipt"_qs);
    _expensesEmpty->setTitle(&L::litterDetailExpensesEmptyTitle);
    _expensesEmpty->setBody(&L::litterDetailExpensesEmptyBody);
    auto* expenses = new QWidget;
    auto* expensesColumn = new QVBoxLayout(expenses);
    expensesColumn->setContentsMargins(0, 0, 0, 0);
    expensesColumn->setSpacing(0);
    _total->setObjectName(u"litterExpensesTotal"_qs);
    _total->setContentsMargins(16, 12, 16, 4);
    expensesColumn->addWidget(_total);
    expensesColumn->addWidget(_expenseList, 1);
    // Same order as for the kittens. The total sits on page 1 with the list, so it is hidden while
    // there are no expenses.
    _expensesPage->addWidget(_expensesEmpty);
    _expensesPage->addWidget(expenses);

    _tabs->setObjectName(u"litterTabs"_qs);
    _tabs->setDocumentMode(true);
    // Titles stay empty here because _render() sets them, also after a language change. The order
    // fixes the indexes 0, 1 and 2 that _render() and _placeButtons() use.
    _tabs->addTab(overviewScroll, QString());
    _tabs->addTab(_kittensPage, QString());
    _tabs->addTab(_expensesPage, QString());
    // Connected only after the tabs are added: adding the first tab to an empty QTabWidget emits
    // currentChanged, and _placeButtons() would then use _addKitten while it is still null.
    connect(_tabs, &QTabWidget::currentChanged, this, &LitterDetailScreen::_placeButtons);

    // _render() selects the waiting page by index 0 and the missing page by index 2, so these
    // three calls must keep their order.
    _pages->addWidget(waiting);
    _pages->addWidget(_tabs);
    _pages->addWidget(missing);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_pages, 1);

    // The two buttons belong to no layout. As children created after _pages they are stacked above
    // it and float over the lists.
    _addKitten = new ExtendedFab(u"add"_qs, &L::litterDetailAddKitten, this);
    _addKitten->setObjectName(u"litterAddKitten"_qs);
    connect(_addKitten, &ExtendedFab::clicked, this, [this] {
        if (_context.router && _litter)
            _context.router->push(AppRoutes::litterKittenNew(_litter->id));
    });
    _addExpense = new ExtendedFab(u"add"_qs, &L::litterDetailAddExpense, this);
    _addExpense->setObjectName(u"litterAddExpense"_qs);
    connect(_addExpense, &ExtendedFab::clicked, this, [this] {
        if (_context.router && _litter)
            _context.router->push(AppRoutes::litterExpenseNew(_litter->id));
    });

    // Needs both buttons to exist, since it ends in _placeButtons(). It puts up the waiting page
    // and the tab titles before any query is started.
    _render();

    const AppDataScope& data = AppDataScope::of(_context);
    if (data.litterRepository) {
        _litterQuery = data.litterRepository->watchById(_litterId).listen(
            this, [this](const std::optional<Litter>& litter) { _showLitter(litter); },
            [this](std::exception_ptr) {
                // A failed read leaves a way back instead of a spinner.
                if (_shows == Shows::waiting) {
                    _shows = Shows::missing;
                    _render();
                }
            });
    } else {
        // With no repository there will be no delivery, so waiting would never end.
        _shows = Shows::missing;
        _render();
    }
    // Kittens and expenses do not wait for the litter. Lists that arrive first are drawn into the
    // hidden tabs and appear with them.
    if (data.kittenRepository) {
        _kittenQuery = data.kittenRepository->watchForLitter(_litterId).listen(this, [this](const QList<Kitten>& list) {
            _kittens = list;
            _renderKittens();
        });
    }
    if (data.expenseRepository) {
        _expenseQuery = data.expenseRepository->watchForLitter(_litterId).listen(this, [this](const QList<Expense>& list) {
            _expenses = list;
            _renderExpenses();
        });
    }
}

LitterDetailScreen::~LitterDetailScreen() = default;

// Handles each delivery of the litter query, the first as well as later edits and a deletion,
// which arrives as an empty value.
void LitterDetailScreen::_showLitter(const std::optional<Litter>& litter)
{
    // Must be worked out before _litter is overwritten. If only the notes changed, all three ids
    // match and the names already read stay; a new sire makes it false and starts a fresh read. It
    // is also false on the first delivery, when _litter is empty.
    const bool sameParents = _litter && litter && _litter->damId == litter->damId && _litter->sireId == litter->sireId &&
                             _litter->breedId == litter->breedId;
    _litter = litter;
    _shows = litter ? Shows::litter : Shows::missing;
    if (litter && !sameParents)
        _readParents();
    _render();
}

// Needs _litter to hold a value, which _showLitter() ensures. The old names are cleared first, so
// the render that follows does not show former parents beside the new litter.
void LitterDetailScreen::_readParents()
{
    // Each delivery reads the parents and the breed again; an older read is dropped.
    const int read = ++_reads;
    _dam.reset();
    _sire.reset();
    _breed.reset();
    const AppDataScope& data = AppDataScope::of(_context);
    const Litter litter = *_litter;
    if (data.catRepository) {
        // The title waits for both parents: it never names one over a blank other side.
        auto both = std::make_shared<std::pair<std::optional<Cat>, std::optional<Cat>>>();
        // Counts the parents still to come: the first answer takes it from 2 to 1 and returns, the
        // second reaches 0 and shows both. Counter and pair are shared pointers because the
        // callbacks outlive this method's locals.
        auto pending = std::make_shared<int>(2);
        const auto arrived = [this, read, both, pending] {
            if (read != _reads || --*pending > 0)
                return;
            _dam = both->first;
            _sire = both->second;
            _render();
        };
        // A parent that cannot be read is shown as one that does not exist.
        data.catRepository->getById(litter.damId)
            .then(this, [both, arrived](const std::optional<Cat>& cat) { both->first = cat; arrived(); })
            .onFailed(this, [arrived] { arrived(); });
        data.catRepository->getById(litter.sireId)
            .then(this, [both, arrived](const std::optional<Cat>& cat) { both->second = cat; arrived(); })
            .onFailed(this, [arrived] { arrived(); });
    }
    // The breed appears only in the overview, so it is read independently of the parents and
    // redraws that tab alone.
    if (litter.breedId && data.breedRepository) {
        data.breedRepository->getById(*litter.breedId).then(this, [this, read](const std::optional<Breed>& breed) {
            if (read != _reads)
                return;
            _breed = breed;
            _renderOverview();
        });
    }
}

// Redraws the whole screen from the members and can be called at any time once the widgets exist.
void LitterDetailScreen::_render()
{
    const L& l10n = L::of(this);
    _tabs->setTabText(0, l10n.litterDetailTabOverview());
    _tabs->setTabText(1, l10n.litterDetailTabKittens());
    _tabs->setTabText(2, l10n.litterDetailTabExpenses());
    switch (_shows) {
    case Shows::waiting:
        _pages->setCurrentIndex(0);
        _bar->setTitle(QString());
        _edit->hide();
        break;
    case Shows::litter:
        _pages->setCurrentWidget(_tabs);
        // Until both parents have arrived _dam and _sire are empty, and the title is formed from
        // that; _readParents() renders again afterwards.
        _bar->setTitle(LitterListModel::pairTitle(_dam, _sire));
        _edit->show();
        break;
    case Shows::missing:
        _pages->setCurrentIndex(2);
        _bar->setTitle(l10n.navLitters());
        _edit->hide();
        break;
    }
    _renderOverview();
    _renderKittens();
    _renderExpenses();
    _placeButtons();
}

// Derives the rows from the members alone, without touching widgets. Date, dam and sire are
// present for every litter; the breed needs a finished read and the notes need some text.
QList<std::pair<QString, QString>> LitterDetailScreen::overviewRows() const
{
    QList<std::pair<QString, QString>> rows;
    if (!_litter)
        return rows;
    const L& l10n = L::of(this);
    rows.append({l10n.breedingFormKitteningDate(), formatDate(_litter->kitteningDate)});
    rows.append({l10n.catFormDam(), catDisplayName(_dam, l10n)});
    rows.append({l10n.catFormSire(), catDisplayName(_sire, l10n)});
    if (_litter->breedId && _breed)
        rows.append({l10n.catFormBreed(), _breed->name.resolve(l10n.localeName())});
    if (_litter->notes && !_litter->notes->isEmpty())
        rows.append({l10n.litterFormNotes(), *_litter->notes});
    return rows;
}

void LitterDetailScreen::_renderOverview()
{
    // takeAt() hands over the layout item but does not delete its widget, so both are deleted
    // here. The loop ends when the layout is empty and returns null; skipping it would leave old
    // labels under the new ones.
    while (QLayoutItem* item = _overviewRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int row = 0;
    for (const auto& [label, value] : overviewRows()) {
        auto* name = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
        name->setText(UiText::plain(label));
        auto* shown = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface);
        shown->setText(UiText::plain(value));
        shown->setWordWrap(true);
        _overviewRows->addWidget(name, row, 0, Qt::AlignTop);
        _overviewRows->addWidget(shown, row, 1, Qt::AlignTop);
        ++row;
    }
}

void LitterDetailScreen::_renderKittens()
{
    const L& l10n = L::of(this);
    QList<RecordRowsModel::Row> rows;
    for (const Kitten& kitten : std::as_const(_kittens)) {
        QString subtitle = kitten.sex == Sex::male ? l10n.catsSexMale() : l10n.catsSexFemale();
        // A male with the colour "cream" reads as the male label followed by " · cream"; without a
        // colour the label stands alone.
        if (kitten.color && !kitten.color->isEmpty())
            subtitle += u" · "_qs + *kitten.color;
        // The id travels with the row so that a click can open the right kitten.
        rows.append({kitten.id, kitten.identifier, subtitle, kittenPlacementStatusGlyph(kitten.placementStatus)});
    }
    _kittenRows->setRows(rows);
    _kittensPage->setCurrentIndex(rows.isEmpty() ? 0 : 1);
}

// Rebuilds rows and total together from _expenses, so they cannot disagree. The sum is formatted
// once at the end: 12.50 and 30.00 are added to 42.50 before any text is made. The currency
// setting goes to the formatter with the stored amount unchanged.
void LitterDetailScreen::_renderExpenses()
{
    const L& l10n = L::of(this);
    const QString currency = currencyOf(_context);
    double total = 0.0;
    QList<RecordRowsModel::Row> rows;
    for (const Expense& expense : std::as_const(_expenses)) {
        total += expense.amount;
        rows.append({expense.id, expenseCategoryLabel(l10n, expense.category),
                     formatDate(expense.date) + u" · "_qs + formatCurrency(currency, expense.amount), u"receipt"_qs});
    }
    _expenseRows->setRows(rows);
    _total->setText(UiText::plain(l10n.litterDetailExpensesTotal(formatCurrency(currency, total))));
    _expensesPage->setCurrentIndex(rows.isEmpty() ? 0 : 1);
}

// Each add button belongs to one tab: index 1 shows the kitten button, index 2 the expense button,
// and the overview neither. On the waiting and missing pages both are hidden whatever tab is
// current.
void LitterDetailScreen::_placeButtons()
{
    const bool shown = _shows == Shows::litter;
    _addKitten->setVisible(shown && _tabs->currentIndex() == 1);
    _addExpense->setVisible(shown && _tabs->currentIndex() == 2);
}

void LitterDetailScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        _render();
    QWidget::changeEvent(event);
}

bool LitterDetailScreen::event(QEvent* event)
{
    // The expenses are the part drawn with the currency from the settings, so only they are
    // redrawn.
    if (event->type() == DisplaySettingsChangeEvent::eventType())
        _renderExpenses();
    // The base class must still get the event: it is what dispatches a language change to
    // changeEvent().
    return QWidget::event(event);
}
