#pragma once

#include "presentation/parts/ui_text.h"
#include "services/reports/simple_report_data.h"

#include <QFuture>
#include <QWidget>

#include <optional>

class AppBar;
class GlyphButton;
class QVBoxLayout;
struct AppContext;

// The frame of a report page: the title bar, the chooser the page adds, and the export
// button. An export gathers the records, builds the PDF and opens the print preview with
// it; the button is disabled until that ends, so a second press starts nothing. A failed
// read or a failed PDF shows a message and opens nothing.
class ReportExportPage : public QWidget {
    Q_OBJECT
public:
    ReportExportPage(AppContext& context, const UiText& title, QWidget* parent = nullptr);
    ~ReportExportPage() override;

    GlyphButton* exportButton() const { return _export; }
    bool isExporting() const { return _exporting; }
    // Starts an export for the current choice; ignored while one runs or while nothing is chosen.
    void startExport();

signals:
    // An export ended: after the preview closed, when there was nothing to report, or after a failure.
    void exportFinished();

protected:
    // The chooser goes between the title bar and the button.
    void setChooser(QWidget* chooser);
    // Shows the button only while a subject is chosen.
    void setExportVisible(bool visible);
    // The report's data for the current choice; none when the subject no longer exists.
    virtual QFuture<std::optional<SimpleReportData>> gather() = 0;

    void changeEvent(QEvent* event) override;

    AppContext& _context;

private:
    void _finish();
    void _fail();

    UiText _title;
    AppBar* _bar;
    QVBoxLayout* _column;
    GlyphButton* _export;
    bool _exporting = false;
};
