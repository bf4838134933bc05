#pragma once

#include <QException>
#include <QString>

#include <string>

// A file that is no usable backup. The message is an English sentence for developers;
// the data screen shows its own text.
class InvalidBackupFileException : public QException {
public:
    explicit InvalidBackupFileException(QString message)
        : _message(std::move(message)), _what(toString().toStdString())
    {
    }

    const QString& message() const { return _message; }
    QString toString() const { return QStringLiteral("InvalidBackupFileException: ") + _message; }

    const char* what() const noexcept override { return _what.c_str(); }
    void raise() const override { throw *this; }
    InvalidBackupFileException* clone() const override { return new InvalidBackupFileException(*this); }

private:
    QString _message;
    std::string _what;
};
