/*
 * Maps a contract type to the fixed English title of its document, with plain "Agreement" as the
 * fallback.
 */
#include "services/contracts/contract_pdf_title.h"

QString contractPdfTitle(ContractType type)
{
    switch (type) {
    case ContractType::kittenReservation:
        return QStringLiteral("Kitten Reservation Agreement");
    case ContractType::kittenPurchaseInFull:
        return QStringLiteral("Kitten Purchase Agreement (Paid in Full)");
    case ContractType::saleAgreement:
        return QStringLiteral("Kitten/Cat Sale Agreement");
    case ContractType::healthGuarantee:
        return QStringLiteral("Health Guarantee");
    case ContractType::spayNeuterAgreement:
        return QStringLiteral("Spay/Neuter Agreement");
    case ContractType::studAgreement:
        return QStringLiteral("Stud Service Agreement");
    case ContractType::coOwnership:
        return QStringLiteral("Co-Ownership Agreement");
    case ContractType::other:
        break;
    }
    // Reached by ContractType::other and by a value outside the enumerators, so there is a title
    // for every input. With no default label in the switch, a compiler can warn about an
    // enumerator that lacks a case.
    return QStringLiteral("Agreement");
}
