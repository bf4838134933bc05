/*
 * Stores Cat records as rows of the table cats and reads them back as full records, short
 * summaries, counts or a single cat. The public operations build an SqlStatement through
 * StatementBuilder and hand it to the shared AppDatabase, which answers with an Observable or a
 * QFuture. Writes pass through _toRow and full reads through _toDomain, so these two must stay
 * mirror images; summaries bypass both and are mapped by summariesOf. The statement methods only
 * build, so a caller can put their results into a larger transaction, while upsert, remove and
 * clearAll run the same statements on their own.
 */
#include "services/database/sql_cat_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

#include <array>

namespace {

// Shared by the full list and the summaries, so both ask for the cats in the same order.
const QList<OrderTerm> kOrder = {{QStringLiteral("registered_name"), false}};

// The fields of CatSummary, in its order.
const QStringList kSummaryColumns = {
    QStringLiteral("id"),          QStringLiteral("registered_name"), QStringLiteral("call_name"),
    QStringLiteral("sex"),         QStringLiteral("date_of_birth"),   QStringLiteral("photo_path"),
    QStringLiteral("is_retired"),  QStringLiteral("is_favorite"),
};

// The value of the i-th summary column in a row, read as the row reader reads it.
template <class T>
T summaryField(const SqlResult& result, qsizetype row, const std::array<int, 8>& columns, std::size_t i)
{
    // i is a position in kSummaryColumns, not in the result: the name at i decides how the cell is
    // read, and columns[i] says where the cell is. With i = 5 the name is photo_path and the cell
    // is the one at columns[5]. T must suit that column, and i must stay below 8.
    return CatsTable::readColumn<T>(kSummaryColumns.at(qsizetype(i)), result.cell(row, columns[i]));
}

} // namespace

// The methods use the database without a null check, so it must be set here. Shared ownership
// keeps it alive as long as the repository.
SqlCatRepository::SqlCatRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<Cat>> SqlCatRepository::watchAll()
{
    return _database->watch<QList<Cat>>(selectAllStatement(), {QStringLiteral("cats")},
                                          recordListReader<CatsTable, Cat>(&_toDomain));
}

Observable<QList<CatSummary>> SqlCatRepository::watchSummaries()
{
    // Read in blocks like every record list, each block's rows mapped as they come.
    return _database->watch<QList<CatSummary>>(selectSummariesStatement(), {QStringLiteral("cats")},
                                                 RecordListReader<CatSummary>{&summariesOf});
}

Observable<CatCounts> SqlCatRepository::watchCounts()
{
    return _database->watch<CatCounts>(
        StatementBuilder::countRows(_database->cats(), {QStringLiteral("is_favorite")}), {QStringLiteral("cats")},
        [](const SqlResult& result) {
            // The count query gives one row, with the total in cell 0 and the favourites in cell
            // 1: 12 cats with 3 favourites arrive as (12, 3). std::get throws for any other cell
            // type, so both cells must hold a qint64, even when the table is empty.
            return CatCounts{.total = int(std::get<qint64>(result.cell(0, 0))),
                             .favourites = int(std::get<qint64>(result.cell(0, 1)))};
        });
}

Observable<std::optional<Cat>> SqlCatRepository::watchById(const QString& id)
{
    // The id selects the record, so no order is passed. An optional is returned because there may
    // be no cat with this id.
    return _database->watch<std::optional<Cat>>(
        StatementBuilder::select(_database->cats(), ColumnEquals{QStringLiteral("id"), id}, {}),
        {QStringLiteral("cats")}, singleRecordReader<CatsTable, Cat>(&_toDomain));
}

// Uses the same select and reader as watchById, but as a single read instead of a watched one.
QFuture<std::optional<Cat>> SqlCatRepository::getById(const QString& id)
{
    return _database->select<std::optional<Cat>>(
        StatementBuilder::select(_database->cats(), ColumnEquals{QStringLiteral("id"), id}, {}),
        singleRecordReader<CatsTable, Cat>(&_toDomain));
}

QFuture<void> SqlCatRepository::upsert(const Cat& cat)
{
    // Declared outside the try so that it outlives the block and can be moved into execute.
    SqlStatement statement;
    try {
        statement = upsertStatement(cat);
    } catch (...) {
        // upsertStatement can throw while the cat is being turned into columns, before execute is
        // reached. Handing the exception to failure reports it through the returned future, so
        // callers need no try of their own around the call.
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlCatRepository::remove(const QString& id)
{
    return _database->execute(removeStatement(id));
}

QFuture<void> SqlCatRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlCatRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->cats(), std::nullopt, kOrder);
}

SqlStatement SqlCatRepository::selectSummariesStatement() const
{
    return StatementBuilder::selectColumns(_database->cats(), kSummaryColumns, kOrder);
}

