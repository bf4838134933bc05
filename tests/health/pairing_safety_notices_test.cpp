/*
 * Checks the warnings shown for a chosen sire and dam: a blood type risk box and a dominant trait
 * box. Most tests hand a panel a pair of ids, wait until its two cat lookups have settled, then
 * read which boxes are up. Tests about timing use a deferred lookup instead, which answers in
 * whatever order the test picks, to prove that late or partial answers show nothing. Argument
 * order differs between the calls: the panel and the breed check take the sire first, the risk
 * notice takes the dam first.
 */
#include "health_test_support.h"

#include "presentation/genetics/parts/pairing_safety_notices.h"
#include "presentation/genetics/parts/safety_box.h"
#include "support/screen_checks.h"
#include "support/settle_watch.h"

#include <QDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

class PairingNotices : public HealthTest {
protected:
    // A panel over the fake cat repository, counting its lookups.
    std::unique_ptr<PairingSafetyNotices> panelOverRepository()
    {
        // The lookup captures the fixture, so the panel must not outlive the test that asked for
        // it.
        auto panel = std::make_unique<PairingSafetyNotices>([this](const QString& id) {
            lookedUp.append(id);
            return cats.getById(id);
        });
        panel->resize(500, 300);
        return panel;
    }
    void showPairAndSettle(PairingSafetyNotices& panel, const std::optional<QString>& sire,
                           const std::optional<QString>& dam)
    {
        // A failed wait returns from this helper only, and the calling test goes on with its own
        // checks. The events processed afterwards let work queued during settling, such as a
        // posted layout, finish before a test reads positions.
        panel.showPair(sire, dam);
        ASSERT_TRUE(waitUntil([&] { return panel.isSettled(); }));
        QCoreApplication::processEvents();
    }

    // Ids in the order they were asked for. Panels that a test builds by itself, without
    // panelOverRepository, do not add to it.
    QStringList lookedUp;
};

struct BloodTypeCase {
    BloodType dam;
    BloodType sire;
    const char* title;  // empty: no risk box
    const char* glyph;
};

}  // namespace

TEST_F(PairingNotices, ShowsTheRiskBoxOfEveryBloodTypePair)
{
    using enum BloodType;
    // All sixteen pairs of the four types, dam first. A dam of type A or AB is never at risk. A
    // type B dam is at high risk with an A or AB sire, whose kittens may inherit the A antigen her
    // antibodies attack, and unconfirmed with an untyped sire. An untyped dam is unconfirmed with
    // every sire.
    const BloodTypeCase cases[] = {
        {a, unknown, "", ""},  {a, a, "", ""},   {a, b, "", ""},   {a, ab, "", ""},
        {ab, unknown, "", ""}, {ab, a, "", ""},  {ab, b, "", ""},  {ab, ab, "", ""},
        {b, b, "", ""},
        {b, a, "Neonatal isoerythrolysis risk", "bloodtype"},
        {b, ab, "Neonatal isoerythrolysis risk", "bloodtype"},
        {b, unknown, "Blood types not confirmed", "help_outline"},
        // The dam's type decides first.
        {unknown, unknown, "Blood types not confirmed", "help_outline"},
        {unknown, a, "Blood types not confirmed", "help_outline"},
        {unknown, b, "Blood types not confirmed", "help_outline"},
        {unknown, ab, "Blood types not confirmed", "help_outline"},
    };
    auto panel = panelOverRepository();
    panel->show();
    for (const BloodTypeCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("dam %1, sire %2").arg(enumName(c.dam), enumName(c.sire)).toStdString());
        // The ids stay the same in every case while the cats behind them change, so a right answer
        // also proves that the panel looks the pair up again each time.
        cats.setRecords({pairingCat(u"tom"_qs, Sex::male, c.sire), pairingCat(u"queen"_qs, Sex::female, c.dam)});
        showPairAndSettle(*panel, u"tom"_qs, u"queen"_qs);
        const bool risk = *c.title != '\0';
        EXPECT_EQ(panel->showsRiskBox(), risk);
        // The panel was shown once before the loop. From then on it has to hide itself when it has
        // no box and come back when it has one.
        EXPECT_EQ(panel->isVisible(), risk);
        EXPECT_FALSE(panel->showsDominantTraitBox());
        if (risk) {
            EXPECT_EQ(panel->riskNotice()->box()->title(), QString::fromUtf8(c.title));
            EXPECT_EQ(panel->riskNotice()->box()->glyph(), QString::fromUtf8(c.glyph));
            EXPECT_FALSE(panel->riskNotice()->box()->body().isEmpty());
        }
    }
}

