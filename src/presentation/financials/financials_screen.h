#pragma once

#include "domain/models/buyer.h"
#include "domain/models/expense.h"
#include "domain/models/payment.h"
#include "presentation/financials/parts/ledger.h"
#include "repositories/subscription.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppBar;
class BusyIndicator;
class EmptyState;
class KitLabel;
class LedgerModel;
class QListView;
class QStackedWidget;
struct AppContext;

// The "/financials" section: total income (every payment), total expenses and the net,
// above a ledger of every payment and expense, newest first. It only reads; the figures
// follow the tables and the chosen currency.
class FinancialsScreen : public QWidget {
    Q_OBJECT
public:
    explicit FinancialsScreen(AppContext& context, QWidget* parent = nullptr);
    ~FinancialsScreen() override;

    const Ledger& ledger() const { return _ledger; }
    LedgerModel* model() const { return _model; }
    EmptyState* emptyState() const { return _empty; }
    // The three figures as shown: income, expenses, net; and the colour of each.
    QStringList totals() const;
    QList<QColor> totalColors() const;
    QWidget* shownContent() const;

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void _show();

    AppContext& _context;
    AppBar* _bar;
    QStackedWidget* _pages;
    BusyIndicator* _progress;
    EmptyState* _empty;
    QWidget* _content;
    KitLabel* _incomeLabel;
    KitLabel* _income;
    KitLabel* _expensesLabel;
    KitLabel* _expenses;
    KitLabel* _netLabel;
    KitLabel* _net;
    QListView* _list;
    LedgerModel* _model;
    std::optional<QList<Payment>> _payments;
    std::optional<QList<Expense>> _expenseList;
    std::optional<QList<Buyer>> _buyers;
    Ledger _ledger;
    // Last: dropped before the widgets go.
    Subscription _paymentsSubscription;
    Subscription _expensesSubscription;
    Subscription _buyersSubscription;
};
