#pragma once

#include "services/backup/record_lists.h"

#include <QList>
#include <QString>

#include <utility>

// Writes to the record tables that must stand or fall together, in the order they were
// added: clearing a table, storing records by id (insert, or replace the stored record
// with that id), removing a record by id.
//
//     RecordWriteBatch batch;
//     batch.upsert(catWithoutSire);
//     batch.remove(RecordKind::cats, deletedCatId);
class RecordWriteBatch {
public:
    enum class Action { clearAll, upsert, remove };

    // One step. An upsert step stores records()[first .. first + count) of its kind.
    struct Step {
        Action action = Action::clearAll;
        RecordKind kind = RecordKind::cats;
        qsizetype first = 0;
        qsizetype count = 0;
        QString id = {};
    };

    void clearAll(RecordKind kind) { _steps.append(Step{Action::clearAll, kind}); }

    void remove(RecordKind kind, QString id)
    {
        _steps.append(Step{Action::remove, kind, 0, 0, std::move(id)});
    }

    template <class T>
    void upsert(T record)
    {
        QList<T>& list = _records.of<T>();
        list.append(std::move(record));
        addUpsertStep(recordKindOf<T>, list.size() - 1, 1);
    }

    template <class T>
    void upsertAll(QList<T> newRecords)
    {
        if (newRecords.isEmpty())
            return;
        QList<T>& list = _records.of<T>();
        const qsizetype first = list.size();
        const qsizetype count = newRecords.size();
        if (list.isEmpty())
            list = std::move(newRecords);
        else
            list.append(std::move(newRecords));
        addUpsertStep(recordKindOf<T>, first, count);
    }

    const QList<Step>& steps() const { return _steps; }
    bool isEmpty() const { return _steps.isEmpty(); }

    // Every record of the kind that an upsert step stores, in order.
    template <class T>
    const QList<T>& records() const
    {
        return _records.of<T>();
    }

private:
    void addUpsertStep(RecordKind kind, qsizetype first, qsizetype count)
    {
        if (!_steps.isEmpty()) {
            Step& last = _steps.last();
            if (last.action == Action::upsert && last.kind == kind && last.first + last.count == first) {
                last.count += count;
                return;
            }
        }
        _steps.append(Step{Action::upsert, kind, first, count});
    }

    QList<Step> _steps;
    RecordLists _records;
};
