#include "presentation/cats/parts/cat_list_model.h"

#include "l10n/app_localizations.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/cat_display_name.h"

CatListModel::CatListModel(QObject* parent) : QAbstractListModel(parent) {}

void CatListModel::setCats(const QList<Cat>& cats, const QDate& today)
{
    std::vector<CatListEntry> entries;
    entries.reserve(static_cast<size_t>(cats.size()));
    for (const Cat& cat : cats)
        entries.push_back(CatListEntry::from(cat, today));

    const bool wasDelivered = _delivered;
    _delivered = true;

    std::vector<int> rows = _accepted(entries);

    // The same cats in the same rows (a favourite toggled, a cat edited): update the
    // rows in place so the view keeps its scroll position and current row.
    bool sameRows = wasDelivered && rows.size() == _rows.size();
    for (size_t r = 0; sameRows && r < rows.size(); ++r)
        sameRows = cats.at(rows[r]).id == _cats.at(_rows[r]).id;
    if (sameRows) {
        _cats = cats;
        _entries = std::move(entries);
        _rows = std::move(rows);
        if (!_rows.empty())
            Q_EMIT dataChanged(index(0), index(static_cast<int>(_rows.size()) - 1));
        return;
    }
    beginResetModel();
    _cats = cats;
    _entries = std::move(entries);
    _rows = std::move(rows);
    endResetModel();
}

void CatListModel::setFilter(const CatListFilter& filter)
{
    if (filter == _filter)
        return;
    _filter = filter;
    _showRows(_accepted(_entries));
}

std::vector<int> CatListModel::_accepted(const std::vector<CatListEntry>& entries) const
{
    std::vector<int> rows;
    rows.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        if (_filter.accepts(entries[i]))
            rows.push_back(static_cast<int>(i));
    return rows;
}

void CatListModel::_showRows(std::vector<int> rows)
{
    if (rows == _rows)
        return;
    beginResetModel();
    _rows = std::move(rows);
    endResetModel();
}

int CatListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant CatListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const CatListEntry& entry = _entryAt(index.row());
    const Cat& cat = catAt(index.row());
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
    case AgeInYearsRole: return entry.ageInYears ? QVariant(*entry.ageInYears) : QVariant();
    case SexRole: return static_cast<int>(cat.sex);
    case RetiredRole: return cat.isRetired;
    case FavoriteRole: return cat.isFavorite;
    default: break;
    }
    // Texts of the current catalog, read at paint time so a language switch only repaints.
    const auto l10n = AppLocalizations::current();
    switch (role) {
    case CardListDelegate::SubtitleRole:
        return entry.ageInYears ? l10n->catsAgeYears(*entry.ageInYears) : l10n->catsAgeUnknown();
    case CardListDelegate::ChipTextRole: return cat.isRetired ? l10n->catsRetired() : QString();
    case CardListDelegate::TrailingToolTipRole: return cat.isFavorite ? l10n->catsUnfavorite() : l10n->catsFavorite();
    default: return {};
    }
}
