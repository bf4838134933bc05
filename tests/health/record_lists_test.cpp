/*
 * Checks how health records and genetic tests are sorted into tabs, worded on cards and opened by
 * a tap. Tests fill the fake repositories first, then build a screen, which loads by itself, and
 * wait for its panes before reading rows from their models. Cards also need the list of cats: it
 * supplies the name in the subtitle and decides whether a card leads anywhere. Tests that click
 * show the screen and select the tab first, because a click needs a row with a real position;
 * those that only read texts mostly leave the screen hidden.
 */
#include "health_test_support.h"

#include "core/routing/app_routes.h"
#include "presentation/health/health_screen.h"
#include "presentation/health/parts/health_record_list.h"
#include "presentation/health/parts/health_record_place.h"
#include "presentation/health/parts/record_cards.h"
#include "presentation/health/parts/record_list_pane.h"
#include "presentation/health/vet_records_screen.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/list_tile.h"
#include "support/settle_watch.h"

#include <QTabWidget>

namespace {

// The hour is fixed at ten because the cards show only the day.
HealthRecord record(const char* id, HealthRecordType type, const char* catId, QDate date,
                    std::optional<QString> reason = std::nullopt, std::optional<QString> vet = std::nullopt)
{
    return HealthRecord{.id = QString::fromUtf8(id), .catId = QString::fromUtf8(catId), .type = type,
                        .date = QDateTime(date, QTime(10, 0)), .veterinarian = std::move(vet),
                        .reason = std::move(reason)};
}

Cat namedCat(const char* id, const char* registered, std::optional<QString> call = std::nullopt)
{
    return Cat{.id = QString::fromUtf8(id), .registeredName = QString::fromUtf8(registered),
               .callName = std::move(call)};
}

// Read through the roles the card delegate uses, so this gives the texts in the current language
// and works on a screen that was never shown.
QStringList titles(const RecordListPane* pane)
{
    QStringList out;
    for (int row = 0; row < pane->model()->rowCount(); ++row)
        out << pane->model()->index(row).data(CardListDelegate::TitleRole).toString();
    return out;
}

QStringList subtitles(const RecordListPane* pane)
{
    QStringList out;
    for (int row = 0; row < pane->model()->rowCount(); ++row)
        out << pane->model()->index(row).data(CardListDelegate::SubtitleRole).toString();
    return out;
}

// Aims inside the painted card and not just the row, 90 from its left edge and at half its height.
// The position comes from the view, so its tab must be current and laid out before the call.
void clickRow(RecordListPane* pane, int row)
{
    CardListView* view = pane->listView();
    const QRect card = CardListDelegate::cardRect(view->visualRect(pane->model()->index(row)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(card.left() + 90, card.center().y()));
}

class RecordLists : public HealthTest {};

}  // namespace

TEST_F(RecordLists, EveryTypeHasOnePlace)
{
    using enum HealthRecordType;
    using P = HealthRecordPlace;
    // Parasite prevention shares the dewormings tab. Laboratory results and the three exams go to
    // screening, and types without a tab of their own fall to vet visits.
    const std::pair<HealthRecordType, HealthRecordPlace> table[] = {
        {veterinaryVisit, P::vetVisits},     {vaccination, P::vetVaccinations}, {deworming, P::vetDewormings},
        {parasitePrevention, P::vetDewormings}, {dentalCare, P::vetVisits},    {surgery, P::vetVisits},
        {laboratoryResult, P::screening},    {imaging, P::vetVisits},          {specialistReport, P::vetVisits},
        {orthopedicExam, P::screening},      {eyeExam, P::screening},          {cardiacExam, P::screening},
        {other, P::vetVisits},
    };
    // Compares the table with the enum itself, so a type added later fails here until it is given
    // a row.
    ASSERT_EQ(std::size(table), static_cast<size_t>(enumNames<HealthRecordType>().size()));
    for (const auto& [type, place] : table)
        EXPECT_EQ(healthRecordPlace(type), place) << enumName(type).toStdString();
}

TEST_F(RecordLists, EachRecordIsListedInItsOneTab)
{
    using enum HealthRecordType;
    cats.setRecords({namedCat("c", "Aria")});
    // One record for each place, plus a second one for screening, so a record listed twice or in
    // the wrong tab changes one of the lists below.
    fake.repositories.healthRecords.setRecords({
        record("lab", laboratoryResult, "c", {2024, 5, 1}),
        record("other", other, "c", {2024, 4, 1}),
        record("parasites", parasitePrevention, "c", {2024, 3, 1}),
        record("vaccine", vaccination, "c", {2024, 2, 1}),
        record("eye", eyeExam, "c", {2024, 1, 1}),
    });
    HealthScreen health(context);
    VetRecordsScreen vet(context);
    // The panes load separately, so all four have to be ready before any is read. Neither screen
    // has to be shown for that.
    ASSERT_TRUE(waitUntil([&] {
        return !health.healthList()->pane()->isLoading() && !vet.list(0)->pane()->isLoading() &&
               !vet.list(1)->pane()->isLoading() && !vet.list(2)->pane()->isLoading();
    }));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(titles(health.healthList()->pane()), (QStringList{u"Laboratory result"_qs, u"Eye exam"_qs}));
    EXPECT_EQ(titles(vet.list(0)->pane()), QStringList{u"Other"_qs});
    EXPECT_EQ(titles(vet.list(1)->pane()), QStringList{u"Vaccination"_qs});
    EXPECT_EQ(titles(vet.list(2)->pane()), QStringList{u"Parasite prevention"_qs});
}

TEST_F(RecordLists, SubtitleNamesTheDateTheCatAndTheDetail)
{
    using enum HealthRecordType;
    // "blank" has a call name that is present but empty, which is a different case from having
    // none.
    const CatsById known = catsById({namedCat("aria", "Aria of Kestova", u"Mimi"_qs),
                                     namedCat("blank", "Clementine", u""_qs)});
    struct Case {
        HealthRecord record;
        HealthCardDetail detail;
        const char* subtitle;
        bool opens;
    };
    // A part that is missing or empty takes its separator with it: record 2 ends after the cat's
    // name, with no trailing dot. For a cat that is not in the map the name part is dropped, but
    // the reason stays.
    const Case cases[] = {
        {record("1", eyeExam, "aria", {2024, 3, 7}, u"Yearly check"_qs), HealthCardDetail::reason,
         "2024-03-07 · For Mimi · Yearly check", true},
        {record("2", eyeExam, "aria", {2024, 3, 7}, u""_qs), HealthCardDetail::reason, "2024-03-07 · For Mimi", true},
        // An empty call name gives way to the registered name.
        {record("3", eyeExam, "blank", {2024, 3, 7}), HealthCardDetail::reason, "2024-03-07 · For Clementine", true},
        {record("4", eyeExam, "gone", {2024, 3, 7}), HealthCardDetail::reason, "2024-03-07", false},
        {record("5", eyeExam, "gone", {2024, 3, 7}, u"Limping"_qs), HealthCardDetail::reason, "2024-03-07 · Limping",
         false},
        // The vet lists name the veterinarian instead of the reason.
        {record("6", surgery, "aria", {2023, 11, 20}, u"Spay"_qs, u"Dr. Holm"_qs), HealthCardDetail::veterinarian,
         "2023-11-20 · For Mimi · Dr. Holm", true},
        {record("7", surgery, "aria", {2023, 11, 20}, u"Spay"_qs), HealthCardDetail::veterinarian,
         "2023-11-20 · For Mimi", true},
    };
    for (const Case& c : cases) {
        const RecordCard card = healthRecordCard(c.record, known, c.detail, u"notes"_qs);
        EXPECT_EQ(card.subtitle.resolve(), QString::fromUtf8(c.subtitle)) << c.record.id.toStdString();
        // A card has a route only if its cat is known, since the edit page's address is built from
        // the cat's id as well as the record's.
        EXPECT_EQ(card.route.has_value(), c.opens) << c.record.id.toStdString();
        if (c.opens) {
            EXPECT_EQ(*card.route, AppRoutes::catHealthEdit(c.record.catId, c.record.id));
        }
    }
}

TEST_F(RecordLists, TapOpensTheRecordOnlyWhenItsCatIsKnown)
{
    cats.setRecords({namedCat("c", "Aria")});
    // The orphan is older and so lands in row 1, below the record that can be opened.
    fake.repositories.healthRecords.setRecords({
        record("mine", HealthRecordType::vaccination, "c", {2024, 5, 1}),
        record("orphan", HealthRecordType::vaccination, "deleted-cat", {2024, 4, 1}),
    });
    VetRecordsScreen vet(context);
    vet.resize(800, 600);
    vet.show();
    // The clicks go to the vaccinations list, so its tab must be in front for its rows to have a
    // place on screen.
    vet.tabs()->setCurrentIndex(1);
    RecordListPane* pane = vet.list(1)->pane();
    ASSERT_TRUE(waitUntil([&] { return pane->model()->rowCount() == 2; }));
    // The rows are in the model by now, but the view may not have laid them out yet, and the click
    // position is taken from the view.
    ASSERT_TRUE(SettleWatch::waitIdle());
    // The orphan goes first, while the stack still holds one page: a wrong opening would show as a
    // second.
    clickRow(pane, 1);
    EXPECT_EQ(router.stack().size(), 1);
    clickRow(pane, 0);
    ASSERT_EQ(router.stack().size(), 2);
    EXPECT_EQ(router.currentLocation(), AppRoutes::catHealthEdit(u"c"_qs, u"mine"_qs));
}

TEST_F(RecordLists, EmptyTabsShowTheirPlaceholder)
{
    // An empty list of cats is still an answer, so the panes must stop loading and show the
    // placeholder.
    cats.setRecords({});
    HealthScreen health(context);
    VetRecordsScreen vet(context);
    ASSERT_TRUE(waitUntil([&] { return !health.healthList()->pane()->isLoading() && !vet.list(2)->pane()->isLoading(); }));
    EXPECT_TRUE(health.healthList()->pane()->showsEmptyState());
    EXPECT_EQ(health.healthList()->pane()->emptyState()->title(), AppLocalizationsEn().healthEmptyTitle());
    EXPECT_TRUE(vet.list(2)->pane()->showsEmptyState());
    EXPECT_EQ(vet.list(2)->pane()->emptyState()->title(), AppLocalizationsEn().vetRecordsEmptyTitle());
}

TEST_F(RecordLists, ProgressUntilBothListsArrived)
{
    // A cat repository that never answers keeps the indicator.
    FakeAppContext silent;
    // Only this copy of the context loses its cat repository. Without the cats neither the health
    // list nor the genetic tests can finish loading.
    AppContext noCats = silent.context();
    noCats.data.catRepository = nullptr;
    HealthScreen health(noCats);
    // Waits until nothing is left to happen, so that the indicator is seen to stay and not just
    // caught early.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_TRUE(health.healthList()->pane()->isLoading());
    EXPECT_TRUE(health.geneticTestsPane()->isLoading());
}

TEST_F(RecordLists, GeneticsTabWithoutTestsKeepsTheToolsAboveItsPlaceholder)
{
    cats.setRecords({namedCat("c", "Aria")});
    HealthScreen health(context);
    health.resize(800, 600);
    health.show();
    health.tabs()->setCurrentIndex(1);
    ASSERT_TRUE(waitUntil([&] { return !health.geneticTestsPane()->isLoading(); }));
    EXPECT_TRUE(health.geneticTestsPane()->showsEmptyState());
    EXPECT_EQ(health.geneticTestsPane()->emptyState()->title(), AppLocalizationsEn().geneticsEmptyTitle());
    // The placeholder must not take the place of the two tools, which work without any saved test.
    ASSERT_TRUE(health.calculatorEntry()->isVisible());
    QTest::mouseClick(health.calculatorEntry(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/genetics/calculator"_qs);
    // Goes back first, so the second click starts from the same page as the first.
    router.pop();
    QTest::mouseClick(health.compatibilityEntry(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/genetics/compatibility"_qs);
}

TEST_F(RecordLists, GeneticTestCardsNameResultAndCat)
{
    cats.setRecords({namedCat("c", "Aria", u"Mimi"_qs)});
    // The second test belongs to a cat that is not in the repository: its subtitle is the result
    // alone, and a tap on it does nothing.
    fake.repositories.geneticTests.setRecords({
        GeneticTest{.id = u"t1"_qs, .catId = u"c"_qs, .geneName = u"PKD1"_qs,
                    .diseaseOrTraitName = u"Polycystic kidney disease"_qs,
                    .testDate = QDateTime(QDate(2024, 6, 1), QTime()), .result = GeneticResultStatus::clear},
        GeneticTest{.id = u"t2"_qs, .catId = u"gone"_qs, .geneName = u"MYBPC3"_qs,
                    .diseaseOrTraitName = u"Hypertrophic cardiomyopathy"_qs,
                    .testDate = QDateTime(QDate(2024, 5, 1), QTime()), .result = GeneticResultStatus::carrier},
    });
    HealthScreen health(context);
    health.resize(800, 600);
    health.show();
    health.tabs()->setCurrentIndex(1);
    RecordListPane* pane = health.geneticTestsPane();
    ASSERT_TRUE(waitUntil([&] { return pane->model()->rowCount() == 2; }));
    EXPECT_EQ(titles(pane), (QStringList{u"Polycystic kidney disease"_qs, u"Hypertrophic cardiomyopathy"_qs}));
    EXPECT_EQ(subtitles(pane), (QStringList{u"Clear · For Mimi"_qs, u"Carrier"_qs}));
    ASSERT_TRUE(SettleWatch::waitIdle());
    // The card without a cat is tried first, so the stack size proves that it opened nothing.
    clickRow(pane, 1);
    EXPECT_EQ(router.stack().size(), 1);
    clickRow(pane, 0);
    EXPECT_EQ(router.currentLocation(), AppRoutes::catGeneticsEdit(u"c"_qs, u"t1"_qs));
}

TEST_F(RecordLists, TabsAndCardsRetranslate)
{
    cats.setRecords({namedCat("c", "Aria")});
    fake.repositories.healthRecords.setRecords({record("v", HealthRecordType::vaccination, "c", {2024, 5, 1})});
    VetRecordsScreen vet(context);
    ASSERT_TRUE(waitUntil([&] { return vet.list(1)->pane()->model()->rowCount() == 1; }));
    switchToFrench(&vet);
    const AppLocalizationsFr fr;
    EXPECT_EQ(vet.tabs()->tabText(1), fr.vetRecordsTabVaccinations());
    EXPECT_EQ(titles(vet.list(1)->pane()), QStringList{fr.healthTypeVaccination()});
    // The date and the cat's name are data and stay as they are; just the wording around the name
    // is translated.
    EXPECT_EQ(subtitles(vet.list(1)->pane()), QStringList{u"2024-05-01 · "_qs + fr.healthForCat(u"Aria"_qs)});
}
