#pragma once

#include "presentation/reports/parts/report_export_page.h"

#include <optional>

class LitterPicker;

// A report page on one litter chosen with LitterPicker: the whole litter (parents,
// kittens, expenses) or its expenses with their notes.
class LitterReportPage : public ReportExportPage {
    Q_OBJECT
public:
    enum class Kind { litter, expenses };

    LitterPicker* picker() const { return _picker; }
    void select(const std::optional<QString>& litterId);

protected:
    LitterReportPage(AppContext& context, Kind kind, QWidget* parent);

    QFuture<std::optional<SimpleReportData>> gather(std::shared_ptr<const AppLocalizations> l) override;

private:
    Kind _kind;
    LitterPicker* _picker;
    std::optional<QString> _litterId;
};
