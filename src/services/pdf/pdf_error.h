#pragma once

#include <QString>

#include <stdexcept>

// A PDF document could not be built.
class PdfError : public std::runtime_error {
public:
    explicit PdfError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};
