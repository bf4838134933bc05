/*
 * Opens the print preview through the print service, finds the dialog among the children of a
 * shared window and presses its buttons as a user would. A contract built once per process serves
 * as a known two-page document, and the external pdfinfo program counts pages independently of Qt.
 * The two ways out of the dialog are replaced: a chooser points the printer at a PDF file, and a
 * fake save service records the bytes it is handed. Other tests feed broken bytes, print page
 * ranges without a dialog and read pixels of the dialog under both themes.
 */
#include "platform_test_support.h"

#include "core/platform/platform_service_error.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_fr.h"
#include "presentation/platform/pdf_preview_dialog.h"
#include "presentation/platform/print_pdf_pages.h"
#include "presentation/platform/qt_print_service.h"
#include "services/contracts/build_contract_pdf.h"
#include "support/screen_checks.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// A sale contract long enough for two pages.
QByteArray twoPageContract()
{
    ContractPdfData data;
    data.type = ContractType::saleAgreement;
    data.date = QDateTime(QDate(2025, 3, 7), QTime(14, 30));
    data.catteryName = u"Moonpaw Cattery"_qs;
    data.breederName = u"Ingrid Weiß"_qs;
    data.breederAddress = u"Lindenstraße 4, Köln, 50667"_qs;
    data.buyerName = u"Amélie Dubois"_qs;
    data.subjectName = u"Moonpaw Étoile"_qs;
    data.breed = u"Maine Coon"_qs;
    data.price = u"€1,200.00"_qs;
    data.copyrightLine = u"© 2025 Kestova"_qs;
    data.legalBanner = u"This document is a template and not legal advice."_qs;
    QFuture<QByteArray> pdf = buildContractPdf(data);
    return pdf.result();
}

// Gives -1 when the program does not start, runs longer than 20 seconds, exits with an error or
// prints no page line. A missing tool therefore shows up as a wrong page count in the comparisons,
// not as a skipped test.
int pdfinfoPages(const QString& path)
{
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_qs, {path});
    if (!pdfinfo.waitForFinished(20000) || pdfinfo.exitCode() != 0)
        return -1;
    const auto match = QRegularExpression(u"Pages:\\s+(\\d+)"_qs).match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int pdfinfoPages(const QByteArray& pdf)
{
    // pdfinfo is given a path, so the bytes take a detour through a file. putFile closes it on
    // return, before the process reads it, and the directory is removed only after the count has
    // been taken.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"source.pdf"_qs);
    putFile(path, pdf);
    return pdfinfoPages(path);
}

// A chooser that prints into a PDF file at a modest resolution, as a user picking "Print to file" would.
PdfPreviewDialog::PrinterChooser printToFile(const QString& path, QString* jobName = nullptr)
{
    return [path, jobName](QWidget*, QPrinter& printer) {
        // The chooser is where the test gets hold of the printer, so the name read here proves
        // that it was set before the choice was made. The string is written through a pointer and
        // must still exist when the print button is pressed.
        if (jobName)
            *jobName = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setResolution(150);
        return true;
    };
}

class PrintPreview : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        registerAppFonts();
        applyAppTheme(AppTheme::light());
        window.resize(1280, 800);
        window.show();
    }
    void TearDown() override
    {
        // The theme belongs to the application and outlives the fixture; the light and dark test
        // ends in dark, which later tests must not inherit.
        applyAppTheme(AppTheme::light());
        PlatformTest::TearDown();
    }
    // Polls because the dialog may appear some time after the service was called. Null means that
    // none was found within the wait, so callers assert on the result before they use it.
    PdfPreviewDialog* openPreview()
    {
        PdfPreviewDialog* preview = nullptr;
        waitUntil([&] { return (preview = window.findChild<PdfPreviewDialog*>()) && preview->isVisible(); });
        return preview;
    }

    static const QByteArray& contract()
    {
        // Kept for the rest of the process, so a comparison with the bytes the save service
        // received does not depend on two builds giving identical output.
        static const QByteArray bytes = twoPageContract();
        return bytes;
    }

    QWidget window;
    FakePdfShareService saver;
};

}  // namespace

