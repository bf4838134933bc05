#pragma once

#include "domain/models/cat.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>

// The cats of the pedigree list, sorted by registered name by UTF-16 code units
// (case-sensitive). Rows answer the card delegate's roles: the display name, the sex
// sign in white on its fixed colour, "No parents recorded" when neither parent is set,
// and a chevron.
class PedigreeListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { CatIdRole = Qt::UserRole + 1 };

    static constexpr QRgb kMaleBadge = 0xFF2E1450;
    static constexpr QRgb kFemaleBadge = 0xFF765010;

    explicit PedigreeListModel(QObject* parent = nullptr);

    void setCats(QList<Cat> cats);
    bool hasCats() const { return _delivered; }
    const Cat& catAt(int row) const { return _cats.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<Cat> _cats;
    bool _delivered = false;
};
