/*
 * Keeps a due setup on "/setup" and sends a finished one from there to "/dashboard", so neither
 * target redirects again.
 */
#include "core/routing/first_run_redirect.h"

#include "core/routing/route_table.h"

std::optional<QString> firstRunRedirect(const QString& location, bool setupDue)
{
    const bool onSetup = locationPath(location) == u"/setup";
    if (setupDue)
        return onSetup ? std::nullopt : std::optional<QString>(u"/setup"_qs);
    return onSetup ? std::optional<QString>(u"/dashboard"_qs) : std::nullopt;
}
