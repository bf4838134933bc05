/*
 * Plain record of a buyer; the optional contact details keep absent distinct from empty text.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct Buyer {
    QString id = {};
    QString name = {};
    std::optional<QString> email = {};
    std::optional<QString> phone = {};
    std::optional<QString> address = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};
};
