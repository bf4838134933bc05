/*
 * Bundles the repositories as references so they travel as one argument; forward declarations are
 * enough because nothing here uses their members.
 */
#pragma once

class BreedingRecordRepository;
class BuyerRepository;
class CatRepository;
class ContractRepository;
class DocumentRepository;
class ExpenseRepository;
class GeneticTestRepository;
class HealthRecordRepository;
class KittenRepository;
class LitterRepository;
class PaymentRepository;
class TaskRepository;

// The repositories of the twelve record kinds a backup holds.
struct RecordRepositories {
    // References must all be bound when the struct is created and cannot be reseated, and the
    // repositories must outlive it.
    CatRepository& cats;
    HealthRecordRepository& healthRecords;
    GeneticTestRepository& geneticTests;
    BreedingRecordRepository& breedingRecords;
    LitterRepository& litters;
    KittenRepository& kittens;
    BuyerRepository& buyers;
    PaymentRepository& payments;
    ExpenseRepository& expenses;
    TaskRepository& tasks;
    ContractRepository& contracts;
    DocumentRepository& documents;
};
