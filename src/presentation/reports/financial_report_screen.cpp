/*
 * Shows three money figures kept up to date by two live queries. Each listener stores its own sum
 * and calls _draw(), which keeps the busy indicator up until both sums exist and then fills the
 * labels. The net is worked out at each draw and not stored. A change of display settings redraws
 * the figures, while a language change renews the title of the bar.
 */
#include "presentation/reports/financial_report_screen.h"

#include "core/data/app_context.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/theme/app_theme.h"
#include "core/utils/format_currency.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/financials/parts/ledger.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card.h"
#include "presentation/parts/kit_label.h"
#include "repositories/expense_repository.h"
#include "repositories/payment_repository.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Wraps a fixed colour as a theme colour: the theme argument is ignored, so the figure keeps its
// colour under every theme.
ThemeColor money(QRgb rgb)
{
    return [rgb](const AppTheme&) { return QColor::fromRgba(rgb); };
}

// A figure: its label in a medium muted type, its value below in a large bold type in the
// card's colour.
class StatCard : public Card {
public:
    StatCard(const UiText& label, QRgb color)
        : Card(nullptr, 12),
          _value(new KitLabel(
              [](const AppTheme& t) {
                  // A copy of the theme's font, so that making it bold leaves the shared text
                  // theme as it is.
                  QFont font = t.textTheme().headlineSmall.font;
                  font.setBold(true);
                  return font;
              },
              money(color)))
    {
        auto* caption = new KitLabel(themeTextFont(&TextTheme::titleMedium), &AppTheme::onSurfaceVariant);
        caption->setText(label);
        caption->setWordWrap(true);
        // A narrow window cuts a long figure short rather than the card.
        _value->setElided(true);
        contentLayout()->setSpacing(4);
        addWidget(caption);
        addWidget(_value);
    }
    KitLabel* value() const { return _value; }

private:
    KitLabel* _value;
};

// Takes payments and expenses alike, since it needs no more than an amount field. An empty list
// gives 0, which still counts as loaded, so the page then shows a zero figure and does not go on
// waiting.
double sum(const auto& records)
{
    double total = 0;
    for (const auto& record : records)
        total += record.amount;
    return total;
}

}  // namespace

FinancialReportScreen::FinancialReportScreen(AppContext& context, QWidget* parent)
    : QWidget(parent), _context(context), _bar(new AppBar(context, this)), _content(new QStackedWidget(this))
{
    auto* waiting = new QWidget;
    (new QVBoxLayout(waiting))->addWidget(new BusyIndicator, 0, Qt::AlignCenter);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // Cards bring their own outer margin (8 by 12); the text lines up with their edges.
    column->setContentsMargins(4, 12, 4, 16);
    column->setSpacing(0);
    auto* intro = new KitLabel(themeTextFont(&TextTheme::bodyLarge), &AppTheme::onSurfaceVariant);
    intro->setText(&L::reportsFinancialReportBody);
    intro->setWordWrap(true);
    intro->setContentsMargins(12, 0, 12, 4);
    column->addWidget(intro);
    auto* income = new StatCard(&L::financialTotalIncome, kMoneyPositive);
    auto* expenses = new StatCard(&L::financialTotalExpenses, kMoneyNegative);
    auto* net = new StatCard(&L::financialNet, kMoneyPositive);
    _incomeValue = income->value();
    _expensesValue = expenses->value();
    _netValue = net->value();
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // Equal stretch gives income and expenses half the width each; the net takes the full width
    // below them.
    row->addWidget(income, 1);
    row->addWidget(expenses, 1);
    column->addLayout(row);
    column->addWidget(net);
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);

    // The order of these two calls fixes the indices that _draw() switches between: 0 is the
    // waiting page, 1 the figures.
    _content->addWidget(waiting);
    _content->addWidget(scroll);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(_content, 1);
    _bar->setTitle(L::of(this).reportsFinancialReportTitle());

    // The queries start only now because their listeners call _draw(), which writes to the labels
    // and the stack made above.
    const AppDataScope& data = AppDataScope::of(context);
    // The sums start at 0 and add in list order. A failed read leaves what was shown.
    if (data.paymentRepository)
        _payments = data.paymentRepository->watchAll().listen(this, [this](const QList<Payment>& payments) {
            _income = sum(payments);
            _draw();
        });
    if (data.expenseRepository)
        _expenseList = data.expenseRepository->watchAll().listen(this, [this](const QList<Expense>& list) {
            _expenses = sum(list);
            _draw();
        });
    _draw();
}

FinancialReportScreen::~FinancialReportScreen() = default;

QStringList FinancialReportScreen::figures() const
{
    return {_incomeValue->text(), _expensesValue->text(), _netValue->text()};
}

// Read from the labels' palettes, so it reports the colours in use and does not work them out
// again from the net.
QList<QColor> FinancialReportScreen::figureColors() const
{
    QList<QColor> colors;
    for (const KitLabel* label : {_incomeValue, _expensesValue, _netValue})
        colors.append(label->palette().color(QPalette::WindowText));
    return colors;
}

// Needs the widgets to exist, but not the sums: they are dereferenced only past the isLoaded()
// check.
void FinancialReportScreen::_draw()
{
    if (!isLoaded()) {
        _content->setCurrentIndex(0);
        return;
    }
    // Read at each draw, so a changed currency shows without a new query. Without settings the
    // amounts are shown in USD.
    const QString currency = _context.settings ? _context.settings->currencyCode() : u"USD"_qs;
    const double net = *_income - *_expenses;
    _incomeValue->setText(UiText::plain(formatCurrency(currency, *_income)));
    _expensesValue->setText(UiText::plain(formatCurrency(currency, *_expenses)));
    _netValue->setText(UiText::plain(formatCurrency(currency, net)));
    // Income 1200 and expenses 450.50 give 749.50 in the positive colour; income 300 with the same
    // expenses gives -150.50 in the negative one. A net of exactly 0 counts as positive.
    _netValue->setColorRole(money(net >= 0 ? kMoneyPositive : kMoneyNegative));
    _content->setCurrentIndex(1);
}

bool FinancialReportScreen::event(QEvent* event)
{
    if (event->type() == DisplaySettingsChangeEvent::eventType())
        _draw();
    return QWidget::event(event);
}

void FinancialReportScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The bar was given a finished string in the former language, so the title has to be fetched
    // again.
    if (event->type() == QEvent::LanguageChange)
        _bar->setTitle(L::of(this).reportsFinancialReportTitle());
}
