#pragma once

#include <QString>
#include <QStringList>

class PhotoStorageService;

// The photo copies one cat form made. A copy that arrives after the form closed is
// deleted at once: nothing will ever name it.
struct PhotoSession {
    PhotoStorageService* photos = nullptr;
    QString ownerCatId;
    bool open = true;
    QStringList copies;
};
