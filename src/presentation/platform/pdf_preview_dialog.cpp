/*
 * Shows a PDF held in memory in a scrolling view and lets the user zoom, print or save it. The
 * constructor keeps the bytes, opens a buffer over them and loads the document from that buffer,
 * so the three stay tied together until the destructor. The zoom buttons and the fit-width toggle
 * change the view's zoom mode, and scroll bar signals refresh the page label. Printing blocks in
 * the printer chooser and then paints through printPdfPages, while saving runs asynchronously
 * through the share service, with _saving holding off a second save.
 */
#include "presentation/platform/pdf_preview_dialog.h"

#include "core/platform/pdf_share_service.h"
#include "core/platform/platform_service_error.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/platform/print_pdf_pages.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Must stay in ascending order: _zoomBy runs binary searches over it, and the first and last
// entries bound what the buttons can set.
constexpr std::array<qreal, 10> kZoomSteps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0};

bool choosePrinterWithSystemDialog(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    // print() has already set the range to 1 up to the page count, so toPage() is the last page
    // here. The inner max keeps the range valid when no range was set and toPage() is 0.
    dialog.setMinMax(1, std::max(1, printer.toPage()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // exec() runs a nested event loop, so other events, even the deletion of the parent, can be
    // handled before it returns.
    return dialog.exec() == QDialog::Accepted;
}

QString pdfFileName(const QString& documentName)
{
    QString name = documentName;
    // "report" becomes "report.pdf", while "Report.PDF" stays as it is because the comparison
    // ignores case.
    if (!name.endsWith(u".pdf"_qs, Qt::CaseInsensitive))
        name += u".pdf"_qs;
    return name;
}

}  // namespace

PdfPreviewDialog::PdfPreviewDialog(const QByteArray& pdf, const QString& documentName, PdfShareService* saver,
                                   QWidget* parent)
    : QDialog(parent),
      _bytes(pdf),
      _name(documentName.trimmed().isEmpty() ? u"document"_qs : documentName.trimmed()),
      _saver(saver),
      _chooser(choosePrinterWithSystemDialog),
      _document(new QPdfDocument(this)),
      _view(new QPdfView(this)),
      _zoomOut(new QToolButton(this)),
      _zoomIn(new QToolButton(this)),
      _fitWidth(new QPushButton(this)),
      _zoomLabel(new QLabel(this)),
      _pageLabel(new QLabel(this)),
      _save(new QPushButton(this)),
      _close(new QPushButton(this)),
      _print(new QPushButton(this))
{
    setObjectName(u"pdfPreviewDialog"_qs);
    setWindowTitle(_name);
    setSizeGripEnabled(true);
    _buffer.setBuffer(&_bytes);
    _buffer.open(QIODevice::ReadOnly);
    // The load has to come before the end of the constructor, where the document's state decides
    // once whether Print is enabled.
    _document->load(&_buffer);

    _view->setDocument(_document);
    _view->setPageMode(QPdfView::PageMode::MultiPage);
    _view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    _view->setPageSpacing(12);
    _view->setDocumentMargins(QMargins(16, 16, 16, 16));
    // In fit-to-width mode a resize changes the scale without a click on any zoom control, so the
    // viewport's resize events are watched to keep the percentage right.
    _view->viewport()->installEventFilter(this);

    _fitWidth->setCheckable(true);
    // Checked before toggled is connected, so this only mirrors the FitToWidth mode set above and
    // does not run _setFitWidth.
    _fitWidth->setChecked(true);
    _fitWidth->setProperty("kind", u"text"_qs);
    _zoomOut->setAutoRaise(true);
    _zoomIn->setAutoRaise(true);
    _zoomLabel->setMinimumWidth(48);
    _zoomLabel->setAlignment(Qt::AlignCenter);
    _pageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _save->setProperty("kind", u"outlined"_qs);
    _close->setProperty("kind", u"text"_qs);
    // Save and Close give up autoDefault, otherwise either would take over as the default button
    // on gaining the focus and Enter would no longer mean Print.
    _save->setAutoDefault(false);
    _close->setAutoDefault(false);
    _print->setDefault(true);
    _save->setVisible(_saver != nullptr);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(12, 8, 12, 8);
    tools->setSpacing(4);
    tools->addWidget(_zoomOut);
    tools->addWidget(_zoomLabel);
    tools->addWidget(_zoomIn);
    tools->addSpacing(8);
    tools->addWidget(_fitWidth);
    tools->addStretch(1);
    tools->addWidget(_pageLabel);

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(12, 8, 12, 12);
    actions->setSpacing(8);
    actions->addWidget(_save);
    actions->addStretch(1);
    actions->addWidget(_close);
    actions->addWidget(_print);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(tools);
    column->addWidget(_view, 1);
    column->addLayout(actions);

    connect(_zoomOut, &QToolButton::clicked, this, [this] { _zoomBy(-1); });
    connect(_zoomIn, &QToolButton::clicked, this, [this] { _zoomBy(+1); });
    connect(_fitWidth, &QPushButton::toggled, this, &PdfPreviewDialog::_setFitWidth);
    connect(_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &PdfPreviewDialog::_updatePage);
    // Zooming or resizing can change the range while the value stays put, and currentPage()
    // depends on both.
    connect(_view->verticalScrollBar(), &QScrollBar::rangeChanged, this, &PdfPreviewDialog::_updatePage);
    connect(_view, &QPdfView::zoomFactorChanged, this, &PdfPreviewDialog::_updateZoomText);
    connect(_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(_print, &QPushButton::clicked, this, [this] { print(); });
    connect(_save, &QPushButton::clicked, this, &PdfPreviewDialog::_saveCopy);

    QSize size(900, 1000);
    // Caps the size at 90 % of the free screen area, each side on its own: with 1366 x 728
    // available the limit is 1229 x 655, so the dialog opens at 900 x 655.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.9);
    resize(size);

    _restyle();
    _retranslate();
    _print->setEnabled(isValid());
}

// The document and the view are child objects, deleted by the QObject base only after the members,
// _buffer among them, are gone. Closing the document here ends its use of the buffer in time.
PdfPreviewDialog::~PdfPreviewDialog()
{
    // The view lets go of the document before the buffer it reads goes.
    _view->setDocument(nullptr);
    _document->close();
}

bool PdfPreviewDialog::isValid() const
{
    return _document->status() == QPdfDocument::Status::Ready && _document->pageCount() > 0;
}

int PdfPreviewDialog::pageCount() const
{
    return isValid() ? _document->pageCount() : 0;
}

// Estimates the page from the scroll position. With 4 pages, maximum 3000 and page step 1000 the
// total is 4000; at value 1000 the middle is 1500, 1500 / 4000 * 4 = 1.5, cut to 1, plus 1 gives
// page 2.
int PdfPreviewDialog::currentPage() const
{
    const int count = pageCount();
    // Gives 0 for an invalid document and 1 for a single page, where the scroll bar has nothing to
    // add.
    if (count <= 1)
        return count;
    const QScrollBar* bar = _view->verticalScrollBar();
    const qreal total = bar->maximum() + bar->pageStep();
    if (total <= 0)
        return 1;
    // Every page of these documents has the same height: the page in the middle of the view.
    const qreal middle = bar->value() + bar->pageStep() / 2.0;
    return std::clamp(int(middle / total * count) + 1, 1, count);
}

QString PdfPreviewDialog::pageText() const
{
    return AppLocalizations::current()->platformPreviewPageOf(currentPage(), pageCount());
}

// Runs synchronously: prepare the printer, let the chooser change it, then paint. A cancelled
// chooser returns without emitting printed.
bool PdfPreviewDialog::print()
{
    if (!isValid())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(_name);
    // The first page's size in points is the paper proposed to the chooser, which may replace it.
    printer.setPageSize(QPageSize(_document->pagePointSize(0), QPageSize::Point));
    printer.setFromTo(1, pageCount());
    // The chooser can run an event loop in which this dialog is deleted. The guarded pointer is
    // tested after the chooser returns and before any member is touched again.
    QPointer<PdfPreviewDialog> self(this);
    if (!_chooser(this, printer) || !self)
        return false;
    const bool ok = printPdfPages(*_document, printer);
    if (!ok)
        _showProblem(AppLocalizations::current()->platformPrintFailed());
    emit printed(ok);
    return ok;
}

void PdfPreviewDialog::changeEvent(QEvent* event)
{
    // _restyle sets a palette on the view and not on the dialog, so handling a palette change here
    // does not trigger another one.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        _restyle();
}

bool PdfPreviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only observes: the event goes on to the base class, so the view still handles its own
    // resize. The viewport already has its new width at this point.
    if (watched == _view->viewport() && event->type() == QEvent::Resize)
        _updateZoomText();
    return QDialog::eventFilter(watched, event);
}

void PdfPreviewDialog::_retranslate()
{
    const auto texts = AppLocalizations::current();
    _zoomOut->setToolTip(texts->platformPreviewZoomOut());
    _zoomOut->setAccessibleName(texts->platformPreviewZoomOut());
    _zoomIn->setToolTip(texts->platformPreviewZoomIn());
    _zoomIn->setAccessibleName(texts->platformPreviewZoomIn());
    _fitWidth->setText(texts->platformPreviewFitWidth());
    _save->setText(texts->platformSaveAsPdf());
    _close->setText(texts->platformClose());
    _print->setText(texts->platformPrint());
    // Both labels are rebuilt too, because the page text is itself translated.
    _updatePage();
    _updateZoomText();
}

void PdfPreviewDialog::_restyle()
{
    // The desk the pages lie on: a shade off the window, darker in light themes and
    // lighter in dark ones, so white paper stands out in both.
    const QColor window = palette().color(QPalette::Window);
    QPalette desk = _view->palette();
    // QPdfView fills the area behind the pages with the Dark role. A light grey of 240 becomes 240
    // / 1.25 = 192, a dark one of 40 becomes 40 * 1.5 = 60.
    desk.setColor(QPalette::Dark, window.lightness() < 128 ? window.lighter(150) : window.darker(125));
    _view->setPalette(desk);
    const QColor ink = palette().color(QPalette::ButtonText);
    _zoomOut->setIcon(kitGlyphIcon(u"zoom_out"_qs, ink));
    _zoomIn->setIcon(kitGlyphIcon(u"zoom_in"_qs, ink));
    _zoomOut->setIconSize(QSize(22, 22));
    _zoomIn->setIconSize(QSize(22, 22));
}

// In fit-to-width mode zoomFactor() does not tell the scale on screen, so it is worked out from
// the first page. A page 595 points wide at 96 dpi takes 793.3 pixels; a 900 pixel viewport less
// margins of 16 + 16 leaves 868, giving about 1.094.
qreal PdfPreviewDialog::_effectiveZoom() const
{
    if (_view->zoomMode() == QPdfView::ZoomMode::Custom || !isValid())
        return _view->zoomFactor();
    const QMargins margins = _view->documentMargins();
    const qreal pagePixels = _document->pagePointSize(0).width() * logicalDpiX() / 72.0;
    if (pagePixels <= 0)
        return 1.0;
    return (_view->viewport()->width() - margins.left() - margins.right()) / pagePixels;
}

// Moves to the next step above or below the zoom now on screen, even when that lies between steps:
// from 1.094, in gives 1.25 and out gives 1.0.
void PdfPreviewDialog::_zoomBy(int step)
{
    const qreal now = _effectiveZoom();
    qreal next = now;
    if (step > 0) {
        // The small tolerance makes a zoom of 0.9995 count as 1.0, so zooming in goes to 1.25 and
        // not to a barely different 1.0. The search below does the same from the other side.
        const auto it = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), now + 1e-3);
        next = it == kZoomSteps.end() ? kZoomSteps.back() : *it;
    } else {
        auto it = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), now - 1e-3);
        next = it == kZoomSteps.begin() ? kZoomSteps.front() : *(it - 1);
    }
    {
        // Without the blocker, unchecking would call _setFitWidth(false) and make the view jump to
        // 1.0 before the wanted step is set.
        const QSignalBlocker block(_fitWidth);
        _fitWidth->setChecked(false);
    }
    _view->setZoomMode(QPdfView::ZoomMode::Custom);
    _view->setZoomFactor(next);
    // Called directly because zoomFactorChanged stays silent when the factor equals the stored
    // one, as when leaving fit-to-width for the same custom factor used before it.
    _updateZoomText();
}

