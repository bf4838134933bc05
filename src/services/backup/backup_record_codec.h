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
// stays in the object; the JSON text cannot hold it). Reading is strict where a field
// has no natural default and throws BackupRecordError naming the first key that breaks
// its rule; keys it does not know are ignored.

nlohmann::ordered_json catToJson(const Cat& cat);
Cat catFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json healthRecordToJson(const HealthRecord& record);
HealthRecord healthRecordFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json geneticTestToJson(const GeneticTest& test);
GeneticTest geneticTestFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json breedingRecordToJson(const BreedingRecord& record);
BreedingRecord breedingRecordFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json litterToJson(const Litter& litter);
Litter litterFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json kittenToJson(const Kitten& kitten);
Kitten kittenFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json buyerToJson(const Buyer& buyer);
Buyer buyerFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json paymentToJson(const Payment& payment);
Payment paymentFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json expenseToJson(const Expense& expense);
Expense expenseFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json taskToJson(const Task& task);
Task taskFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json contractToJson(const Contract& contract);
Contract contractFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json documentToJson(const CatDocument& document);
CatDocument documentFromJson(const nlohmann::ordered_json& object);
