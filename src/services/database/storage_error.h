#pragma once

#include <QException>
#include <QString>

#include <string>

// A failure of the record store, carried by the futures and observable queries of the
// repositories. Includes nothing of SQLite, so any layer may catch it.
class StorageError : public QException {
public:
    enum class Kind {
        // SQLite refused or failed a statement; extendedCode() holds its extended result code.
        sqlite,
        // A row failed the integrity test before it was written.
        invalidData,
        // A stored row could not be turned into its row value.
        unreadableRow,
        // A value could not be written (a number JSON cannot hold).
        unwritableValue,
        // The database file was written by a newer release; nothing was changed in it.
        newerVersion,
        // The database file cannot be reached (no documents folder, the folder cannot be made).
        unavailable,
    };

    StorageError(Kind kind, QString message, int extendedCode = 0)
        : _kind(kind), _message(std::move(message)), _extendedCode(extendedCode), _what(_message.toStdString())
    {
    }

    Kind kind() const { return _kind; }
    const QString& message() const { return _message; }
    // SQLite's extended result code; 0 when the failure did not come from SQLite.
    int extendedCode() const { return _extendedCode; }

    const char* what() const noexcept override { return _what.c_str(); }
    void raise() const override { throw *this; }
    StorageError* clone() const override { return new StorageError(*this); }

private:
    Kind _kind;
    QString _message;
    int _extendedCode;
    std::string _what;
};
