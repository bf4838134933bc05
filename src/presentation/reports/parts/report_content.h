#pragma once

#include "domain/genetics/pedigree_tree.h"
#include "domain/models/cat.h"
#include "domain/models/expense.h"
#include "domain/models/health_record.h"
#include "domain/models/kitten.h"
#include "domain/models/litter.h"
#include "services/reports/simple_report_data.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

// The contents of the four simple reports, worded in the given catalog. Dates are
// year-month-day, money a plain number with two decimals, weights kilograms as
// decimalText gives them (4 -> "4.0"), whatever unit the settings choose.
namespace ReportContent {

// The selection of the health report that stands for every cat.
inline const QString kAllCats = QStringLiteral("__all__");

// 12.5 -> "12.50", -3 -> "-3.00": no currency, no grouping, a point.
QString money(double amount);

SimpleReportData catReport(const AppLocalizations& l, const Cat& cat, const QList<HealthRecord>& records,
                           const PedigreeTree& tree, QDate today = QDate::currentDate());
// `selection` is a cat id or kAllCats; `cats` are all cats of the cattery.
SimpleReportData healthReport(const AppLocalizations& l, const QString& selection, const QList<Cat>& cats,
                              const QList<HealthRecord>& records, QDate today = QDate::currentDate());
SimpleReportData litterReport(const AppLocalizations& l, const Litter& litter, const std::optional<Cat>& dam,
                              const std::optional<Cat>& sire, const QList<Kitten>& kittens,
                              const QList<Expense>& expenses, QDate today = QDate::currentDate());
SimpleReportData expenseReport(const AppLocalizations& l, const Litter& litter, const std::optional<Cat>& dam,
                               const std::optional<Cat>& sire, const QList<Expense>& expenses,
                               QDate today = QDate::currentDate());

}  // namespace ReportContent
