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

#include <nlohmann/json.hpp>

// The twelve record kinds of a backup and their JSON objects. Writing gives every key
// in file order, null for an absent value, and never fails (a double that is not finite
// stays in the object; the JSON text cannot hold it); written into out, an object that
// an earlier write of the same kind made keeps its keys (see JsonObjectBuilder). Reading is strict where a field
// has no natural default and throws BackupRecordError naming the first key that breaks
// its rule; keys it does not know are ignored.

nlohmann::ordered_json catToJson(const Cat& cat);
void catToJson(const Cat& cat, nlohmann::ordered_json& out);
Cat catFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json healthRecordToJson(const HealthRecord& record);
void healthRecordToJson(const HealthRecord& record, nlohmann::ordered_json& out);
HealthRecord healthRecordFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json geneticTestToJson(const GeneticTest& test);
void geneticTestToJson(const GeneticTest& test, nlohmann::ordered_json& out);
GeneticTest geneticTestFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json breedingRecordToJson(const BreedingRecord& record);
void breedingRecordToJson(const BreedingRecord& record, nlohmann::ordered_json& out);
BreedingRecord breedingRecordFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json litterToJson(const Litter& litter);
void litterToJson(const Litter& litter, nlohmann::ordered_json& out);
Litter litterFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json kittenToJson(const Kitten& kitten);
void kittenToJson(const Kitten& kitten, nlohmann::ordered_json& out);
Kitten kittenFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json buyerToJson(const Buyer& buyer);
void buyerToJson(const Buyer& buyer, nlohmann::ordered_json& out);
Buyer buyerFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json paymentToJson(const Payment& payment);
void paymentToJson(const Payment& payment, nlohmann::ordered_json& out);
Payment paymentFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json expenseToJson(const Expense& expense);
void expenseToJson(const Expense& expense, nlohmann::ordered_json& out);
Expense expenseFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json taskToJson(const Task& task);
void taskToJson(const Task& task, nlohmann::ordered_json& out);
Task taskFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json contractToJson(const Contract& contract);
void contractToJson(const Contract& contract, nlohmann::ordered_json& out);
Contract contractFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json documentToJson(const CatDocument& document);
void documentToJson(const CatDocument& document, nlohmann::ordered_json& out);
CatDocument documentFromJson(const nlohmann::ordered_json& object);
