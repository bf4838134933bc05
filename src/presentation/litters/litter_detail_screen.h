/*
 * Declares the litter screen together with the state it draws from. The data members hold the
 * latest deliveries, the widget pointers refer to objects built once in the constructor, and the
 * subscriptions feed the former. The accessors hand out the screen's own widgets and models, which
 * stay owned by it.
 */
#pragma once

#include "domain/models/breed.h"
#include "domain/models/cat.h"
#include "domain/models/expense.h"
#include "domain/models/kitten.h"
#include "domain/models/litter.h"
#include "repositories/subscription.h"

#include <QWidget>

#include <optional>

class AppBar;
class BusyIndicator;
class CardListView;
class EmptyState;
class ExtendedFab;
class KitLabel;
class QGridLayout;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class RecordRowsModel;
struct AppContext;

// One litter on three tabs: its own fields, its kittens and its expenses with their total.
// A litter id that names no litter, or a litter deleted while shown, leaves a title bar
// with a way back over a short "no longer exists" text.
class LitterDetailScreen : public QWidget {
    Q_OBJECT
public:
    LitterDetailScreen(AppContext& context, QString litterId, QWidget* parent = nullptr);
    ~LitterDetailScreen() override;

    // Starts as waiting. A delivery switches to litter or missing, and either can follow the other
    // as the query goes on.
    enum class Shows { waiting, litter, missing };
    Shows shows() const { return _shows; }

    AppBar* appBar() const { return _bar; }
    QTabWidget* tabs() const { return _tabs; }
    QToolButton* editAction() const { return _edit; }
    ExtendedFab* addKittenButton() const { return _addKitten; }
    ExtendedFab* addExpenseButton() const { return _addExpense; }
    CardListView* kittenList() const { return _kittenList; }
    CardListView* expenseList() const { return _expenseList; }
    RecordRowsModel* kittenRows() const { return _kittenRows; }
    RecordRowsModel* expenseRows() const { return _expenseRows; }
    KitLabel* expensesTotal() const { return _total; }
    // The overview's rows as label and value texts.
    QList<std::pair<QString, QString>> overviewRows() const;

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // An empty value means the litter does not exist, or no longer does.
    void _showLitter(const std::optional<Litter>& litter);
    void _render();
    void _renderOverview();
    void _renderKittens();
    void _renderExpenses();
    void _placeButtons();
    void _readParents();

    AppContext& _context;
    // The id from the caller, used for the queries; navigation uses the id of the delivered
    // _litter instead.
    const QString _litterId;
    Shows _shows = Shows::waiting;
    std::optional<Litter> _litter;
    // Empty while being read, and also when the cat does not exist or its read failed.
    std::optional<Cat> _dam;
    std::optional<Cat> _sire;
    std::optional<Breed> _breed;
    QList<Kitten> _kittens;
    QList<Expense> _expenses;
    // Number of the latest read of parents and breed; answers carrying an older number are
    // ignored.
    int _reads = 0;

    AppBar* _bar;
    QToolButton* _edit;
    QStackedWidget* _pages;
    BusyIndicator* _progress;
    KitLabel* _missing;
    QTabWidget* _tabs;
    QWidget* _overview;
    QGridLayout* _overviewRows;
    QStackedWidget* _kittensPage;
    CardListView* _kittenList;
    EmptyState* _kittensEmpty;
    RecordRowsModel* _kittenRows;
    QStackedWidget* _expensesPage;
    CardListView* _expenseList;
    EmptyState* _expensesEmpty;
    RecordRowsModel* _expenseRows;
    KitLabel* _total;
    ExtendedFab* _addKitten;
    ExtendedFab* _addExpense;
    // Declared last, so they are destroyed first, before the data members their callbacks write
    // to.
    Subscription _litterQuery;
    Subscription _kittenQuery;
    Subscription _expenseQuery;
};
