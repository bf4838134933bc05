/*
 * Checks the conversions between stored SQL values and typed rows in both directions, without
 * opening a database. The reading tests build a one-row SqlResult in memory and map it through a
 * table class; the writing tests fill a companion and inspect what toColumns() gives. A value that
 * cannot be converted must raise a StorageError whose kind tells reading from writing and whose
 * message names the column. The last test covers what a finished CatRow offers: equality, hash,
 * JSON and text.
 */
#include "services/database/cats_table.h"
#include "services/database/kittens_table.h"
#include "services/database/storage_error.h"
#include "services/database/tasks_table.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// A one-row result of "cats" with the columns an insert must give and the overrides.
SqlResult catResult(const QList<std::pair<QString, SqlValue>>& overrides = {})
{
    QList<std::pair<QString, SqlValue>> columns = {
        {"id", QStringLiteral("c1")}, {"registered_name", QStringLiteral("Anna")}, {"sex", QStringLiteral("female")},
        {"created_at", qint64(0)},    {"updated_at", qint64(0)},
    };
    // An override replaces a column of the same name in place, and another name is added at the
    // end: "sex" stays third, "blood_type" becomes the sixth. The search includes columns added
    // earlier, so of two overrides with one name the later wins.
    for (const auto& o : overrides) {
        auto it = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.first == o.first; });
        if (it != columns.end())
            it->second = o.second;
        else
            columns.append(o);
    }
    // Names and values are split into parallel lists; a value belongs to the name at the same
    // position.
    QStringList names;
    QList<SqlValue> values;
    for (const auto& [name, value] : columns) {
        names.append(name);
        values.append(value);
    }
    SqlResult result(names);
    result.appendRow(values);
    return result;
}

// Maps the single row of catResult(). A value that cannot be read reaches the caller as a
// StorageError.
CatRow readCat(const QList<std::pair<QString, SqlValue>>& overrides)
{
    return CatsTable::mapAll(catResult(overrides)).first();
}

// Finds a bound value by column name. A column that was left out gives the text "<absent>" and not
// NULL, so a test can tell "not written" from "written as NULL".
SqlValue column(const ColumnValues& columns, const char* name)
{
    for (const auto& [n, v] : columns) {
        if (n == QLatin1String(name))
            return v;
    }
    return QStringLiteral("<absent>");
}

} // namespace

