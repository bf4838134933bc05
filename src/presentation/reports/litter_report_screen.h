#pragma once

#include "presentation/reports/parts/litter_report_page.h"

// "/reports/litter": dam, sire, kittening details, every kitten and the litter's expenses as a PDF.
class LitterReportScreen : public LitterReportPage {
public:
    explicit LitterReportScreen(AppContext& context, QWidget* parent = nullptr)
        : LitterReportPage(context, Kind::litter, parent)
    {
    }
};
