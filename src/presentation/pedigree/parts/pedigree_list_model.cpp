/*
 * Serves cats to the picker's card list: setCats() sorts a delivered list and takes it over as the
 * rows, and data() turns a cat into the text, glyph or colour asked for by role. Old and new rows
 * are compared by id, so a delivery that keeps the order becomes a data change instead of a reset.
 */
#include "presentation/pedigree/parts/pedigree_list_model.h"

#include "l10n/app_localizations.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/cat_display_name.h"

#include <algorithm>

PedigreeListModel::PedigreeListModel(QObject* parent) : QAbstractListModel(parent) {}

void PedigreeListModel::setCats(QList<Cat> cats)
{
    // QString compares UTF-16 code units, unlike the store's byte order.
    std::stable_sort(cats.begin(), cats.end(), [](const Cat& a, const Cat& b) {
        return QString::compare(a.registeredName, b.registeredName, Qt::CaseSensitive) < 0;
    });
    // The first delivery resets the model even when it is empty. After that, ids a, b followed by
    // a, b with an edited sire give dataChanged for rows 0 to 1, so a view can keep its selection
    // and scroll position; b, a or a, b, c give a reset.
    bool sameRows = _delivered && cats.size() == _cats.size();
    for (qsizetype i = 0; sameRows && i < cats.size(); ++i)
        sameRows = cats.at(i).id == _cats.at(i).id;
    _delivered = true;
    if (sameRows) {
        _cats = std::move(cats);
        // An empty list has no last row: the range would end at row -1.
        if (!_cats.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(_cats.size()) - 1));
        return;
    }
    beginResetModel();
    _cats = std::move(cats);
    endResetModel();
}

int PedigreeListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_cats.size());
}

QVariant PedigreeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Cat& cat = _cats.at(index.row());
    const bool male = cat.sex == Sex::male;
    switch (role) {
    case CardListDelegate::TitleRole: return catDisplayName(cat);
    case CardListDelegate::AvatarGlyphRole: return male ? u"male"_qs : u"female"_qs;
    case CardListDelegate::AvatarBackgroundRole: return QColor::fromRgba(male ? kMaleBadge : kFemaleBadge);
    case CardListDelegate::AvatarForegroundRole: return QColor(Qt::white);
    case CardListDelegate::TrailingGlyphRole: return u"chevron_right"_qs;
    case CatIdRole: return cat.id;
    case CardListDelegate::SubtitleRole: {
        if (cat.sireId || cat.damId)
            return QString();
        return AppLocalizations::current()->pedigreePickerNoParentsRecorded();
    }
    default: return {};
    }
}
