#pragma once

#include "services/database/sql_value.h"
#include "services/database/table_change.h"

#include <QList>
#include <QString>

#include <optional>

// One SQL statement with its bound arguments, built from the table descriptions.
struct SqlStatement {
    QString sql;
    QList<SqlValue> arguments;
    // The change the statement reports once it ran: an insert or update always, a
    // remove only when it removed at least one row.
    std::optional<TableChange> reports;
};
