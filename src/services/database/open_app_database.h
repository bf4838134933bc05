#pragma once

#include "services/database/app_database.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct AppDatabaseOptions {
    // The database file; by default "kestova.sqlite" in the user's documents folder.
    std::optional<QString> filePath = {};
    // Sees the text of every statement the worker runs, opening included, on the worker
    // thread (for diagnosis and tests).
    std::function<void(const QString&)> statementObserver = {};
};

// The one record database of the process. Returns at once: the worker starts in the
// background and the first statement opens (and on a first start creates) the file.
std::shared_ptr<AppDatabase> openAppDatabase(AppDatabaseOptions options = {});
