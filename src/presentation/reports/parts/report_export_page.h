#pragma once

#include "presentation/parts/ui_text.h"
#include "services/reports/simple_report_data.h"

#include <QByteArray>
#include <QFuture>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AppBar;
class AppLocalizations;
class GlyphButton;
class QVBoxLayout;
struct AppContext;

// The frame of a report page: the title bar, the chooser the page adds, and the export
// button. An export reads the records once, builds the PDF and opens the print preview
// with it; the button is disabled until that ends, so a second press starts nothing. A
// failed read or a failed PDF shows a message and opens nothing.
class ReportExportPage : public QWidget {
    Q_OBJECT
public:
    using PdfBuilder = std::function<QFuture<QByteArray>(const SimpleReportData&)>;

    ReportExportPage(AppContext& context, const UiText& title, QWidget* parent = nullptr);
    ~ReportExportPage() override;

    GlyphButton* exportButton() const { return _export; }
    bool isExporting() const { return _exporting; }
    // Starts an export for the current choice; ignored while one runs or while the button is hidden.
    void startExport();
    // Builds the documents in place of buildSimpleReportPdf.
    void setPdfBuilder(PdfBuilder builder) { _buildPdf = std::move(builder); }

signals:
    // An export ended: after the preview closed, when the subject was gone, or after a failure.
    void exportFinished();

protected:
    // The chooser goes between the title bar and the button.
    void setChooser(QWidget* chooser);
    void setExportVisible(bool visible);
    // The report on the current choice in the given catalog; none when the subject no
    // longer exists. Steps that outlive the page must not touch it.
    virtual QFuture<std::optional<SimpleReportData>> gather(std::shared_ptr<const AppLocalizations> l) = 0;

    void changeEvent(QEvent* event) override;

    AppContext& _context;

private:
    void _print(const SimpleReportData& report);
    void _finish();
    void _fail();

    UiText _title;
    AppBar* _bar;
    QVBoxLayout* _column;
    GlyphButton* _export;
    PdfBuilder _buildPdf;
    bool _exportVisible = true;
    bool _exporting = false;
};
