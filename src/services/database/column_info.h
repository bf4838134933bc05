#pragma once

#include <QString>

enum class SqlColumnType { text, integer, real };

// One column of a table description.
struct ColumnInfo {
    QString name;         // SQL name, "registered_name"
    QString field;        // field name, "registeredName"
    SqlColumnType type = SqlColumnType::text;
    bool nullable = false;
    QString defaultValue; // SQL literal, empty when the column has no default
    QString constraint;   // text after the default, empty when none
    // Enumeration and JSON columns: their values pass through a converter.
    bool hasConverter = false;

    bool hasDefault() const { return !defaultValue.isEmpty(); }
    // NOT NULL without a default: an insert must give it.
    bool requiredOnInsert() const { return !nullable && !hasDefault(); }
    // The column's part of the CREATE TABLE statement.
    QString definition() const;
};

// "registered_name" -> "registeredName".
QString fieldNameOfColumn(const QString& columnName);
