/*
 * Forwards each folder query to the global function of the same name; the leading :: keeps a
 * method from calling itself.
 */
#include "core/platform/qt_folder_service.h"

#include "services/platform/app_folders.h"

QString QtFolderService::documentsFolder() const
{
    return ::documentsFolder();
}

QString QtFolderService::applicationSupportFolder() const
{
    return ::applicationSupportFolder();
}

QString QtFolderService::temporaryFolder() const
{
    return ::temporaryFolder();
}
