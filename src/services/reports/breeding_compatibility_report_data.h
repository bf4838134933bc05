#pragma once

#include "services/reports/genetic_match_section.h"

#include <QList>
#include <QString>
#include <QStringList>

// The result of the compatibility tool for one pairing, every text final
// (localized and formatted by the screen).
struct BreedingCompatibilityReportData {
    QString title = {};
    QString generatedOn = {};
    QString sireLabel = {};
    QString sireName = {};
    QString damLabel = {};
    QString damName = {};
    QString coiLabel = {};
    QString coiValue = {};
    QString coiDisclaimer = {};
    QString relatednessLabel = {};
    QString relatednessValue = {};
    QString commonAncestorsLabel = {};
    QStringList commonAncestors = {};
    QString diversityLabel = {};
    QString sireDiversity = {};
    QString damDiversity = {};
    QString diversityDisclaimer = {};
    QString geneticRiskLabel = {};
    QList<GeneticMatchSection> geneticSections = {};
    QString calculatorDisclaimer = {};
    QString footer = {};
};