// Switching the fit off by hand goes to 100 %, not to the scale that was on screen.
void PdfPreviewDialog::_setFitWidth(bool fit)
{
    if (fit)
        _view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    else {
        _view->setZoomMode(QPdfView::ZoomMode::Custom);
        _view->setZoomFactor(1.0);
    }
    _updateZoomText();
}

void PdfPreviewDialog::_updatePage()
{
    _pageLabel->setText(pageText());
}

void PdfPreviewDialog::_updateZoomText()
{
    _zoomLabel->setText(QString::number(std::lround(_effectiveZoom() * 100)) + u" %"_qs);
}

void PdfPreviewDialog::_saveCopy()
{
    if (!_saver || _saving)
        return;
    _saving = true;
    // With the dialog as context the continuation runs in the dialog's thread, and not after the
    // dialog is gone, so capturing this holds.
    _saver->sharePdf(this, _bytes, pdfFileName(_name))
        .then(this, [this](QFuture<std::optional<QString>> done) {
            _saving = false;
            try {
                // The future is already finished, so this does not block; it is here to rethrow a
                // stored failure. A cancelled save carries no exception and passes quietly.
                done.waitForFinished();
            } catch (const PlatformServiceError& error) {
                _showProblem(error.message());
            } catch (...) {
                _showProblem(AppLocalizations::current()->platformSaveFailed(pdfFileName(_name)));
            }
            emit saveFinished();
        });
}

void PdfPreviewDialog::_showProblem(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, _name, text, QMessageBox::Ok, this);
    box->setObjectName(u"pdfPreviewProblem"_qs);
    // Names and messages can contain characters that look like markup; plain text shows them
    // literally.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the box lives on the heap and deletes itself when closed.
    box->open();
}
