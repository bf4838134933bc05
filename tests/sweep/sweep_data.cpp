/*
 * Builds the services of the application on files in a temporary folder, either as at a first
 * start or with a cattery full of records. The filled one continues from the first start: it saves
 * the profile, stores the cats, and then the records that point to them, waiting for each write
 * before the next. The first record of most kinds carries a fixed id from SweepIds, so page
 * locations can name it. Names are long, unbroken or in several scripts to strain layouts, and
 * dates count from today. The folder has to outlive the services, and a failed write is reported
 * as a test failure.
 */
#include "sweep_data.h"

#include "core/settings/cattery_profile_controller.h"
#include "domain/models/enum_names.h"
#include "kestova_start.h"
#include "repositories/breeding_record_repository.h"
#include "repositories/buyer_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/contract_repository.h"
#include "repositories/document_repository.h"
#include "repositories/expense_repository.h"
#include "repositories/genetic_test_repository.h"
#include "repositories/health_record_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"
#include "repositories/payment_repository.h"
#include "repositories/task_repository.h"
#include "support/wait_until.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace SweepIds;

// Repeats the word until the length is reached and cuts off the excess, giving a text with no
// space to wrap at. A word of 30 letters and a length of 297 take ten rounds, 300 letters, of
// which three are dropped. The word must not be empty, or the loop would not end.
QString withoutSpaces(const QString& word, int length)
{
    QString text;
    while (text.size() < length)
        text += word;
    return text.left(length);
}

// Negative days lie in the past. The time is fixed at nine in the morning, so records differ by
// whole days whatever the hour of the run.
QDateTime daysFromNow(int days)
{
    return QDateTime(QDate::currentDate().addDays(days), QTime(9, 0));
}

// Draws a small picture and saves it in the folder, so that the cat pointing to it has a real file
// to show. The file lasts as long as the folder.
QString writePhoto(const QTemporaryDir& folder)
{
    QImage image(160, 160, QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xB0, 0x70));
    QPainter painter(&image);
    painter.setBrush(QColor(0x60, 0x40, 0x20));
    painter.drawEllipse(QRect(30, 30, 100, 100));
    // Finishes the drawing before the image is saved.
    painter.end();
    const QString path = folder.filePath(QStringLiteral("luna.png"));
    image.save(path);
    return path;
}

// The parents come first in the list, as the cats after them name them by id and the list is
// stored in order.
QList<Cat> cats(const QString& photo)
{
    TemperamentProfile temperament;
    int i = 0;
    // Gives each axis a rating, going round the first five, so the sixth axis gets the first
    // rating again. The rating enum needs at least five members for this.
    for (const TemperamentAxis axis : enumMembers<TemperamentAxis>())
        temperament = temperament.withAxis(
            axis, {.rating = enumMembers<TemperamentRating>()[i++ % 5], .notes = QStringLiteral("Calm at the vet")});
    // Sets one possible and one confirmed concern and leaves the other flags at their defaults;
    // only the first of the two has notes.
    WelfareReviewProfile welfare;
    welfare.congenitalDeafness = {.status = WelfareFlagStatus::possibleConcern, .notes = QStringLiteral("BAER test due")};
    welfare.previousCSection = {.status = WelfareFlagStatus::confirmedConcern};
    // Goes from full to sparse: the cat with the long name has nearly every field filled, while
    // the last two have no call name, breed or color. Retired cats, favorites and one that is both
    // are among them.
    return {
        Cat{.id = sire, .registeredName = QStringLiteral("Orion of Kestova"), .callName = QStringLiteral("Ori"),
            .breedId = QStringLiteral("maine-coon"), .sex = Sex::male, .dateOfBirth = daysFromNow(-5 * 365),
            .color = QStringLiteral("Brown tabby"), .isFavorite = true},
        Cat{.id = dam, .registeredName = QStringLiteral("Luna Étoile du Nord"), .callName = QStringLiteral("Luna"),
            .breedId = QStringLiteral("maine-coon"), .sex = Sex::female, .dateOfBirth = daysFromNow(-4 * 365),
            .color = QStringLiteral("Black silver"), .photoPath = photo,
            .weightHistory = {{daysFromNow(-60), 5.2}, {daysFromNow(-10), 5.4}}},
        Cat{.id = longNameCat,
            .registeredName = withoutSpaces(QStringLiteral("Grandchampionmoonshadowkestova"), 297),
            .callName = QStringLiteral("Maximilian-Alexander"), .breedId = QStringLiteral("maine-coon"),
            .sex = Sex::male, .dateOfBirth = daysFromNow(-2 * 365), .color = QStringLiteral("Red classic tabby"),
            .registrationOrganization = QStringLiteral("FIFe"), .registrationNumber = QStringLiteral("FIFe-2024-004711"),
            .microchipNumber = QStringLiteral("276098106543210"), .titles = QStringLiteral("GIC, IC, CH"),
            .heightCm = 31, .bodyConditionScore = 5,
            .weightHistory = {{daysFromNow(-90), 6.1}, {daysFromNow(-30), 6.4}}, .temperament = temperament,
            .welfareReview = welfare, .sireId = sire, .damId = dam,
            .notes = QStringLiteral("Loves water and follows the children around the garden.")},
        Cat{.id = cyrillicCat, .registeredName = QStringLiteral("Снежная Королева Сибири"),
            .callName = QStringLiteral("Снежка"), .sex = Sex::female, .dateOfBirth = daysFromNow(-400),
            .sireId = sire, .damId = dam},
        Cat{.id = QStringLiteral("cat-jp"), .registeredName = QStringLiteral("雪丸 of Kestova"), .sex = Sex::male,
            .dateOfBirth = daysFromNow(-800), .isRetired = true},
        Cat{.id = QStringLiteral("cat-old"), .registeredName = QStringLiteral("Duchess Ébène"), .sex = Sex::female,
            .dateOfBirth = daysFromNow(-11 * 365), .isRetired = true, .isFavorite = true},
    };
}

