#pragma once

#include <QString>

#include <optional>

// Where the first-run rule sends a location, or none when it stays. Looks at the path only.
std::optional<QString> firstRunRedirect(const QString& location, bool setupDue);
