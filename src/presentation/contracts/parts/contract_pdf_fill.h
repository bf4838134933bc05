#pragma once

#include "domain/models/buyer.h"
#include "domain/models/cat.h"
#include "domain/models/cattery_profile.h"
#include "domain/models/contract_type.h"
#include "domain/models/kitten.h"
#include "domain/models/litter.h"
#include "services/contracts/contract_pdf_data.h"

#include <QDateTime>
#include <QString>

#include <optional>

class AppLocalizations;

// What the contract form holds and the records looked up for it.
struct ContractPdfSources {
    ContractType type = ContractType::saleAgreement;
    QDateTime date;
    std::optional<double> price;
    QString notes;
    CatteryProfile profile;
    QString currencyCode = QStringLiteral("USD");
    std::optional<Buyer> buyer;
    std::optional<Kitten> kitten;
    std::optional<Litter> litter;
    std::optional<Cat> sire;
    std::optional<Cat> dam;
    std::optional<QString> breedName;  // already resolved for the language
    QString copyrightLine;
};

// The document's record, field by field from the sources.
ContractPdfData contractPdfData(const ContractPdfSources& sources, const AppLocalizations& l);

// "contract-" + the type's member name + "-" + the date as year-month-day + ".pdf".
QString contractPdfFileName(ContractType type, const QDateTime& date);
