/*
 * Renders the cat form and the cat profile with a full set of sample records and checks each view
 * for layout findings. Every test goes through the same looks, light and dark at a wide and a
 * narrow width, building a new screen for each. A view is brought into place by scrolling or by
 * choosing a tab, then handed to the shared check, which waits for the photos before it judges the
 * page.
 */
#include "cat_records_test_support.h"

#include "presentation/cats/cat_form_screen.h"
#include "presentation/cats/cat_profile_screen.h"
#include "presentation/cats/parts/temperament_editor.h"
#include "presentation/parts/avatar_photo.h"

#include "backup/sample_records.h"
#include "support/screen_checks.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// Holds the records both tests show, all centred on cat c1; the other records are tied to it by
// id.
class CatRecordsRender : public CatRecordsTest {
protected:
    // The base set-up runs first, as the records below are put into repositories it shares with
    // this class.
    void SetUp() override
    {
        CatRecordsTest::SetUp();
        Cat cat = fullCat(u"c1"_qs);
        cat.photoPath = storedCopy(u"main.png"_qs, QSize(1600, 1000));
        // The last path names no file, so the pages are also checked with a photo that can't be
        // read.
        cat.additionalPhotoPaths = {storedCopy(u"b.png"_qs), storedCopy(u"c.png"_qs), u"/no/such/photo.jpg"_qs};
        cat.sireId = u"s1"_qs;
        cat.damId = u"d1"_qs;
        cat.weightHistory = {WeightEntry{localTime(2024, 3, 1), 3.9, u"after meal"_qs},
                             WeightEntry{localTime(2024, 4, 1), 4.25, std::nullopt}};
        // The ids s1 and d1 match sireId and damId above, so the parents can be looked up by them.
        Cat sire = bareCat(u"s1"_qs);
        sire.registeredName = u"Atlas of Nørrebro"_qs;
        sire.sex = Sex::male;
        Cat dam = bareCat(u"d1"_qs);
        dam.registeredName = u"Bella"_qs;
        dam.sex = Sex::female;
        cats.setRecords({cat, sire, dam});
        repos.breeds.setRecords({Breed{.id = u"maine-coon"_qs,
                                       .name = LocalizedText{.en = u"Maine Coon"_qs},
                                       .commonHealthConcernsSummary = LocalizedText{
                                           .en = u"Hypertrophic cardiomyopathy (HCM), hip dysplasia and spinal muscular atrophy occur in the breed."_qs}}});
        // The second record leaves out the reason, so a visit with a missing detail is laid out
        // too.
        repos.healthRecords.setRecords(
            {HealthRecord{.id = u"h1"_qs, .catId = u"c1"_qs, .type = HealthRecordType::vaccination,
                          .date = localTime(2024, 5, 2), .veterinarian = u"Dr. Berg"_qs, .reason = u"FVRCP booster"_qs},
             HealthRecord{.id = u"h2"_qs, .catId = u"c1"_qs, .type = HealthRecordType::cardiacExam,
                          .date = localTime(2024, 1, 9), .veterinarian = u"Cardiology Clinic North"_qs}});
        repos.geneticTests.setRecords({GeneticTest{.id = u"g1"_qs, .catId = u"c1"_qs, .geneName = u"MYBPC3"_qs,
                                                   .diseaseOrTraitName = u"Hypertrophic cardiomyopathy"_qs,
                                                   .laboratory = u"Langford Vets"_qs, .testDate = localTime(2023, 11, 5),
                                                   .result = GeneticResultStatus::clear}});
    }
    // What a user meets on the page as it now shows: nothing past its edge, no text cut
    // without "…", every control within reach.
    static void check(QWidget& widget, const QString& name)
    {
        // Adds the view's name to any failure below, which tells the looks of one loop apart.
        SCOPED_TRACE(name.toStdString());
        // The photos are read once painted.
        widget.grab();
        EXPECT_TRUE(waitUntil([] { return !avatarPhotosPending(); }));
        // Compared with an empty list rather than tested for emptiness, so a failure prints the
        // findings themselves.
        EXPECT_EQ(pageFindings(widget), QStringList());
        writePictureIfAsked(widget, name);
    }
    struct Look {
        bool dark;
        int width;
        // Ends the picture name, so each look gets its own: dark at width 400 gives dark_400.
        QString suffix() const { return (dark ? u"dark_"_qs : u"light_"_qs) + QString::number(width); }
    };
    static QList<Look> looks() { return {{false, 1280}, {true, 1280}, {false, 400}, {true, 400}}; }
};

}  // namespace

