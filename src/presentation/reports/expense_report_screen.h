#pragma once

#include "presentation/reports/parts/litter_report_page.h"

// "/reports/expense": every expense of one litter, with its notes and the total, as a PDF.
class ExpenseReportScreen : public LitterReportPage {
public:
    explicit ExpenseReportScreen(AppContext& context, QWidget* parent = nullptr)
        : LitterReportPage(context, Kind::expenses, parent)
    {
    }
};
