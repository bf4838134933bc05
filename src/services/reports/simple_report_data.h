#pragma once

#include "services/reports/report_section.h"

#include <QList>
#include <QString>

// A report on a cat, its health, a litter or the expenses, in the user's language.
struct SimpleReportData {
    QString title = {};
    QString subtitle = {};
    QString generatedOn = {};
    QList<ReportSection> sections = {};
    QString footer = {};
};
