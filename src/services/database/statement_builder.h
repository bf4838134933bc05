#pragma once

#include "services/database/sql_statement.h"
#include "services/database/table_info.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A condition "column" = ? with its bound value.
struct ColumnEquals {
    QString column;
    SqlValue value;
};

// Builds the statements of the repositories from the table descriptions; every value
// is a bound parameter.
class StatementBuilder {
public:
    // SELECT * FROM "t" [WHERE "c" = ?] [ORDER BY ...];
    static SqlStatement select(const TableInfo& table, const std::optional<ColumnEquals>& where,
                               const QList<OrderTerm>& order);
    // SELECT "a", "b", ... FROM "t" [ORDER BY ...]: only the named columns of every row.
    static SqlStatement selectColumns(const TableInfo& table, const QStringList& columns, const QList<OrderTerm>& order);
    // SELECT * FROM "t" WHERE fold_case("c") LIKE ? ESCAPE '\' ORDER BY ...: the rows whose
    // column holds the text, letter case ignored in every script; "%" and "_" in the text
    // are plain characters.
    static SqlStatement selectWhereContainsIgnoringCase(const TableInfo& table, const QString& column, const QString& text,
                                                        const QList<OrderTerm>& order);
    // SELECT count(*), then for each truth-value column the number of rows where it holds
    // true, FROM "t"; one row of whole numbers.
    static SqlStatement countRows(const TableInfo& table, const QStringList& flagColumns);
    // INSERT INTO "t" (...) VALUES (...) ON CONFLICT ("id") DO UPDATE SET every given
    // column; reports an insert. Runs the integrity test first and throws StorageError
    // (invalid data, naming the row by the text rowText gives) when it fails.
    static SqlStatement upsert(const TableInfo& table, const ColumnValues& columns,
                               const std::function<QString()>& rowText);
    // DELETE FROM "t" [WHERE "c" = ?]; reports a remove when a row went.
    static SqlStatement remove(const TableInfo& table, const std::optional<ColumnEquals>& where);
    // UPDATE "t" SET "c" = NULL WHERE "c" = ?: what ON DELETE SET NULL would do for a
    // reference to a deleted row; reports an update when a row changed.
    static SqlStatement clearReferences(const TableInfo& table, const ColumnEquals& where);
    // SELECT rowid AS "row_id", "c"... FROM "t": every row's id with the columns given, in
    // no order promised (from an index that holds the columns, when there is one).
    static SqlStatement selectRowIds(const TableInfo& table, const QStringList& columns);
    // SELECT rowid AS "row_id", * FROM "t" WHERE rowid IN (?, ...): the rows of those ids.
    static SqlStatement selectByRowIds(const TableInfo& table, const QList<qint64>& rowIds);
};
