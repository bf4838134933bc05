/*
 * Bundles raw pointers to the application's repositories, controllers and services into one object
 * that is handed to pages by reference. The bundle holds no logic and deletes nothing, so whatever
 * fills it also keeps the objects alive. The pointers start as null, and the small scope structs
 * at the end turn a context into references to its parts.
 */
#pragma once

#include "core/platform/platform_services.h"

class AppRouter;
class AppSettingsController;
class BackupService;
class CatDeletionService;
class PhotoStorageService;
class BreedRepository;
class BreedingRecordRepository;
class BuyerRepository;
class CatRepository;
class CatteryProfileController;
class ContractRepository;
class DocumentRepository;
class ExpenseRepository;
class GeneticTestRepository;
class HealthRecordRepository;
class KittenRepository;
class LitterRepository;
class LocaleController;
class PaymentRepository;
class TaskRepository;

// The 13 repositories every screen reads and writes through.
struct AppDataScope {
    CatRepository* catRepository = nullptr;
    BreedRepository* breedRepository = nullptr;
    HealthRecordRepository* healthRecordRepository = nullptr;
    GeneticTestRepository* geneticTestRepository = nullptr;
    BreedingRecordRepository* breedingRecordRepository = nullptr;
    LitterRepository* litterRepository = nullptr;
    KittenRepository* kittenRepository = nullptr;
    BuyerRepository* buyerRepository = nullptr;
    PaymentRepository* paymentRepository = nullptr;
    ExpenseRepository* expenseRepository = nullptr;
    TaskRepository* taskRepository = nullptr;
    ContractRepository* contractRepository = nullptr;
    DocumentRepository* documentRepository = nullptr;

    // Writing struct in the parameter declares AppContext here, before its definition further
    // down; the body has to wait until that definition is complete.
    static const AppDataScope& of(const struct AppContext& context);
};

// The services behind the screens that are more than one repository.
struct AppServices {
    PhotoStorageService* photos = nullptr;
    CatDeletionService* catDeletion = nullptr;
    BackupService* backup = nullptr;
};

// What every page receives: the repositories, the three controllers, the services, the
// platform's dialogs and the router. Pages keep a reference; it outlives every page.
struct AppContext {
    AppDataScope data;
    AppServices services;
    PlatformServices platform;
    LocaleController* locale = nullptr;
    AppSettingsController* settings = nullptr;
    CatteryProfileController* catteryProfile = nullptr;
    // AppShell reads this on each pick and ignores the pick while it is null.
    AppRouter* router = nullptr;
};

inline const AppDataScope& AppDataScope::of(const AppContext& context) { return context.data; }

// The of() functions of this and the next two structs dereference without a check, so the
// context's pointer must be set before the first call.
struct LocaleScope {
    static LocaleController& of(const AppContext& context) { return *context.locale; }
};
struct AppSettingsScope {
    static AppSettingsController& of(const AppContext& context) { return *context.settings; }
};
struct CatteryProfileScope {
    static CatteryProfileController& of(const AppContext& context) { return *context.catteryProfile; }
};
