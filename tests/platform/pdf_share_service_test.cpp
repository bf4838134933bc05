/*
 * Follows a PDF from the save dialog to the file on disk and on to the notice that offers to open
 * it. The service gets a scripted dialog and an opener that records URLs, so no viewer is started.
 * The future delivers the save's outcome on its own, while the notice appears separately as a
 * child of the window; tests therefore await the first and then wait for the second. A cancelled
 * or failed save must bring no notice.
 */
#include "platform_test_support.h"

#include "presentation/platform/qt_pdf_share_service.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

namespace {

class PdfShare : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        ASSERT_TRUE(documents.isValid());
        folders.documents = documents.path();
        window.resize(640, 480);
        window.show();
    }
    QtPdfShareService service()
    {
        // The opener refers to the fixture, which outlives a service made in a test. It records
        // the URL before answering, so a refused open is recorded as well, and it reads
        // openSucceeds at the time of the click.
        return QtPdfShareService(folders, user.runner(), [this](const QUrl& url) {
            opened.append(url);
            return openSucceeds;
        });
    }
    QMessageBox* notice()
    {
        // Looked up afresh by object name at each call, giving null while there is no notice, so
        // the waits can poll it without holding an old pointer.
        return window.findChild<QMessageBox*>(QString::fromLatin1(QtPdfShareService::kSavedNoticeName));
    }

    QTemporaryDir documents;
    FakeFolderService folders;
    ScriptedFileDialogs user;
    QList<QUrl> opened;
    bool openSucceeds = true;
    // Declared last and so destroyed first: a notice still open goes with its window while the
    // members above still exist.
    QWidget window;
};

QPushButton* buttonLabelled(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

}  // namespace

TEST_F(PdfShare, SavesTheCopyThenOffersToOpenIt)
{
    const QString target = QDir(documents.path()).filePath(u"contract-saleAgreement-2025-03-07.pdf"_qs);
    user.answers = {target};
    // Kept in a local to the end of the test, so the service still exists when the button is
    // clicked.
    auto share = service();

    const auto saved = await(share.sharePdf(&window, "%PDF-1.4 bytes", u"contract-saleAgreement-2025-03-07.pdf"_qs));
    ASSERT_TRUE(saved.value) << saved.error.toStdString();
    EXPECT_EQ(*saved.value, std::optional<QString>(target));
    EXPECT_EQ(fileBytes(target), "%PDF-1.4 bytes");
    ASSERT_EQ(user.requests.size(), 1);
    EXPECT_EQ(user.requests[0].mode, FileDialogRequest::Mode::save);
    EXPECT_EQ(user.requests[0].startPath, target);
    EXPECT_EQ(user.requests[0].nameFilter, u"PDF documents (*.pdf)"_qs);
    EXPECT_EQ(user.requests[0].defaultSuffix, u"pdf"_qs);

    // The saved result is already there although nobody has answered the notice, so the caller
    // does not wait for the user's click.
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->isVisible(); }));
    EXPECT_EQ(notice()->text(), u"The PDF was saved to "_qs + QDir::toNativeSeparators(target) + u"."_qs);
    QPushButton* open = buttonLabelled(notice(), u"Open"_qs);
    ASSERT_TRUE(open);
    open->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(target)});
}

TEST_F(PdfShare, TheOfferToOpenComesWhateverTheCallerGoesOnWith)
{
    // Screens go on from the service's future with their own steps, as the preview's
    // "Save as PDF…" and the contract's "Share / email" do.
    const struct {
        const char* what;
        std::function<QFuture<void>(QFuture<std::optional<QString>>)> goOn;
    } cases[] = {
        {"then", [this](QFuture<std::optional<QString>> f) { return f.then(&window, [](std::optional<QString>) {}); }},
        {"on failure only",
         [this](QFuture<std::optional<QString>> f) {
             // After a good save the failure handler is passed over and the path goes on to then.
             // The handler returns an optional because its type must match the future's.
             return f.onFailed(&window, [] { return std::optional<QString>(); }).then([](std::optional<QString>) {});
         }},
    };
    // One service takes both passes, so the offer must also come for a second save through the
    // same object.
    auto share = service();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = QDir(documents.path()).filePath(QString::fromUtf8(c.what) + u".pdf"_qs);
        user.answers = {target};
        // The chosen file is named after the case, for instance then.pdf, so the notice text shows
        // which pass it belongs to.
        QFuture<void> done = c.goOn(share.sharePdf(&window, "%PDF", u"report.pdf"_qs));
        ASSERT_TRUE(waitUntil([&] { return notice() && notice()->isVisible(); }));
        EXPECT_EQ(notice()->text(), u"The PDF was saved to "_qs + QDir::toNativeSeparators(target) + u"."_qs);
        EXPECT_TRUE(waitUntil([&] { return done.isFinished(); }));
        // Removed at once, or notice() would find this box in the next pass and the wait would
        // succeed too early.
        delete notice();
    }
}

TEST_F(PdfShare, ANameWithoutSuffixIsProposedAsPdf)
{
    // The suffix is compared without regard to case: document becomes document.pdf, but Report.PDF
    // is left alone and does not become Report.PDF.pdf.
    const QList<std::pair<QString, QString>> cases = {
        {u"document"_qs, u"document.pdf"_qs},
        {u""_qs, u"document.pdf"_qs},
        {u"Report.PDF"_qs, u"Report.PDF"_qs},
    };
    auto share = service();
    for (const auto& [given, proposed] : cases) {
        SCOPED_TRACE(given.toStdString());
        user.requests.clear();
        // No answer is queued, so each save is cancelled; the recorded proposal is what counts.
        const auto saved = await(share.sharePdf(&window, "%PDF", given));
        ASSERT_TRUE(saved.value);
        EXPECT_FALSE(*saved.value);
        ASSERT_EQ(user.requests.size(), 1);
        EXPECT_EQ(QFileInfo(user.requests[0].startPath).fileName(), proposed);
    }
    EXPECT_FALSE(notice());
}

TEST_F(PdfShare, AFailedWriteIsReportedAsSuchAndOffersNothing)
{
    // The folder gone does not exist, so the write fails after the user has chosen the path.
    const QString target = QDir(documents.path()).filePath(u"gone/contract.pdf"_qs);
    user.answers = {target};
    auto share = service();

    const auto saved = await(share.sharePdf(&window, "%PDF", u"contract.pdf"_qs));
    EXPECT_FALSE(saved.value);
    EXPECT_EQ(saved.error, u"The file could not be saved to "_qs + QDir::toNativeSeparators(target) + u"."_qs);
    // Lets queued events run first, so a notice that was merely late would be present for the next
    // check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(notice());
}

TEST_F(PdfShare, NoViewerForTheFileIsSaid)
{
    openSucceeds = false;
    const QString target = QDir(documents.path()).filePath(u"report.pdf"_qs);
    user.answers = {target};
    auto share = service();
    ASSERT_TRUE(await(share.sharePdf(&window, "%PDF", u"report.pdf"_qs)).value);
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->isVisible(); }));
    buttonLabelled(notice(), u"Open"_qs)->click();
    QMessageBox* failure = nullptr;
    // The failure comes in a second message box, so it is found by its text among the window's
    // children. The loop keeps the pointer for closing the box afterwards.
    ASSERT_TRUE(waitUntil([&] {
        for (QMessageBox* box : window.findChildren<QMessageBox*>())
            if (box->text() == u"No program to open PDF documents was found."_qs && box->isVisible())
                failure = box;
        return failure != nullptr;
    }));
    failure->accept();
}
