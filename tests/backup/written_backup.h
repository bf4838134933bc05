/*
 * Runs a backup through the service and joins the chunks it hands out into one byte array,
 * delivered when the write finishes.
 */
#pragma once

#include "services/backup/backup_service.h"

#include <QByteArray>
#include <QFuture>

#include <memory>

// The document a backup writes, collected in memory.
inline QFuture<QByteArray> writtenBackup(BackupService& service, const QString& appVersion)
{
    // Shared, because both lambdas outlive this call.
    auto text = std::make_shared<QByteArray>();
    return service.writeBackup(appVersion, [text](const char* data, qsizetype size) { text->append(data, size); })
        .then([text](qint64) { return *text; });
}
