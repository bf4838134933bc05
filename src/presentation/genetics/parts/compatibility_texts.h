#pragma once

#include "presentation/genetics/parts/load_compatibility.h"
#include "services/reports/breeding_compatibility_report_data.h"

#include <QDate>
#include <QStringList>

class AppLocalizations;

// The texts of the compatibility screen and its report, shared so that both show the
// same figures.

// How many common ancestors the screen lists; the report lists them all.
inline constexpr int kShownCommonAncestors = 10;

QString coiText(const CompatibilityData& data);          // "3.13%"
QString relatednessText(const CompatibilityData& data);  // "50.00%"
QString diversityLine(const AppLocalizations& l, const Cat& cat, double diversity);
// "Name (1 generation back / 2 generations back)"
QString commonAncestorText(const AppLocalizations& l, const CommonAncestor& ancestor);

// Some kittens may be affected.
bool isAtRisk(const GeneticMatch& match);
// The sons' statuses above zero as the screen lists them: "Clear: 50%".
QStringList screenOutcomeLines(const AppLocalizations& l, const GeneticCrossResult& outcome);
// The report's lines: one list when sons and daughters have the same outcome, else the
// sons' and the daughters' lines under their headings, indented by two spaces.
QStringList reportOutcomeLines(const AppLocalizations& l, const GeneticCrossResult& outcome);

BreedingCompatibilityReportData compatibilityReportData(const AppLocalizations& l, const CompatibilityData& data,
                                                        const QDate& today, const QString& footer);
