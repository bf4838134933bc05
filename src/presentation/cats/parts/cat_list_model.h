#pragma once

#include "presentation/cats/parts/cat_list_entry.h"
#include "presentation/cats/parts/cat_list_filter.h"

#include <QAbstractListModel>
#include <QColor>
#include <QDate>
#include <QList>

#include <vector>

// The cats of the list screen: every delivered cat in delivered order, of which the rows
// are those the filter accepts. A new filter rescans the precomputed search keys only.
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
    void setCats(const QList<Cat>& cats, const QDate& today = QDate::currentDate());
    bool hasCats() const { return _delivered; }
    int totalCount() const { return static_cast<int>(_entries.size()); }

    void setFilter(const CatListFilter& filter);
    const CatListFilter& filter() const { return _filter; }

    // The entry behind a row; the row must be valid.
    const CatListEntry& entryAt(int row) const { return _entries[static_cast<size_t>(_rows[static_cast<size_t>(row)])]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<int> _accepted(const std::vector<CatListEntry>& entries) const;
    void _showRows(std::vector<int> rows);

    std::vector<CatListEntry> _entries;
    std::vector<int> _rows;  // indexes into _entries
    CatListFilter _filter;
    bool _delivered = false;
};
