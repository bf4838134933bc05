#pragma once

#include "core/routing/route_table.h"

class QWidget;
struct AppContext;

// The page a resolved location shows.
QWidget* createRoutePage(const RouteMatch& match, AppContext& context);
