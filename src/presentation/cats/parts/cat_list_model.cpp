/*
 * Maps view rows to the delivered cats: each value in `_rows` is an index into `_cats`, in
 * delivered order. A new delivery or a changed filter recomputes these indices through
 * _accepted(), and data() reads the cat behind a row. The search keys in `_entries` run parallel
 * to `_cats`, so a delivery has to drop them before it filters again.
 */
#include "presentation/cats/parts/cat_list_model.h"

#include "l10n/app_localizations.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/cat_display_name.h"

CatListModel::CatListModel(QObject* parent) : QAbstractListModel(parent) {}

void CatListModel::setCats(const QList<CatSummary>& cats, const QDate& today)
{
    // The first delivery takes the reset path even when it brings no rows.
    const bool wasDelivered = _delivered;
    // The old indices in `previousRows` only make sense together with the old list.
    const QList<CatSummary> previous = _cats;
    const std::vector<int> previousRows = _rows;
    _delivered = true;
    _cats = cats;
    _today = today;
    _entries.clear();
    std::vector<int> rows = _accepted();

    // The same cats in the same rows (a favourite toggled, a cat edited): update the
    // rows in place so the view keeps its scroll position and current row.
    bool sameRows = wasDelivered && rows.size() == previousRows.size();
    // Compares ids, not indices: old rows {0, 2} and new rows {1, 3} count as the same if they
    // lead to the same cats.
    for (size_t r = 0; sameRows && r < rows.size(); ++r)
        sameRows = _cats.at(rows[r]).id == previous.at(previousRows[r]).id;
    if (sameRows) {
        _rows = std::move(rows);
        // With no rows the last index would be -1, which names no row.
        if (!_rows.empty())
            Q_EMIT dataChanged(index(0), index(static_cast<int>(_rows.size()) - 1));
        return;
    }
    beginResetModel();
    _rows = std::move(rows);
    endResetModel();
}

void CatListModel::setFilter(const CatListFilter& filter)
{
    if (filter == _filter)
        return;
    _filter = filter;
    _showRows(_accepted());
}

std::vector<int> CatListModel::_accepted()
{
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(_cats.size()));
    // Without a query the favourite flag is read from the cats directly, and no keys are built.
    if (_filter.query.isEmpty()) {
        for (qsizetype i = 0; i < _cats.size(); ++i)
            if (!_filter.favoritesOnly || _cats.at(i).isFavorite)
                rows.push_back(static_cast<int>(i));
        return rows;
    }
    // Built by the first search after a delivery, then reused while the user types.
    if (_entries.empty()) {
        _entries.reserve(static_cast<size_t>(_cats.size()));
        for (const CatSummary& cat : _cats)
            _entries.push_back(CatListEntry::from(cat));
    }
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_filter.accepts(_entries[i]))
            rows.push_back(static_cast<int>(i));
    return rows;
}

void CatListModel::_showRows(std::vector<int> rows)
{
    // Equal indices mean equal cats here because setFilter() leaves `_cats` alone; setCats() has
    // to compare ids instead.
    if (rows == _rows)
        return;
    beginResetModel();
    _rows = std::move(rows);
    endResetModel();
}

int CatListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant CatListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const CatSummary& cat = catAt(index.row());
    // Counted against the day stored by setCats(), not the clock at paint time.
    const std::optional<int> age = cat.ageInYears(_today);
    const bool male = cat.sex == Sex::male;
    switch (role) {
    case CardListDelegate::TitleRole: return catDisplayName(cat);
    case CardListDelegate::PhotoPathRole: return cat.photoPath.value_or(QString());
    // A cat with a photo shows no sign, also when the photo cannot be read.
    case CardListDelegate::AvatarGlyphRole:
        return cat.photoPath ? QString() : (male ? u"male"_qs : u"female"_qs);
    case CardListDelegate::AvatarBackgroundRole: return QColor::fromRgba(male ? kMaleAvatar : kFemaleAvatar);
    case CardListDelegate::AvatarForegroundRole: return QColor(Qt::white);
    case CardListDelegate::TrailingGlyphRole: return cat.isFavorite ? u"star"_qs : u"star_border"_qs;
    case CatIdRole: return cat.id;
    // An unknown age gives an invalid QVariant, which keeps it distinct from a known age of 0.
    case AgeInYearsRole: return age ? QVariant(*age) : QVariant();
    case SexRole: return static_cast<int>(cat.sex);
    case RetiredRole: return cat.isRetired;
    case FavoriteRole: return cat.isFavorite;
    default: break;
    }
    // Texts of the current catalog, read at paint time so a language switch only repaints.
    const auto l10n = AppLocalizations::current();
    switch (role) {
    case CardListDelegate::SubtitleRole:
        return age ? l10n->catsAgeYears(*age) : l10n->catsAgeUnknown();
    case CardListDelegate::ChipTextRole: return cat.isRetired ? l10n->catsRetired() : QString();
    case CardListDelegate::TrailingToolTipRole: return cat.isFavorite ? l10n->catsUnfavorite() : l10n->catsFavorite();
    default: return {};
    }
}
