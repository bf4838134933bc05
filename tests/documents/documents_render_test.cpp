#include "documents_test_support.h"

#include "core/routing/app_routes.h"
#include "presentation/documents/document_form_screen.h"
#include "presentation/documents/documents_screen.h"
#include "presentation/documents/parts/document_list_model.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

class DocumentsRender : public DocumentsScreenTest {
protected:
    void SetUp() override
    {
        DocumentsScreenTest::SetUp();
        QDir().mkpath(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens"));
        cats.setRecords({documentCat("c1", "Aria of Kestova", u"Mimi"_qs), documentCat("c2", "Balthazar Moonshadow")});
        documents.setRecords({
            document("d1", "Registration papers", CatDocumentCategory::registration, QDate(2024, 6, 1), u"c1"_qs,
                     u"Filing cabinet, top drawer"_qs),
            document("d2", "Vaccination certificate", CatDocumentCategory::health, QDate(2024, 3, 12), u"c2"_qs),
            document("d3", "Cattery insurance policy 2024 with the long title of the insurer", CatDocumentCategory::insurance,
                     QDate(2024, 1, 2)),
        });
    }
    static QString out(const QString& name)
    {
        return QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens/%1.png").arg(name);
    }
};

}  // namespace

TEST_F(DocumentsRender, FormAndListLightAndDarkDesktopAndPhone)
{
    router.push(AppRoutes::documentEdit(u"d1"_qs));
    for (const bool dark : {false, true}) {
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        const QString theme = dark ? u"dark"_qs : u"light"_qs;
        for (const QSize size : {QSize(1280, 800), QSize(400, 800)}) {
            const QString width = size.width() > 600 ? u"desktop"_qs : u"phone"_qs;
            DocumentFormScreen form(context, u"d1"_qs);
            form.resize(size);
            form.show();
            ASSERT_TRUE(waitUntil([&] { return !form.isLoading(); }));
            QTest::qWait(30);
            const QImage picture = form.grab().toImage();
            EXPECT_TRUE(picture.save(out(u"document_form_%1_%2"_qs.arg(width, theme))));
            EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 4).lightness() < 128, dark);

            DocumentsScreen list(context);
            list.resize(size);
            list.show();
            ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 3 && list.model()->hasCats(); }));
            QTest::qWait(30);
            EXPECT_TRUE(list.grab().save(out(u"documents_list_%1_%2"_qs.arg(width, theme))));
        }
    }
    // The title's message, as a blank save shows it.
    applyAppTheme(AppTheme::light());
    DocumentFormScreen blank(context, std::nullopt);
    blank.resize(400, 800);
    blank.show();
    ASSERT_TRUE(waitUntil([&] { return !blank.isLoading(); }));
    blank.save();
    QTest::qWait(30);
    EXPECT_TRUE(blank.grab().save(out(u"document_form_blank_title_phone_light"_qs)));
}
