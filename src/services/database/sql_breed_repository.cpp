/*
 * Reads and writes breeds by building statements with StatementBuilder and handing them to the
 * shared AppDatabase. Writes pass a Breed through _toRow into a companion whose columns form the
 * upsert; reads pass rows through _toDomain by way of the record readers. The statement builders
 * and recordsOf can also be used alone, so a transaction run elsewhere gets the same SQL and the
 * same mapping.
 */
#include "services/database/sql_breed_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

// False means ascending. The full list and the name search share this order.
const QList<OrderTerm> kOrder = {{QStringLiteral("name"), false}};

} // namespace

SqlBreedRepository::SqlBreedRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<Breed>> SqlBreedRepository::watchAll()
{
    return _database->watch<QList<Breed>>(selectAllStatement(), {QStringLiteral("breeds")},
                                          recordListReader<BreedsTable, Breed>(&_toDomain));
}

// No order is given, since the row is picked by its id; the optional leaves room for an id that is
// not in the table.
QFuture<std::optional<Breed>> SqlBreedRepository::getById(const QString& id)
{
    return _database->select<std::optional<Breed>>(
        StatementBuilder::select(_database->breeds(), ColumnEquals{QStringLiteral("id"), id}, {}),
        singleRecordReader<BreedsTable, Breed>(&_toDomain));
}

QFuture<QList<Breed>> SqlBreedRepository::search(const QString& query)
{
    return _database->select<QList<Breed>>(searchStatement(query), recordListReader<BreedsTable, Breed>(&_toDomain));
}

// A blank query means no filter, and seedBreedsIfEmpty relies on this to read the whole table.
// Otherwise the trimmed text may stand anywhere in the name, in any case: " coon " finds "Maine
// Coon".
SqlStatement SqlBreedRepository::searchStatement(const QString& query) const
{
    const QString needle = query.trimmed();
    if (needle.isEmpty())
        return selectAllStatement();
    return StatementBuilder::selectWhereContainsIgnoringCase(_database->breeds(), QStringLiteral("name"), needle, kOrder);
}

// Building the statement can throw before there is a future to carry the error. It is caught here
// so that callers find this failure in the returned future, like one from the execution.
QFuture<void> SqlBreedRepository::upsert(const Breed& breed)
{
    SqlStatement statement;
    try {
        statement = upsertStatement(breed);
    } catch (...) {
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

SqlStatement SqlBreedRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->breeds(), std::nullopt, kOrder);
}

SqlStatement SqlBreedRepository::upsertStatement(const Breed& breed) const
{
    const BreedsCompanion row = _toRow(breed);
    // The callback refers to the local row, so it can be used only while this call runs.
    return StatementBuilder::upsert(_database->breeds(), row.toColumns(), [&row] { return row.toString(); });
}

QList<Breed> SqlBreedRepository::recordsOf(const SqlResult& result)
{
    return recordListReader<BreedsTable, Breed>(&_toDomain)(result);
}

// The required columns go through insert and the others are assigned after it. The list and
// recognition fields are handed over as domain values, so their JSON text is not made here. A
// column added here needs its counterpart in _toDomain, or it is lost on reading.
BreedsCompanion SqlBreedRepository::_toRow(const Breed& breed)
{
    BreedsCompanion row = BreedsCompanion::insert(breed.id, breed.name, breed.kind);
    row.alternateNamesJson = breed.alternateNames;
    row.countryOfOrigin = breed.countryOfOrigin;
    row.recognitionJson = breed.recognition;
    row.breedGroup = breed.breedGroup;
    row.originalPurpose = breed.originalPurpose;
    row.currentPurpose = breed.currentPurpose;
    // A range is split over two columns: 3.5 to 7 kg gives 3.5 and 7, and a missing range leaves
    // both without a value.
    row.weightMinKg = breed.weightRangeKg ? std::optional<double>(breed.weightRangeKg->minimum) : std::nullopt;
    row.weightMaxKg = breed.weightRangeKg ? std::optional<double>(breed.weightRangeKg->maximum) : std::nullopt;
    row.heightMinCm = breed.heightRangeCm ? std::optional<double>(breed.heightRangeCm->minimum) : std::nullopt;
    row.heightMaxCm = breed.heightRangeCm ? std::optional<double>(breed.heightRangeCm->maximum) : std::nullopt;
    row.lifespanMinYears = breed.lifespanYears ? std::optional<qint64>(breed.lifespanYears->minimum) : std::nullopt;
    row.lifespanMaxYears = breed.lifespanYears ? std::optional<qint64>(breed.lifespanYears->maximum) : std::nullopt;
    row.coatDescription = breed.coatDescription;
    row.groomingNeeds = breed.groomingNeeds;
    row.exerciseNeeds = breed.exerciseNeeds;
    row.temperamentSummary = breed.temperamentSummary;
    row.trainingNotes = breed.trainingNotes;
    row.commonHealthConcernsSummary = breed.commonHealthConcernsSummary;
    row.recommendedHealthTestsJson = breed.recommendedHealthTests;
    return row;
}

Breed SqlBreedRepository::_toDomain(const BreedRow& row)
{
    Breed record;
    record.id = row.id;
    record.name = row.name;
    record.kind = row.kind;
    record.alternateNames = row.alternateNamesJson;
    record.countryOfOrigin = row.countryOfOrigin;
    record.recognition = row.recognitionJson;
    record.breedGroup = row.breedGroup;
    record.originalPurpose = row.originalPurpose;
    record.currentPurpose = row.currentPurpose;
    // Both ends are needed to rebuild a range, so a row with only one of them reads as having
    // none.
    if (row.weightMinKg && row.weightMaxKg)
        record.weightRangeKg = ValueRange<double>{*row.weightMinKg, *row.weightMaxKg};
    if (row.heightMinCm && row.heightMaxCm)
        record.heightRangeCm = ValueRange<double>{*row.heightMinCm, *row.heightMaxCm};
    // Years are held as 64-bit integers in the row and as int in the record, hence the casts.
    if (row.lifespanMinYears && row.lifespanMaxYears)
        record.lifespanYears = ValueRange<int>{static_cast<int>(*row.lifespanMinYears), static_cast<int>(*row.lifespanMaxYears)};
    record.coatDescription = row.coatDescription;
    record.groomingNeeds = row.groomingNeeds;
    record.exerciseNeeds = row.exerciseNeeds;
    record.temperamentSummary = row.temperamentSummary;
    record.trainingNotes = row.trainingNotes;
    record.commonHealthConcernsSummary = row.commonHealthConcernsSummary;
    record.recommendedHealthTests = row.recommendedHealthTestsJson;
    return record;
}
