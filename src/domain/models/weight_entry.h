#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// One weighing of a cat or a kitten.
struct WeightEntry {
    QDateTime date = {};
    double weightKg = 0.0;
    std::optional<QString> notes = {};
};
