/*
 * Checks that a confirmation dialog gives one answer however it is left, that a delete question
 * runs its callback only after a yes, and that the confirm button is painted in the colour of its
 * look. The first test builds the dialog itself and listens to its answered signal, while the
 * other two let ask and askDelete put it on a page widget. Each interaction is followed by a run
 * of the event loop, so that queued work is done before the outcome is read.
 */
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
    // The Enter row presses Return and then closes the window. A Return that confirmed would make
    // the first answer true and fail the row; when it does nothing, the close supplies the single
    // false answer.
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
        // The spy is connected before the dialog opens, and both are new for each row, so the
        // count starts at 0.
        QSignalSpy answers(&dialog, &ConfirmDialog::answered);
        dialog.open();
        QCoreApplication::processEvents();
        c.act(dialog);
        QCoreApplication::processEvents();
        // This has to be fatal, because the next line reads the first recorded answer and would
        // run past the end of an empty spy.
        ASSERT_EQ(answers.count(), 1) << c.what;
        EXPECT_EQ(answers.at(0).at(0).toBool(), c.yes) << c.what;
        EXPECT_FALSE(dialog.isVisible()) << c.what;
    }
}

TEST_F(ConfirmDialogTest, TheDeleteQuestionRunsOnlyOnYesAndNotAfterItsPageIsGone)
{
    // Declared before the page, so the counter that the callbacks hold by reference outlives the
    // page and its dialogs.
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
    // Destroying the page must not count as a yes. Events run once more so that a late answer
    // would still show, and the count stays at the 1 left by the second question.
    page.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(deletions, 1);
}

TEST_F(ConfirmDialogTest, TheConfirmButtonIsFilledForADeleteAndFilledInTheErrorColourForAWipe)
{
    const AppTheme& theme = currentAppTheme();
    // Allows each channel to differ by up to 6: a red of 200 matches 206 but not 207.
    const auto close = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
               std::abs(a.blue() - b.blue()) <= 6;
    };
    const struct {
        const char* what;
        ConfirmDialog::ConfirmLook look;
        QColor fill;  // what the button's body is painted in
    } cases[] = {
        {"a question", ConfirmDialog::ConfirmLook::text, theme.scheme().surfaceContainerHigh},
        {"a delete", ConfirmDialog::ConfirmLook::filled, theme.accent()},
        {"deleting or replacing everything", ConfirmDialog::ConfirmLook::filledError, theme.scheme().error},
    };
    for (const auto& c : cases) {
        auto page = std::make_unique<QWidget>();
        page->show();
        ConfirmDialog* dialog = ConfirmDialog::ask(page.get(), &AppLocalizations::commonConfirmDeleteTitle,
                                                   &AppLocalizations::commonConfirmDeleteBody,
                                                   &AppLocalizations::commonDelete, c.look, nullptr);
        QCoreApplication::processEvents();
        const QImage picture = dialog->grab().toImage();
        const QRect button = dialog->confirmButton()->geometry();
        // Samples half a button height in from the left edge and 10 pixels above the middle, away
        // from the centre where the label is. The button must be at least 21 pixels high for the
        // point to fall on it.
        const QColor body = picture.pixelColor(button.left() + button.height() / 2, button.center().y() - 10);
        EXPECT_TRUE(close(body, c.fill)) << c.what << ": " << body.name().toStdString() << " not "
                                         << c.fill.name().toStdString();
    }
    // Every form's delete question is a delete.
    auto page = std::make_unique<QWidget>();
    page->show();
    EXPECT_EQ(ConfirmDialog::askDelete(page.get(), nullptr)->confirmLook(), ConfirmDialog::ConfirmLook::filled);
}
