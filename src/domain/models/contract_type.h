/*
 * Names the agreement kinds a Contract carries; a new Contract starts as other.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(ContractType,
             kittenReservation, kittenPurchaseInFull, saleAgreement, healthGuarantee,
             spayNeuterAgreement, studAgreement, coOwnership, other);
