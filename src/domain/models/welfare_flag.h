#pragma once

#include "domain/models/field_change.h"
#include "domain/models/welfare_flag_status.h"

#include <QString>

#include <optional>

struct WelfareFlagChanges;

// The assessment of one welfare concern.
struct WelfareFlag {
    WelfareFlagStatus status = WelfareFlagStatus::notAssessed;
    std::optional<QString> notes = {};

    // Fields not given keep their value; notes given as std::nullopt are cleared.
    WelfareFlag copyWith(const WelfareFlagChanges& changes) const;
};

struct WelfareFlagChanges {
    std::optional<WelfareFlagStatus> status = {};
    FieldChange<QString> notes = {};
};

inline WelfareFlag WelfareFlag::copyWith(const WelfareFlagChanges& changes) const
{
    return WelfareFlag{
        .status = changes.status.value_or(status),
        .notes = changes.notes.applyTo(notes),
    };
}
