#pragma once

#include "services/database/column_info.h"
#include "services/database/sql_value.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <utility>

class AppDatabase;

// The columns and values one write gives, by column name, in column order.
using ColumnValues = QList<std::pair<QString, SqlValue>>;

// One failure of the integrity test.
struct IntegrityFailure {
    enum class Reason { nullNotAllowed, requiredButAbsent };
    QString field;
    Reason reason;

    bool operator==(const IntegrityFailure& other) const = default;
    QString text() const;
};

// What every table description offers, whatever its row type.
class TableInfo {
public:
    virtual ~TableInfo() = default;

    const QString& tableName() const { return *_name; }
    const QList<ColumnInfo>& columns() const { return *_columns; }
    // Every table's whole primary key.
    QString primaryKey() const { return QStringLiteral("id"); }
    // The column with that SQL name, or nullptr.
    const ColumnInfo* column(const QString& name) const;
    // CREATE TABLE IF NOT EXISTS "name" (columns..., PRIMARY KEY ("id"));
    QString createStatement() const;
    // CREATE INDEX IF NOT EXISTS "name_column" ON "name" ("column");
    QString indexStatement(const QString& column) const;
    // The failures of a row about to be written; an empty list means acceptable.
    // Columns whose values pass through a converter are not tested.
    QList<IntegrityFailure> validateIntegrity(const ColumnValues& row, bool isInserting) const;
    const AppDatabase* database() const { return _database; }

    // The same table of the same database object.
    bool operator==(const TableInfo& other) const { return *_name == *other._name && _database == other._database; }

protected:
    TableInfo(const AppDatabase* database, const QString* name, const QList<ColumnInfo>* columns)
        : _database(database), _name(name), _columns(columns)
    {
    }

private:
    const AppDatabase* _database;
    const QString* _name;
    const QList<ColumnInfo>* _columns;
};

inline size_t qHash(const TableInfo& table, size_t seed = 0)
{
    return qHashMulti(seed, table.tableName(), reinterpret_cast<quintptr>(table.database()));
}
