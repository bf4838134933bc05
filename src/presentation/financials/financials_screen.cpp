/*
 * Keeps a page of money figures in step with three live lists: payments, expenses and buyers. Each
 * list's callback stores its copy and calls _show(), which waits until all three have arrived,
 * builds a Ledger from them, and then either turns to the empty page or fills the totals and the
 * row model. Language and display setting changes run the same _show(), so the page is rebuilt
 * from the stored lists without a new read. The labels and the model must exist before the
 * subscriptions start, because _show() writes to them.
 */
#include "presentation/financials/financials_screen.h"

#include "core/data/app_context.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/theme/apply_app_theme.h"
#include "core/utils/format_currency.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/financials/parts/ledger_list.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/kit_label.h"
#include "repositories/buyer_repository.h"
#include "repositories/expense_repository.h"
#include "repositories/payment_repository.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Wraps a constant as a theme colour, so the money colours stay the same whichever theme is
// active. QColor(QRgb) ignores the alpha byte and gives an opaque colour.
ThemeColor fixedColor(QRgb rgb)
{
    return [rgb](const AppTheme&) { return QColor(rgb); };
}

}  // namespace

FinancialsScreen::FinancialsScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _pages(new QStackedWidget(this)),
      _progress(new BusyIndicator),
      _empty(new EmptyState),
      _content(new QWidget),
      _list(new QListView),
      _model(new LedgerModel(this))
{
    // Hands both new labels back through the reference parameters, which is how the label members
    // get their values. The three calls below must therefore run before anything that reaches
    // _show().
    auto statCard = [](const UiText& label, KitLabel*& labelOut, KitLabel*& valueOut, QRgb color) {
        auto* card = new Card(nullptr, 10);
        // Narrow windows leave the figures more room with a smaller margin.
        card->setStyleSheet(u"QFrame[role=\"card\"] { margin: 4px 4px; }"_qs);
        labelOut = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
        labelOut->setText(label);
        labelOut->setElided(true);
        valueOut = new KitLabel(
            [](const AppTheme& t) {
                QFont font = t.textTheme().titleSmall.font;
                font.setBold(true);
                return font;
            },
            fixedColor(color));
        valueOut->setElided(true);
        card->addWidget(labelOut);
        card->addWidget(valueOut);
        return card;
    };
    auto* stats = new QHBoxLayout;
    stats->setContentsMargins(8, 8, 8, 0);
    stats->setSpacing(0);
    // An equal stretch of 1 gives the three cards the same share of the row; figures that do not
    // fit are elided.
    stats->addWidget(statCard(&L::financialTotalIncome, _incomeLabel, _income, kMoneyPositive), 1);
    stats->addWidget(statCard(&L::financialTotalExpenses, _expensesLabel, _expenses, kMoneyNegative), 1);
    stats->addWidget(statCard(&L::financialNet, _netLabel, _net, kMoneyPositive), 1);

    _list->setModel(_model);
    // A view does not take ownership of its delegate, so the list is made its parent to have it
    // deleted.
    _list->setItemDelegate(new LedgerDelegate(_list));
    // Lets the view measure one row and reuse the result; this holds because LedgerDelegate gives
    // every row the same size hint.
    _list->setUniformItemSizes(true);
    _list->setFrameShape(QFrame::NoFrame);
    _list->setSelectionMode(QAbstractItemView::NoSelection);
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _list->setFocusPolicy(Qt::NoFocus);
    _list->viewport()->setAutoFillBackground(false);
    QPalette shades = _list->palette();
    shades.setColor(QPalette::Base, Qt::transparent);
    _list->setPalette(shades);

    auto* content = new QVBoxLayout(_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(4);
    content->addLayout(stats);
    content->addWidget(_list, 1);

    _empty->setGlyph(u"account_balance_wallet"_qs);
    _empty->setTitle(&L::financialsEmptyTitle);
    _empty->setBody(&L::financialsEmptyBody);

    // Added first, so this is page 0: _show() and shownContent() rely on that index, while the
    // other two pages are found by pointer.
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);
    _pages->addWidget(waiting);
    _pages->addWidget(_empty);
    _pages->addWidget(_content);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(_bar);
    outer->addWidget(_pages, 1);
    _bar->setTitle(L::of(this).navFinancials());

    const AppDataScope& data = AppDataScope::of(_context);
    // A failed read leaves what was shown.
    if (data.paymentRepository)
        _paymentsSubscription = data.paymentRepository->watchAll().listen(this, [this](const QList<Payment>& list) {
            _payments = list;
            _show();
        });
    if (data.expenseRepository)
        _expensesSubscription = data.expenseRepository->watchAll().listen(this, [this](const QList<Expense>& list) {
            _expenseList = list;
            _show();
        });
    if (data.buyerRepository)
        _buyersSubscription = data.buyerRepository->watchAll().listen(this, [this](const QList<Buyer>& list) {
            _buyers = list;
            _show();
        });
    // Settles the first page; with a list still outstanding this is the waiting one.
    _show();
}

// Members go before the QWidget base deletes the child widgets, so the subscriptions have ended by
// the time the labels are destroyed.
FinancialsScreen::~FinancialsScreen() = default;

// The indicator sits inside an unnamed wrapper on page 0, so it is returned in place of that
// wrapper.
QWidget* FinancialsScreen::shownContent() const
{
    return _pages->currentIndex() == 0 ? _progress : _pages->currentWidget();
}

// Rebuilds everything from the stored lists, so it may be called at any time and in any order of
// arrival.
void FinancialsScreen::_show()
{
    // An unset optional means the list has not arrived; an arrived but empty list passes, and so
    // can lead to the empty page.
    if (!_payments || !_expenseList || !_buyers) {
        _pages->setCurrentIndex(0);
        return;
    }
    const QString currency = _context.settings ? _context.settings->currencyCode() : u"USD"_qs;
    _ledger = Ledger::of(*_payments, *_expenseList, *_buyers, L::of(this));
    if (_ledger.lines.isEmpty()) {
        _pages->setCurrentWidget(_empty);
        return;
    }
    _income->setText(UiText::plain(formatCurrency(currency, _ledger.income)));
    _expenses->setText(UiText::plain(formatCurrency(currency, _ledger.expenses)));
    _net->setText(UiText::plain(formatCurrency(currency, _ledger.net)));
    // The sign can change between two runs, so the colour is set each time: income 100 and
    // expenses 130 give -30 in red, while a net of exactly 0 is green.
    _net->setColorRole(fixedColor(_ledger.net >= 0 ? kMoneyPositive : kMoneyNegative));
    _model->setLines(_ledger.lines, currency);
    _pages->setCurrentWidget(_content);
}

QStringList FinancialsScreen::totals() const
{
    return {_income->text(), _expenses->text(), _net->text()};
}

QList<QColor> FinancialsScreen::totalColors() const
{
    QList<QColor> colors;
    for (const KitLabel* label : {_income, _expenses, _net})
        colors.append(label->palette().color(QPalette::WindowText));
    return colors;
}

// The ledger keeps plain numbers and the currency is read in _show(), so a new currency only needs
// another run.
bool FinancialsScreen::event(QEvent* event)
{
    if (event->type() == DisplaySettingsChangeEvent::eventType())
        _show();
    return QWidget::event(event);
}

// Category names are stored in the ledger lines as translated text, so the ledger has to be built
// again in the new language.
void FinancialsScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        _bar->setTitle(L::of(this).navFinancials());
        _show();
    }
}