// Waits while events keep being processed, so a write that needs this thread's event loop can
// still finish. Problems are recorded as non-fatal failures and the filling goes on with the next
// record.
template <class T>
void waitFor(QFuture<T> future)
{
    if (!waitUntil([&] { return future.isFinished(); }, 20000)) {
        ADD_FAILURE() << "a write to the sweep's database did not finish";
        // Leaves here because waitForFinished() below would block without a limit on a write that
        // hangs.
        return;
    }
    try {
        // The future has finished by now, so this does not wait; it is called because it rethrows
        // an exception stored in the future, which would otherwise pass unnoticed.
        future.waitForFinished();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "a write to the sweep's database failed: " << error.what();
    } catch (...) {
        ADD_FAILURE() << "a write to the sweep's database failed";
    }
}

// Stores the record as the forms do, with the times of its writing.
template <class T, class Repository>
void store(Repository* repository, T record)
{
    // Both times come from one reading of the clock, so they are equal, as for a record not
    // changed since. The record is a copy, and the caller's stays as it was.
    record.createdAt = record.updatedAt = QDateTime::currentDateTime();
    waitFor(repository->upsert(record));
}

}  // namespace

// Leaves the cattery without a profile, the state in which the setup page is shown. Database,
// preferences and photos all get paths inside the folder, so two folders give two independent
// catteries.
std::unique_ptr<KestovaServices> startFirstTime(const QTemporaryDir& folder)
{
    auto services = buildKestovaServices({folder.filePath(QStringLiteral("kestova.sqlite")),
                                          folder.filePath(QStringLiteral("prefs.ini")),
                                          folder.filePath(QStringLiteral("photos"))});
    // Waits for the preparation, so the caller gets services whose data is ready for reading and
    // writing.
    waitFor(prepareKestovaData(*services));
    return services;
}

