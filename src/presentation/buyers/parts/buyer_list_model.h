#pragma once

#include "domain/models/buyer.h"

#include <QAbstractListModel>
#include <QList>

#include <vector>

// The buyers of the list screen in delivered order, narrowed to those whose name
// contains the search text (letter case ignored). Rows answer the card delegate's roles:
// a person avatar, the name, e-mail and phone joined by " · ", a chevron.
class BuyerListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { BuyerIdRole = Qt::UserRole + 1 };

    explicit BuyerListModel(QObject* parent = nullptr);

    void setBuyers(const QList<Buyer>& buyers);
    bool hasBuyers() const { return _delivered; }
    // Trimmed and lower-cased here; the empty text keeps every buyer.
    void setSearch(const QString& text);
    const Buyer& buyerAt(int row) const { return _buyers.at(_rows[static_cast<size_t>(row)]); }

    static QString subtitleOf(const Buyer& buyer);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void _filter();

    QList<Buyer> _buyers;
    QList<QString> _keys;  // lower-cased names
    std::vector<int> _rows;
    QString _search;
    bool _delivered = false;
};
