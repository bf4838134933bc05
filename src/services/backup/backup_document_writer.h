#pragma once

#include "domain/models/cattery_profile.h"
#include "services/backup/record_lists.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

// The backup document: "formatVersion" 1, "appVersion", "createdAt", "recordCount",
// "data" with the twelve lists in file order, "catteryProfile".
nlohmann::ordered_json backupDocument(const RecordLists& lists, const QString& appVersion, const QDateTime& createdAt,
                                      const CatteryProfile& profile);

// The same document as compact UTF-8 JSON text, written one record at a time so that
// the whole document is never held as a JSON tree. Throws BackupEncodingError when a
// record holds a number that is not finite.
QByteArray backupJsonText(const RecordLists& lists, const QString& appVersion, const QDateTime& createdAt,
                          const CatteryProfile& profile);
