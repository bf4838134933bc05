/*
 * Puts the connection options together and wraps the connection in an AppDatabase; the file path
 * is passed as a function, not as a value.
 */
#include "services/database/open_app_database.h"

#include "services/platform/app_folders.h"

#include <QDir>

std::shared_ptr<AppDatabase> openAppDatabase(AppDatabaseOptions options)
{
    DatabaseConnectionOptions connection;
    if (options.filePath) {
        // The path is copied into the function, which can outlive the options.
        connection.filePath = [path = *options.filePath]() -> std::optional<QString> { return path; };
    } else {
        // The documents folder is looked up when this function is called, not here; if there is
        // none, it returns no path.
        connection.filePath = []() -> std::optional<QString> {
            const QString documents = documentsFolder();
            if (documents.isEmpty())
                return std::nullopt;
            return QDir::toNativeSeparators(QDir(documents).filePath(QStringLiteral("kestova.sqlite")));
        };
    }
    connection.migration = AppDatabase::migration();
    connection.statementObserver = std::move(options.statementObserver);
    return std::make_shared<AppDatabase>(std::make_unique<DatabaseConnection>(std::move(connection)));
}
