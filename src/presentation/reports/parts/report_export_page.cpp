/*
 * Runs one export as a chain of futures. startExport asks the subclass's gather for the data,
 * _print turns it into PDF bytes and passes them to the platform's print service, and success and
 * failure both lead to _finish. _exporting is set at the start and cleared only in _finish, so a
 * new ending must go through there or the button stays disabled. The continuations take the page
 * as context: they run on its thread and are dropped once it is destroyed.
 */
#include "presentation/reports/parts/report_export_page.h"

#include "core/data/app_context.h"
#include "core/platform/print_service.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/glyph_button.h"
#include "presentation/parts/snack_bar.h"
#include "services/reports/build_simple_report_pdf.h"

#include <QEvent>
#include <QVBoxLayout>

using L = AppLocalizations;

ReportExportPage::ReportExportPage(AppContext& context, const UiText& title, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _title(title),
      _bar(new AppBar(context, this)),
      _column(new QVBoxLayout),
      _export(new GlyphButton(GlyphButton::Kind::filled, u"picture_as_pdf"_qs, &L::compatibilityExportPdf)),
      _buildPdf(&buildSimpleReportPdf)
{
    _export->setObjectName(u"reportExport"_qs);
    connect(_export, &QPushButton::clicked, this, &ReportExportPage::startExport);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    _column->setContentsMargins(16, 16, 16, 16);
    _column->setSpacing(16);
    // Order matters: setChooser inserts at index 0, which gives chooser, button, stretch; the
    // stretch keeps both at the top.
    _column->addWidget(_export, 0, Qt::AlignLeft);
    _column->addStretch(1);
    page->addLayout(_column, 1);
    _bar->setTitle(_title.resolve());
}

ReportExportPage::~ReportExportPage() = default;

void ReportExportPage::setChooser(QWidget* chooser)
{
    _column->insertWidget(0, chooser);
}

void ReportExportPage::setExportVisible(bool visible)
{
    _exportVisible = visible;
    _export->setVisible(visible);
}

void ReportExportPage::startExport()
{
    // The visibility check is needed because callers can reach this method without the button.
    if (_exporting || !_exportVisible)
        return;
    _exporting = true;
    _export->setEnabled(false);
    QFuture<std::optional<SimpleReportData>> report;
    // gather can throw before it returns a future. No continuation exists yet, so the failure is
    // handled here.
    try {
        report = gather(L::current());
    } catch (...) {
        _fail();
        return;
    }
    // onFailed also receives what _print throws, such as an error raised while the builder is
    // called.
    report
        .then(this,
              [this](const std::optional<SimpleReportData>& data) {
                  if (data)
                      _print(*data);
                  else
                      _finish();  // the subject is gone: nothing to report, no message
              })
        .onFailed(this, [this] { _fail(); });
}

void ReportExportPage::_print(const SimpleReportData& report)
{
    _buildPdf(report)
        .then(this,
              [this](const QByteArray& pdf) {
                  PrintService* print = _context.platform.print;
                  if (!print) {
                      _fail();
                      return;
                  }
                  // The preview tells of its own failures; no document name, so its default applies.
                  print->printPdf(this, pdf).then(this, [this] { _finish(); }).onFailed(this, [this] { _finish(); });
              })
        .onFailed(this, [this] { _fail(); });
}

void ReportExportPage::_finish()
{
    // The state is reset before the signal, so a slot on exportFinished can start the next export
    // at once.
    _exporting = false;
    _export->setEnabled(true);
    emit exportFinished();
}

void ReportExportPage::_fail()
{
    SnackBar::showMessage(this, &L::compatibilityExportFailed);
    _finish();
}

void ReportExportPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _bar->setTitle(_title.resolve());
}
