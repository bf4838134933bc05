/*
 * Tests the keyboard rules of a window with desktop keys: Return confirms a dialog, presses a
 * focused button or saves a page, Escape cancels, Ctrl+S saves and Ctrl+Q closes the window. The
 * fixture shows and activates a real window, and the tests put dialogs or form controls into it.
 * Keys are sent to the control that would have the focus, so a control may use a key first, as the
 * notes and the date field do with Return. Outcomes are read from dialog results, visibility and
 * counts of signals.
 */
#include "kit_test_support.h"

#include "core/app/desktop_keys.h"
#include "presentation/buyers/parts/add_payment_dialog.h"
#include "presentation/cats/cat_form_screen.h"
#include "presentation/cats/parts/review_row.h"
#include "presentation/kittens/parts/kitten_weight_dialog.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// A window with the desktop keys, as the program's own.
class DesktopKeysTest : public KitTest {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        keys = new DesktopKeys(window.get());
        window->resize(480, 320);
        window->show();
        // Focus inside the window takes effect only while it is the active one, so the setup waits
        // for that. If the wait fails, the fatal assertion keeps the test body from running at
        // all.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        // The window and the widgets in it go before the base class cleans up, so nothing they
        // refer to there is taken away first.
        window.reset();
        KitTest::TearDown();
    }
    // Types into the focused control, then presses the key there.
    static void typeThen(QWidget* control, const QString& text, int key)
    {
        // An empty text is allowed: nothing is typed and only the final key is pressed.
        control->setFocus();
        QTest::keyClicks(control, text);
        QTest::keyClick(control, Qt::Key(key));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    DesktopKeys* keys = nullptr;
};

}  // namespace