TEST_F(PairingNotices, HighRiskInTheErrorColoursUnknownInTheSecondary)
{
    for (const bool dark : {false, true}) {
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        const ColorScheme& scheme = currentAppTheme().scheme();
        // Built after the theme is applied, so each round starts with a fresh notice in that
        // theme. One notice then passes through all three risks, which checks that the colours of
        // the risk before do not linger.
        NiRiskNotice notice;
        notice.setParents(pairingCat(u"q"_qs, Sex::female, BloodType::b), pairingCat(u"t"_qs, Sex::male, BloodType::a));
        EXPECT_EQ(notice.risk(), NiRisk::high);
        EXPECT_EQ(notice.box()->fillColor(), scheme.errorContainer);
        EXPECT_EQ(notice.box()->inkColor(), scheme.onErrorContainer);
        // The dam comes first here. A type B sire does not settle the matter while the dam is
        // untyped.
        notice.setParents(pairingCat(u"q"_qs, Sex::female, BloodType::unknown),
                          pairingCat(u"t"_qs, Sex::male, BloodType::b));
        EXPECT_EQ(notice.risk(), NiRisk::unknown);
        EXPECT_EQ(notice.box()->fillColor(), scheme.secondaryContainer);
        EXPECT_EQ(notice.box()->inkColor(), scheme.onSecondaryContainer);
        EXPECT_EQ(notice.box()->accessibleName(), u"Blood types not confirmed"_qs);
        notice.setParents(pairingCat(u"q"_qs, Sex::female, BloodType::a), pairingCat(u"t"_qs, Sex::male, BloodType::b));
        EXPECT_EQ(notice.risk(), NiRisk::none);
        EXPECT_TRUE(notice.isHidden());
    }
}

struct BreedCase {
    std::optional<QString> sireBreed;
    std::optional<QString> damBreed;
    bool dominant;
};

TEST_F(PairingNotices, DominantTraitBoxOnlyForTwoCatsOfOneDominantTraitBreed)
{
    // Both cats need the same breed, and that breed must carry a dominant trait. Manx with
    // munchkin fails because the breeds differ, two Maine Coons because theirs is not such a
    // breed, and two cats without a breed do not count as a match.
    const BreedCase cases[] = {
        {u"scottish-fold"_qs, u"scottish-fold"_qs, true},
        {u"manx"_qs, u"manx"_qs, true},
        {u"munchkin"_qs, u"munchkin"_qs, true},
        {u"scottish-fold"_qs, std::nullopt, false},
        {std::nullopt, u"scottish-fold"_qs, false},
        {u"manx"_qs, u"munchkin"_qs, false},
        {u"Manx"_qs, u"Manx"_qs, false},  // ids are compared exactly
        {u"maine-coon"_qs, u"maine-coon"_qs, false},
        {std::nullopt, std::nullopt, false},
    };
    for (const BreedCase& c : cases) {
        SCOPED_TRACE(c.sireBreed.value_or(u"-"_qs).toStdString() + " x " + c.damBreed.value_or(u"-"_qs).toStdString());
        const Cat sire = pairingCat(u"t"_qs, Sex::male, BloodType::a, c.sireBreed);
        const Cat dam = pairingCat(u"q"_qs, Sex::female, BloodType::a, c.damBreed);
        EXPECT_EQ(isDominantTraitPairing(sire, dam), c.dominant);
    }
}

