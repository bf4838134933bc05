#pragma once

#include "domain/models/breeding_record.h"
#include "domain/models/cat.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include <optional>

class AppLocalizations;

// Breeding records as card rows, in the order given. A row is titled by the pair's
// display names joined by " × " (a cat not known yet, or no longer stored, reads as
// "Select cat") and answers the card delegate's roles: a heart or pregnancy glyph before,
// a chevron after.
class BreedingRecordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Style {
        breedingList,  // sire × dam; mating date · stage
        pregnancy,     // dam × sire; stage, then · the stored due date when there is one
    };
    enum Role { RecordIdRole = Qt::UserRole + 1 };

    explicit BreedingRecordListModel(Style style, QObject* parent = nullptr);

    void setRecords(const QList<BreedingRecord>& records);
    void setCats(const QList<Cat>& cats);
    const QList<BreedingRecord>& records() const { return _records; }
    const BreedingRecord& recordAt(int row) const { return _records.at(row); }

    // The row's title and subtitle in the given catalog.
    QString title(const BreedingRecord& record, const AppLocalizations& l) const;
    QString subtitle(const BreedingRecord& record, const AppLocalizations& l) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::optional<Cat> _cat(const QString& id) const;

    Style _style;
    QList<BreedingRecord> _records;
    QHash<QString, Cat> _cats;
};
