/*
 * Checks the path from stored cats to the drawn pedigree: the records go into a fake repository,
 * loadTree builds the tree, flattenByGeneration lays it out in columns, and calculateBasicCoi with
 * coiPercentText gives the figure. Column g must have 2^g slots even where ancestors are unknown,
 * because a slot's position alone tells which line it belongs to. Small pedigrees are compared as
 * text, a complete one slot by slot, and the last tests cover the rounding of the percentage and
 * the chart's geometry.
 */
#include "pedigree_test_support.h"

#include "domain/genetics/calculate_basic_coi.h"
#include "presentation/pedigree/parts/coi_percent_text.h"
#include "presentation/pedigree/parts/pedigree_chart.h"

#include <vector>

namespace {

// One pedigree with its expected layout, completeness and coefficient. The layout uses the
// notation of columnsText: "-" for an empty slot and "*" for a cat that appears more than once.
struct SlotCase {
    const char* name;
    std::vector<Cat> cats;  // the first is the cat whose pedigree is shown
    // Generations above the cat itself, so a tree of 3 has 4 columns.
    int generations;
    // The first columns as text; the columns after them hold only empty slots.
    QStringList columns;
    // True as soon as one slot within the chosen depth is empty, so the same records can be
    // complete at 3 generations and incomplete at 6.
    bool incomplete;
    const char* coi;
};

std::vector<SlotCase> slotCases()
{
    // Short form for the table; a parent left out, or given as "-", is not recorded, whereas an id
    // with no record of its own is a link to a cat that isn't stored.
    auto c = [](const char* id, const char* sire = nullptr, const char* dam = nullptr) { return pedigreeCat(id, sire, dam); };
    return {
        {"no parents recorded", {c("K")}, 3, {"K"}, true, "0.0%"},
        {"no parents recorded, six generations", {c("K")}, 6, {"K"}, true, "0.0%"},
        {"three complete generations",
         {c("K", "S", "D"), c("S", "SS", "SD"), c("D", "DS", "DD"), c("SS", "a", "b"), c("SD", "c", "d"),
          c("DS", "e", "f"), c("DD", "g", "h"), c("a"), c("b"), c("c"), c("d"), c("e"), c("f"), c("g"), c("h")},
         3, {"K", "S D", "SS SD DS DD", "a b c d e f g h"}, false, "0.0%"},
        {"unknown sire leaves its whole branch empty",
         {c("K", "-", "D"), c("D", "DS", "DD"), c("DS"), c("DD")}, 3, {"K", "- D", "- - DS DD"}, true, "0.0%"},
        {"a sire that is not stored is an empty slot",
         {c("K", "gone", "D"), c("D")}, 3, {"K", "- D"}, true, "0.0%"},
        {"full siblings as parents", {c("K", "S", "D"), c("S", "G", "M"), c("D", "G", "M"), c("G"), c("M")}, 3,
         {"K", "S D", "G* M* G* M*"}, true, "25.0%"},
        {"half siblings as parents", {c("K", "S", "D"), c("S", "G", "M1"), c("D", "G", "M2"), c("G"), c("M1"), c("M2")},
         3, {"K", "S D", "G* M1 G* M2"}, true, "12.5%"},
        // X is the sire's sire and the dam's grandsire: 0.5^4 = 6.25 %, halves rounded up.
        {"line breeding at different depths, six generations",
         {c("K", "S", "D"), c("S", "X"), c("D", "Y", "Z"), c("Y", "X"), c("X"), c("Z")}, 6,
         {"K", "S D", "X* - Y Z", "- - - - X* - - -"}, true, "6.3%"},
        // Full siblings whose own parents are recorded: their grandparents add no further
        // independent path (Wright's rule), so the figure stays 25 %.
        {"full siblings with recorded grandparents",
         {c("K", "S", "D"), c("S", "G", "M"), c("D", "G", "M"), c("G", "g1", "g2"), c("M", "m1", "m2"), c("g1"),
          c("g2"), c("m1"), c("m2")},
         4, {"K", "S D", "G* M* G* M*", "g1* g2* m1* m2* g1* g2* m1* m2*"}, true, "25.0%"},
        // Edited records that make a cat its own ancestor: the link back is cut.
        {"a cat recorded as its own sire", {c("K", "K", "D"), c("D")}, 3, {"K", "- D"}, true, "0.0%"},
        {"a cycle two generations up", {c("K", "A"), c("A", "B"), c("B", "A")}, 3, {"K", "A -", "B - - -"}, true,
         "0.0%"},
        {"a cycle through the root, six generations", {c("K", "A", "D"), c("A", "B"), c("B", "K"), c("D", "K")}, 6,
         {"K", "A D", "B - - -"}, true, "0.0%"},
    };
}

class PedigreeSlots : public ::testing::TestWithParam<SlotCase> {};

}  // namespace

