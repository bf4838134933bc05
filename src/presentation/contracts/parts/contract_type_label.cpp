/*
 * Maps each contract type to its text in the given localization.
 */
#include "presentation/contracts/parts/contract_type_label.h"

#include "l10n/app_localizations.h"

QString contractTypeLabel(const AppLocalizations& l, ContractType type)
{
    // Without a default case, compilers that check enum switches can warn when a new type has no
    // label.
    switch (type) {
    case ContractType::kittenReservation: return l.contractTypeKittenReservation();
    case ContractType::kittenPurchaseInFull: return l.contractTypeKittenPurchaseInFull();
    case ContractType::saleAgreement: return l.contractTypeSaleAgreement();
    case ContractType::healthGuarantee: return l.contractTypeHealthGuarantee();
    case ContractType::spayNeuterAgreement: return l.contractTypeSpayNeuterAgreement();
    case ContractType::studAgreement: return l.contractTypeStudAgreement();
    case ContractType::coOwnership: return l.contractTypeCoOwnership();
    case ContractType::other: return l.contractTypeOther();
    }
    // Reached only by a value outside the listed types, which is then labelled as other.
    return l.contractTypeOther();
}
