#pragma once

#include "domain/models/cat.h"
#include "domain/models/cat_document.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

class AppLocalizations;

// The documents of the list screen in delivered order (newest first). Rows answer the
// card delegate's roles: the title, the subtitle, a document sign and a chevron.
class DocumentListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { DocumentIdRole = Qt::UserRole + 1 };

    explicit DocumentListModel(QObject* parent = nullptr);

    void setDocuments(const QList<CatDocument>& documents);
    void setCats(const QList<Cat>& cats);
    bool hasDocuments() const { return _documentsDelivered; }
    bool hasCats() const { return _catsDelivered; }
    const CatDocument& documentAt(int row) const { return _documents.at(row); }

    // The category label, the named cat's display name when it is stored, the date and
    // the file reference when not empty, joined by " · ".
    static QString subtitle(const CatDocument& document, const QHash<QString, Cat>& catsById,
                            const AppLocalizations& l10n);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<CatDocument> _documents;
    QHash<QString, Cat> _catsById;
    bool _documentsDelivered = false;
    bool _catsDelivered = false;
};
