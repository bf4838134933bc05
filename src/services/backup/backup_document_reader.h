#pragma once

#include "domain/models/cattery_profile.h"
#include "services/backup/backup_preview.h"
#include "services/backup/record_lists.h"

#include <QByteArray>

#include <optional>

// Reads the bytes of a backup file in one pass, one record object at a time, so that
// the whole document is never held as a JSON tree.

inline constexpr qint64 kMaxBackupFileBytes = qint64(256) * 1024 * 1024;
inline constexpr int kMaxBackupJsonDepth = 64;

// The checks before a restore, in order; the first that fails throws
// InvalidBackupFileException with its message. Refused as "Not valid JSON." besides
// malformed JSON: text that is not strict UTF-8, nesting deeper than 64 levels, and a
// number that is not finite. Bytes over 256 MiB are refused before anything is read.
BackupPreview readBackupPreview(const QByteArray& bytes);

struct BackupContents {
    BackupPreview preview = {};
    RecordLists records = {};
    std::optional<CatteryProfile> catteryProfile = {};
};

// readBackupPreview's checks, then every record of the twelve lists converted in file
// order and the cattery profile (none unless "catteryProfile" is an object). An optional
// list of another type than array or null, a list element that does not convert, or a
// profile that does not convert throws InvalidBackupFileException as well.
BackupContents readBackupContents(const QByteArray& bytes);
