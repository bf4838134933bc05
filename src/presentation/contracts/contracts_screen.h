#pragma once

#include "domain/models/buyer.h"
#include "domain/models/contract.h"
#include "domain/models/kitten.h"
#include "repositories/subscription.h"

#include <QAbstractListModel>
#include <QHash>
#include <QWidget>

class AppBar;
class BusyIndicator;
class CardListView;
class EmptyState;
class ExtendedFab;
class QModelIndex;
class QStackedWidget;
struct AppContext;

// Contracts as card rows: a signed or pending mark, the type, and the date, the buyer's
// name and the kitten's identifier when they are known, and the status.
class ContractListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ContractListModel(QObject* parent = nullptr);

    void setContracts(const QList<Contract>& contracts);
    void setBuyers(const QList<Buyer>& buyers);
    void setKittens(const QList<Kitten>& kittens);
    bool hasContracts() const { return _delivered; }
    const Contract& contractAt(int row) const { return _contracts.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void _redraw();

    QList<Contract> _contracts;
    QHash<QString, QString> _buyerNames;
    QHash<QString, QString> _kittenNames;
    bool _delivered = false;
};

// The "/contracts" section: every contract, newest first; a tap opens its form and the
// button a new one.
class ContractsScreen : public QWidget {
    Q_OBJECT
public:
    explicit ContractsScreen(AppContext& context, QWidget* parent = nullptr);
    ~ContractsScreen() override;

    ContractListModel* model() const { return _model; }
    CardListView* listView() const { return _list; }
    EmptyState* emptyState() const { return _empty; }
    ExtendedFab* addButton() const { return _add; }
    QWidget* shownContent() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showContent();
    void _open(const QModelIndex& index);

    AppContext& _context;
    AppBar* _bar;
    QStackedWidget* _content;
    BusyIndicator* _progress;
    CardListView* _list;
    EmptyState* _empty;
    ExtendedFab* _add;
    ContractListModel* _model;
    Subscription _contracts;
    Subscription _buyers;
    Subscription _kittens;
};
