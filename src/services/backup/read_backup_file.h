#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

// Reads the file the user picked for a restore, on a worker thread. Only a regular file
// of at most 256 MiB is read; anything else fails with InvalidBackupFileException
// ("Not a regular file.", "The file is larger than 256 MiB.", "The file cannot be read.").
QFuture<QByteArray> readBackupFile(const QString& path);
