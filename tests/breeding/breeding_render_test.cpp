// The breeding screens in both themes at desktop and phone width, as a user meets them:
// on the theme's background, within the window, no text cut without "…", every control
// within reach.

#include "breeding_test_support.h"

#include "presentation/breeding/breeding_record_detail_screen.h"
#include "presentation/breeding/breeding_record_form_screen.h"
#include "presentation/breeding/breeding_screen.h"
#include "presentation/breeding/parts/breeding_record_list_model.h"
#include "presentation/breeding/pregnancy_screen.h"
#include "presentation/genetics/parts/pairing_safety_notices.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/text_field.h"
#include "support/screen_checks.h"
#include "support/text_recording.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

// Opens the breeding screens over a common set of records and checks what is drawn. The fixture
// fills the stores; check then builds a fresh page for each theme and width, waits until the
// caller's ready condition holds, collects layout findings, compares the background and writes a
// picture if asked. The form test leaves that path for its second form, which has to be typed into
// and saved before the findings are taken. Record dates are offsets from this moment, so the
// stages stay the same whenever the tests run.
const QDateTime kNow = QDateTime::currentDateTime();

class BreedingRender : public BreedingScreenTest {
protected:
    void SetUp() override
    {
        BreedingScreenTest::SetUp();
        Cat tom = cat("tom", "Grand Champion Balthazar von Schneeberg-Katzenstein", Sex::male, u"Balthazar"_qs);
        tom.bloodType = BloodType::a;
        Cat luna = cat("luna", "Luna of Kestova", Sex::female, u"Luna"_qs);
        luna.bloodType = BloodType::b;
        cats.setRecords({tom, luna, cat("mia", "Mia Bella", Sex::female, u"Mia"_qs),
                         cat("oscar", "Oscar", Sex::male)});

        // b1 is confirmed and has no kittening date, so its stage is pregnant; mated 30 days ago
        // and due in 35, it spans 65 days.
        BreedingRecord pregnant = breeding("b1", kNow.addDays(-30), "tom", "luna");
        pregnant.pregnancyConfirmed = true;
        pregnant.pregnancyConfirmedDate = kNow.addDays(-5);
        pregnant.pregnancyConfirmationMethod = PregnancyConfirmationMethod::ultrasound;
        pregnant.estimatedDueDate = QDateTime(kNow.date().addDays(35), QTime(0, 0));
        pregnant.progesteroneNotes = u"Progesterone 12 ng/ml on day 2; second mating the next morning."_qs;
        pregnant.generalNotes = u"Calm queen, eating well."_qs;
        BreedingRecord mated = breeding("b2", kNow.addDays(-3), "oscar", "mia");
        BreedingRecord kittened = breeding("b3", kNow.addDays(-120), "tom", "mia");
        kittened.pregnancyConfirmed = true;
        kittened.kitteningDate = kNow.addDays(-56);
        kittened.liveBirths = 5;
        kittened.stillbirths = 1;
        kittened.kitteningComplicationsNotes = u"One kitten needed help breathing."_qs;
        // No cat has the id "deleted", so the screens meet a sire that cannot be found. The
        // kittening date alone makes this record kittened, though no confirmation is set here.
        BreedingRecord gone = breeding("b4", kNow.addDays(-200), "deleted", "luna");
        gone.kitteningDate = kNow.addDays(-136);
        records.setRecords({pregnant, mated, kittened, gone});
        litters.setRecords({Litter{.id = u"l1"_qs, .damId = u"mia"_qs, .sireId = u"tom"_qs,
                                   .breedingRecordId = u"b3"_qs, .kitteningDate = kNow.addDays(-56)}});
        kittens.setRecords({Kitten{.id = u"k1"_qs, .litterId = u"l1"_qs, .identifier = u"A"_qs},
                            Kitten{.id = u"k2"_qs, .litterId = u"l1"_qs, .identifier = u"B"_qs,
                                   .placementStatus = KittenPlacementStatus::placed}});
    }

    // Checks the page made by `make` in both themes at both widths.
    template <class Make, class Ready>
    void check(const QString& name, Make make, Ready ready, int height = 800)
    {
        for (const bool dark : {false, true}) {
            applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
            for (const int width : {1280, 400}) {
                const QString look = u"%1_%2_%3"_qs.arg(name, dark ? u"dark"_qs : u"light"_qs)
                                         .arg(width == 1280 ? u"desktop"_qs : u"phone"_qs);
                SCOPED_TRACE(look.toStdString());
                std::unique_ptr<QWidget> page = make();
                page->resize(width, height);
                page->show();
                // A failed wait returns from check alone, with the remaining looks untried; the
                // calling test goes on.
                ASSERT_TRUE(waitUntil([&] { return ready(page.get()); }));
                EXPECT_EQ(pageFindings(*page), QStringList());
                // The page takes the theme's background.
                const QImage picture = page->grab().toImage();
                // Samples three pixels in from the bottom right corner. Lightness runs from 0 to
                // 255, so a value below 128 has to go with the dark theme and any other with the
                // light one.
                EXPECT_EQ(picture.pixelColor(picture.width() - 3, picture.height() - 3).lightness() < 128, dark);
                writePictureIfAsked(*page, look);
            }
        }
    }
};

}  // namespace

