/*
 * Maps each record kind to the fixed key of its list; the returned text is a literal, so callers
 * never free it.
 */
#include "services/backup/record_kind.h"

const char* recordKindKey(RecordKind kind)
{
    switch (kind) {
    case RecordKind::cats: return "cats";
    case RecordKind::healthRecords: return "healthRecords";
    case RecordKind::geneticTests: return "geneticTests";
    case RecordKind::breedingRecords: return "breedingRecords";
    case RecordKind::litters: return "litters";
    case RecordKind::kittens: return "kittens";
    case RecordKind::buyers: return "buyers";
    case RecordKind::payments: return "payments";
    case RecordKind::expenses: return "expenses";
    case RecordKind::tasks: return "tasks";
    case RecordKind::contracts: return "contracts";
    // Leaves the switch so that a return ends the function on every path.
    case RecordKind::documents: break;
    }
    return "documents";
}
