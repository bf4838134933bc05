/*
 * Ties each record kind to its C++ type in both directions. Code that knows the type gets the kind
 * at compile time through recordKindOf, and code that holds only a runtime kind gets the type back
 * through visitRecordKind. The enumeration, the array, the specialisations and both switches list
 * the kinds separately, so a new kind has to be added to each.
 */
#pragma once

#include "domain/models/breeding_record.h"
#include "domain/models/buyer.h"
#include "domain/models/cat.h"
#include "domain/models/cat_document.h"
#include "domain/models/contract.h"
#include "domain/models/expense.h"
#include "domain/models/genetic_test.h"
#include "domain/models/health_record.h"
#include "domain/models/kitten.h"
#include "domain/models/litter.h"
#include "domain/models/payment.h"
#include "domain/models/task.h"

#include <array>
#include <type_traits>

// The twelve kinds of records the user keeps (breeds are built in), in the order of
// the lists of a backup file.
enum class RecordKind {
    cats,
    healthRecords,
    geneticTests,
    breedingRecords,
    litters,
    kittens,
    buyers,
    payments,
    expenses,
    tasks,
    contracts,
    documents,
};

// Lets callers loop over the kinds in the enumeration's order. The size is written out, so a
// thirteenth entry compiles only once the size is raised too.
inline constexpr std::array<RecordKind, 12> kAllRecordKinds = {
    RecordKind::cats,     RecordKind::healthRecords, RecordKind::geneticTests, RecordKind::breedingRecords,
    RecordKind::litters,  RecordKind::kittens,       RecordKind::buyers,       RecordKind::payments,
    RecordKind::expenses, RecordKind::tasks,         RecordKind::contracts,    RecordKind::documents,
};

// Declared without a body, so asking for the kind of a type that has no specialisation below fails
// to compile instead of giving a wrong kind.
template <class T>
struct RecordKindOf;
template <> struct RecordKindOf<Cat> { static constexpr RecordKind value = RecordKind::cats; };
template <> struct RecordKindOf<HealthRecord> { static constexpr RecordKind value = RecordKind::healthRecords; };
template <> struct RecordKindOf<GeneticTest> { static constexpr RecordKind value = RecordKind::geneticTests; };
template <> struct RecordKindOf<BreedingRecord> { static constexpr RecordKind value = RecordKind::breedingRecords; };
template <> struct RecordKindOf<Litter> { static constexpr RecordKind value = RecordKind::litters; };
template <> struct RecordKindOf<Kitten> { static constexpr RecordKind value = RecordKind::kittens; };
template <> struct RecordKindOf<Buyer> { static constexpr RecordKind value = RecordKind::buyers; };
template <> struct RecordKindOf<Payment> { static constexpr RecordKind value = RecordKind::payments; };
template <> struct RecordKindOf<Expense> { static constexpr RecordKind value = RecordKind::expenses; };
template <> struct RecordKindOf<Task> { static constexpr RecordKind value = RecordKind::tasks; };
template <> struct RecordKindOf<Contract> { static constexpr RecordKind value = RecordKind::contracts; };
template <> struct RecordKindOf<CatDocument> { static constexpr RecordKind value = RecordKind::documents; };

// Shorthand for the trait: recordKindOf<Litter> is RecordKind::litters. T has to be the plain
// type, as a const or reference type matches no specialisation.
template <class T>
inline constexpr RecordKind recordKindOf = RecordKindOf<T>::value;

// Calls f(std::type_identity<T>{}) with the record type of the kind.
template <class F>
decltype(auto) visitRecordKind(RecordKind kind, F&& f)
{
    // Passes an empty tag, so no record is made; for RecordKind::litters, f gets
    // type_identity<Litter> and can name the type as decltype(tag)::type. Every branch is compiled
    // whatever the kind is, so f has to accept all twelve tags and return the same type for each.
    switch (kind) {
    case RecordKind::cats: return f(std::type_identity<Cat>{});
    case RecordKind::healthRecords: return f(std::type_identity<HealthRecord>{});
    case RecordKind::geneticTests: return f(std::type_identity<GeneticTest>{});
    case RecordKind::breedingRecords: return f(std::type_identity<BreedingRecord>{});
    case RecordKind::litters: return f(std::type_identity<Litter>{});
    case RecordKind::kittens: return f(std::type_identity<Kitten>{});
    case RecordKind::buyers: return f(std::type_identity<Buyer>{});
    case RecordKind::payments: return f(std::type_identity<Payment>{});
    case RecordKind::expenses: return f(std::type_identity<Expense>{});
    case RecordKind::tasks: return f(std::type_identity<Task>{});
    case RecordKind::contracts: return f(std::type_identity<Contract>{});
    case RecordKind::documents: break;
    }
    // Handles documents after the switch, so that each path returns a value.
    return f(std::type_identity<CatDocument>{});
}

// The key of the kind's list in a backup file: "cats", "healthRecords", ...
const char* recordKindKey(RecordKind kind);
