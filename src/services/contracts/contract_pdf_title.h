#pragma once

#include "domain/models/contract_type.h"

#include <QString>

// The document's own title for a contract type ("Kitten Reservation Agreement", ...).
QString contractPdfTitle(ContractType type);
