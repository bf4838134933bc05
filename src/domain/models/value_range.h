#pragma once

// A closed range given as a whole (minimum and maximum), such as a breed's weight range.
template <class T>
struct ValueRange {
    T minimum = {};
    T maximum = {};
};
