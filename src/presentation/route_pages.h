#pragma once

#include "core/routing/route_table.h"
#include "domain/models/contract_type.h"

#include <optional>

class QWidget;
struct AppContext;

// The page a resolved location shows.
QWidget* createRoutePage(const RouteMatch& match, AppContext& context);

// The contract type a "type" query names: the member with exactly that name, else none.
std::optional<ContractType> contractTypeOf(const std::optional<QString>& name);
