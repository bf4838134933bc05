/*
 * Reads a picked file whole on a worker thread, checking its type and size before opening it and
 * its real length while reading, so memory use stays bounded even if the file grows.
 */
#include "services/backup/read_backup_file.h"

#include "services/backup/backup_document_reader.h"
#include "services/backup/invalid_backup_file_exception.h"
#include "services/backup/run_on_worker.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
        // Read by the size it has now; it may have grown since it was measured, so what
        // follows is read on in small pieces, never past the cap.
        QByteArray bytes = file.read(std::min(file.size(), kMaxBackupFileBytes + 1));
        // The target is one byte past the cap, which tells a file of exactly the cap from a larger
        // one. For the former the next read asks for a single byte, gets none and ends the loop.
        while (file.error() == QFileDevice::NoError && bytes.size() <= kMaxBackupFileBytes) {
            const QByteArray more = file.read(std::min<qint64>(64 * 1024, kMaxBackupFileBytes + 1 - bytes.size()));
            if (more.isEmpty())
                break;
            bytes += more;
        }
        // A failed read also yields no bytes, so only this check tells it from the end of the
        // file.
        if (file.error() != QFileDevice::NoError)
            throw InvalidBackupFileException(QStringLiteral("The file cannot be read."));
        if (bytes.size() > kMaxBackupFileBytes)
            throw InvalidBackupFileException(tooLarge);
        return bytes;
    });
}
