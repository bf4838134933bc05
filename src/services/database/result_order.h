#pragma once

#include "services/database/sql_result.h"
#include "services/database/sql_statement.h"

#include <QStringView>

// SQLite's order of two stored values under the BINARY collation: NULL, then numbers by
// value, then texts by code point (the order of their UTF-8 bytes). Negative, zero or
// positive.
int compareSqlValues(const SqlValue& a, const SqlValue& b);

// Texts in code point order; QString's own comparison orders UTF-16 code units, which
// puts characters beyond U+FFFF before U+E000..U+FFFF.
int compareCodePoints(QStringView a, QStringView b);

// Sorts the rows of a result by the terms, as the statement's ORDER BY would; rows whose
// keys are equal keep their order in the result. A term naming no result column is left
// out.
void orderResultRows(SqlResult& result, const QList<OrderTerm>& terms);