TEST_F(BreedingRender, BreedingList)
{
    check(u"breeding_list"_qs, [&] { return std::make_unique<BreedingScreen>(context); },
           [](QWidget* w) { return static_cast<BreedingScreen*>(w)->model()->rowCount() == 4; });
    // Pages made from here on find no records, so a row count cannot tell when loading is over;
    // the second check waits for the busy indicator to give way to other content.
    records.setRecords({});
    check(u"breeding_list_empty"_qs, [&] { return std::make_unique<BreedingScreen>(context); },
           [](QWidget* w) { return !qobject_cast<BusyIndicator*>(static_cast<BreedingScreen*>(w)->shownContent()); });
}

TEST_F(BreedingRender, BreedingForm)
{
    router.push(u"/breeding/b1/edit"_qs);
    auto make = [&] {
        auto form = std::make_unique<BreedingRecordFormScreen>(context, u"b1"_qs);
        return form;
    };
    // Loading alone is not enough: the sire must show in its drop-down and the pairing notices
    // must have settled, or the findings could miss text that arrives late.
    auto ready = [](QWidget* w) {
        auto* form = static_cast<BreedingRecordFormScreen*>(w);
        return !form->isLoading() && form->sirePicker()->dropDown()->showsValue() && form->pairingNotices()->isSettled();
    };
    check(u"breeding_form"_qs, make, ready);
    check(u"breeding_form_tall"_qs, make, ready, 2000);

    // A new form after a failed attempt: the field messages.
    router.push(u"/breeding/new"_qs);
    // check ends on the dark theme, so the light one has to be set again for this form.
    applyAppTheme(AppTheme::light());
    BreedingRecordFormScreen form(context, std::nullopt);
    form.resize(400, 1700);
    form.show();
    ASSERT_TRUE(waitUntil([&] { return form.sirePicker()->dropDown()->items().size() == 3; }));
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
    // emitted by hand to act as a user would.
    auto pick = [](CatPicker* picker, int index) {
        picker->dropDown()->comboBox()->setCurrentIndex(index);
        emit picker->dropDown()->comboBox()->activated(index);
    };
    pick(form.sirePicker(), 2);
    pick(form.damPicker(), 2);
    // The two counts are refused for different reasons: 2.5 is no whole number, while -1 is one
    // but is negative.
    QTest::keyClicks(form.liveBirthsField()->lineEdit(), u"2.5"_qs);
    QTest::keyClicks(form.stillbirthsField()->lineEdit(), u"-1"_qs);
    form.save();
    // Each refused count tells why under its field, whole.
    ASSERT_TRUE(waitUntil([&] { return !form.liveBirthsField()->error().isEmpty(); }));
    // There is no second wait: this message has to be there as soon as the one for live births is.
    EXPECT_FALSE(form.stillbirthsField()->error().isEmpty());
    EXPECT_EQ(pageFindings(form), QStringList());
    for (TextField* field : {form.liveBirthsField(), form.stillbirthsField()})
        EXPECT_TRUE(fitsOrEndsInEllipsis(renderTexts(*field), field->error()));
    writePictureIfAsked(form, u"breeding_form_errors_light_phone"_qs);
}

TEST_F(BreedingRender, BreedingDetail)
{
    // b1 is pregnant and b3 has kittened with a litter, so the page is drawn for two stages. Each
    // route is popped after its check so that they do not pile up.
    for (const char* id : {"b1", "b3"}) {
        const QString name = u"breeding_detail_%1"_qs.arg(QLatin1String(id));
        router.push(u"/breeding/"_qs + QLatin1String(id));
        check(name, [&] { return std::make_unique<BreedingRecordDetailScreen>(context, QString::fromLatin1(id)); },
               [](QWidget* w) { return static_cast<BreedingRecordDetailScreen*>(w)->record().has_value(); });
        router.pop();
    }
}

TEST_F(BreedingRender, PregnancyOverview)
{
    // Waiting for records keeps the findings from being taken on a page that is still empty.
    check(u"pregnancy_overview"_qs, [&] { return std::make_unique<PregnancyScreen>(context); },
           [](QWidget* w) { return static_cast<PregnancyScreen*>(w)->hasRecords(); });
}