TEST_F(PairingNotices, ManxPairWithoutRiskShowsTheDominantBoxAloneWithNoGap)
{
    // The dam is type A, so the type B sire brings no risk and only the breed warning is left.
    cats.setRecords({pairingCat(u"tom"_qs, Sex::male, BloodType::b, u"manx"_qs),
                     pairingCat(u"queen"_qs, Sex::female, BloodType::a, u"manx"_qs)});
    auto panel = panelOverRepository();
    panel->show();
    showPairAndSettle(*panel, u"tom"_qs, u"queen"_qs);
    EXPECT_FALSE(panel->showsRiskBox());
    ASSERT_TRUE(panel->showsDominantTraitBox());
    EXPECT_EQ(panel->dominantTraitBox()->body(), AppLocalizationsEn().dominantTraitPairingWarning());
    EXPECT_EQ(panel->dominantTraitBox()->glyph(), u"warning_amber"_qs);
    // The hidden risk box must take up no room: had its spacing remained, this box would start
    // kBoxGap lower.
    EXPECT_EQ(panel->dominantTraitBox()->geometry().top(), PairingSafetyNotices::kTopGap);
}

TEST_F(PairingNotices, BothBoxesEightApartUnderTheTwelvePixelGap)
{
    // A type B dam with an untyped sire gives the unconfirmed box, and the shared breed adds the
    // second one.
    cats.setRecords({pairingCat(u"tom"_qs, Sex::male, BloodType::unknown, u"munchkin"_qs),
                     pairingCat(u"queen"_qs, Sex::female, BloodType::b, u"munchkin"_qs)});
    auto panel = panelOverRepository();
    panel->show();
    showPairAndSettle(*panel, u"tom"_qs, u"queen"_qs);
    ASSERT_TRUE(panel->showsRiskBox());
    ASSERT_TRUE(panel->showsDominantTraitBox());
    EXPECT_EQ(panel->riskNotice()->risk(), NiRisk::unknown);
    const QRect risk = panel->riskNotice()->geometry();
    const QRect dominant = panel->dominantTraitBox()->geometry();
    EXPECT_EQ(risk.top(), PairingSafetyNotices::kTopGap);
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A box from 12 with
    // height 60 has its bottom at 71; with the next one starting at 80, the gap is 80 - 71 - 1 =
    // 8.
    EXPECT_EQ(dominant.top() - risk.bottom() - 1, PairingSafetyNotices::kBoxGap);
    EXPECT_EQ(risk.width(), panel->width());
}

TEST_F(PairingNotices, NoLookupWithoutTwoDifferentIds)
{
    // Together these two would be a high risk, so a panel that took half a pair for a whole one
    // could not pass unnoticed.
    cats.setRecords({pairingCat(u"tom"_qs, Sex::male, BloodType::a), pairingCat(u"queen"_qs, Sex::female, BloodType::b)});
    auto panel = panelOverRepository();
    panel->show();
    // The last pair names one cat as both parents, which must not cause a lookup either.
    const std::pair<std::optional<QString>, std::optional<QString>> pairs[] = {
        {std::nullopt, std::nullopt}, {u"tom"_qs, std::nullopt}, {std::nullopt, u"queen"_qs}, {u"tom"_qs, u"tom"_qs}};
    for (const auto& [sire, dam] : pairs) {
        showPairAndSettle(*panel, sire, dam);
        EXPECT_FALSE(panel->isVisible());
    }
    EXPECT_TRUE(lookedUp.isEmpty());
}

