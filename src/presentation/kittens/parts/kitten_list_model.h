#pragma once

#include "domain/models/kitten.h"
#include "domain/models/litter.h"

#include <QAbstractListModel>
#include <QHash>

// Every kitten as a card row: its identifier over its sex, its placement status and,
// when its litter is among the litters, "From <kittening date>".
class KittenListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { KittenIdRole = Qt::UserRole + 0x400, LitterIdRole, HasLitterRole };

    explicit KittenListModel(QObject* parent = nullptr);

    void setKittens(const QList<Kitten>& kittens);
    void setLitters(const QList<Litter>& litters);
    bool isReady() const { return _hasKittens && _hasLitters; }
    const Kitten& kittenAt(int row) const { return _kittens.at(row); }
    void retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<Kitten> _kittens;
    QHash<QString, Litter> _litters;
    bool _hasKittens = false;
    bool _hasLitters = false;
};
