#pragma once

#include "presentation/cats/parts/cat_list_entry.h"
#include "presentation/cats/parts/cat_list_filter.h"

#include <QAbstractListModel>
#include <QColor>
#include <QDate>
#include <QList>

#include <vector>

// The cats of the list screen: every delivered cat in delivered order, of which the rows
// are those the filter accepts. A search works out the lower-cased names once per
// delivered list; a new filter then rescans those keys only.
// Rows answer the card delegate's roles (title, age, avatar, retired chip, star) and these:
class CatListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        CatIdRole = Qt::UserRole + 1,
        AgeInYearsRole,   // int, or invalid without a date of birth
        SexRole,          // Sex as int
        RetiredRole,
        FavoriteRole,
    };

    // Avatar backgrounds by sex.
    static constexpr QRgb kFemaleAvatar = 0xFF765010;
    static constexpr QRgb kMaleAvatar = 0xFF2E1450;

    explicit CatListModel(QObject* parent = nullptr);

    // A newly delivered list. Ages are worked out for `today`.
    void setCats(const QList<CatSummary>& cats, const QDate& today = QDate::currentDate());
    bool hasCats() const { return _delivered; }
    int totalCount() const { return static_cast<int>(_cats.size()); }

    void setFilter(const CatListFilter& filter);
    const CatListFilter& filter() const { return _filter; }

    // The cat behind a row; the row must be valid.
    const CatSummary& catAt(int row) const { return _cats.at(_rows[static_cast<size_t>(row)]); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<int> _accepted();
    void _showRows(std::vector<int> rows);

    QList<CatSummary> _cats;            // as delivered (shared, not copied)
    QDate _today;                       // of the delivery, for the ages
    std::vector<CatListEntry> _entries; // one per cat once a search needed them, else none
    std::vector<int> _rows;             // the shown cats, as indexes into _cats
    CatListFilter _filter;
    bool _delivered = false;
};
