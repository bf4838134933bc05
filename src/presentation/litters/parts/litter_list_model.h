#pragma once

#include "domain/models/cat.h"
#include "domain/models/kitten.h"
#include "domain/models/litter.h"

#include <QAbstractListModel>
#include <QHash>

// The litters as card rows: "dam × sire" (dam first) over the kittening date and the
// number of kittens. A parent that is not among the cats shows "Select cat".
class LitterListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { LitterIdRole = Qt::UserRole + 0x200 };

    explicit LitterListModel(QObject* parent = nullptr);

    void setLitters(const QList<Litter>& litters);
    void setCats(const QList<Cat>& cats);
    void setKittens(const QList<Kitten>& kittens);
    bool hasLitters() const { return _hasLitters; }
    const Litter& litterAt(int row) const { return _litters.at(row); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The title of a litter: the parents' display names, dam first.
    static QString pairTitle(const std::optional<Cat>& dam, const std::optional<Cat>& sire);

    // Texts come from the current catalog: redraw them.
    void retranslate();

private:
    void _redraw();

    QList<Litter> _litters;
    QHash<QString, Cat> _cats;
    QHash<QString, int> _kittenCounts;
    bool _hasLitters = false;
};