TEST_P(PedigreeSlots, EveryColumnHasItsSlotsInPlace)
{
    const SlotCase& tc = GetParam();
    FakeCatRepository repository;
    repository.setRecords(QList<Cat>(tc.cats.begin(), tc.cats.end()));
    // The first cat is handed over as the root; its ancestors have to be found in the repository
    // through their ids.
    const PedigreeTree tree = loadTree(repository, tc.cats.front(), tc.generations);
    const PedigreeColumns columns = flattenByGeneration(tree);

    // ASSERT, because the loop below reads columns by index and must not run past the end.
    ASSERT_EQ(columns.size(), tc.generations + 1);
    QStringList expected = tc.columns;
    // Fills up the columns the case left out. For {"K", "- D"} at 3 generations it appends four
    // dashes for column 2 and eight for column 3.
    for (qsizetype g = expected.size(); g <= tc.generations; ++g)
        expected.append(QStringList(1 << g, u"-"_qs).join(u' '));
    for (int g = 0; g <= tc.generations; ++g)
        EXPECT_EQ(columns.at(g).size(), 1 << g) << "column " << g;
    // Compares the whole layout in one string, so a failure shows at once which slot moved.
    EXPECT_EQ(columnsText(columns), expected.join(u" | "_qs)) << tc.name;
    EXPECT_EQ(tree.isIncomplete(), tc.incomplete) << tc.name;
    EXPECT_EQ(coiPercentText(calculateBasicCoi(tree.root())), QString::fromLatin1(tc.coi)) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(SmallPedigrees, PedigreeSlots, ::testing::ValuesIn(slotCases()),
                         [](const ::testing::TestParamInfo<SlotCase>& info) {
                             std::string name = info.param.name;
                             // Test names allow just letters, digits and underscores, so "full
                             // siblings as parents" becomes "full_siblings_as_parents". Two names
                             // that differ in punctuation alone would collide.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Every ancestor recorded to six generations: each slot holds the cat of its own line
// ("K" then one "s" or "d" per generation, sire first), none empty, none marked.
TEST(PedigreeSlotsFull, SixCompleteGenerationsFillEverySlotInLineOrder)
{
    FakeCatRepository repository;
    QList<Cat> all;
    // Creates a cat and, down to depth 6, both its parents, which makes 1 + 2 + 4 + ... + 64 = 127
    // cats. It is a std::function because the lambda has to call itself by name.
    std::function<void(const QString&, int)> add = [&](const QString& id, int depth) {
        Cat cat = pedigreeCat(id.toLatin1().constData());
        if (depth < 6) {
            cat.sireId = id + u's';
            cat.damId = id + u'd';
            add(id + u's', depth + 1);
            add(id + u'd', depth + 1);
        }
        // Runs after the calls for the parents, so K ends up last in the list; that is why the
        // root is looked up by id below and not taken from the front.
        all.append(cat);
    };
    add(u"K"_qs, 0);
    repository.setRecords(all);
    const PedigreeTree tree = loadTree(repository, *repository.find(u"K"_qs), 6);
    const PedigreeColumns columns = flattenByGeneration(tree);
    ASSERT_EQ(columns.size(), 7);
    EXPECT_FALSE(tree.isIncomplete());
    for (int g = 0; g <= 6; ++g) {
        ASSERT_EQ(columns.at(g).size(), 1 << g);
        for (int slot = 0; slot < (1 << g); ++slot) {
            QString id = u"K"_qs;
            // Reads the slot number from its highest bit, the step nearest to K, with 0 for sire
            // and 1 for dam. Slot 5 of column 3 is binary 101, so its id is "Kdsd".
            for (int bit = g - 1; bit >= 0; --bit)
                id += (slot >> bit) & 1 ? u'd' : u's';
            // Stops at an empty slot, since the next lines dereference the node.
            ASSERT_TRUE(columns.at(g).at(slot)) << g << "/" << slot;
            EXPECT_EQ(columns.at(g).at(slot)->cat().id, id);
            EXPECT_FALSE(columns.at(g).at(slot)->isDuplicate());
        }
    }
}

TEST(CoiPercentText, OneDecimalWithHalvesRoundedUp)
{
    // Coefficients are fractions, so 0.1875 is 18.75 % and rounds to "18.8%". The pair 0.00049 and
    // 0.0005 lies on either side of the limit where the text changes from 0.0 to 0.1.
    const struct {
        double coefficient;
        const char* text;
    } cases[] = {
        {0, "0.0%"},          {0.25, "25.0%"},    {0.125, "12.5%"}, {0.0625, "6.3%"},
        {0.03125, "3.1%"},    {0.1875, "18.8%"},  {0.00049, "0.0%"}, {0.0005, "0.1%"},
        {1.0, "100.0%"},      {0.125 + 0.0625 + 0.015625, "20.3%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coiPercentText(c.coefficient), QString::fromLatin1(c.text)) << c.coefficient;
}

// Columns of 176, 72 per slot of the last column, slots sharing their column's height.
TEST(PedigreeChartGeometry, ColumnsAndSlotsForThreeAndSixGenerations)
{
    // This test has no screen fixture, so it sets the theme itself.
    applyAppTheme(AppTheme::light());
    for (const int generations : {3, 6}) {
        FakeCatRepository repository;
        repository.setRecords({pedigreeCat("K", "S", "D"), pedigreeCat("S"), pedigreeCat("D")});
        PedigreeChart chart;
        chart.setTree(std::make_shared<const PedigreeTree>(loadTree(repository, *repository.find(u"K"_qs), generations)));
        // The last column decides the height: 72 * 8 = 576 for three generations and 72 * 64 =
        // 4608 for six.
        const int height = 72 * (1 << generations);
        EXPECT_EQ(chart.chartSize(), QSize(176 * (generations + 1), height));
        EXPECT_EQ(chart.size(), chart.chartSize());
        for (int g = 0; g <= generations; ++g) {
            // Each step to the left doubles the height of a slot: with three generations it goes
            // from 72 in the last column to 576 for the cat itself.
            const qreal slotHeight = qreal(height) / (1 << g);
            // If the last slot ends exactly at the chart's height, the column fills it with
            // nothing left over.
            const QRectF last = chart.slotRect(g, (1 << g) - 1);
            EXPECT_DOUBLE_EQ(last.height(), slotHeight);
            EXPECT_DOUBLE_EQ(last.bottom(), height);
            EXPECT_DOUBLE_EQ(last.left(), 176.0 * g);
            // Each card is centred in its slot, level with the middle of the slot.
            EXPECT_DOUBLE_EQ(chart.cardRect(g, 0).center().y(), slotHeight / 2);
            // Leaves at least 4 of the 72 in the tightest column free, so neighbouring cards don't
            // touch.
            EXPECT_LE(chart.cardRect(g, 0).height(), 68.0);
        }
        // Zoom scales the widget in both directions: for three generations 704 x 576 becomes 352 x
        // 288.
        chart.setZoom(0.5);
        EXPECT_EQ(chart.size(), QSize(88 * (generations + 1), height / 2));
    }
}
