#pragma once

#include "domain/models/enum_names.h"

// The built-in legal documents. The declaration order is their display order;
// a member's name is its route segment.
KESTOVA_ENUM(LegalDocumentId,
             termsOfUse, privacyPolicy, eula, welfareDisclaimer, geneticsDisclaimer,
             breedingDecisionDisclaimer, copyrightNotice, thirdPartyNotice, dataBackupDisclaimer,
             dataDeletionPolicy, acceptableUsePolicy, emergencyDisclaimer, limitationOfLiability,
             warrantyDisclaimer, appStoreDisclaimer);
