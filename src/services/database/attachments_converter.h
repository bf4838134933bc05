#pragma once

#include "domain/models/health_attachment.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

// [{"label": text, "filePath": text}, ...]; both keys are required. Failures throw JsonShapeError.
class AttachmentsConverter {
public:
    static QString toSql(const QList<HealthAttachment>& value);
    static QList<HealthAttachment> fromSql(const QString& text);

    static nlohmann::ordered_json toJson(const QList<HealthAttachment>& value);
    static QList<HealthAttachment> fromJson(const nlohmann::ordered_json& value);
};
