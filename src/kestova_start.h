#pragma once

#include "core/data/app_context.h"

#include <QFuture>
#include <QString>

#include <memory>
#include <optional>

class AppDatabase;
class BackupService;
class CatDeletionService;
class CatteryProfileBackupAccess;
class PhotoStorageService;
class SqlRecordBatchStore;
class PreferencesStore;
struct QtPlatformServices;
class SqlBreedRepository;
class SqlBreedingRecordRepository;
class SqlBuyerRepository;
class SqlCatRepository;
class SqlContractRepository;
class SqlDocumentRepository;
class SqlExpenseRepository;
class SqlGeneticTestRepository;
class SqlHealthRecordRepository;
class SqlKittenRepository;
class SqlLitterRepository;
class SqlPaymentRepository;
class SqlTaskRepository;

// Where the program keeps its files; by default the platform's own places.
struct StartOptions {
    std::optional<QString> databaseFile;
    std::optional<QString> preferencesFile;
    std::optional<QString> photosDirectory = {};  // "photos" in the application support folder by default
};

// Everything the start builds, in start order; it lives until the program ends.
struct KestovaServices {
    std::unique_ptr<PreferencesStore> preferences;
    std::unique_ptr<LocaleController> locale;
    std::unique_ptr<AppSettingsController> settings;
    std::unique_ptr<CatteryProfileController> catteryProfile;
    std::shared_ptr<AppDatabase> database;
    std::unique_ptr<SqlCatRepository> cats;
    std::unique_ptr<SqlBreedRepository> breeds;
    std::unique_ptr<SqlHealthRecordRepository> healthRecords;
    std::unique_ptr<SqlGeneticTestRepository> geneticTests;
    std::unique_ptr<SqlBreedingRecordRepository> breedingRecords;
    std::unique_ptr<SqlLitterRepository> litters;
    std::unique_ptr<SqlKittenRepository> kittens;
    std::unique_ptr<SqlBuyerRepository> buyers;
    std::unique_ptr<SqlPaymentRepository> payments;
    std::unique_ptr<SqlExpenseRepository> expenses;
    std::unique_ptr<SqlTaskRepository> tasks;
    std::unique_ptr<SqlContractRepository> contracts;
    std::unique_ptr<SqlDocumentRepository> documents;
    std::unique_ptr<SqlRecordBatchStore> recordBatches;
    std::unique_ptr<PhotoStorageService> photos;
    std::unique_ptr<CatteryProfileBackupAccess> profileAccess;
    std::unique_ptr<BackupService> backup;
    std::unique_ptr<CatDeletionService> catDeletion;
    std::unique_ptr<QtPlatformServices> platform;

    KestovaServices();
    ~KestovaServices();
    AppContext context() const;
};

// Preferences, the three controllers, the database handle, the 13 repositories and the
// platform services, in that order. Opens no file of the database: that waits for the first statement.
std::unique_ptr<KestovaServices> buildKestovaServices(const StartOptions& options = {});

// Opens the database (creating it on a first start) and seeds the built-in breeds.
QFuture<void> prepareKestovaData(KestovaServices& services);
