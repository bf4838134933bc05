#pragma once

#include <QException>

// A record holds a value the JSON text of a backup cannot hold: a number that is not
// finite.
class BackupEncodingError : public QException {
public:
    const char* what() const noexcept override { return "a record holds a number that is not finite"; }
    void raise() const override { throw *this; }
    BackupEncodingError* clone() const override { return new BackupEncodingError(*this); }
};
