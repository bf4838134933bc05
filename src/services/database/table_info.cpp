/*
 * Turns a table's column list into its CREATE TABLE and CREATE INDEX text, and tests a row against
 * the null and required rules of those columns before it is written. The methods read the name and
 * columns through the pointers held by the base class and keep no state of their own.
 */
#include "services/database/table_info.h"

QString IntegrityFailure::text() const
{
    switch (reason) {
    case Reason::nullNotAllowed:
        return field + QStringLiteral(": null is not allowed");
    case Reason::requiredButAbsent:
        return field + QStringLiteral(": a value is required but absent");
    }
    // Reached only by a reason outside the two enumerators; the bare field name is then the text.
    return field;
}

// A linear search by exact, case-sensitive name. The returned pointer points into the table's own
// column list, so it holds only as long as that list lives unchanged.
const ColumnInfo* TableInfo::column(const QString& name) const
{
    for (const ColumnInfo& c : columns()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

QString TableInfo::createStatement() const
{
    QStringList definitions;
    for (const ColumnInfo& c : columns())
        definitions.append(c.definition());
    // The three texts go in through one arg call, so a percent sign with a digit inside a column
    // definition is not taken for a placeholder.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2, PRIMARY KEY (\"%3\"));")
        .arg(tableName(), definitions.join(QStringLiteral(", ")), primaryKey());
}

QString TableInfo::indexStatement(const QString& column) const
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1_%2\" ON \"%1\" (\"%2\");").arg(tableName(), column);
}

QList<IntegrityFailure> TableInfo::validateIntegrity(const ColumnValues& row, bool isInserting) const
{
    QList<IntegrityFailure> failures;
    // Rows usually list their columns in column order: look there first.
    qsizetype next = 0;
    // With columns a, b, c and a row giving a, c: a matches at 0 and next becomes 1; b is not at
    // 1, the full search fails and next stays 1; c then matches at 1 without a search.
    for (const ColumnInfo& c : columns()) {
        auto given = row.end();
        if (next < row.size() && row.at(next).first == c.name)
            given = row.begin() + next++;
        else if ((given = std::find_if(row.begin(), row.end(), [&](const auto& entry) { return entry.first == c.name; })) != row.end())
            next = (given - row.begin()) + 1;
        // The skip comes after the lookup because next must move past a converter column too;
        // otherwise the following columns would each need the full search.
        if (c.hasConverter)
            continue;
        // A null given for a non-nullable column fails in updates as well as inserts. A column
        // left out fails only on insert, since an update leaves it as it is.
        if (given != row.end()) {
            if (isSqlNull(given->second) && !c.nullable)
                failures.append({c.field, IntegrityFailure::Reason::nullNotAllowed});
        } else if (isInserting && c.requiredOnInsert()) {
            failures.append({c.field, IntegrityFailure::Reason::requiredButAbsent});
        }
    }
    return failures;
}