TEST_F(DesktopKeysTest, ReturnInADialogConfirmsItOrWaitsButNeverDropsWhatWasTyped)
{
    // Confirmed means accepted and hidden. The other outcome means still visible, with no
    // rejection reported.
    enum class Then { confirmed, staysOpen };
    // Each row makes one kind of dialog, and its other functions cast back to that same kind, so
    // make, field and kept must be changed together. The functions in kept return an empty string
    // when the dialog holds no entry, which then fails the comparison with the typed text. For
    // open dialogs they read the field itself, so an unreadable weight such as 4,2 or abc must
    // still be there.
    const struct {
        const char* what;
        std::function<QDialog*(QWidget*)> make;
        std::function<QWidget*(QDialog*)> field;  // where the user types
        QString typed;
        Then then;
        std::function<QString(QDialog*)> kept;  // what was typed, as the dialog holds it
    } cases[] = {
        {"cat weight: a weight",
         [](QWidget* p) { return new WeightEntryDialog(std::nullopt, p); },
         [](QDialog* d) { return static_cast<WeightEntryDialog*>(d)->weightField()->lineEdit(); }, u"4.2"_qs,
         Then::confirmed,
         [](QDialog* d) {
             const auto& r = static_cast<WeightEntryDialog*>(d)->result();
             return r ? QString::number(r->weightKg) : QString();
         }},
        {"cat weight: Return in the notes",
         [](QWidget* p) {
             auto* d = new WeightEntryDialog(std::nullopt, p);
             // The weight is filled in beforehand, so that Return in the notes finds an entry that
             // can be accepted.
             d->weightField()->setText(u"3.5"_qs);
             return d;
         },
         [](QDialog* d) { return static_cast<WeightEntryDialog*>(d)->notesField()->lineEdit(); }, u"after the show"_qs,
         Then::confirmed,
         [](QDialog* d) {
             const auto& r = static_cast<WeightEntryDialog*>(d)->result();
             return r && r->notes ? *r->notes : QString();
         }},
        {"cat weight: unreadable",
         [](QWidget* p) { return new WeightEntryDialog(std::nullopt, p); },
         [](QDialog* d) { return static_cast<WeightEntryDialog*>(d)->weightField()->lineEdit(); }, u"4,2"_qs,
         Then::staysOpen, [](QDialog* d) { return static_cast<WeightEntryDialog*>(d)->weightField()->text(); }},
        {"kitten weight: a weight",
         [](QWidget* p) { return new KittenWeightDialog(p); },
         [](QDialog* d) { return static_cast<KittenWeightDialog*>(d)->weightField()->lineEdit(); }, u"0.35"_qs,
         Then::confirmed,
         [](QDialog* d) {
             const auto e = static_cast<KittenWeightDialog*>(d)->entry();
             return e ? QString::number(e->weightKg) : QString();
         }},
        {"kitten weight: unreadable",
         [](QWidget* p) { return new KittenWeightDialog(p); },
         [](QDialog* d) { return static_cast<KittenWeightDialog*>(d)->weightField()->lineEdit(); }, u"abc"_qs,
         Then::staysOpen, [](QDialog* d) { return static_cast<KittenWeightDialog*>(d)->weightField()->text(); }},
        {"payment: an amount",
         [](QWidget* p) { return new AddPaymentDialog(u"b1"_qs, p); },
         [](QDialog* d) { return static_cast<AddPaymentDialog*>(d)->amountField()->lineEdit(); }, u"12.5"_qs,
         Then::confirmed,
         [](QDialog* d) {
             const auto& pay = static_cast<AddPaymentDialog*>(d)->payment();
             return pay ? QString::number(pay->amount) : QString();
         }},
        {"payment: no amount",
         [](QWidget* p) { return new AddPaymentDialog(u"b1"_qs, p); },
         [](QDialog* d) { return static_cast<AddPaymentDialog*>(d)->amountField()->lineEdit(); }, u""_qs,
         Then::staysOpen, [](QDialog* d) { return static_cast<AddPaymentDialog*>(d)->amountField()->text(); }},
        {"review notes: Return starts a new line",
         [](QWidget* p) {
             return new ReviewNotesDialog(&AppLocalizations::commonSave, &AppLocalizations::commonSave, QString(), p);
         },
         [](QDialog* d) { return static_cast<ReviewNotesDialog*>(d)->field()->textEdit(); }, u"calm"_qs,
         Then::staysOpen, [](QDialog* d) { return static_cast<ReviewNotesDialog*>(d)->text().trimmed(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog* dialog = c.make(window.get());
        // Connected before the dialog opens, so that a rejection at any point of the row is
        // counted.
        QSignalSpy rejected(dialog, &QDialog::rejected);
        dialog->open();
        QCoreApplication::processEvents();
        typeThen(c.field(dialog), c.typed, Qt::Key_Return);
        EXPECT_EQ(rejected.count(), 0) << "Return never cancels";
        if (c.then == Then::confirmed) {
            // Called through the base class, this gives the accepted or rejected code.
            // WeightEntryDialog has a result of its own, holding the entry, which the row
            // functions reach through their cast.
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_FALSE(dialog->isVisible());
        } else {
            EXPECT_TRUE(dialog->isVisible());
        }
        // Reads the dialog after it may have closed, so it must not delete itself on closing.
        // Numbers come back as the text typed, 0.35 as 0.35, and the review notes are trimmed
        // because Return added a line break to them.
        EXPECT_EQ(c.kept(dialog), c.typed) << "what was typed is kept";
        if (dialog->isVisible()) {
            // Escape is the Cancel.
            QTest::keyClick(c.field(dialog), Qt::Key_Escape);
            QCoreApplication::processEvents();
            // The spy stood at 0 after Return, so the single rejection comes from Escape.
            EXPECT_EQ(rejected.count(), 1);
            EXPECT_FALSE(dialog->isVisible());
        }
        // The dialog would otherwise stay with the window until teardown; removing it lets the
        // next row start with no other dialog around.
        delete dialog;
    }
}

TEST_F(DesktopKeysTest, EscapeCancelsEveryDialog)
{
    const struct {
        const char* what;
        std::function<QDialog*(QWidget*)> make;
    } cases[] = {
        {"question",
         [](QWidget* p) {
             return new ConfirmDialog(&AppLocalizations::commonConfirmDeleteTitle,
                                      &AppLocalizations::commonConfirmDeleteBody, &AppLocalizations::commonDelete, p);
         }},
        {"date picker", [](QWidget* p) { return new DatePickerDialog(QDate(2025, 3, 7), QDate(1990, 1, 1), QDate(2100, 1, 1), p); }},
        {"cat weight", [](QWidget* p) { return new WeightEntryDialog(std::nullopt, p); }},
        {"kitten weight", [](QWidget* p) { return new KittenWeightDialog(p); }},
        {"payment", [](QWidget* p) { return new AddPaymentDialog(u"b1"_qs, p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog* dialog = c.make(window.get());
        dialog->open();
        QCoreApplication::processEvents();
        // Sends Escape to the control that has the focus, so a field that swallowed the key would
        // be noticed. If nothing has the focus, the dialog gets it directly.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
        QTest::keyClick(focus, Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Rejected is also the value a dialog starts with, so it is the visibility check on the
        // next line that shows the key closed it.
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
        delete dialog;
    }
}

TEST_F(DesktopKeysTest, ReturnOnAFocusedButtonPressesIt)
{
    // The layout belongs to the window, which becomes the parent of every widget added and deletes
    // them in teardown.
    auto* column = new QVBoxLayout(window.get());
    auto* push = new QPushButton(u"Push"_qs);
    auto* tool = new QToolButton;
    push->setFocusPolicy(Qt::StrongFocus);
    tool->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(push);
    column->addWidget(tool);
    // Widgets added to a window that is already showing become visible through a queued call, so
    // events must run before they can take the focus.
    QCoreApplication::processEvents();
    // The casts give both pointers one type, which the braced list needs to be looped over.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(push), static_cast<QAbstractButton*>(tool)}) {
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        // The keypad's Enter is a different key from Return, so both are pressed and two clicks
        // are expected.
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks.count(), 2);
    }

    // In a question, Return on the focused button answers with that button.
    for (const bool onConfirm : {false, true}) {
        // Lives on the stack with the window as parent. It is destroyed at the end of each pass,
        // before the window, and so leaves the parent's list in time.
        ConfirmDialog question(&AppLocalizations::commonConfirmDeleteTitle, &AppLocalizations::commonConfirmDeleteBody,
                               &AppLocalizations::commonDelete, window.get());
        QSignalSpy answers(&question, &ConfirmDialog::answered);
        question.open();
        QCoreApplication::processEvents();
        QPushButton* button = onConfirm ? question.confirmButton() : question.cancelButton();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.at(0).at(0).toBool(), onConfirm);
    }
}

TEST_F(DesktopKeysTest, ReturnInAFieldAndCtrlSSaveThePageAndCtrlQClosesTheWindow)
{
    auto* column = new QVBoxLayout(window.get());
    auto* name = new TextField;
    auto* date = new DateField;
    auto* notes = new TextAreaField(3);
    auto* save = new QToolButton;
    // Marks the button that Return and Ctrl+S are to press; the spy below counts those presses.
    DesktopKeys::markFormSave(save);
    column->addWidget(name);
    column->addWidget(date);
    column->addWidget(notes);
    column->addWidget(save);
    QCoreApplication::processEvents();
    QSignalSpy saves(save, &QAbstractButton::clicked);

    // The count is carried through the whole test: Return in the name makes it 1, Return in the
    // notes leaves it there, Ctrl+S makes it 2, and a disabled button holds it at 2.
    typeThen(name->lineEdit(), u"Aria"_qs, Qt::Key_Return);
    EXPECT_EQ(saves.count(), 1) << "Return in a one-line field saves";
    typeThen(notes->textEdit(), u"calm"_qs, Qt::Key_Return);
    EXPECT_EQ(saves.count(), 1) << "Return in the notes starts a line";
    EXPECT_EQ(notes->text(), u"calm\n"_qs);
    name->lineEdit()->setFocus();
    QTest::keyClick(name->lineEdit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves.count(), 2) << "Ctrl+S saves";
    save->setEnabled(false);
    // Types nothing, so only Return and then Ctrl+S reach the field while the button is disabled.
    typeThen(name->lineEdit(), QString(), Qt::Key_Return);
    QTest::keyClick(name->lineEdit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves.count(), 2) << "a save that is not offered is not pressed";
    // Neither the shortcuts nor Return may leave characters in the field.
    EXPECT_EQ(name->text(), u"Aria"_qs);

    // Comes last, because the window is hidden afterwards and takes no more input.
    QTest::keyClick(name->lineEdit(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible()) << "Ctrl+Q ends the program";
}

TEST_F(DesktopKeysTest, ReturnOnTheDateFieldOpensItsPickerInsteadOfSaving)
{
    auto* column = new QVBoxLayout(window.get());
    auto* date = new DateField;
    auto* save = new QToolButton;
    DesktopKeys::markFormSave(save);
    column->addWidget(date);
    column->addWidget(save);
    QCoreApplication::processEvents();
    QSignalSpy saves(save, &QAbstractButton::clicked);
    date->lineEdit()->setFocus();
    QTest::keyClick(date->lineEdit(), Qt::Key_Return);
    // The field uses Return for its picker, so the key must not also reach the save button.
    EXPECT_EQ(saves.count(), 0);
    ASSERT_TRUE(date->picker());
    // Closes the picker before teardown destroys the window beneath it.
    date->picker()->reject();
}

TEST_F(DesktopKeysTest, CtrlQClosesTheWindowWhenNothingHasTheFocus)
{
    auto* column = new QVBoxLayout(window.get());
    auto* page = new TextField;
    column->addWidget(page);
    QCoreApplication::processEvents();
    page->lineEdit()->setFocus();
    // Makes sure the field really had the focus. Otherwise the missing focus after the deletion
    // would not come from the deletion.
    ASSERT_TRUE(page->lineEdit()->hasFocus());
    delete page;  // a page that goes while its field has the focus
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    // With no focused control left the key goes to the window itself, and the shortcut still has
    // to work there.
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}
