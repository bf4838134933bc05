/*
 * Renders the screens of litters, expenses and kittens from one set of fake records and writes
 * each as a PNG. The records are stored once; two nested loops then go through theme and width,
 * and each inner block routes where needed, builds a screen on the fixture's shared context, shows
 * it and grabs it. One round gives nine images, so a full run writes 36. No image is compared with
 * a reference: the test fails when a picture cannot be saved, and its look is left to the person
 * who opens it.
 */
#include "litters_test_support.h"

#include "presentation/kittens/kitten_form_screen.h"
#include "presentation/kittens/kittens_screen.h"
#include "presentation/litters/expense_form_screen.h"
#include "presentation/litters/litter_detail_screen.h"
#include "presentation/litters/litter_form_screen.h"
#include "presentation/litters/litters_screen.h"

#include <QDir>
#include <QTabWidget>
#include <QTest>

// Every screen of litters, expenses and kittens, light and dark, desktop and phone width.
TEST_F(LittersTest, RendersEachScreenInBothThemesAtTwoWidths)
{
    // Weights and expenses are dated from this day: the weights of K1 fall on 15 and 22 March.
    const QDateTime born(QDate(2024, 3, 8), QTime(0, 0));
    repos.cats.setRecords({Cat{.id = u"dam"_qs, .registeredName = u"Luna of Kestova"_qs, .sex = Sex::female},
                           Cat{.id = u"sire"_qs, .registeredName = u"Orion"_qs, .sex = Sex::male}});
    // The parents are named by id, so both ids must match the cats stored above.
    repos.litters.setRecords({Litter{.id = u"L1"_qs, .damId = u"dam"_qs, .sireId = u"sire"_qs, .kitteningDate = born,
                                     .notes = u"Easy birth, all kittens nursing within the hour."_qs}});
    // The three kittens differ in how much is known: K1 is filled in, K2 has little more than a
    // name and a status, and K3 belongs to a litter id that is not stored.
    repos.kittens.setRecords(
        {Kitten{.id = u"K1"_qs, .litterId = u"L1"_qs, .identifier = u"Amber"_qs, .sex = Sex::female, .color = u"Seal"_qs,
                .birthWeightKg = 0.11, .weightHistory = {{born.addDays(7), 0.21}, {born.addDays(14), 0.34}},
                .placementStatus = KittenPlacementStatus::reserved, .buyerName = u"Mrs Jones"_qs},
         Kitten{.id = u"K2"_qs, .litterId = u"L1"_qs, .identifier = u"Basil"_qs, .placementStatus = KittenPlacementStatus::placed},
         Kitten{.id = u"K3"_qs, .litterId = u"gone"_qs, .identifier = u"Clover"_qs,
                .placementStatus = KittenPlacementStatus::retainedByBreeder}});
    repos.expenses.setRecords({Expense{.id = u"E1"_qs, .category = ExpenseCategory::veterinary, .amount = 120,
                                       .date = born.addDays(2), .litterId = u"L1"_qs},
                               Expense{.id = u"E2"_qs, .category = ExpenseCategory::food, .amount = 35.5,
                                       .date = born.addDays(9), .litterId = u"L1"_qs}});
    const QString dir = QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens");
    // Saving does not create directories, so the folder must exist first. An existing one is fine.
    QDir().mkpath(dir);
    for (const bool dark : {false, true}) {
        // The theme is set before the screens of this round are built.
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        for (const int width : {1280, 400}) {
            // Theme and width are part of the file name, as in litters-dark-400.png, so no round
            // overwrites another.
            const QString suffix = u"%1-%2.png"_qs.arg(dark ? u"dark"_qs : u"light"_qs).arg(width);
            // The short wait runs the event loop, so that pending layout and paint events are
            // handled before the grab.
            const auto save = [&](QWidget& screen, const QString& name) {
                screen.resize(width, 800);
                screen.show();
                QTest::qWait(30);
                EXPECT_TRUE(screen.grab().save(dir + u"/"_qs + name + u"-"_qs + suffix));
            };
            {
                LittersScreen screen(context);
                save(screen, u"litters"_qs);
            }
            {
                router.push(u"/litters/L1/edit"_qs);
                LitterFormScreen screen(context, u"L1"_qs);
                save(screen, u"litter-form"_qs);
            }
            // A new screen is built for each tab, and the tab number in the name keeps the three
            // images apart.
            for (int tab = 0; tab < 3; ++tab) {
                router.push(u"/litters/L1"_qs);
                LitterDetailScreen screen(context, u"L1"_qs);
                screen.tabs()->setCurrentIndex(tab);
                save(screen, u"litter-detail-%1"_qs.arg(tab));
            }
            {
                // No stored litter has this id, so this is the page for a litter that is not
                // found.
                router.push(u"/litters/none"_qs);
                LitterDetailScreen screen(context, u"none"_qs);
                save(screen, u"litter-detail-missing"_qs);
            }
            {
                router.push(u"/litters/L1/expenses/E1/edit"_qs);
                ExpenseFormScreen screen(context, u"L1"_qs, u"E1"_qs);
                save(screen, u"expense-form"_qs);
            }
            {
                KittensScreen screen(context);
                save(screen, u"kittens"_qs);
            }
            {
                router.push(u"/litters/L1/kittens/K1/edit"_qs);
                KittenFormScreen screen(context, u"L1"_qs, u"K1"_qs);
                // This form is grabbed at a height of 1500 instead of 800, which is why it does
                // not go through save.
                screen.resize(width, 1500);
                screen.show();
                QTest::qWait(30);
                EXPECT_TRUE(screen.grab().save(dir + u"/kitten-form-"_qs + suffix));
            }
        }
    }
}
