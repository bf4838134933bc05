#pragma once

#include "repositories/subscription.h"

#include <QColor>
#include <QWidget>

#include <optional>

class AppBar;
class KitLabel;
class QStackedWidget;
struct AppContext;

// "/reports/financial": the income from all buyer payments, all expenses and the net, in
// the currency of the settings, following both lists.
class FinancialReportScreen : public QWidget {
    Q_OBJECT
public:
    explicit FinancialReportScreen(AppContext& context, QWidget* parent = nullptr);
    ~FinancialReportScreen() override;

    bool isLoaded() const { return _income && _expenses; }
    // The three figures as shown: income, expenses, net; and the colour of each.
    QStringList figures() const;
    QList<QColor> figureColors() const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _draw();

    AppContext& _context;
    AppBar* _bar;
    QStackedWidget* _content;
    KitLabel* _incomeValue;
    KitLabel* _expensesValue;
    KitLabel* _netValue;
    std::optional<double> _income;
    std::optional<double> _expenses;
    // Last: dropped before the widgets go.
    Subscription _payments;
    Subscription _expenseList;
};
