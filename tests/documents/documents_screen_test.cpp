/*
 * Checks how the document list words, orders and opens its entries. The subtitle and category
 * labels are tested directly, without a screen. The remaining tests fill the fake repositories,
 * build the screen, and wait until its shown content changes from the progress indicator to the
 * list or the placeholder. From there they read rows through the model's roles, or click and
 * compare the router's location. Records are set before the screen opens, except where a later
 * change is itself the thing tested.
 */
#include "documents_test_support.h"

#include "core/routing/app_routes.h"
#include "domain/models/enum_names.h"
#include "presentation/common/app_bar.h"
#include "presentation/documents/documents_screen.h"
#include "presentation/documents/parts/document_category_label.h"
#include "presentation/documents/parts/document_list_model.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"

#include <QTest>

namespace {

// Opening is a separate step rather than part of the set-up, so each test can first decide what
// the repositories hold.
class DocumentsListFlow : public DocumentsScreenTest {
protected:
    void open()
    {
        screen = std::make_unique<DocumentsScreen>(context);
        screen->resize(480, 720);
        screen->show();
    }
    // Collects one role from the top row to the bottom, so a single comparison covers both the
    // content and the order of the list.
    QStringList rows(int role) const
    {
        QStringList out;
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            out.append(screen->model()->index(row).data(role).toString());
        return out;
    }
    // Declared in the derived fixture, so it is destroyed before the base members, and the screen
    // goes before the repositories and router it works with.
    std::unique_ptr<DocumentsScreen> screen;
};

}  // namespace

TEST(DocumentSubtitle, PartsInOrderJoinedByADot)
{
    // Mimi is shown by her call name, while the second cat's call name is present but empty, so
    // her registered name "Bella" has to stand in.
    const QHash<QString, Cat> catsById{{u"c1"_qs, documentCat("c1", "Aria of Kestova", u"Mimi"_qs)},
                                       {u"c2"_qs, documentCat("c2", "Bella", u""_qs)}};
    const AppLocalizationsEn en;
    // The order is category, cat, date, file reference, and a missing part takes its separator
    // with it. Case "a" has neither cat nor reference, which leaves "Registration · 2024-03-07"
    // with a single dot.
    const struct {
        CatDocument document;
        const char* subtitle;
    } cases[] = {
        {document("a", "t", CatDocumentCategory::registration, QDate(2024, 3, 7)), "Registration · 2024-03-07"},
        {document("b", "t", CatDocumentCategory::health, QDate(2024, 3, 7), u"c1"_qs, u"Drawer 2"_qs),
         "Health · Mimi · 2024-03-07 · Drawer 2"},
        {document("c", "t", CatDocumentCategory::pedigree, QDate(2024, 12, 31), u"c2"_qs), "Pedigree · Bella · 2024-12-31"},
        // A cat that no longer exists is left out; so is an empty file reference.
        {document("d", "t", CatDocumentCategory::insurance, QDate(2023, 1, 2), u"gone"_qs, u""_qs),
         "Insurance · 2023-01-02"},
        {document("e", "t", CatDocumentCategory::contract, QDate(2020, 1, 1), std::nullopt, u"Cloud folder"_qs),
         "Contract · 2020-01-01 · Cloud folder"},
    };
    // The dot is not ASCII and takes two bytes in UTF-8; reading the literal as Latin-1 would turn
    // it into two characters and fail each case.
    for (const auto& c : cases)
        EXPECT_EQ(DocumentListModel::subtitle(c.document, catsById, en), QString::fromUtf8(c.subtitle));

    // Written out in declaration order and compared with a walk over the enumeration, so a new
    // category makes the shown list longer than this one and fails until its label is added here.
    const QStringList labels{en.documentCategoryRegistration(), en.documentCategoryHealth(),
                             en.documentCategoryPedigree(),     en.documentCategoryInsurance(),
                             en.documentCategoryContract(),     en.documentCategoryOther()};
    QStringList shown;
    for (CatDocumentCategory category : enumMembers<CatDocumentCategory>())
        shown.append(documentCategoryLabel(en, category));
    EXPECT_EQ(shown, labels);
}

TEST_F(DocumentsListFlow, ProgressUntilBothListsAnswerThenNewestFirst)
{
    cats.setRecords({documentCat("c1", "Aria", u"Mimi"_qs)});
    // Given oldest first, so the expected "new", "old" order can only come from sorting by date
    // and not from the order of insertion.
    documents.setRecords({document("old", "Old papers", CatDocumentCategory::other, QDate(2021, 1, 1)),
                          document("new", "Vaccination card", CatDocumentCategory::health, QDate(2024, 6, 1), u"c1"_qs)});
    open();
    EXPECT_EQ(screen->findChild<AppBar*>()->title(), u"Documents"_qs);
    // Must stay ahead of the first wait: no events have been processed since show(), so neither
    // list has been delivered yet.
    EXPECT_TRUE(qobject_cast<BusyIndicator*>(screen->shownContent()));
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->listView(); }));
    EXPECT_EQ(rows(DocumentListModel::DocumentIdRole), (QStringList{u"new"_qs, u"old"_qs}));
    EXPECT_EQ(rows(CardListDelegate::TitleRole), (QStringList{u"Vaccination card"_qs, u"Old papers"_qs}));
    EXPECT_EQ(rows(CardListDelegate::SubtitleRole).first(), u"Health · Mimi · 2024-06-01"_qs);

    // A renamed cat renames the subtitle.
    cats.setRecords({documentCat("c1", "Aria", u"Ari"_qs)});
    // The document itself is unchanged; only the cat with the same id has a new call name, so the
    // row's subtitle has to be worked out again. The change arrives through the event loop, hence
    // the wait.
    ASSERT_TRUE(waitUntil([&] { return rows(CardListDelegate::SubtitleRole).first() == u"Health · Ari · 2024-06-01"_qs; }));
}

TEST_F(DocumentsListFlow, NoDocumentsShowThePlaceholderAndTheAddButtonOpensANewForm)
{
    open();
    // No records were set, so the repositories answer with empty lists. The placeholder is awaited
    // because progress is shown until they do.
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->emptyState(); }));
    EXPECT_EQ(screen->emptyState()->title(), AppLocalizationsEn().documentsEmptyTitle());
    QTest::mouseClick(screen->addButton(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/documents/new"_qs);
}

TEST_F(DocumentsListFlow, ATapOpensTheDocumentsForm)
{
    documents.setRecords({document("d1", "Pedigree certificate", CatDocumentCategory::pedigree, QDate(2024, 1, 1))});
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->listView(); }));
    // The row's rectangle is in viewport coordinates, which is why the click goes to the viewport
    // and not to the view. The point is the centre of the card drawn inside the row, clear of any
    // margin around it.
    const QRect row = screen->listView()->visualRect(screen->model()->index(0));
    QTest::mouseClick(screen->listView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      CardListDelegate::cardRect(row).center());
    EXPECT_EQ(router.currentLocation(), AppRoutes::documentEdit(u"d1"_qs));
}
