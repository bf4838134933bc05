#pragma once

#include "domain/models/contract_type.h"

#include <QString>

class AppLocalizations;

// The localized name of a contract type.
QString contractTypeLabel(const AppLocalizations& l, ContractType type);