std::unique_ptr<KestovaServices> startFilledCattery(const QTemporaryDir& folder)
{
    auto services = startFirstTime(folder);
    // Completes the setup too; without it the cattery would still count as a first start.
    waitFor(services->catteryProfile->saveAndCompleteSetup(
        {.catteryName = QStringLiteral("Kestova Nordlicht – Zucht für Waldkatzen"), .ownerName = QStringLiteral("Anna Lindqvist"),
         .email = QStringLiteral("anna@example.org"), .city = QStringLiteral("Göteborg"),
         .primaryBreedId = QStringLiteral("maine-coon")}));

    const AppContext context = services->context();
    const auto& data = context.data;
    for (const Cat& cat : cats(writePhoto(folder)))
        store<Cat>(data.catRepository, cat);

    // Stores one record per type. The first gets the fixed id, the next ones health-2, health-3
    // and so on. Even n belongs to the cat with the long name and odd n to the dam, so the fixed
    // record sits under the cat whose edit page the sweep opens. The later loops number their
    // records in a similar way.
    int n = 0;
    for (const HealthRecordType type : enumMembers<HealthRecordType>()) {
        const QString id = n == 0 ? healthRecord : QStringLiteral("health-%1").arg(n + 1);
        // The type is spelled out in these calls because it cannot be deduced from a braced
        // initializer.
        store<HealthRecord>(data.healthRecordRepository, 
            {.id = id, .catId = n % 2 ? dam : longNameCat, .type = type, .date = daysFromNow(-20 * n),
             .veterinarian = QStringLiteral("Dr. Müller-Lüdenscheidt"), .reason = QStringLiteral("Annual check"),
             .diagnosis = QStringLiteral("Healthy"), .medication = QStringLiteral("Milbemax"),
             .dosage = QStringLiteral("1 tablet"), .weightKg = 6.2});
        ++n;
    }
    // The counter starts again for each kind; otherwise no record of this kind would get the fixed
    // id.
    n = 0;
    for (const GeneticResultStatus result : enumMembers<GeneticResultStatus>()) {
        const QString id = n == 0 ? geneticTest : QStringLiteral("gene-%1").arg(n + 1);
        store<GeneticTest>(data.geneticTestRepository, 
            {.id = id, .catId = n % 2 ? dam : longNameCat, .geneName = QStringLiteral("MYBPC3"),
             .diseaseOrTraitName = QStringLiteral("Hypertrophic cardiomyopathy"),
             .inheritancePattern = GeneticInheritancePattern::autosomalDominant,
             .laboratory = QStringLiteral("Laboklin"), .testDate = daysFromNow(-100), .result = result});
        ++n;
    }

    // Three breedings at three stages: mated only, pregnant, and finished with a birth.
    store<BreedingRecord>(data.breedingRecordRepository, {.id = QStringLiteral("breeding-mated"), .sireId = sire, .damId = cyrillicCat,
                                               .matingDate = daysFromNow(-10)});
    // Mated 35 days ago and due in 30, which makes 65 days, the same span as in the finished
    // breeding below.
    store<BreedingRecord>(data.breedingRecordRepository, {.id = QStringLiteral("breeding-pregnant"), .sireId = sire,
                                               .damId = QStringLiteral("cat-old"), .matingDate = daysFromNow(-35),
                                               .pregnancyConfirmed = true, .pregnancyConfirmedDate = daysFromNow(-10),
                                               .pregnancyConfirmationMethod = PregnancyConfirmationMethod::ultrasound,
                                               .estimatedDueDate = daysFromNow(30)});
    // Mated 130 days ago, due 65 days ago and born 66 days ago, so a day early. This one has the
    // fixed id, since the detail and edit pages open it.
    store<BreedingRecord>(data.breedingRecordRepository, {.id = breeding, .sireId = sire, .damId = dam, .matingDate = daysFromNow(-130),
                                               .pregnancyConfirmed = true, .estimatedDueDate = daysFromNow(-65),
                                               .kitteningDate = daysFromNow(-66), .liveBirths = 3, .stillbirths = 0});
    // Repeats the parents and the birth date of the breeding it links to; change them together, or
    // the two records contradict each other.
    store<Litter>(data.litterRepository, {.id = litter, .damId = dam, .sireId = sire, .breedingRecordId = breeding,
                                       .kitteningDate = daysFromNow(-66), .breedId = QStringLiteral("maine-coon"),
                                       .notes = QStringLiteral("Easy birth, all kittens nursing within the hour.")});
    // The word has 25 letters, so thirteen rounds give 325 and the cut leaves 302.
    const QString longKittenName = withoutSpaces(QStringLiteral("Sunbeamwhiskerstailkitten"), 302);
    n = 0;
    // One kitten per placement status. The first has the long name, the fixed id and the buyer,
    // whose own record is stored only after this loop. The weights are from 59 and 52 days ago,
    // one and two weeks after the birth 66 days ago.
    for (const KittenPlacementStatus status : enumMembers<KittenPlacementStatus>()) {
        const QString id = n == 0 ? longNameKitten : QStringLiteral("kitten-%1").arg(n + 1);
        store<Kitten>(data.kittenRepository, 
            {.id = id, .litterId = litter,
             .identifier = n == 0 ? longKittenName : n == 1 ? QStringLiteral("Пушок") : QStringLiteral("Kitten %1").arg(n + 1),
             .sex = n % 2 ? Sex::female : Sex::male, .color = QStringLiteral("Blue tabby"), .birthWeightKg = 0.11,
             .weightHistory = {{daysFromNow(-59), 0.21}, {daysFromNow(-52), 0.34}}, .placementStatus = status,
             .buyerId = n == 0 ? std::optional<QString>(buyer) : std::nullopt});
        ++n;
    }

    store<Buyer>(data.buyerRepository, {.id = buyer, .name = QStringLiteral("Maximiliane Alexandra von Hohenberg-Schwarzenfels"),
                                      .email = QStringLiteral("maximiliane.von.hohenberg-schwarzenfels@example.org"),
                                      .phone = QStringLiteral("+49 170 1234567"),
                                      .address = QStringLiteral("Schlossallee 1, 80331 München")});
    // Has a name and nothing else, so the pages also meet a buyer with empty contact fields.
    store<Buyer>(data.buyerRepository, {.id = QStringLiteral("buyer-2"), .name = QStringLiteral("田中 愛子")});
    n = 0;
    // All payments belong to the first kitten and its buyer. Amounts rise from 350 by 100 and the
    // dates move forward a day at a time from 30 days ago.
    for (const PaymentCategory category : enumMembers<PaymentCategory>()) {
        store<Payment>(data.paymentRepository, {.id = QStringLiteral("payment-%1").arg(n), .buyerId = buyer,
                                            .kittenId = longNameKitten, .category = category, .amount = 350.0 + 100 * n,
                                            .date = daysFromNow(-30 + n)});
        ++n;
    }
    n = 0;
    // The two remainders mix the links: n = 0 has litter and cat, n = 1 neither, n = 2 only the
    // litter, n = 3 only the cat. The first must keep its litter, because its edit page is opened
    // under that litter.
    for (const ExpenseCategory category : enumMembers<ExpenseCategory>()) {
        const QString id = n == 0 ? expense : QStringLiteral("expense-%1").arg(n + 1);
        store<Expense>(data.expenseRepository, {.id = id, .category = category, .amount = 12.5 * (n + 1),
                                            .date = daysFromNow(-3 * n),
                                            .litterId = n % 2 ? std::nullopt : std::optional<QString>(litter),
                                            .catId = n % 3 ? std::nullopt : std::optional<QString>(dam)});
        ++n;
    }
    n = 0;
    // Due dates run from two days ago in steps of two, so the first task is overdue, the second is
    // due today and the rest lie ahead. Only n = 5 is completed. Even n hangs on the litter, odd n
    // on the dam.
    for (const TaskCategory category : enumMembers<TaskCategory>()) {
        const QString id = n == 0 ? task : QStringLiteral("task-%1").arg(n + 1);
        store<Task>(data.taskRepository, 
            {.id = id, .title = n == 0 ? QStringLiteral("Impfung und Entwurmung für den ganzen Wurf vereinbaren")
                                        : QStringLiteral("Task %1").arg(n + 1),
             .category = category, .dueDate = daysFromNow(-2 + 2 * n), .isCompleted = n == 5,
             .catId = n % 2 ? std::optional<QString>(dam) : std::nullopt,
             .litterId = n % 2 ? std::nullopt : std::optional<QString>(litter)});
        ++n;
    }
    n = 0;
    // Unsigned and signed contracts alternate, starting with an unsigned one, which is the one the
    // edit page opens.
    for (const ContractType type : enumMembers<ContractType>()) {
        const QString id = n == 0 ? contract : QStringLiteral("contract-%1").arg(n + 1);
        store<Contract>(data.contractRepository, {.id = id, .type = type, .date = daysFromNow(-5 * n), .buyerId = buyer,
                                             .kittenId = longNameKitten, .isSigned = n % 2 == 1,
                                             .purchasePrice = 1500});
        ++n;
    }
    n = 0;
    // All documents belong to the cat with the long name, and the first has a long German title
    // with long compound words.
    for (const CatDocumentCategory category : enumMembers<CatDocumentCategory>()) {
        const QString id = n == 0 ? document : QStringLiteral("document-%1").arg(n + 1);
        store<CatDocument>(data.documentRepository, 
            {.id = id, .title = n == 0 ? QStringLiteral("Stammbaum und Registrierungsurkunde der Zuchtkatze")
                                        : QStringLiteral("Document %1").arg(n + 1),
             .category = category, .catId = longNameCat, .date = daysFromNow(-7 * n)});
        ++n;
    }
    return services;
}
