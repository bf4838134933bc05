/*
 * Follows reported changes along the ON DELETE rules until no new change turns up, and returns the
 * reported and the derived ones without duplicates. The rules are a fixed copy of the schema's
 * clauses, so a changed reference has to be changed here too.
 */
#include "services/database/table_change.h"

#include <array>

namespace {

// Reads as: a delete on deletedTable reaches affectedTable as a change of kind countsAs, which is
// remove for CASCADE and update for SET NULL.
struct PropagationRule {
    const char* deletedTable;
    TableChangeKind countsAs;
    const char* affectedTable;
};

// One rule per ON DELETE clause of the schema, in the order the references are declared.
constexpr std::array<PropagationRule, 13> kRules = {{
    {"cats", TableChangeKind::remove, "health_records"},
    {"cats", TableChangeKind::remove, "genetic_tests"},
    {"litters", TableChangeKind::remove, "kittens"},
    {"buyers", TableChangeKind::update, "kittens"},
    {"buyers", TableChangeKind::update, "payments"},
    {"kittens", TableChangeKind::update, "payments"},
    {"litters", TableChangeKind::update, "expenses"},
    {"cats", TableChangeKind::update, "expenses"},
    {"cats", TableChangeKind::update, "tasks"},
    {"litters", TableChangeKind::update, "tasks"},
    {"buyers", TableChangeKind::update, "contracts"},
    {"kittens", TableChangeKind::update, "contracts"},
    {"cats", TableChangeKind::update, "documents"},
}};

bool ruleApplies(const PropagationRule& rule, const TableChange& change)
{
    if (change.table != QLatin1String(rule.deletedTable))
        return false;
    // An unknown kind may have been a delete, so it is treated as one. Inserts and updates set
    // nothing off.
    return !change.kind || *change.kind == TableChangeKind::remove;
}

} // namespace

QList<TableChange> widenTableChanges(const QList<TableChange>& reported)
{
    QList<TableChange> work = reported;
    QList<TableChange> result;
    // A delete on "litters" gives a delete on "kittens" and updates on "expenses" and "tasks"; the
    // delete on "kittens" then gives updates on "payments" and "contracts", six changes in all.
    // The chain stops there because updates match no rule.
    while (!work.isEmpty()) {
        const TableChange change = work.takeLast();
        // The same change can wait in work twice, being reported twice or reached by two rules
        // before it is taken, so it is tested again here.
        if (!result.contains(change))
            result.append(change);
        for (const PropagationRule& rule : kRules) {
            if (!ruleApplies(rule, change))
                continue;
            const TableChange follow{QString::fromLatin1(rule.affectedTable), rule.countsAs};
            // Skipping changes already in the result keeps the loop finite even if the rules came
            // to form a cycle.
            if (!result.contains(follow))
                work.append(follow);
        }
    }
    // Work is taken from the end, so the result doesn't keep the order in which changes were
    // reported.
    return result;
}
