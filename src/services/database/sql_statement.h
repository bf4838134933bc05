#pragma once

#include "services/database/sql_value.h"
#include "services/database/table_change.h"

#include <QList>
#include <QString>

#include <optional>

// One term of an ORDER BY, without collation or NULLS clause: SQLite's defaults decide.
struct OrderTerm {
    QString column;
    bool descending = false;
};

// One SQL statement with its bound arguments, built from the table descriptions.
struct SqlStatement {
    QString sql;
    QList<SqlValue> arguments;
    // The change the statement reports once it ran: an insert always, an update or a
    // remove only when it changed at least one row.
    std::optional<TableChange> reports;
    // A select whose ORDER BY the reader does: `unorderedSql` is `sql` without it, and is
    // what runs; the rows are then put in the order of `order` (see result_order.h).
    // Sorting the keys alone spares SQLite a sort of whole rows.
    QString unorderedSql = {};
    QList<OrderTerm> order = {};
};
