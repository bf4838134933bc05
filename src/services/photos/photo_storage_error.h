#pragma once

#include <QException>
#include <QString>

#include <string>

// A photo that could not be stored or deleted; the message is for developers.
class PhotoStorageError : public QException {
public:
    explicit PhotoStorageError(const QString& message) : _what(message.toStdString()) {}

    const char* what() const noexcept override { return _what.c_str(); }
    void raise() const override { throw *this; }
    PhotoStorageError* clone() const override { return new PhotoStorageError(*this); }

private:
    std::string _what;
};
