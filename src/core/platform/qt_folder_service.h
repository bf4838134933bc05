#pragma once

#include "core/platform/folder_service.h"

// The folders from the platform's standard places.
class QtFolderService : public FolderService {
public:
    QString documentsFolder() const override;
    QString applicationSupportFolder() const override;
    QString temporaryFolder() const override;
};
