#include "services/backup/read_backup_file.h"

#include "services/backup/backup_document_reader.h"
#include "services/backup/invalid_backup_file_exception.h"
#include "services/backup/run_on_worker.h"

#include <QFile>
#include <QFileInfo>

QFuture<QByteArray> readBackupFile(const QString& path)
{
    return runOnWorker([path] {
        const QFileInfo info(path);
        if (!info.isFile())
            throw InvalidBackupFileException(QStringLiteral("Not a regular file."));
        const QString tooLarge = QStringLiteral("The file is larger than 256 MiB.");
        if (info.size() > kMaxBackupFileBytes)
            throw InvalidBackupFileException(tooLarge);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw InvalidBackupFileException(QStringLiteral("The file cannot be read."));
        // The file may have grown since it was measured.
        QByteArray bytes = file.read(kMaxBackupFileBytes + 1);
        if (file.error() != QFileDevice::NoError)
            throw InvalidBackupFileException(QStringLiteral("The file cannot be read."));
        if (bytes.size() > kMaxBackupFileBytes)
            throw InvalidBackupFileException(tooLarge);
        return bytes;
    });
}
