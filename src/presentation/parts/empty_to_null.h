#pragma once

#include <QString>

#include <optional>

// An optional text field's value as a form saves it: trimmed, and absent when nothing
// is left.
std::optional<QString> emptyToNull(const QString& text);
