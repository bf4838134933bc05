/*
 * Turns a column description into its CREATE TABLE text and derives field names from SQL names.
 */
#include "services/database/column_info.h"

namespace {

QString typeName(SqlColumnType type)
{
    switch (type) {
    case SqlColumnType::text:
        return QStringLiteral("TEXT");
    case SqlColumnType::integer:
        return QStringLiteral("INTEGER");
    case SqlColumnType::real:
        return QStringLiteral("REAL");
    }
    return {};
}

} // namespace

// The default and the constraint are pasted in as raw SQL, so a text default must bring its own
// quotes. An integer column "signed" with default 0 gives "signed" INTEGER NOT NULL DEFAULT 0.
QString ColumnInfo::definition() const
{
    QString out = QLatin1Char('"') + name + QStringLiteral("\" ") + typeName(type)
                  + (nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL"));
    if (hasDefault())
        out += QStringLiteral(" DEFAULT ") + defaultValue;
    if (!constraint.isEmpty())
        out += QLatin1Char(' ') + constraint;
    return out;
}

QString fieldNameOfColumn(const QString& columnName)
{
    QString out;
    bool upper = false;
    for (QChar c : columnName) {
        if (c == QLatin1Char('_')) {
            // The underscore is dropped and only marks the next letter: "buyer_id" gives
            // "buyerId", and a trailing underscore vanishes.
            upper = true;
            continue;
        }
        out += upper ? c.toUpper() : c;
        upper = false;
    }
    return out;
}
