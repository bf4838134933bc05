#include "kit_test_support.h"

#include "presentation/parts/confirm_dialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class ConfirmDialogTest : public KitTest {};

} // namespace

TEST_F(ConfirmDialogTest, OnlyTheConfirmButtonMeansYes)
{
    const struct {
        const char* what;
        std::function<void(ConfirmDialog&)> act;
        bool yes;
    } cases[] = {
        {"confirm", [](ConfirmDialog& d) { QTest::mouseClick(d.confirmButton(), Qt::LeftButton); }, true},
        {"cancel", [](ConfirmDialog& d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); }, false},
        {"Escape", [](ConfirmDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"closing the window", [](ConfirmDialog& d) { d.close(); }, false},
        {"Enter", [](ConfirmDialog& d) { QTest::keyClick(&d, Qt::Key_Return); d.close(); }, false},
    };
    for (const auto& c : cases) {
        ConfirmDialog dialog(&AppLocalizations::commonConfirmDeleteTitle, &AppLocalizations::commonConfirmDeleteBody,
                             &AppLocalizations::commonDelete);
        dialog.setDestructive(true);
        QSignalSpy answers(&dialog, &ConfirmDialog::answered);
        dialog.open();
        QCoreApplication::processEvents();
        c.act(dialog);
        QCoreApplication::processEvents();
        ASSERT_EQ(answers.count(), 1) << c.what;
        EXPECT_EQ(answers.at(0).at(0).toBool(), c.yes) << c.what;
        EXPECT_FALSE(dialog.isVisible()) << c.what;
    }
}

TEST_F(ConfirmDialogTest, TheDeleteQuestionRunsOnlyOnYesAndNotAfterItsPageIsGone)
{
    int deletions = 0;
    auto page = std::make_unique<QWidget>();
    page->show();
    ConfirmDialog* first = ConfirmDialog::askDelete(page.get(), [&] { ++deletions; });
    EXPECT_EQ(first->title(), AppLocalizationsEn().commonConfirmDeleteTitle());
    EXPECT_EQ(first->confirmButton()->text(), AppLocalizationsEn().commonDelete());
    EXPECT_EQ(first->cancelButton()->text(), AppLocalizationsEn().commonCancel());
    QTest::keyClick(first, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(deletions, 0);

    ConfirmDialog* second = ConfirmDialog::askDelete(page.get(), [&] { ++deletions; });
    QTest::mouseClick(second->confirmButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(deletions, 1);

    // The page closes while the question is open (the dialog goes with it).
    ConfirmDialog::askDelete(page.get(), [&] { ++deletions; });
    page.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(deletions, 1);
}
