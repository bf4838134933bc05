#pragma once

#include "domain/models/cat.h"
#include "presentation/reports/parts/report_export_page.h"
#include "repositories/subscription.h"

class DropDown;

// "/reports/health": every health record of one chosen cat, or of all cats, as a PDF.
class HealthReportScreen : public ReportExportPage {
    Q_OBJECT
public:
    explicit HealthReportScreen(AppContext& context, QWidget* parent = nullptr);
    ~HealthReportScreen() override;

    DropDown* chooser() const { return _chooser; }
    // A cat id or ReportContent::kAllCats.
    QString selection() const { return _selection; }
    void select(const QString& selection);

protected:
    QFuture<std::optional<SimpleReportData>> gather(std::shared_ptr<const AppLocalizations> l) override;

private:
    void _showCats(const QList<Cat>& cats);

    DropDown* _chooser;
    QString _selection;
    Subscription _cats;  // last: dropped before the drop-down goes
};
