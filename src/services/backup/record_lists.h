/*
 * Keeps records in memory as typed lists, and reaches a list either by its C++ type at compile
 * time or, for counting, by a RecordKind value at run time.
 */
#pragma once

#include "services/backup/record_kind.h"

#include <QList>

#include <tuple>

// One list of records per record kind.
class RecordLists {
public:
    template <class T>
    QList<T>& of()
    {
        return std::get<QList<T>>(_lists);
    }
    template <class T>
    const QList<T>& of() const
    {
        return std::get<QList<T>>(_lists);
    }

    qsizetype size(RecordKind kind) const
    {
        return visitRecordKind(kind, [this]<class T>(std::type_identity<T>) { return of<T>().size(); });
    }
    qsizetype totalSize() const
    {
        qsizetype n = 0;
        for (RecordKind kind : kAllRecordKinds)
            n += size(kind);
        return n;
    }

private:
    // std::get by type compiles only while each list type occurs once here, so two kinds cannot
    // share one record type.
    std::tuple<QList<Cat>, QList<HealthRecord>, QList<GeneticTest>, QList<BreedingRecord>, QList<Litter>,
               QList<Kitten>, QList<Buyer>, QList<Payment>, QList<Expense>, QList<Task>, QList<Contract>,
               QList<CatDocument>>
        _lists;
};
