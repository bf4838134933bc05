#pragma once

#include "presentation/reports/parts/report_export_page.h"

#include <optional>

class LitterPicker;

// "/reports/litter" and "/reports/expense": one chosen litter as a PDF, either the whole
// litter (parents, kittens, expenses) or its expenses with their notes.
class LitterReportScreen : public ReportExportPage {
    Q_OBJECT
public:
    enum class Kind { litter, expenses };

    LitterReportScreen(AppContext& context, Kind kind, QWidget* parent = nullptr);

    LitterPicker* picker() const { return _picker; }
    void select(const std::optional<QString>& litterId);

protected:
    QFuture<std::optional<SimpleReportData>> gather() override;

private:
    Kind _kind;
    LitterPicker* _picker;
    std::optional<QString> _litterId;
};
