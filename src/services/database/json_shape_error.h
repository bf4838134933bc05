#pragma once

#include <stdexcept>
#include <string>

// A JSON column text (or a nested JSON value) that does not have the expected shape, or
// a value that has no JSON form.
class JsonShapeError : public std::runtime_error {
public:
    explicit JsonShapeError(const std::string& message) : std::runtime_error(message) {}
};
