#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <exception>

// Why a file the user chose could not be read or written.
class LocalFileError : public std::exception {
public:
    enum class Reason { notRegularFile, tooLarge, unreadable, unwritable };

    LocalFileError(Reason reason, QString detail = {}) : _reason(reason), _detail(std::move(detail)) {}
    Reason reason() const { return _reason; }
    // The system's own words, for the log; not shown to the user.
    const QString& detail() const { return _detail; }
    const char* what() const noexcept override;

private:
    Reason _reason;
    QString _detail;
};

// Reads the file at path whole on a worker thread, only when it is a regular local file of
// at most maxBytes. A FIFO, a device, a directory or a missing file is refused without
// being opened for waiting, so the read never blocks. Fails with LocalFileError.
QFuture<QByteArray> readLocalFile(const QString& path, qint64 maxBytes);

// Writes bytes to path through a temporary file beside it that then replaces path, so an
// existing file stays whole when the write fails. Throws LocalFileError (unwritable).
void writeFileAtomically(const QString& path, const QByteArray& bytes);