// Several values are stored in another kind than their field has, such as text for a date or an
// integer for a text, and must still be read.
TEST(RowReader, ConvertsStoredValuesByColumnKind)
{
    // Missing columns read as NULL; the defaults of the JSON columns are empty texts here.
    const CatRow plain = readCat({{"additional_photo_paths_json", QStringLiteral("[]")},
                                  {"temperament_json", QStringLiteral("{}")},
                                  {"welfare_review_json", QStringLiteral("{}")},
                                  {"weight_history_json", QStringLiteral("[]")},
                                  {"blood_type", QStringLiteral("unknown")},
                                  {"is_retired", qint64(0)},
                                  {"is_favorite", qint64(2)},
                                  {"body_condition_score", 5.9},
                                  {"height_cm", qint64(25)},
                                  {"date_of_birth", QStringLiteral("86400")},
                                  {"call_name", qint64(7)},
                                  {"color", 4.0}});
    EXPECT_EQ(plain.sex, Sex::female);
    EXPECT_FALSE(plain.isRetired);
    EXPECT_TRUE(plain.isFavorite) << "every value but 0 is true";
    EXPECT_EQ(plain.bodyConditionScore, 5) << "a real is truncated toward zero";
    // The stored integer 25 is widened to a real.
    EXPECT_EQ(plain.heightCm, 25.0);
    // The text "86400" is taken as a number of seconds, one day after the epoch.
    EXPECT_EQ(plain.dateOfBirth, QDateTime::fromSecsSinceEpoch(86400));
    // QDateTime compares instants whatever their time spec, so the check above would also pass for
    // a UTC value; local time needs its own check.
    EXPECT_EQ(plain.dateOfBirth->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(plain.callName, QStringLiteral("7"));
    // A real read as text keeps its fraction: 4.0 gives "4.0", while the integer 7 above gives
    // "7".
    EXPECT_EQ(plain.color, QStringLiteral("4.0"));
    EXPECT_FALSE(plain.variety.has_value());
    // Zero is an ordinary instant and does not mean "no date".
    EXPECT_EQ(plain.createdAt, QDateTime::fromSecsSinceEpoch(0, Qt::LocalTime));
}

// One bad value is enough to lose the row: no default takes its place, and the error must name the
// column at fault.
TEST(RowReader, FailsTheWholeRowOnValuesItCannotRead)
{
    struct Case {
        const char* column;
        SqlValue value;
    };
    // Enum names are case-sensitive, so "Male" fails where "female" is read. The text "25" is
    // refused for a real, although a date accepts digits as text. The large created_at is
    // 8,640,000,086,400 seconds, beyond the accepted range. The last two are valid JSON of the
    // wrong shape.
    const Case cases[] = {
        {"blood_type", QStringLiteral("purple")},
        {"sex", QStringLiteral("Male")},
        {"sex", SqlValue()},
        {"registered_name", SqlValue()},
        {"created_at", QStringLiteral("yesterday")},
        {"height_cm", QStringLiteral("25")},
        {"created_at", qint64(100'000'001LL * 86'400LL)},
        {"temperament_json", QStringLiteral("{\"people\":1}")},
        {"welfare_review_json", QStringLiteral("null")},
    };
    for (const Case& c : cases) {
        // Readable values for the other columns, so that a failure can only come from the case's
        // own column.
        QList<std::pair<QString, SqlValue>> overrides = {{"additional_photo_paths_json", QStringLiteral("[]")},
                                                          {"temperament_json", QStringLiteral("{}")},
                                                          {"welfare_review_json", QStringLiteral("{}")},
                                                          {"weight_history_json", QStringLiteral("[]")},
                                                          {"blood_type", QStringLiteral("unknown")},
                                                          {"is_retired", qint64(0)},
                                                          {"is_favorite", qint64(0)}};
        // Added last so that it wins over the default above, as "temperament_json" needs.
        overrides.append({QString::fromLatin1(c.column), c.value});
        try {
            readCat(overrides);
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << c.column << " " << sqlValueText(c.value).toStdString() << " was read";
        } catch (const StorageError& e) {
            EXPECT_EQ(e.kind(), StorageError::Kind::unreadableRow);
            EXPECT_TRUE(e.message().contains(QLatin1String(c.column))) << e.message().toStdString();
        }
    }
}

TEST(RowReader, ReadsUnderATablePrefix)
{
    SqlResult result({QStringLiteral("t.id"), QStringLiteral("t.title"), QStringLiteral("t.category"),
                      QStringLiteral("t.is_completed"), QStringLiteral("t.created_at"), QStringLiteral("t.updated_at")});
    result.appendRow({QStringLiteral("k1"), QStringLiteral("Vaccinate"), QStringLiteral("veterinary"), qint64(1), qint64(5), qint64(6)});
    // The prefix is passed without its dot: "t" finds "t.title". The columns not in this result,
    // such as the due date, are read as NULL.
    const TaskRow row = TasksTable().map(result.row(0), QStringLiteral("t"));
    EXPECT_EQ(row.title, QStringLiteral("Vaccinate"));
    EXPECT_TRUE(row.isCompleted);
    EXPECT_EQ(row.category, TaskCategory::veterinary);
}

// Milliseconds are cut off, not rounded down: -1500 gives -1, where rounding down would give -2,
// and -500 gives 0. The expected value is a qint64, so the column must be bound as an integer.
TEST(ColumnWriter, DateTimesBindWholeSecondsTowardZero)
{
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    struct Case {
        qint64 msecs;
        qint64 seconds;
    };
    const Case cases[] = {{-500, 0}, {1500, 1}, {-1500, -1}, {999, 0}, {1'700'000'000'750, 1'700'000'000}};
    for (const Case& c : cases) {
        const TasksCompanion task = TasksCompanion::insert(QStringLiteral("t"), QStringLiteral("T"), TaskCategory::general,
                                                           epoch.addMSecs(c.msecs), epoch);
        EXPECT_EQ(column(task.toColumns(), "created_at"), SqlValue(c.seconds)) << c.msecs;
    }
}

// A companion entry is absent, present with NULL or present with a value, and only the present
// ones become columns.
TEST(ColumnWriter, OnlyPresentEntriesInColumnOrder)
{
    TasksCompanion task = TasksCompanion::insert(QStringLiteral("t"), QStringLiteral("T"), TaskCategory::litter,
                                                 QDateTime::fromSecsSinceEpoch(10), QDateTime::fromSecsSinceEpoch(20));
    task.isCompleted = true;
    // Assigning an empty optional makes the entry present: due_date is listed and bound as NULL,
    // while the untouched notes are left out.
    task.dueDate = std::optional<QDateTime>();
    const ColumnValues columns = task.toColumns();
    QStringList names;
    for (const auto& c : columns)
        names.append(c.first);
    // The order is the table's, not that of the assignments: due_date was set after is_completed
    // but comes before it.
    EXPECT_EQ(names, (QStringList{"id", "title", "category", "due_date", "is_completed", "created_at", "updated_at"}));
    EXPECT_EQ(column(columns, "category"), SqlValue(QStringLiteral("litter")));
    EXPECT_EQ(column(columns, "is_completed"), SqlValue(qint64(1)));
    EXPECT_TRUE(isSqlNull(column(columns, "due_date")));
    // The text form, unlike the columns, also shows entries that are absent.
    EXPECT_TRUE(task.toString().startsWith(QStringLiteral("TasksCompanion(id: Value(t), title: Value(T), notes: Value.absent()")))
        << task.toString().toStdString();
}

// JSON has no way to write NaN, so the conversion must throw in toColumns(), before a statement
// could carry the value.
TEST(ColumnWriter, AWeightThatIsNotFiniteFailsTheRow)
{
    KittensCompanion kitten = KittensCompanion::insert(QStringLiteral("k"), QStringLiteral("l"), QStringLiteral("K1"), Sex::male,
                                                       KittenPlacementStatus::available, QDateTime::currentDateTime(),
                                                       QDateTime::currentDateTime());
    kitten.weightHistoryJson = QList<WeightEntry>{{.date = QDateTime::currentDateTime(), .weightKg = std::nan("")}};
    try {
        kitten.toColumns();
        ADD_FAILURE() << "written";
    } catch (const StorageError& e) {
        EXPECT_EQ(e.kind(), StorageError::Kind::unwritableValue);
        EXPECT_TRUE(e.message().contains(QLatin1String("weight_history_json")));
    }
}

TEST(RowValue, EqualityHashJsonAndText)
{
    const CatRow a = readCat({{"additional_photo_paths_json", QStringLiteral("[\"p\"]")},
                              {"temperament_json", QStringLiteral("{}")},
                              {"welfare_review_json", QStringLiteral("{}")},
                              {"weight_history_json", QStringLiteral("[]")},
                              {"blood_type", QStringLiteral("b")},
                              {"is_retired", qint64(0)},
                              {"is_favorite", qint64(1)}});
    CatRow b = a;
    EXPECT_TRUE(a == b);
    // Equal rows must have equal hashes, or hash containers would not find them. The changed row's
    // hash is not compared, since unequal rows may share one.
    EXPECT_EQ(qHash(a), qHash(b));
    // A change inside a converted JSON column counts for equality too.
    b.temperamentJson.generalNotes = QStringLiteral("calm");
    EXPECT_FALSE(a == b);
    const nlohmann::ordered_json json = a.toJson();
    // ordered_json keeps insertion order, so "id" is first; a sorting JSON type would put
    // "additionalPhotoPathsJson" before it.
    EXPECT_EQ(json.begin().key(), "id");
    EXPECT_EQ(json["createdAt"], 0);
    EXPECT_EQ(json["bloodType"], "b");
    // The stored JSON text comes out as a nested array, not as a quoted string.
    EXPECT_EQ(json["additionalPhotoPathsJson"], nlohmann::ordered_json::array({"p"}));
    // A NULL field keeps its key with a null value. The JSON object is const, so operator[] may
    // only be used with keys that exist.
    EXPECT_TRUE(json["callName"].is_null());
    EXPECT_TRUE(a.toString().startsWith(QStringLiteral("CatRow(id: c1, registeredName: Anna, callName: null")));
}