TEST_F(PairingNotices, MissingCatOrFailedLookupShowsNothing)
{
    cats.setRecords({pairingCat(u"tom"_qs, Sex::male, BloodType::a), pairingCat(u"queen"_qs, Sex::female, BloodType::b)});
    auto panel = panelOverRepository();
    panel->show();
    // One cat found is not enough: "gone" has no record, so the pair cannot be judged.
    showPairAndSettle(*panel, u"tom"_qs, u"gone"_qs);
    EXPECT_FALSE(panel->isVisible());

    // Shows the box first, so that its disappearance after the failed read means something. The
    // same pair is asked for again, which would otherwise keep its notices while loading.
    showPairAndSettle(*panel, u"tom"_qs, u"queen"_qs);
    EXPECT_TRUE(panel->showsRiskBox());
    cats.readError = std::make_exception_ptr(std::runtime_error("disk gone"));
    showPairAndSettle(*panel, u"tom"_qs, u"queen"_qs);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(PairingNotices, AsksForTheSireFirstAndWaitsForBoth)
{
    // Declared before the panel, so it is destroyed after it: the panel's callback holds a
    // reference to it. Answers are addressed by the position of the call, counted from 0.
    DeferredCatLookup lookup;
    PairingSafetyNotices panel([&](const QString& id) { return lookup(id); });
    panel.show();
    panel.showPair(u"tom"_qs, u"queen"_qs);
    // Both lookups have to start inside showPair itself, as no event has been processed yet and
    // nothing has been answered.
    ASSERT_EQ(lookup.calls.size(), 2);
    EXPECT_EQ(lookup.calls[0].id, u"tom"_qs);
    EXPECT_EQ(lookup.calls[1].id, u"queen"_qs);
    lookup.answer(1, pairingCat(u"queen"_qs, Sex::female, BloodType::b));
    // Lets the dam's answer reach the panel first. Without this wait the two checks below would
    // pass merely because nothing had happened yet.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_FALSE(panel.isSettled());
    EXPECT_FALSE(panel.isVisible());
    lookup.answer(0, pairingCat(u"tom"_qs, Sex::male, BloodType::a));
    ASSERT_TRUE(waitUntil([&] { return panel.isSettled(); }));
    EXPECT_TRUE(panel.showsRiskBox());
}

TEST_F(PairingNotices, AnEarlierPairAnsweringLateIsNeverShown)
{
    DeferredCatLookup lookup;
    PairingSafetyNotices panel([&](const QString& id) { return lookup(id); });
    panel.show();
    panel.showPair(u"tom"_qs, u"queen-b"_qs);    // calls 0, 1: would be high risk
    panel.showPair(u"tom"_qs, u"queen-a"_qs);    // calls 2, 3: no risk
    // Only the newer pair is answered, and that alone must settle the panel, though calls 0 and 1
    // are still open.
    lookup.answer(2, pairingCat(u"tom"_qs, Sex::male, BloodType::a));
    lookup.answer(3, pairingCat(u"queen-a"_qs, Sex::female, BloodType::a));
    ASSERT_TRUE(waitUntil([&] { return panel.isSettled(); }));
    EXPECT_FALSE(panel.isVisible());
    lookup.answer(0, pairingCat(u"tom"_qs, Sex::male, BloodType::a));
    lookup.answer(1, pairingCat(u"queen-b"_qs, Sex::female, BloodType::b));
    // The check that follows expects no change, so it counts only once the late answers have been
    // fully worked through.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(PairingNotices, ANewPairClearsAtOnceTheSamePairKeepsItsNoticesWhileLoading)
{
    DeferredCatLookup lookup;
    PairingSafetyNotices panel([&](const QString& id) { return lookup(id); });
    panel.show();
    panel.showPair(u"tom"_qs, u"queen"_qs);
    lookup.answer(0, pairingCat(u"tom"_qs, Sex::male, BloodType::a));
    lookup.answer(1, pairingCat(u"queen"_qs, Sex::female, BloodType::b));
    ASSERT_TRUE(waitUntil([&] { return panel.showsRiskBox(); }));

    panel.showPair(u"tom"_qs, u"queen"_qs);  // a redraw: still shown while it looks up again
    // Checked before any event runs, so the box seen here is still the one from the first answers.
    EXPECT_TRUE(panel.showsRiskBox());
    EXPECT_FALSE(panel.isSettled());
    lookup.answer(2, pairingCat(u"tom"_qs, Sex::male, BloodType::b));  // the sire's type changed
    lookup.answer(3, pairingCat(u"queen"_qs, Sex::female, BloodType::b));
    ASSERT_TRUE(waitUntil([&] { return panel.isSettled(); }));
    EXPECT_FALSE(panel.isVisible());

    // Brings the risk box back for the last step. Call numbers keep counting over the whole test,
    // so this pair is calls 4 and 5.
    panel.showPair(u"tom"_qs, u"queen"_qs);
    lookup.answer(4, pairingCat(u"tom"_qs, Sex::male, BloodType::a));
    lookup.answer(5, pairingCat(u"queen"_qs, Sex::female, BloodType::b));
    ASSERT_TRUE(waitUntil([&] { return panel.showsRiskBox(); }));
    panel.showPair(u"other-tom"_qs, u"queen"_qs);  // another pair: gone at once
    // The new pair's lookups are never answered. The old box must go inside showPair, or it would
    // stand beside a sire it was not worked out for.
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(PairingNotices, TextsFollowTheLanguage)
{
    // An AB sire with a type B dam is a high risk and both share a breed, so both boxes have texts
    // to translate.
    cats.setRecords({pairingCat(u"tom"_qs, Sex::male, BloodType::ab, u"scottish-fold"_qs),
                     pairingCat(u"queen"_qs, Sex::female, BloodType::b, u"scottish-fold"_qs)});
    auto panel = panelOverRepository();
    panel->show();
    showPairAndSettle(*panel, u"tom"_qs, u"queen"_qs);
    // No pair is shown again after the switch, so the boxes must replace their texts in place, the
    // accessible name included.
    switchToFrench(panel.get());
    const AppLocalizationsFr fr;
    EXPECT_EQ(panel->riskNotice()->box()->title(), fr.niRiskHighTitle());
    EXPECT_EQ(panel->riskNotice()->box()->body(), fr.niRiskHighBody());
    EXPECT_EQ(panel->riskNotice()->box()->accessibleName(), fr.niRiskHighTitle());
    EXPECT_EQ(panel->dominantTraitBox()->body(), fr.dominantTraitPairingWarning());
}

TEST_F(PairingNotices, TwoPairsAtPhoneWidthFitInLightAndDark)
{
    // The first queen brings up both boxes. The second has neither a blood type nor a breed, so
    // her panel shows the unconfirmed box alone.
    cats.setRecords({pairingCat(u"tom"_qs, Sex::male, BloodType::a, u"scottish-fold"_qs),
                     pairingCat(u"queen"_qs, Sex::female, BloodType::b, u"scottish-fold"_qs),
                     pairingCat(u"queen-2"_qs, Sex::female, BloodType::unknown)});
    for (const bool dark : {false, true}) {
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        QWidget page;
        page.setAttribute(Qt::WA_StyledBackground);
        page.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&page);
        // The layout makes the page the owner of both panels, so they go away with it at the end
        // of each round.
        auto* first = new PairingSafetyNotices([this](const QString& id) { return cats.getById(id); });
        auto* second = new PairingSafetyNotices([this](const QString& id) { return cats.getById(id); });
        column->addWidget(first);
        column->addWidget(second);
        // Takes up the spare height, so the panels are not stretched to fill the page.
        column->addStretch(1);
        page.resize(400, 420);
        page.show();
        first->showPair(u"tom"_qs, u"queen"_qs);
        second->showPair(u"tom"_qs, u"queen-2"_qs);
        ASSERT_TRUE(waitUntil([&] { return first->isSettled() && second->isSettled(); }));
        // Both notices fit the phone width and cut none of their texts.
        EXPECT_EQ(pageFindings(page), QStringList());
        writePictureIfAsked(page, u"pairing_notices_%1"_qs.arg(dark ? u"dark"_qs : u"light"_qs));
    }
}
