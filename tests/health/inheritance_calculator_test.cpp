/*
 * Checks the breeding calculator from its arithmetic up to its screen. The first two tests call
 * the percent formatting and the outcome comparison directly. The last builds the real screen once
 * and drives its three drop-downs through a table of crosses, reading back either the probability
 * breakdowns or the notice shown in their place. Since the screen is not rebuilt between crosses,
 * each row also checks the change from the row before it.
 */
#include "health_test_support.h"

#include "presentation/genetics/inheritance_calculator_screen.h"
#include "presentation/genetics/parts/outcome_rows.h"
#include "presentation/genetics/parts/percent_text.h"
#include "presentation/genetics/parts/probability_breakdown.h"
#include "presentation/parts/drop_down.h"
#include "core/theme/apply_app_theme.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/notice_box.h"

#include <QComboBox>

namespace {

class Calculator : public HealthTest {
protected:
    // Picks the entry as the user does.
    static void pick(DropDown* dropDown, const QString& id)
    {
        // Emits the combo box's own signal with the entry's index, so no popup has to open. An id
        // missing from the list emits nothing and leaves the earlier choice standing, so a
        // misspelt id shows up as a wrong result further on.
        for (int i = 0; i < dropDown->items().size(); ++i)
            if (dropDown->items().at(i).id == id)
                dropDown->comboBox()->activated(i);
    }
};

struct Cross {
    const char* pattern;
    const char* sire;
    const char* dam;
    // Headings and rows shown; a single text is the notice instead.
    QList<std::pair<QString, QStringList>> breakdowns;
    // "complex" selects the complex-pattern text; other non-empty values select the
    // insufficient-info text. Rows with a notice expect no breakdowns.
    const char* notice;
};

}  // namespace