TEST_F(PrintPreview, ShowsEveryPageOfTheDocument)
{
    ASSERT_EQ(pdfinfoPages(contract()), 2);
    QtPrintService service(&saver);
    QFuture<void> closed = service.printPdf(&window, contract());
    PdfPreviewDialog* preview = openPreview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isModal() || preview->windowModality() != Qt::NonModal);
    EXPECT_EQ(preview->pageCount(), 2);
    EXPECT_EQ(preview->documentName(), u"document"_qs);
    EXPECT_EQ(preview->windowTitle(), u"document"_qs);
    EXPECT_EQ(preview->pageText(), u"Page 1 of 2"_qs);
    QScrollBar* bar = preview->view()->verticalScrollBar();
    // The bar has a range only once the view has laid out its pages. Before that, setValue would
    // be clamped to 0 and the text would stay on page 1.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 0; }));
    bar->setValue(bar->maximum());
    EXPECT_EQ(preview->pageText(), u"Page 2 of 2"_qs);

    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsFr>());
    // sendEvent delivers at once, so the French texts are checked without a wait. They stay in
    // force until the base class puts English back in TearDown.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(preview, &change);
    EXPECT_EQ(preview->printButton()->text(), u"Imprimer"_qs);
    EXPECT_TRUE(preview->findChildren<QLabel*>().size() >= 2);
    // The label has to be translated and still name page 2, which shows that a language change
    // keeps the reading position.
    bool pageShown = false;
    for (QLabel* label : preview->findChildren<QLabel*>())
        pageShown = pageShown || label->text() == u"Page 2 sur 2"_qs;
    EXPECT_TRUE(pageShown);

    // The future lasts as long as the preview: it is still open after reading and translating, and
    // finishes only after the close button is pressed.
    EXPECT_FALSE(closed.isFinished());
    preview->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return closed.isFinished(); }));
}

TEST_F(PrintPreview, PrintingWritesEveryPageUnderTheDocumentName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString output = dir.filePath(u"printed.pdf"_qs);
    QString jobName;
    QtPrintService service(&saver, printToFile(output, &jobName));
    service.printPdf(&window, contract(), u"contract-saleAgreement-2025-03-07.pdf"_qs);
    PdfPreviewDialog* preview = openPreview();
    ASSERT_TRUE(preview);
    preview->printButton()->click();

    // The checks follow the click directly, so choosing the printer and writing the file have to
    // be done by the time click() returns.
    EXPECT_EQ(jobName, u"contract-saleAgreement-2025-03-07.pdf"_qs);
    EXPECT_EQ(pdfinfoPages(output), 2);
    preview->closeButton()->click();
}

TEST_F(PrintPreview, APageRangePrintsOnlyThosePages)
{
    QBuffer buffer;
    // QBuffer wants a modifiable array while contract() gives a const one, hence the copy. The
    // document reads from the buffer, so both must stay alive until the last range is printed.
    QByteArray bytes = contract();
    buffer.setBuffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    ASSERT_EQ(document.pageCount(), 2);

    QTemporaryDir dir;
    // Each entry is first page, last page and expected count. A first page of 0 sets no range and
    // prints both pages; 2 to 2 and 1 to 1 print one each; 1 to 9 reaches past the end and still
    // gives the 2 pages that exist.
    const QList<std::tuple<int, int, int>> ranges = {{0, 0, 2}, {2, 2, 1}, {1, 1, 1}, {1, 9, 2}};
    for (const auto& [from, to, pages] : ranges) {
        // Puts both ends into one number for the failure text: 2 to 2 reads 22, 1 to 9 reads 19.
        SCOPED_TRACE(from * 10 + to);
        const QString output = dir.filePath(u"range-%1-%2.pdf"_qs.arg(from).arg(to));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        printer.setResolution(100);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        ASSERT_TRUE(printPdfPages(document, printer));
        EXPECT_EQ(pdfinfoPages(output), pages);
    }
}

