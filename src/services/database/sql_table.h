#pragma once

#include "services/database/column_codec.h"
#include "services/database/companion_value.h"
#include "services/database/database_connection.h"
#include "services/database/sql_result.h"
#include "services/database/storage_error.h"
#include "services/database/table_info.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

// One column of a table bound to its field in the row value and its entry in the
// insert-or-update value.
template <class Row, class Companion>
struct FieldBinding {
    ColumnInfo column;
    std::function<void(const SqlValue&, Row&)> read;
    // None when the entry is absent.
    std::function<std::optional<SqlValue>(const Companion&)> write;
    std::function<bool(const Row&, const Row&)> equal;
    std::function<size_t(const Row&)> hash;
    std::function<nlohmann::ordered_json(const Row&)> toJson;
    std::function<QString(const Row&)> text;
    std::function<QString(const Companion&)> entryText;
};

struct ColumnOptions {
    // SQL literal of the DEFAULT clause.
    QString defaultValue = {};
    // Constraint text, such as a REFERENCES clause.
    QString constraint = {};
};

template <class Row, class Companion, class T>
FieldBinding<Row, Companion> bindColumn(const char* name, T Row::*field, Value<T> Companion::*entry,
                                        ColumnOptions options = {})
{
    using Codec = ColumnCodec<T>;
    FieldBinding<Row, Companion> b;
    b.column.name = QString::fromLatin1(name);
    b.column.field = fieldNameOfColumn(b.column.name);
    b.column.type = Codec::type;
    b.column.nullable = Codec::nullable;
    b.column.defaultValue = options.defaultValue;
    b.column.constraint = options.constraint;
    if (Codec::boolean && b.column.constraint.isEmpty())
        b.column.constraint = QStringLiteral("CHECK (\"%1\" IN (0, 1))").arg(b.column.name);
    b.column.hasConverter = Codec::hasConverter;
    b.read = [field](const SqlValue& v, Row& row) { row.*field = Codec::decode(v); };
    b.write = [entry](const Companion& c) -> std::optional<SqlValue> {
        const Value<T>& e = c.*entry;
        if (!e.present())
            return std::nullopt;
        return Codec::encode(e.value());
    };
    b.equal = [field](const Row& a, const Row& z) { return Codec::equal(a.*field, z.*field); };
    b.hash = [field](const Row& r) { return Codec::hash(r.*field); };
    b.toJson = [field](const Row& r) { return Codec::toJson(r.*field); };
    b.text = [field](const Row& r) { return Codec::text(r.*field); };
    b.entryText = [entry](const Companion& c) {
        const Value<T>& e = c.*entry;
        return e.present() ? QStringLiteral("Value(%1)").arg(Codec::text(e.value())) : QStringLiteral("Value.absent()");
    };
    return b;
}

template <class Row, class Companion>
struct TableSchema {
    QString name;
    QString rowClass;
    QString companionClass;
    QList<FieldBinding<Row, Companion>> fields;
    QList<ColumnInfo> columns;
};

// A table description over its row value and insert-or-update value. Derived classes
// give buildSchema(); the schema is made once and never changes.
template <class Derived, class RowType, class CompanionType>
class SqlTable : public TableInfo {
public:
    using Row = RowType;
    using Companion = CompanionType;
    using Schema = TableSchema<Row, Companion>;

    explicit SqlTable(const AppDatabase* database = nullptr)
        : TableInfo(database, &schema().name, &schema().columns)
    {
    }

    static const Schema& schema()
    {
        static const Schema s = [] {
            Schema built = Derived::buildSchema();
            for (const auto& f : built.fields)
                built.columns.append(f.column);
            return built;
        }();
        return s;
    }

    // The row reader: one result row, looked up by column name (after "prefix." when a
    // prefix is given). Throws StorageError when a value cannot be read.
    Row map(const SqlRow& row, const QString& tablePrefix = {}) const
    {
        Row out;
        for (const auto& f : schema().fields) {
            const QString key = tablePrefix.isEmpty() ? f.column.name : tablePrefix + QLatin1Char('.') + f.column.name;
            readField(f, row.value(key), out);
        }
        return out;
    }

    // Every row of a result, in result order.
    static QList<Row> mapAll(const SqlResult& result) { return mapAll(result, 0, result.rowCount()); }

    // Rows [begin, end) of a result.
    static QList<Row> mapAll(const SqlResult& result, qsizetype begin, qsizetype end)
    {
        const auto& fields = schema().fields;
        QList<int> indexes;
        indexes.reserve(fields.size());
        for (const auto& f : fields)
            indexes.append(result.columnIndex(f.column.name));
        QList<Row> rows;
        rows.reserve(end - begin);
        static const SqlValue null;
        for (qsizetype r = begin; r < end; ++r) {
            if ((r - begin) % 256 == 255 && databaseReadStopped())
                throw StorageError(StorageError::Kind::unavailable, QStringLiteral("The read was stopped: the database is closing."));
            Row out;
            for (qsizetype i = 0; i < fields.size(); ++i)
                readField(fields.at(i), indexes.at(i) < 0 ? null : result.cell(r, indexes.at(i)), out);
            rows.append(std::move(out));
        }
        return rows;
    }

    // One stored value of a column as a field of type T, read as the row reader reads
    // it (for reads of some of the columns into a value of their own).
    template <class T>
    static T readColumn(const QString& column, const SqlValue& value)
    {
        try {
            return ColumnCodec<T>::decode(value);
        } catch (const std::exception& e) {
            throw unreadable(column, e);
        }
    }

    // The present entries in column order. Throws StorageError when a value has no
    // stored form (a weight that is not finite).
    static ColumnValues toColumns(const Companion& companion)
    {
        ColumnValues out;
        for (const auto& f : schema().fields) {
            try {
                if (std::optional<SqlValue> v = f.write(companion))
                    out.append({f.column.name, std::move(*v)});
            } catch (const std::exception& e) {
                throw StorageError(StorageError::Kind::unwritableValue,
                                   QStringLiteral("%1.%2: %3").arg(schema().name, f.column.name, QString::fromUtf8(e.what())));
            }
        }
        return out;
    }

    static bool rowsEqual(const Row& a, const Row& b)
    {
        for (const auto& f : schema().fields) {
            if (!f.equal(a, b))
                return false;
        }
        return true;
    }

    static size_t rowHash(const Row& row, size_t seed)
    {
        for (const auto& f : schema().fields)
            seed = qHashMulti(seed, f.hash(row));
        return seed;
    }

    static nlohmann::ordered_json rowToJson(const Row& row)
    {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& f : schema().fields)
            out[f.column.field.toStdString()] = f.toJson(row);
        return out;
    }

    static QString rowText(const Row& row)
    {
        QStringList parts;
        for (const auto& f : schema().fields)
            parts.append(f.column.field + QStringLiteral(": ") + f.text(row));
        return schema().rowClass + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    static QString companionText(const Companion& companion)
    {
        QStringList parts;
        for (const auto& f : schema().fields)
            parts.append(f.column.field + QStringLiteral(": ") + f.entryText(companion));
        return schema().companionClass + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

private:
    static void readField(const FieldBinding<Row, Companion>& f, const SqlValue& value, Row& out)
    {
        try {
            f.read(value, out);
        } catch (const std::exception& e) {
            throw unreadable(f.column.name, e);
        }
    }

    static StorageError unreadable(const QString& column, const std::exception& e)
    {
        return StorageError(StorageError::Kind::unreadableRow,
                            QStringLiteral("%1.%2: %3").arg(schema().name, column, QString::fromUtf8(e.what())));
    }
};
