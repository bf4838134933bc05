#pragma once

#include <QByteArray>
#include <QException>
#include <QString>

// A platform service that failed (a file that cannot be written or read, a damaged PDF).
// message is in the user's language, ready to be shown.
class PlatformServiceError : public QException {
public:
    explicit PlatformServiceError(QString message) : _message(std::move(message)), _utf8(_message.toUtf8()) {}

    const QString& message() const { return _message; }
    const char* what() const noexcept override { return _utf8.constData(); }
    void raise() const override { throw *this; }
    PlatformServiceError* clone() const override { return new PlatformServiceError(*this); }

private:
    QString _message;
    QByteArray _utf8;
};