TEST_F(Calculator, PercentagesRoundOnTheDecimalValue)
{
    // Ties go up on the decimal value as written, not on its binary form. 0.03125 is 3.125% and
    // gives 3.13. 0.995 is stored slightly below 0.995, yet has to give 100 and not 99.
    const std::tuple<double, int, const char*> cases[] = {
        {0.03125, 2, "3.13"},   {0.0285, 2, "2.85"},  {0.25, 2, "25.00"},  {0.5, 2, "50.00"},
        {0.0, 2, "0.00"},       {1.0, 0, "100"},      {0.125, 0, "13"},    {0.005, 0, "1"},
        {0.995, 0, "100"},      {0.99949, 2, "99.95"}, {0.00004, 2, "0.00"}, {0.00005, 2, "0.01"},
        {1.0 / 3.0, 2, "33.33"}, {2.0 / 3.0, 0, "67"}, {0.0001234, 2, "0.01"}, {0.999999, 2, "100.00"},
        {0.1 + 0.2, 2, "30.00"}, {1e-20, 2, "0.00"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(percentText(value, decimals), QString::fromUtf8(text)) << value << " with " << decimals;
    // Without a decimals argument the text is a whole percent: 12.5 becomes 13.
    EXPECT_EQ(probabilityText(0.125), u"13%"_qs);
    EXPECT_EQ(probabilityText(0.5), u"50%"_qs);
}

TEST_F(Calculator, OutcomesAreTheSameWithinOneTenThousandth)
{
    using enum GeneticResultStatus;
    const GeneticCrossResult::Outcome base{{clear, 0.5}, {carrier, 0.5}};
    EXPECT_TRUE(sameOutcome(base, {{carrier, 0.5}, {clear, 0.5}}));
    // A shift of 0.0001 per status still counts as equal, and the entries may come in another
    // order; the next check moves by 0.00011 and fails.
    EXPECT_TRUE(sameOutcome(base, {{clear, 0.5001}, {carrier, 0.4999}}));
    EXPECT_FALSE(sameOutcome(base, {{clear, 0.50011}, {carrier, 0.49989}}));
    EXPECT_FALSE(sameOutcome(base, {{clear, 0.5}, {affected, 0.5}}));
    EXPECT_FALSE(sameOutcome(base, {{clear, 1.0}}));
}

TEST_F(Calculator, ShowsTheOutcomeOfEveryChoice)
{
    const AppLocalizationsEn en;
    const QString all = en.calculatorAllOffspring();
    // In the X-linked row the sons get their only X from the carrier dam, so half are affected.
    // The daughters also get the sire's clear X, so they are clear or carrier. That is why this
    // row alone expects two breakdowns.
    const Cross crosses[] = {
        {"autosomalRecessive", "clear", "clear", {{all, {u"Clear: 100%"_qs}}}, ""},
        {"autosomalRecessive", "carrier", "carrier", {{all, {u"Carrier: 50%"_qs, u"Clear: 25%"_qs, u"Affected: 25%"_qs}}}, ""},
        {"autosomalDominant", "affected", "clear", {{all, {u"Affected: 100%"_qs}}}, ""},
        {"autosomalDominant", "carrier", "clear", {{all, {u"Clear: 50%"_qs, u"Affected: 50%"_qs}}}, ""},
        {"xLinkedRecessive", "clear", "carrier",
         {{en.calculatorSons(), {u"Clear: 50%"_qs, u"Affected: 50%"_qs}},
          {en.calculatorDaughters(), {u"Clear: 50%"_qs, u"Carrier: 50%"_qs}}},
         ""},
        {"xLinkedRecessive", "carrier", "clear", {}, "insufficient"},
        {"unknownOrComplex", "clear", "clear", {}, "complex"},
        {"autosomalRecessive", "clear", "atRisk", {}, "insufficient"},
        {"autosomalRecessive", "clear", "unknown", {}, "insufficient"},
        {"autosomalRecessive", "clear", "notTested", {}, "insufficient"},
        {"autosomalRecessive", "notTested", "carrier", {}, "insufficient"},
    };
    InheritanceCalculatorScreen screen(context);
    screen.resize(600, 900);
    screen.show();
    // The defaults are the first cross.
    ASSERT_EQ(screen.breakdowns().size(), 1);
    EXPECT_EQ(screen.breakdowns().first()->rowTexts(), QStringList{u"Clear: 100%"_qs});
    for (const Cross& c : crosses) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.sire + " x " + c.dam);
        pick(screen.patternField(), QString::fromUtf8(c.pattern));
        pick(screen.sireField(), QString::fromUtf8(c.sire));
        pick(screen.damField(), QString::fromUtf8(c.dam));
        const QList<ProbabilityBreakdown*> shown = screen.breakdowns();
        // The sizes must match before the loop indexes both lists. A failed assertion here ends
        // the whole test, not just this cross.
        ASSERT_EQ(shown.size(), c.breakdowns.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->heading(), c.breakdowns[i].first);
            EXPECT_EQ(shown[i]->rowTexts(), c.breakdowns[i].second);
        }
        const std::string notice = c.notice;
        if (notice.empty()) {
            EXPECT_EQ(screen.insufficientInfo(), nullptr);
        } else {
            ASSERT_NE(screen.insufficientInfo(), nullptr);
            EXPECT_EQ(screen.insufficientInfo()->text(),
                      notice == "complex" ? en.calculatorComplexPatternNotice() : en.calculatorInsufficientInfo());
            // A plain remark on the highest surface container, its glyph in the quiet ink.
            NoticeBox* box = screen.insufficientInfo();
            // The pixel sits 6 from the left edge at half height, where the box is expected to
            // show its fill and not its glyph or text.
            const QImage picture = box->grab().toImage();
            EXPECT_EQ(picture.pixelColor(6, picture.height() / 2).rgb(),
                      currentAppTheme().scheme().surfaceContainerHighest.rgb());
            ASSERT_NE(box->findChild<GlyphView*>(), nullptr);
            EXPECT_EQ(box->findChild<GlyphView*>()->color().rgb(), currentAppTheme().onSurfaceVariant().rgb());
        }
    }
}
