#pragma once

#include <QStringView>

#include <optional>

// What a count field holds: nothing (absent), a whole number, or text that is no whole
// number ("three", "2.5", "4,2", "nan", beyond the int range), which the form refuses.
struct WholeNumberField {
    std::optional<int> value;
    bool unreadable = false;
};

// Reads the trimmed text with the strict number reader and accepts whole values only.
WholeNumberField readWholeNumber(QStringView text);
