#pragma once

#include "domain/models/cattery_profile.h"
#include "services/backup/record_batch_store.h"
#include "services/backup/record_lists.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>

// What a backup document holds besides the records.
struct BackupDocumentHead {
    QString appVersion;
    QDateTime createdAt;
    CatteryProfile profile;
};

// Where the bytes of a backup document go, in pieces, in order; throws to stop writing.
using BackupByteSink = std::function<void(const char* data, qsizetype size)>;

// Writes the backup document as compact UTF-8 JSON text: "formatVersion" 1,
// "appVersion", "createdAt", "recordCount", "data" with the twelve lists in file order,
// "catteryProfile". The records are read a page at a time and each is written as soon as
// it is converted, so neither the records nor the text are ever held whole; the text goes
// to out in pieces of about a mebibyte. Gives the record count. Throws
// BackupEncodingError when a record holds a number that is not finite, and what records
// or out throw.
qint64 writeBackupDocument(RecordPageReader& records, const BackupDocumentHead& head, const BackupByteSink& out);
