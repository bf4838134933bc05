#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QTemporaryFile;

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

// A file of passing use, written a piece at a time before it is put where it belongs; it
// is removed when this goes. Used from one thread at a time.
class StagedFile {
public:
    // Makes the file in folder (the system's folder for temporary files when empty); it
    // may grow to maxBytes. Throws LocalFileError (unwritable).
    StagedFile(const QString& folder, qint64 maxBytes);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Throws LocalFileError: tooLarge when the file would grow past maxBytes, unwritable
    // when the write fails.
    void append(const char* data, qsizetype size);
    qint64 size() const { return _size; }
    // Where the file is: once renamed into place, that place.
    QString fileName() const;
    // Puts the file at path, replacing what is there, by renaming it when both lie on one
    // file system and path is a regular file that may be written or none. It is synced
    // first and gets the permissions a file written there would get, so the result is
    // that of writeFileAtomically. False, with nothing changed, where it cannot be
    // renamed so; throws LocalFileError (unwritable) when it cannot be synced. The file
    // is then no longer removed, and reads from its new place.
    bool renameTo(const QString& path) const;
    // Hands the file's bytes to piece in order, a mebibyte at a time. Throws
    // LocalFileError (unreadable).
    void read(const std::function<void(const char* data, qsizetype size)>& piece) const;

private:
    std::unique_ptr<QTemporaryFile> _file;
    qint64 _maxBytes;
    qint64 _size = 0;
    // Set once the file is renamed into place; placing it changes no content, so it is
    // allowed on a file given out as const.
    mutable QString _placedAt;
};

// Writes bytes to path through a temporary file beside it that then replaces path, so an
// existing file stays whole when the write fails. Throws LocalFileError (unwritable).
void writeFileAtomically(const QString& path, const QByteArray& bytes);
// The same with the bytes of a staged file. Throws LocalFileError (unwritable, or
// unreadable when the staged file cannot be read back).
void writeFileAtomically(const QString& path, const StagedFile& source);
