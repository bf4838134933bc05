#include "presentation/reports/financial_report_screen.h"

#include "core/data/app_context.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/theme/app_theme.h"
#include "core/utils/format_currency.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card.h"
#include "presentation/parts/kit_label.h"
#include "repositories/expense_repository.h"
#include "repositories/payment_repository.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

const QColor kGreen = QColor::fromRgba(0xFF4CAF50);
const QColor kRed = QColor::fromRgba(0xFFFF5252);

// A figure: its label in a medium muted type, its value below in a large bold type.
Card* statCard(const UiText& label, KitLabel** value)
{
    auto* card = new Card(nullptr, 16);
    auto* caption = new KitLabel(themeTextFont(&TextTheme::titleSmall), &AppTheme::onSurfaceVariant);
    caption->setText(label);
    caption->setWordWrap(true);
    *value = new KitLabel(
        [](const AppTheme& t) {
            QFont f = t.textTheme().headlineSmall.font;
            f.setWeight(QFont::Bold);
            return f;
        },
        [](const AppTheme&) { return kGreen; });
    card->addWidget(caption);
    card->addWidget(*value);
    return card;
}

}  // namespace

FinancialReportScreen::FinancialReportScreen(AppContext& context, QWidget* parent)
    : QWidget(parent), _context(context), _bar(new AppBar(context, this)), _content(new QStackedWidget(this))
{
    auto* waiting = new QWidget;
    (new QVBoxLayout(waiting))->addWidget(new BusyIndicator, 0, Qt::AlignCenter);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto* intro = new KitLabel(themeTextFont(&TextTheme::bodyLarge), &AppTheme::onSurfaceVariant);
    intro->setText(&L::reportsFinancialReportBody);
    intro->setWordWrap(true);
    column->addWidget(intro);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(statCard(&L::financialTotalIncome, &_incomeValue), 1);
    row->addWidget(statCard(&L::financialTotalExpenses, &_expensesValue), 1);
    column->addLayout(row);
    column->addWidget(statCard(&L::financialNet, &_netValue));
    column->addStretch(1);
    _expensesValue->setColorRole([](const AppTheme&) { return kRed; });

    _content->addWidget(waiting);
    _content->addWidget(body);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(_content, 1);
    _bar->setTitle(L::of(this).reportsFinancialReportTitle());

    const AppDataScope& data = AppDataScope::of(context);
    // Sums start at 0 and add in list order.
    if (data.paymentRepository)
        _payments = data.paymentRepository->watchAll().listen(this, [this](const QList<Payment>& payments) {
            double sum = 0;
            for (const Payment& payment : payments)
                sum += payment.amount;
            _income = sum;
            _draw();
        });
    if (data.expenseRepository)
        _expenseList = data.expenseRepository->watchAll().listen(this, [this](const QList<Expense>& expenses) {
            double sum = 0;
            for (const Expense& expense : expenses)
                sum += expense.amount;
            _expenses = sum;
            _draw();
        });
}

FinancialReportScreen::~FinancialReportScreen() = default;

QStringList FinancialReportScreen::figures() const
{
    return {_incomeValue->text(), _expensesValue->text(), _netValue->text()};
}

QColor FinancialReportScreen::netColor() const
{
    return _netValue->palette().color(QPalette::WindowText);
}

void FinancialReportScreen::_draw()
{
    if (!isLoaded()) {
        _content->setCurrentIndex(0);
        return;
    }
    const QString currency = _context.settings ? _context.settings->currencyCode() : u"USD"_qs;
    const double net = *_income - *_expenses;
    _incomeValue->setText(UiText::plain(formatCurrency(currency, *_income)));
    _expensesValue->setText(UiText::plain(formatCurrency(currency, *_expenses)));
    _netValue->setText(UiText::plain(formatCurrency(currency, net)));
    const QColor netColor = net >= 0 ? kGreen : kRed;
    _netValue->setColorRole([netColor](const AppTheme&) { return netColor; });
    _content->setCurrentIndex(1);
}

bool FinancialReportScreen::event(QEvent* event)
{
    if (event->type() == DisplaySettingsChangeEvent::eventType()) {
        _draw();
        return true;
    }
    return QWidget::event(event);
}

void FinancialReportScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _bar->setTitle(L::of(this).reportsFinancialReportTitle());
}
