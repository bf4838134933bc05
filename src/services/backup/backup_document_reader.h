#pragma once

#include "domain/models/cattery_profile.h"
#include "services/backup/backup_json_reader.h"
#include "services/backup/backup_preview.h"
#include "services/backup/record_lists.h"

#include <QByteArray>

#include <array>
#include <optional>

// Reads the bytes of a backup file without holding the document as a JSON tree: the
// checks scan the text once, keeping nothing but what they need; the records are then
// read one record object at a time, keeping of each object only the keys its kind knows.

// The largest backup file written or read. Writing holds a page of records at a time;
// reading holds the file's bytes and a batch of records, about 1.1 times the file.
inline constexpr qint64 kMaxBackupFileBytes = qint64(1024) * 1024 * 1024;
inline constexpr int kMaxBackupJsonDepth = 64;
// The most elements a list inside one record may hold (weights, attachments, photo
// paths): years of daily weighing stay far below it, and a record with more would take
// far more memory than the cattery could use.
inline constexpr qsizetype kMaxRecordListEntries = 20000;
// The preview keeps this much of the "appVersion" text.
inline constexpr qsizetype kMaxPreviewAppVersionBytes = 256;

// The checks before a restore, in order; the first that fails throws
// InvalidBackupFileException with its message. Refused as "Not valid JSON." besides
// malformed JSON: text that is not strict UTF-8, nesting deeper than 64 levels, a number
// that is not finite, and anything but blanks after the top-level object. Bytes over
// maxBytes are refused before anything is read.
BackupPreview readBackupPreview(const QByteArray& bytes, qint64 maxBytes = kMaxBackupFileBytes);

// What readBackupPreview found, kept for reading the records of the same bytes.
struct BackupScan {
    enum class ValueState { missing, null, object, array, other };
    struct List {
        ValueState state = ValueState::missing;
        qint64 count = 0;
        BackupJsonReader::Position position = {};   // of an array
    };

    BackupPreview preview = {};
    std::array<List, 12> lists = {};   // by RecordKind
    std::optional<BackupJsonReader::Position> profile = {};   // of an object
};

// readBackupPreview's checks, and where the lists and the profile are.
BackupScan scanBackup(const QByteArray& bytes, qint64 maxBytes = kMaxBackupFileBytes);

// Receives the records of a backup, one at a time, in restore order.
class BackupRecordReceiver {
public:
    virtual ~BackupRecordReceiver() = default;
    virtual void receive(Cat&& record) = 0;
    virtual void receive(HealthRecord&& record) = 0;
    virtual void receive(GeneticTest&& record) = 0;
    virtual void receive(BreedingRecord&& record) = 0;
    virtual void receive(Litter&& record) = 0;
    virtual void receive(Kitten&& record) = 0;
    virtual void receive(Buyer&& record) = 0;
    virtual void receive(Payment&& record) = 0;
    virtual void receive(Expense&& record) = 0;
    virtual void receive(Task&& record) = 0;
    virtual void receive(Contract&& record) = 0;
    virtual void receive(CatDocument&& record) = 0;
};

// List by list in restore order, every record of bytes (as scanned) converted and handed
// to the receiver as soon as it is read; then gives the cattery profile (none unless
// "catteryProfile" is an object). An optional list of another type than array or
// null, a list element that does not convert or holds a list longer than
// kMaxRecordListEntries, or a profile that does not convert throws
// InvalidBackupFileException; records handed over before stay with the receiver.
std::optional<CatteryProfile> readBackupRecords(const QByteArray& bytes, const BackupScan& scan,
                                               BackupRecordReceiver& receiver);
