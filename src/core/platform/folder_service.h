#pragma once

#include <QString>

// The folders the program keeps files in. An empty text means the platform has none.
class FolderService {
public:
    virtual ~FolderService() = default;
    virtual QString documentsFolder() const = 0;
    // Named after the company and the product, each made safe as a folder name; created
    // when missing.
    virtual QString applicationSupportFolder() const = 0;
    virtual QString temporaryFolder() const = 0;
};
