#include "services/database/table_info.h"

QString IntegrityFailure::text() const
{
    switch (reason) {
    case Reason::nullNotAllowed:
        return field + QStringLiteral(": null is not allowed");
    case Reason::requiredButAbsent:
        return field + QStringLiteral(": a value is required but absent");
    }
    return field;
}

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
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2, PRIMARY KEY (\"%3\"));")
        .arg(tableName(), definitions.join(QStringLiteral(", ")), primaryKey());
}

QList<IntegrityFailure> TableInfo::validateIntegrity(const ColumnValues& row, bool isInserting) const
{
    QList<IntegrityFailure> failures;
    for (const ColumnInfo& c : columns()) {
        if (c.hasConverter)
            continue;
        const auto given = std::find_if(row.begin(), row.end(), [&](const auto& entry) { return entry.first == c.name; });
        if (given != row.end()) {
            if (isSqlNull(given->second) && !c.nullable)
                failures.append({c.field, IntegrityFailure::Reason::nullNotAllowed});
        } else if (isInserting && c.requiredOnInsert()) {
            failures.append({c.field, IntegrityFailure::Reason::requiredButAbsent});
        }
    }
    return failures;
}
