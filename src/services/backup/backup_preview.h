#pragma once

#include <QDateTime>
#include <QString>

// What a usable backup file holds, for the user's confirmation before a restore.
struct BackupPreview {
    // As the file states it: local when written without a zone, else in UTC.
    QDateTime createdAt = {};
    // The file's own text: show it as plain text only.
    QString appVersion = {};
    // Elements of the eight required lists; buyers, payments, contracts and documents
    // are not counted.
    qint64 recordCount = 0;
    qint64 sizeBytes = 0;
};
