#pragma once

#include "presentation/reports/parts/report_export_page.h"

#include <optional>

class CatPicker;

// "/reports/cat": identification, physical data, temperament, welfare, pedigree and
// health of one chosen cat as a PDF.
class CatReportScreen : public ReportExportPage {
    Q_OBJECT
public:
    explicit CatReportScreen(AppContext& context, QWidget* parent = nullptr);

    CatPicker* picker() const { return _picker; }
    void select(const std::optional<QString>& catId);

protected:
    QFuture<std::optional<SimpleReportData>> gather(std::shared_ptr<const AppLocalizations> l) override;

private:
    CatPicker* _picker;
    std::optional<QString> _catId;
};
