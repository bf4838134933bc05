/*
 * Flat record of a health event, tied to its cat by catId; it holds its attachments by value, so a
 * copied record carries their labels and paths, not the files.
 */
#pragma once

#include "domain/models/health_attachment.h"
#include "domain/models/health_record_type.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One health event of a cat: a visit, a vaccination, an examination.
struct HealthRecord {
    QString id = {};
    QString catId = {};
    HealthRecordType type = HealthRecordType::veterinaryVisit;
    QDateTime date = {};
    std::optional<QString> veterinarian = {};
    std::optional<QString> reason = {};
    std::optional<QString> diagnosis = {};
    std::optional<QString> treatment = {};
    std::optional<QString> medication = {};
    std::optional<QString> dosage = {};
    // Absent differs from 0: no duration was given, rather than one of zero days.
    std::optional<int> durationDays = {};
    std::optional<double> weightKg = {};
    std::optional<QString> notes = {};
    QList<HealthAttachment> attachments = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};
};
