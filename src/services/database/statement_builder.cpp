#include "services/database/statement_builder.h"

#include "services/database/storage_error.h"

#include <QStringList>

namespace {

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

const QString& checkedColumn(const TableInfo& table, const QString& column)
{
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

} // namespace

SqlStatement StatementBuilder::select(const TableInfo& table, const std::optional<ColumnEquals>& where,
                                      const QList<OrderTerm>& order)
{
    SqlStatement s;
    s.sql = QStringLiteral("SELECT * FROM ") + quoted(table.tableName());
    if (where) {
        s.sql += QStringLiteral(" WHERE ") + quoted(checkedColumn(table, where->column)) + QStringLiteral(" = ?");
        s.arguments.append(where->value);
    }
    s.sql += orderClause(table, order) + QLatin1Char(';');
    return s;
}

SqlStatement StatementBuilder::selectWhereLowerLike(const TableInfo& table, const QString& column, const QString& pattern,
                                                    const QList<OrderTerm>& order)
{
    SqlStatement s;
    s.sql = QStringLiteral("SELECT * FROM ") + quoted(table.tableName()) + QStringLiteral(" WHERE lower(")
            + quoted(checkedColumn(table, column)) + QStringLiteral(") LIKE ?") + orderClause(table, order) + QLatin1Char(';');
    s.arguments.append(pattern);
    return s;
}

SqlStatement StatementBuilder::upsert(const TableInfo& table, const ColumnValues& columns, const QString& rowText)
{
    const QList<IntegrityFailure> failures = table.validateIntegrity(columns, true);
    if (!failures.isEmpty()) {
        QString message = QStringLiteral("Invalid data: ") + rowText;
        for (const IntegrityFailure& f : failures)
            message += QLatin1Char('\n') + f.text();
        throw StorageError(StorageError::Kind::invalidData, message);
    }
    QStringList names;
    QStringList placeholders;
    QStringList updates;
    SqlStatement s;
    for (const auto& [name, value] : columns) {
        names.append(quoted(name));
        placeholders.append(QStringLiteral("?"));
        updates.append(quoted(name) + QStringLiteral(" = excluded.") + quoted(name));
        s.arguments.append(value);
    }
    s.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5;")
                .arg(quoted(table.tableName()), names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")),
                     quoted(table.primaryKey()), updates.join(QStringLiteral(", ")));
    s.reports = TableChange{table.tableName(), TableChangeKind::insert};
    return s;
}

SqlStatement StatementBuilder::remove(const TableInfo& table, const std::optional<ColumnEquals>& where)
{
    SqlStatement s;
    s.sql = QStringLiteral("DELETE FROM ") + quoted(table.tableName());
    if (where) {
        s.sql += QStringLiteral(" WHERE ") + quoted(checkedColumn(table, where->column)) + QStringLiteral(" = ?");
        s.arguments.append(where->value);
    }
    s.sql += QLatin1Char(';');
    s.reports = TableChange{table.tableName(), TableChangeKind::remove};
    return s;
}
