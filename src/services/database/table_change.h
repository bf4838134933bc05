#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// What a write did to the rows of a table. (The statement kind `delete` is `remove` here.)
enum class TableChangeKind { insert, update, remove };

// One reported change: a table and, when known, the kind of the change.
struct TableChange {
    QString table;
    // A change without a kind matches every propagation rule of its table.
    std::optional<TableChangeKind> kind;

    bool operator==(const TableChange& other) const = default;
};

inline size_t qHash(const TableChange& change, size_t seed = 0)
{
    return qHashMulti(seed, change.table, change.kind ? static_cast<int>(*change.kind) + 1 : 0);
}

// The reported changes widened by the write-propagation rules: a delete on a table also
// counts for the tables whose references to it are declared ON DELETE CASCADE (as a
// delete) or ON DELETE SET NULL (as an update), transitively.
QList<TableChange> widenTableChanges(const QList<TableChange>& reported);
