/*
 * Assembles SQL text and its bound arguments from a table description. Names are written into the
 * text in quotation marks, while values go to the arguments in the order of their placeholders, so
 * the two must be filled in step. A select with an order leaves with two texts, one sorted by
 * SQLite and one for a reader that sorts. Statements that write also carry the change to report.
 * The cache of upsert texts is the only state shared between calls, and a mutex guards it.
 */
#include "services/database/statement_builder.h"

#include "services/database/storage_error.h"

#include <QHash>
#include <QStringList>

#include <mutex>

namespace {

QString quoted(const QString& name)
{
    // The name goes in as it stands, so it must not hold a quotation mark itself.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

const QString& checkedColumn(const TableInfo& table, const QString& column)
{
    // Catches a misspelled column in builds with Qt's assertions on; other builds skip the test
    // and pass the name through.
    Q_ASSERT_X(table.column(column), "StatementBuilder", "unknown column");
    return column;
}

QString orderClause(const TableInfo& table, const QList<OrderTerm>& order)
{
    if (order.isEmpty())
        return {};
    QStringList terms;
    for (const OrderTerm& t : order)
        terms.append(quoted(checkedColumn(table, t.column)) + (t.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

// Ends a select with its ORDER BY; the rows are read unordered and sorted by the reader.
void finishSelect(const TableInfo& table, SqlStatement& s, const QList<OrderTerm>& order)
{
    // The copy has to be taken before ORDER BY is appended below. For tasks, `unorderedSql`
    // becomes SELECT * FROM "tasks"; while `sql` goes on with ORDER BY "is_completed" ASC,
    // "due_date" ASC; and with no order `unorderedSql` stays empty.
    if (!order.isEmpty()) {
        s.unorderedSql = s.sql + QLatin1Char(';');
        s.order = order;
    }
    s.sql += orderClause(table, order) + QLatin1Char(';');
}

QString buildUpsertText(const TableInfo& table, const ColumnValues& columns)
{
    QStringList names;
    QStringList placeholders;
    QStringList updates;
    for (const auto& entry : columns) {
        names.append(quoted(entry.first));
        placeholders.append(QStringLiteral("?"));
        // "excluded" is SQLite's name for the row the INSERT tried to add, so on a conflict the
        // stored row takes the new values. A column not given appears in neither part and keeps
        // its stored value.
        updates.append(quoted(entry.first) + QStringLiteral(" = excluded.") + quoted(entry.first));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5;")
        .arg(quoted(table.tableName()), names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")),
             quoted(table.primaryKey()), updates.join(QStringLiteral(", ")));
}

// The text depends only on the table and the columns given; repositories always give
// the same columns, so each text is built once. Statements are built on any thread.
QString upsertText(const TableInfo& table, const ColumnValues& columns)
{
    struct Entry {
        QStringList names;
        QString sql;
    };
    static std::mutex mutex;
    static QHash<QString, QList<Entry>> cache;
    // The order of the names counts too: placeholders are bound by position, so a text cached for
    // (id, title) would put the values of (title, id) in the wrong columns.
    auto sameNames = [&](const QStringList& names) {
        if (names.size() != columns.size())
            return false;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names.at(i) != columns.at(i).first)
                return false;
        }
        return true;
    };
    // Held through lookup, build and append, because `entries` refers into the hash and another
    // thread adding a table could move it. The text is returned as a copy.
    std::lock_guard<std::mutex> lock(mutex);
    QList<Entry>& entries = cache[table.tableName()];
    for (const Entry& e : std::as_const(entries)) {
        if (sameNames(e.names))
            return e.sql;
    }
    Entry e;
    for (const auto& c : columns)
        e.names.append(c.first);
    e.sql = buildUpsertText(table, columns);
    // Keeps the cache bounded: once a table has 16 column sets, further ones are built anew on
    // each call.
    if (entries.size() < 16)
        entries.append(e);
    return e.sql;
}

} // namespace

SqlStatement StatementBuilder::select(const TableInfo& table, const std::optional<ColumnEquals>& where,
                                      const QList<OrderTerm>& order)
{
    SqlStatement s;
    s.sql = QStringLiteral("SELECT * FROM ") + quoted(table.tableName());
    if (where) {
        // A NULL value matches no row here, since = does not hold for NULL in SQL.
        s.sql += QStringLiteral(" WHERE ") + quoted(checkedColumn(table, where->column)) + QStringLiteral(" = ?");
        s.arguments.append(where->value);
    }
    finishSelect(table, s, order);
    return s;
}

SqlStatement StatementBuilder::selectColumns(const TableInfo& table, const QStringList& columns,
                                             const QList<OrderTerm>& order)
{
    QStringList names;
    for (const QString& column : columns)
        names.append(quoted(checkedColumn(table, column)));
    SqlStatement s;
    s.sql = QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), quoted(table.tableName()));
    finishSelect(table, s, order);
    return s;
}

SqlStatement StatementBuilder::countRows(const TableInfo& table, const QStringList& flagColumns)
{
    // Results are read by position: the total first, then one count per flag in the order given. A
    // NULL flag counts only towards the total, and an empty table still gives one row, of zeros.
    QStringList terms = {QStringLiteral("count(*)")};
    for (const QString& column : flagColumns)
        terms.append(QStringLiteral("count(*) FILTER (WHERE %1 = 1)").arg(quoted(checkedColumn(table, column))));
    SqlStatement s;
    s.sql = QStringLiteral("SELECT %1 FROM %2;").arg(terms.join(QStringLiteral(", ")), quoted(table.tableName()));
    return s;
}

SqlStatement StatementBuilder::selectWhereContainsIgnoringCase(const TableInfo& table, const QString& column,
                                                               const QString& text, const QList<OrderTerm>& order)
{
    QString pattern = QStringLiteral("%");
    // The text is folded here and the column by fold_case in the statement, so both sides compare
    // folded. The escapes make LIKE's wildcards literal: 50%_A becomes %50\%\_a%. An empty text
    // gives %%, which matches every row whose column is not NULL.
    for (const QChar c : text.toCaseFolded()) {
        if (c == u'%' || c == u'_' || c == u'\\')
            pattern += u'\\';
        pattern += c;
    }
    pattern += u'%';
    SqlStatement s;
    s.sql = QStringLiteral("SELECT * FROM ") + quoted(table.tableName()) + QStringLiteral(" WHERE fold_case(")
            + quoted(checkedColumn(table, column)) + QStringLiteral(") LIKE ? ESCAPE '\\'");
    s.arguments.append(pattern);
    finishSelect(table, s, order);
    return s;
}

SqlStatement StatementBuilder::upsert(const TableInfo& table, const ColumnValues& columns,
                                     const std::function<QString()>& rowText)
{
    const QList<IntegrityFailure> failures = table.validateIntegrity(columns, true);
    if (!failures.isEmpty()) {
        // rowText is called only on this path, so a row that passes costs no description. Each
        // failure adds a line to the message.
        QString message = QStringLiteral("Invalid data: ") + rowText();
        for (const IntegrityFailure& f : failures)
            message += QLatin1Char('\n') + f.text();
        throw StorageError(StorageError::Kind::invalidData, message);
    }
    SqlStatement s;
    s.sql = upsertText(table, columns);
    s.arguments.reserve(columns.size());
    // Same order as the placeholders, which upsertText laid out from the same list.
    for (const auto& entry : columns)
        s.arguments.append(entry.second);
    // Reported as an insert even when a conflict turns the statement into an update, as that is
    // not known until it runs.
    s.reports = TableChange{table.tableName(), TableChangeKind::insert};
    return s;
}

SqlStatement StatementBuilder::clearReferences(const TableInfo& table, const ColumnEquals& where)
{
    SqlStatement s;
    const QString column = quoted(checkedColumn(table, where.column));
    // The column must allow NULL, or SQLite refuses the update as soon as a row matches.
    s.sql = QStringLiteral("UPDATE ") + quoted(table.tableName()) + QStringLiteral(" SET ") + column
            + QStringLiteral(" = NULL WHERE ") + column + QStringLiteral(" = ?;");
    s.arguments.append(where.value);
    s.reports = TableChange{table.tableName(), TableChangeKind::update};
    return s;
}

SqlStatement StatementBuilder::remove(const TableInfo& table, const std::optional<ColumnEquals>& where)
{
    SqlStatement s;
    s.sql = QStringLiteral("DELETE FROM ") + quoted(table.tableName());
    // Without a condition the statement deletes every row of the table.
    if (where) {
        s.sql += QStringLiteral(" WHERE ") + quoted(checkedColumn(table, where->column)) + QStringLiteral(" = ?");
        s.arguments.append(where->value);
    }
    s.sql += QLatin1Char(';');
    s.reports = TableChange{table.tableName(), TableChangeKind::remove};
    return s;
}

SqlStatement StatementBuilder::selectRowIds(const TableInfo& table, const QStringList& columns)
{
    // The alias gives the id a fixed column name, the same one selectByRowIds uses, so rows of
    // both can be matched on it.
    QString terms = QStringLiteral("rowid AS \"row_id\"");
    for (const QString& column : columns)
        terms += QStringLiteral(", ") + quoted(checkedColumn(table, column));
    SqlStatement s;
    s.sql = QStringLiteral("SELECT %1 FROM %2;").arg(terms, quoted(table.tableName()));
    return s;
}

SqlStatement StatementBuilder::selectByRowIds(const TableInfo& table, const QList<qint64>& rowIds)
{
    QString placeholders;
    placeholders.reserve(rowIds.size() * 3);
    SqlStatement s;
    // Three ids give "?, ?, ?". Each id takes one bound parameter, so the list must stay within
    // SQLite's limit on them. An empty list gives IN (), which SQLite accepts and which matches
    // nothing. Rows need not come back in the order of the ids, and a repeated id yields its row
    // once.
    for (const qint64 id : rowIds) {
        placeholders += placeholders.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        s.arguments.append(id);
    }
    s.sql = QStringLiteral("SELECT rowid AS \"row_id\", * FROM %1 WHERE rowid IN (%2);")
                .arg(quoted(table.tableName()), placeholders);
    return s;
}