SqlStatement SqlCatRepository::upsertStatement(const Cat& cat) const
{
    const CatsCompanion row = _toRow(cat);
    // The lambda refers to the local row, so the builder may call it only during this call; a copy
    // kept in the returned statement would refer to a destroyed object.
    return StatementBuilder::upsert(_database->cats(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlCatRepository::removeStatement(const QString& id) const
{
    return StatementBuilder::remove(_database->cats(), ColumnEquals{QStringLiteral("id"), id});
}

SqlStatement SqlCatRepository::clearAllStatement() const
{
    // No condition is given, so the statement covers the whole table.
    return StatementBuilder::remove(_database->cats(), std::nullopt);
}

QList<Cat> SqlCatRepository::recordsOf(const SqlResult& result)
{
    // Builds the same reader as watchAll and applies it directly to a result the caller already
    // has, such as one from a transaction.
    return recordListReader<CatsTable, Cat>(&_toDomain)(result);
}

CatsCompanion SqlCatRepository::_toRow(const Cat& cat)
{
    // Five values go in through insert and the rest are assigned below. A field added to Cat needs
    // a line here and one in _toDomain, or it is lost when a cat is saved and loaded again.
    CatsCompanion row = CatsCompanion::insert(cat.id, cat.registeredName, cat.sex, cat.createdAt, cat.updatedAt);
    row.callName = cat.callName;
    row.breedId = cat.breedId;
    row.variety = cat.variety;
    row.dateOfBirth = cat.dateOfBirth;
    row.color = cat.color;
    row.coatType = cat.coatType;
    row.coatLength = cat.coatLength;
    row.markings = cat.markings;
    row.registrationOrganization = cat.registrationOrganization;
    row.registrationNumber = cat.registrationNumber;
    row.microchipNumber = cat.microchipNumber;
    row.tattoo = cat.tattoo;
    row.dnaProfileNumber = cat.dnaProfileNumber;
    row.breederName = cat.breederName;
    row.ownerName = cat.ownerName;
    row.country = cat.country;
    row.location = cat.location;
    row.titles = cat.titles;
    row.photoPath = cat.photoPath;
    // Assigned as it is: neither this field nor the other Json ones are explicitly turned into
    // text here.
    row.additionalPhotoPathsJson = cat.additionalPhotoPaths;
    row.heightCm = cat.heightCm;
    // The row holds the score as an optional qint64; _toDomain narrows it back to int.
    row.bodyConditionScore = std::optional<qint64>(cat.bodyConditionScore);
    row.bloodType = cat.bloodType;
    row.weightHistoryJson = cat.weightHistory;
    row.temperamentJson = cat.temperament;
    row.welfareReviewJson = cat.welfareReview;
    row.sireId = cat.sireId;
    row.damId = cat.damId;
    row.isRetired = cat.isRetired;
    row.notes = cat.notes;
    row.isFavorite = cat.isFavorite;
    return row;
}

Cat SqlCatRepository::_toDomain(const CatRow& row)
{
    Cat record;
    record.id = row.id;
    record.registeredName = row.registeredName;
    record.callName = row.callName;
    record.breedId = row.breedId;
    record.variety = row.variety;
    record.sex = row.sex;
    record.dateOfBirth = row.dateOfBirth;
    record.color = row.color;
    record.coatType = row.coatType;
    record.coatLength = row.coatLength;
    record.markings = row.markings;
    record.registrationOrganization = row.registrationOrganization;
    record.registrationNumber = row.registrationNumber;
    record.microchipNumber = row.microchipNumber;
    record.tattoo = row.tattoo;
    record.dnaProfileNumber = row.dnaProfileNumber;
    record.breederName = row.breederName;
    record.ownerName = row.ownerName;
    record.country = row.country;
    record.location = row.location;
    record.titles = row.titles;
    record.photoPath = row.photoPath;
    record.additionalPhotoPaths = row.additionalPhotoPathsJson;
    record.heightCm = row.heightCm;
    // Only a present score is dereferenced and cast; without one the record keeps the default of a
    // new Cat.
    if (row.bodyConditionScore)
        record.bodyConditionScore = static_cast<int>(*row.bodyConditionScore);
    record.bloodType = row.bloodType;
    record.weightHistory = row.weightHistoryJson;
    record.temperament = row.temperamentJson;
    record.welfareReview = row.welfareReviewJson;
    record.sireId = row.sireId;
    record.damId = row.damId;
    record.isRetired = row.isRetired;
    record.notes = row.notes;
    record.isFavorite = row.isFavorite;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}

QList<CatSummary> SqlCatRepository::summariesOf(const SqlResult& result)
{
    // Positions are looked up by name once per result, not once per row, so the result may hold
    // the columns in another order. If id is at position 2 there, columns[0] is 2 and index 0
    // still reads the id.
    std::array<int, 8> columns{};
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = result.columnIndex(kSummaryColumns.at(qsizetype(i)));
    QList<CatSummary> summaries;
    summaries.reserve(result.rowCount());
    for (qsizetype r = 0; r < result.rowCount(); ++r) {
        // The designated initialisers must follow the order in which CatSummary declares its
        // fields, but the compiler cannot check the index numbers. Swapping 2 and 5, which have
        // the same type, would compile and exchange call name and photo path.
        summaries.append({.id = summaryField<QString>(result, r, columns, 0),
                          .registeredName = summaryField<QString>(result, r, columns, 1),
                          .callName = summaryField<std::optional<QString>>(result, r, columns, 2),
                          .sex = summaryField<Sex>(result, r, columns, 3),
                          .dateOfBirth = summaryField<std::optional<QDateTime>>(result, r, columns, 4),
                          .photoPath = summaryField<std::optional<QString>>(result, r, columns, 5),
                          .isRetired = summaryField<bool>(result, r, columns, 6),
                          .isFavorite = summaryField<bool>(result, r, columns, 7)});
    }
    return summaries;
}
