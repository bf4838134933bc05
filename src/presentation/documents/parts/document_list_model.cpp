/*
 * Keeps the delivered documents in order and the cats by id, and answers the card delegate from
 * both. The two setters may be called in either order: new documents reset the rows, while new
 * cats leave the rows in place and report them as changed, since their subtitles may name a cat.
 */
#include "presentation/documents/parts/document_list_model.h"

#include "l10n/app_localizations.h"
#include "presentation/documents/parts/document_category_label.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/format_date.h"

DocumentListModel::DocumentListModel(QObject* parent) : QAbstractListModel(parent) {}

void DocumentListModel::setDocuments(const QList<CatDocument>& documents)
{
    beginResetModel();
    _documents = documents;
    // Set for an empty list too, which separates having no documents from still waiting for them.
    _documentsDelivered = true;
    endResetModel();
}

void DocumentListModel::setCats(const QList<Cat>& cats)
{
    _catsById.clear();
    for (const Cat& cat : cats)
        _catsById.insert(cat.id, cat);
    _catsDelivered = true;
    // Without rows there is no first or last index to report; with three rows the range is 0 to 2.
    if (!_documents.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(_documents.size()) - 1));
}

QString DocumentListModel::subtitle(const CatDocument& document, const QHash<QString, Cat>& catsById,
                                    const AppLocalizations& l10n)
{
    QStringList parts{documentCategoryLabel(l10n, document.category)};
    if (document.catId) {
        const auto cat = catsById.constFind(*document.catId);
        if (cat != catsById.cend())
            parts.append(catDisplayName(*cat));
    }
    parts.append(formatDate(document.date));
    if (document.fileReference && !document.fileReference->isEmpty())
        parts.append(*document.fileReference);
    // Absent parts were never added, so no separator is doubled: without cat and file reference,
    // two parts are joined by one dot.
    return parts.join(u" · "_qs);
}

int DocumentListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(_documents.size());
}

QVariant DocumentListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const CatDocument& document = _documents.at(index.row());
    switch (role) {
    case CardListDelegate::TitleRole: return document.title;
    case CardListDelegate::AvatarGlyphRole: return u"description_outlined"_qs;
    case CardListDelegate::TrailingGlyphRole: return u"chevron_right"_qs;
    case DocumentIdRole: return document.id;
    case CardListDelegate::SubtitleRole: {
        return subtitle(document, _catsById, *AppLocalizations::current());
    }
    default: return {};
    }
}