TEST_F(CatRecordsRender, CatFormTopScrolledAndTemperament)
{
    // The theme is applied before the form is built, and a new form is made in each round, so no
    // scroll position carries over from the look before.
    for (const Look& look : looks()) {
        applyAppTheme(look.dark ? AppTheme::dark() : AppTheme::light());
        router.push(AppRoutes::catEdit(u"c1"_qs));
        CatFormScreen form(context, u"c1"_qs);
        form.resize(look.width, 800);
        form.show();
        // Until loading is over the form may not show the record, and the first check would judge
        // an unfinished page.
        ASSERT_TRUE(waitUntil([&] { return !form.isLoading(); }));
        check(form, u"cat_form_top_"_qs + look.suffix());
        auto* scroll = form.findChild<QScrollArea*>(u"formScroll"_qs);
        ASSERT_TRUE(scroll);
        // The physical section with the weights.
        scroll->ensureWidgetVisible(form.weightSection(), 0, 200);
        check(form, u"cat_form_scrolled_"_qs + look.suffix());
        // mapTo gives the editor's position within the scrolled content, whatever the current
        // scroll value. Taking off 60 leaves a strip above it: an editor at 900 scrolls to 840.
        // The scroll bar clamps a value outside its range.
        scroll->verticalScrollBar()->setValue(form.temperamentEditor()->mapTo(scroll->widget(), QPoint(0, 0)).y() - 60);
        check(form, u"cat_form_temperament_"_qs + look.suffix());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        check(form, u"cat_form_bottom_"_qs + look.suffix());
        // The page takes the theme's background.
        const QImage picture = form.grab().toImage();
        // Samples a point 3 pixels in from the right edge at half height. A lightness under 128
        // counts as dark and must agree with the look, so a light page in the dark theme fails,
        // and the reverse.
        EXPECT_EQ(picture.pixelColor(picture.width() - 3, picture.height() / 2).lightness() < 128, look.dark);
        // Undoes the push at the top of the round, so the stack doesn't grow from look to look.
        router.pop();
    }
}

TEST_F(CatRecordsRender, CatProfileThreeTabs)
{
    for (const Look& look : looks()) {
        applyAppTheme(look.dark ? AppTheme::dark() : AppTheme::light());
        router.push(AppRoutes::catDetail(u"c1"_qs));
        CatProfileScreen profile(context, u"c1"_qs);
        profile.resize(look.width, 800);
        profile.show();
        // The tabs are filled from the cat, so nothing is checked before it has arrived.
        ASSERT_TRUE(waitUntil([&] { return profile.cat().has_value(); }));
        check(profile, u"cat_profile_overview_"_qs + look.suffix());
        auto* scroll = profile.findChild<QScrollArea*>(u"catProfileOverviewScroll"_qs);
        // The overview is checked twice, at its top and here at its end, as it may be taller than
        // the 800 pixel window.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        check(profile, u"cat_profile_overview_end_"_qs + look.suffix());
        // The other tabs are checked on the same screen, right after the switch; check itself
        // waits for pending photos.
        profile.selectTab(CatProfileScreen::healthTab);
        check(profile, u"cat_profile_health_"_qs + look.suffix());
        profile.selectTab(CatProfileScreen::geneticsTab);
        check(profile, u"cat_profile_genetics_"_qs + look.suffix());
        router.pop();
    }
}
