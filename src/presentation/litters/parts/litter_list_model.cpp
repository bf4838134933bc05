/*
 * Joins litters, cats and kitten counts into card rows. The three lists can arrive in any order:
 * each setter replaces its own part, and data looks up the parents and the count whenever a row is
 * drawn.
 */
#include "presentation/litters/parts/litter_list_model.h"

#include "l10n/app_localizations.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/format_date.h"

LitterListModel::LitterListModel(QObject* parent) : QAbstractListModel(parent) {}

void LitterListModel::setLitters(const QList<Litter>& litters)
{
    beginResetModel();
    _litters = litters;
    // Set even for an empty list, which tells "none stored" apart from "not yet received".
    _hasLitters = true;
    endResetModel();
}

void LitterListModel::setCats(const QList<Cat>& cats)
{
    _cats.clear();
    for (const Cat& cat : cats)
        _cats.insert(cat.id, cat);
    _redraw();
}

void LitterListModel::setKittens(const QList<Kitten>& kittens)
{
    _kittenCounts.clear();
    // A missing key starts at 0, so kittens of litters a, a and b give a 2 and b 1.
    for (const Kitten& kitten : kittens)
        ++_kittenCounts[kitten.litterId];
    _redraw();
}

void LitterListModel::retranslate()
{
    _redraw();
}

void LitterListModel::_redraw()
{
    // The guard is needed because an empty list would ask for row -1. No roles are named, which
    // means all of them may have changed.
    if (!_litters.isEmpty())
        emit dataChanged(index(0), index(int(_litters.size()) - 1));
}

int LitterListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_litters.size());
}

QString LitterListModel::pairTitle(const std::optional<Cat>& dam, const std::optional<Cat>& sire)
{
    const AppLocalizations& l10n = *AppLocalizations::current();
    return catDisplayName(dam, l10n) + u" × "_qs + catDisplayName(sire, l10n);
}

QVariant LitterListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= _litters.size())
        return {};
    const Litter& litter = _litters.at(index.row());
    const auto cat = [this](const QString& id) {
        const auto found = _cats.constFind(id);
        return found == _cats.constEnd() ? std::nullopt : std::optional<Cat>(*found);
    };
    switch (role) {
    case CardListDelegate::TitleRole: return pairTitle(cat(litter.damId), cat(litter.sireId));
    // A litter without kittens has no entry in the counts, and value then gives 0.
    case CardListDelegate::SubtitleRole:
        return formatDate(litter.kitteningDate) + u" · "_qs +
               AppLocalizations::current()->litterKittenCount(_kittenCounts.value(litter.id));
    case CardListDelegate::AvatarGlyphRole: return u"grass"_qs;
    case CardListDelegate::TrailingGlyphRole: return u"chevron_right"_qs;
    case LitterIdRole: return litter.id;
    default: return {};
    }
}
