/*
 * Joins two separately delivered lists into card rows: the kittens give the rows and their order,
 * the litters are a lookup by id that adds the kittening date. Either setter resets the whole
 * model and marks its half as delivered, and the model counts as ready once both have run. Row
 * texts are not stored but built in the current language whenever data is called.
 */
#include "presentation/kittens/parts/kitten_list_model.h"

#include "l10n/app_localizations.h"
#include "presentation/kittens/parts/kitten_labels.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/format_date.h"

KittenListModel::KittenListModel(QObject* parent) : QAbstractListModel(parent) {}

void KittenListModel::setKittens(const QList<Kitten>& kittens)
{
    beginResetModel();
    _kittens = kittens;
    // Set for an empty list too, which is how "no kittens" differs from "not delivered yet".
    _hasKittens = true;
    endResetModel();
}

void KittenListModel::setLitters(const QList<Litter>& litters)
{
    beginResetModel();
    _litters.clear();
    // Keyed by id for the lookup in data; if an id occurs twice, the later litter replaces the
    // earlier one.
    for (const Litter& litter : litters)
        _litters.insert(litter.id, litter);
    _hasLitters = true;
    endResetModel();
}

void KittenListModel::retranslate()
{
    // Three kittens announce rows 0 to 2. An empty list has no first or last row to name, hence
    // the check.
    if (!_kittens.isEmpty())
        emit dataChanged(index(0), index(int(_kittens.size()) - 1));
}

int KittenListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has rows only under the invalid root index, so a valid parent reports none.
    return parent.isValid() ? 0 : int(_kittens.size());
}

QVariant KittenListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= _kittens.size())
        return {};
    const Kitten& kitten = _kittens.at(index.row());
    const auto litter = _litters.constFind(kitten.litterId);
    // The iterator may be dereferenced only when this is true; without a litter the subtitle ends
    // after the placement status.
    const bool hasLitter = litter != _litters.constEnd();
    switch (role) {
    case CardListDelegate::TitleRole: return kitten.identifier;
    case CardListDelegate::SubtitleRole: {
        const AppLocalizations& l10n = *AppLocalizations::current();
        QStringList parts{kitten.sex == Sex::male ? l10n.catsSexMale() : l10n.catsSexFemale(),
                          kittenPlacementStatusLabel(l10n, kitten.placementStatus)};
        if (hasLitter)
            parts.append(l10n.kittensForLitter(formatDate(litter->kitteningDate)));
        return parts.join(u" · "_qs);
    }
    case CardListDelegate::AvatarGlyphRole: return kittenPlacementStatusGlyph(kitten.placementStatus);
    case KittenIdRole: return kitten.id;
    case LitterIdRole: return kitten.litterId;
    case HasLitterRole: return hasLitter;
    default: return {};
    }
}