TEST_F(PrintPreview, SaveAsPdfHandsTheSameBytesToTheSaveService)
{
    QtPrintService service(&saver);
    service.printPdf(&window, contract());
    PdfPreviewDialog* preview = openPreview();
    ASSERT_TRUE(preview);
    ASSERT_TRUE(preview->saveButton()->isVisible());
    EXPECT_EQ(preview->saveButton()->text(), u"Save as PDF…"_qs);
    preview->saveButton()->click();
    // Asserted, not merely expected, because the next lines index the first call. No name was
    // passed to printPdf, so the file name is the default title with ".pdf" added.
    ASSERT_EQ(saver.calls.size(), 1);
    EXPECT_EQ(saver.calls[0].pdf, contract());
    EXPECT_EQ(saver.calls[0].fileName, u"document.pdf"_qs);

    // A failed save is said in the preview, which stays open.
    saver.error = std::make_exception_ptr(PlatformServiceError(u"The file could not be saved to /x/document.pdf."_qs));
    preview->saveButton()->click();
    QMessageBox* problem = nullptr;
    // This wait is reached only if click() returns while the notice is still open; a box that
    // blocked inside the click would hang the test.
    ASSERT_TRUE(waitUntil([&] { return (problem = preview->findChild<QMessageBox*>(u"pdfPreviewProblem"_qs)); }));
    EXPECT_EQ(problem->text(), u"The file could not be saved to /x/document.pdf."_qs);
    EXPECT_TRUE(preview->isVisible());
    problem->accept();
    preview->closeButton()->click();
}

TEST_F(PrintPreview, DamagedBytesAreSaidAndFailTheFuture)
{
    // Three kinds of damage: no bytes, bytes of another format, and the first third of a real
    // contract, which begins like a PDF but lacks the end where its cross-reference data is found.
    const QList<QByteArray> damaged = {QByteArray(), QByteArray("not a pdf at all"),
                                       contract().left(contract().size() / 3)};
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        QtPrintService service(&saver);
        QFuture<void> done = service.printPdf(&window, bytes);
        QMessageBox* box = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            box = window.findChild<QMessageBox*>(QString::fromLatin1(QtPrintService::kDamagedNoticeName));
            return box && box->isVisible();
        }));
        EXPECT_EQ(box->text(), u"This document cannot be shown because its PDF data is damaged."_qs);
        EXPECT_FALSE(window.findChild<PdfPreviewDialog*>());
        // The caller hears of the failure only after the user has answered the notice.
        EXPECT_FALSE(done.isFinished());
        box->accept();
        // Deferred deletions are not carried out by plain event processing outside a running loop,
        // so they are sent by hand. A closed box left behind could otherwise be found by its name
        // in the next round and keep that wait from succeeding.
        ASSERT_TRUE(waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return done.isFinished();
        }));
        QString error;
        // waitForFinished throws the stored exception again. If the future ended normally, error
        // would stay empty and the comparison below would fail.
        try {
            done.waitForFinished();
        } catch (const PlatformServiceError& e) {
            error = e.message();
        }
        EXPECT_EQ(error, u"This document cannot be shown because its PDF data is damaged."_qs);
    }
}

TEST_F(PrintPreview, LooksRightInLightAndDark)
{
    for (const bool dark : {false, true}) {
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        PdfPreviewDialog preview(contract(), u"contract-saleAgreement-2025-03-07.pdf"_qs, &saver, &window);
        preview.resize(900, 800);
        preview.show();
        // The view renders its pages on worker threads: the page in the middle turns paper white.
        QImage picture;
        // Each poll stores its grab in picture, so the checks after the wait judge the same image
        // that ended it.
        EXPECT_TRUE(waitUntil(
            [&] {
                picture = preview.grab().toImage();
                return picture.pixelColor(picture.width() / 2, picture.height() / 3).lightness() > 200;
            },
            10000))
            << "the page is drawn";
        writePictureIfAsked(preview, u"pdf_preview_%1"_qs.arg(dark ? u"dark"_qs : u"light"_qs));
        // The dialog takes the theme's background; the page in the middle is paper white.
        EXPECT_EQ(picture.pixelColor(4, picture.height() - 4).lightness() < 128, dark);
        EXPECT_GT(picture.pixelColor(picture.width() / 2, picture.height() / 3).lightness(), 200);
    }
}
