// The document form and list in both themes at desktop and phone width, as a user meets
// them: on the theme's background, within the window, no text cut without "…", every
// control within reach.

#include "documents_test_support.h"

#include "core/routing/app_routes.h"
#include "presentation/documents/document_form_screen.h"
#include "presentation/documents/documents_screen.h"
#include "presentation/documents/parts/document_list_model.h"
#include "presentation/parts/text_field.h"
#include "support/screen_checks.h"
#include "support/text_recording.h"

#include <QImage>

namespace {

// Three records cover the layout cases: d1 has a cat and a file reference, d2 has a cat without a
// call name, and d3 has no cat and a title too long for a narrow card.
class DocumentsRender : public DocumentsScreenTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the repositories are filled before a screen exists, so
        // each screen loads these records from the start.
        DocumentsScreenTest::SetUp();
        cats.setRecords({documentCat("c1", "Aria of Kestova", u"Mimi"_qs), documentCat("c2", "Balthazar Moonshadow")});
        documents.setRecords({
            document("d1", "Registration papers", CatDocumentCategory::registration, QDate(2024, 6, 1), u"c1"_qs,
                     u"Filing cabinet, top drawer"_qs),
            document("d2", "Vaccination certificate", CatDocumentCategory::health, QDate(2024, 3, 12), u"c2"_qs),
            document("d3", "Cattery insurance policy 2024 with the long title of the insurer", CatDocumentCategory::insurance,
                     QDate(2024, 1, 2)),
        });
    }
};

}  // namespace

TEST_F(DocumentsRender, FormAndListLightAndDarkDesktopAndPhone)
{
    // Only moves the router to d1's edit location; the form under test is built by hand below with
    // the same id.
    router.push(AppRoutes::documentEdit(u"d1"_qs));
    for (const bool dark : {false, true}) {
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        // The two widths fall on either side of the 600 that picks the label: 1280 gives "desktop"
        // and 400 gives "phone", so the first pass is named "desktop_light".
        for (const QSize size : {QSize(1280, 800), QSize(400, 800)}) {
            const QString look = u"%1_%2"_qs.arg(size.width() > 600 ? u"desktop"_qs : u"phone"_qs,
                                                 dark ? u"dark"_qs : u"light"_qs);
            SCOPED_TRACE(look.toStdString());
            DocumentFormScreen form(context, u"d1"_qs);
            form.resize(size);
            form.show();
            // Loading finishes through the event loop, so the page is checked only after that; a
            // failed wait ends the test rather than judging a half-built form.
            ASSERT_TRUE(waitUntil([&] { return !form.isLoading(); }));
            EXPECT_EQ(pageFindings(form), QStringList());
            const QImage picture = form.grab().toImage();
            // Samples the middle column four pixels above the bottom edge, where the page
            // background is expected. QColor lightness runs from 0 to 255, so a value below 128
            // counts as dark and must agree with the theme. The position comes from the picture's
            // own size, which may differ from the widget's on a scaled display.
            EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 4).lightness() < 128, dark);
            writePictureIfAsked(form, u"document_form_"_qs + look);

            DocumentsScreen list(context);
            list.resize(size);
            list.show();
            // Waits for the cats as well as the three rows, because subtitles name cats and their
            // text is part of what is checked.
            ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 3 && list.model()->hasCats(); }));
            EXPECT_EQ(pageFindings(list), QStringList());
            // The long title shows whole or ends in "…".
            EXPECT_TRUE(wrapsOrEndsInEllipsis(renderTexts(list), u"Cattery insurance policy 2024 with the long title of the insurer"_qs));
            writePictureIfAsked(list, u"documents_list_"_qs + look);
        }
    }
    // A blank save tells under the title why, and the page still fits.
    applyAppTheme(AppTheme::light());
    // No id means a new document, so the title starts out blank. The light theme is set again
    // above because the loop ended on the dark one.
    DocumentFormScreen blank(context, std::nullopt);
    blank.resize(400, 800);
    blank.show();
    ASSERT_TRUE(waitUntil([&] { return !blank.isLoading(); }));
    blank.save();
    // Read straight after save() with no wait, so the title check has to set its error before
    // save() returns.
    EXPECT_EQ(blank.titleField()->error(), AppLocalizations::current()->errorMissingDocumentTitle());
    EXPECT_EQ(pageFindings(blank), QStringList());
    EXPECT_TRUE(wrapsOrEndsInEllipsis(renderTexts(blank), blank.titleField()->error()));
    writePictureIfAsked(blank, u"document_form_blank_title_phone_light"_qs);
}
