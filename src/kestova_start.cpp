/*
 * Builds the program's long-lived objects in dependency order, hands out plain pointers to them
 * and takes them down again in a fixed order. Preferences feed the controllers, the shared
 * database handle feeds the repositories, and the backup, photo and deletion services are built on
 * top of those. The caller builds first, then starts the preparation, and keeps the struct alive
 * for as long as a context or the returned future is in use.
 */
#include "kestova_start.h"

#include "core/settings/app_settings_controller.h"
#include "core/settings/cattery_profile_backup_access.h"
#include "core/settings/cattery_profile_controller.h"
#include "core/settings/locale_controller.h"
#include "core/settings/settings_preferences_store.h"
#include "presentation/platform/qt_platform_services.h"
#include "services/backup/backup_service.h"
#include "services/backup/sql_record_batch_store.h"
#include "services/cats/cat_deletion_service.h"
#include "services/database/open_app_database.h"
#include "services/database/seed_breeds_if_empty.h"
#include "services/database/sql_breed_repository.h"
#include "services/database/sql_breeding_record_repository.h"
#include "services/database/sql_buyer_repository.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_contract_repository.h"
#include "services/database/sql_document_repository.h"
#include "services/database/sql_expense_repository.h"
#include "services/database/sql_genetic_test_repository.h"
#include "services/database/sql_health_record_repository.h"
#include "services/database/sql_kitten_repository.h"
#include "services/database/sql_litter_repository.h"
#include "services/database/sql_payment_repository.h"
#include "services/database/sql_task_repository.h"
#include "services/photos/photo_storage_service.h"

// Defined here and not in the header, where most member types are only declared: a unique_ptr
// needs the complete type to destroy what it owns.
KestovaServices::KestovaServices() = default;

// Takes the services down before the repositories they refer to, and the repositories before the
// database. The controllers are not reset here; they go after this body in reverse order of
// declaration, so the preferences they refer to are destroyed last.
KestovaServices::~KestovaServices()
{
    platform.reset();
    catDeletion.reset();
    backup.reset();
    profileAccess.reset();
    photos.reset();
    recordBatches.reset();
    // Repositories first; the database then runs what is queued and closes the file.
    documents.reset();
    contracts.reset();
    tasks.reset();
    expenses.reset();
    payments.reset();
    buyers.reset();
    kittens.reset();
    litters.reset();
    breedingRecords.reset();
    geneticTests.reset();
    healthRecords.reset();
    breeds.reset();
    cats.reset();
    // Drops this struct's share of the handle. The database object goes only when no other
    // shared_ptr to it is left, which is why its users are reset above.
    database.reset();
}

// Copies out raw pointers without passing ownership, so the context must not outlive this object.
AppContext KestovaServices::context() const
{
    AppContext c;
    // Filled by position: the pointers must stand in the order in which the data struct declares
    // its members.
    c.data = {cats.get(), breeds.get(), healthRecords.get(), geneticTests.get(), breedingRecords.get(),
              litters.get(), kittens.get(), buyers.get(), payments.get(), expenses.get(), tasks.get(),
              contracts.get(), documents.get()};
    c.services.catDeletion = catDeletion.get();
    c.locale = locale.get();
    c.settings = settings.get();
    c.catteryProfile = catteryProfile.get();
    c.services.photos = photos.get();
    c.services.backup = backup.get();
    // Calling services() needs an object, so without one the platform part keeps its default.
    if (platform)
        c.platform = platform->services();
    return c;
}

// Later steps dereference earlier ones, so the order matters: photos need the cats, and the backup
// needs the profile access, record batches and photos. If a step throws, the half-built struct is
// destroyed on the way out; resetting the members still empty does nothing.
std::unique_ptr<KestovaServices> buildKestovaServices(const StartOptions& options)
{
    auto s = std::make_unique<KestovaServices>();
    s->preferences = options.preferencesFile ? std::make_unique<SettingsPreferencesStore>(*options.preferencesFile)
                                             : std::make_unique<SettingsPreferencesStore>();
    s->locale = std::make_unique<LocaleController>(*s->preferences);
    s->settings = std::make_unique<AppSettingsController>(*s->preferences);
    s->catteryProfile = std::make_unique<CatteryProfileController>(*s->preferences);

    AppDatabaseOptions databaseOptions;
    databaseOptions.filePath = options.databaseFile;
    s->database = openAppDatabase(databaseOptions);
    s->cats = std::make_unique<SqlCatRepository>(s->database);
    s->breeds = std::make_unique<SqlBreedRepository>(s->database);
    s->healthRecords = std::make_unique<SqlHealthRecordRepository>(s->database);
    s->geneticTests = std::make_unique<SqlGeneticTestRepository>(s->database);
    s->breedingRecords = std::make_unique<SqlBreedingRecordRepository>(s->database);
    s->litters = std::make_unique<SqlLitterRepository>(s->database);
    s->kittens = std::make_unique<SqlKittenRepository>(s->database);
    s->buyers = std::make_unique<SqlBuyerRepository>(s->database);
    s->payments = std::make_unique<SqlPaymentRepository>(s->database);
    s->expenses = std::make_unique<SqlExpenseRepository>(s->database);
    s->tasks = std::make_unique<SqlTaskRepository>(s->database);
    s->contracts = std::make_unique<SqlContractRepository>(s->database);
    s->documents = std::make_unique<SqlDocumentRepository>(s->database);
    s->recordBatches = std::make_unique<SqlRecordBatchStore>(s->database);
    s->photos = options.photosDirectory ? std::make_unique<PhotoStorageService>(*s->cats, *options.photosDirectory)
                                        : std::make_unique<PhotoStorageService>(*s->cats);
    s->profileAccess = std::make_unique<CatteryProfileBackupAccess>(*s->catteryProfile);
    s->backup = std::make_unique<BackupService>(*s->profileAccess, *s->recordBatches, *s->photos);
    s->catDeletion = std::make_unique<CatDeletionService>(*s->cats, *s->healthRecords, *s->geneticTests,
                                                          *s->breedingRecords, *s->litters, *s->recordBatches);
    s->platform = std::make_unique<QtPlatformServices>();
    return s;
}

// Returns the seeding's future, so a failure surfaces there and not as part of the build. The
// breed repository must stay alive until it has finished.
QFuture<void> prepareKestovaData(KestovaServices& services)
{
    return seedBreedsIfEmpty(*services.breeds);
}
