/*
 * Feeds breeding records to a card list and words each row on demand. setRecords and setCats may
 * come in either order: each replaces its own store and announces the change, and a title joins
 * the two only when data() is asked for it, so no row text is cached. The style given at
 * construction picks the glyph, the order of the pair and the form of the subtitle.
 */
#include "presentation/breeding/parts/breeding_record_list_model.h"

#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/breeding/parts/breeding_labels.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/format_date.h"

#include <QColor>

BreedingRecordListModel::BreedingRecordListModel(Style style, QObject* parent)
    : QAbstractListModel(parent), _style(style)
{
}

void BreedingRecordListModel::setRecords(const QList<BreedingRecord>& records)
{
    // The same records in the same rows (one edited): update in place, keeping the scroll.
    bool sameRows = records.size() == _records.size();
    // Rows match by id and position, so the same records in another order take the reset below.
    // The size check comes first and sameRows ends the loop, which keeps at(i) within both lists.
    for (qsizetype i = 0; sameRows && i < records.size(); ++i)
        sameRows = records.at(i).id == _records.at(i).id;
    if (sameRows) {
        _records = records;
        // Two empty lists also count as the same rows; without this guard the last index would be
        // row -1.
        if (!_records.isEmpty())
            Q_EMIT dataChanged(index(0), index(static_cast<int>(_records.size()) - 1));
        return;
    }
    beginResetModel();
    _records = records;
    endResetModel();
}

void BreedingRecordListModel::setCats(const QList<Cat>& cats)
{
    _cats.clear();
    _cats.reserve(cats.size());
    for (const Cat& cat : cats)
        _cats.insert(cat.id, cat);
    // Titles are built from the cats, so the whole range is announced as changed while the rows
    // stay in place.
    if (!_records.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(_records.size()) - 1));
}

std::optional<Cat> BreedingRecordListModel::_cat(const QString& id) const
{
    const auto found = _cats.constFind(id);
    if (found == _cats.constEnd())
        return std::nullopt;
    return *found;
}

QString BreedingRecordListModel::title(const BreedingRecord& record, const AppLocalizations& l) const
{
    const QString sire = catDisplayName(_cat(record.sireId), l);
    const QString dam = catDisplayName(_cat(record.damId), l);
    return _style == Style::breedingList ? sire + u" × "_qs + dam : dam + u" × "_qs + sire;
}

QString BreedingRecordListModel::subtitle(const BreedingRecord& record, const AppLocalizations& l) const
{
    const QString stage = breedingStageLabel(l, record.stage());
    if (_style == Style::breedingList)
        return formatDate(record.matingDate) + u" · "_qs + stage;
    if (record.estimatedDueDate)
        return stage + u" · "_qs + formatDate(*record.estimatedDueDate);
    return stage;
}

int BreedingRecordListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children, so a valid parent answers 0.
    return parent.isValid() ? 0 : static_cast<int>(_records.size());
}

QVariant BreedingRecordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const BreedingRecord& record = _records.at(index.row());
    switch (role) {
    case RecordIdRole: return record.id;
    case CardListDelegate::AvatarGlyphRole:
        return _style == Style::breedingList ? u"favorite_border"_qs : u"pregnant_woman_outlined"_qs;
    case CardListDelegate::AvatarBackgroundRole: return QColor(Qt::transparent);
    case CardListDelegate::AvatarForegroundRole: return currentAppTheme().accentInk();
    case CardListDelegate::TrailingGlyphRole: return u"chevron_right"_qs;
    // Text roles and unknown ones go on to the second switch, so the catalog is fetched only for
    // them.
    default: break;
    }
    // Texts of the current catalog, read at paint time so a language switch only repaints.
    const auto l10n = AppLocalizations::current();
    switch (role) {
    case CardListDelegate::TitleRole: return title(record, *l10n);
    case CardListDelegate::SubtitleRole: return subtitle(record, *l10n);
    default: return {};
    }
}
