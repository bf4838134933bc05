#include "services/platform/local_file_io.h"

#include "services/async/run_on_worker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

const char* LocalFileError::what() const noexcept
{
    switch (_reason) {
    case Reason::notRegularFile:
        return "Not a regular file.";
    case Reason::tooLarge:
        return "The file is too large.";
    case Reason::unreadable:
        return "The file cannot be read.";
    case Reason::unwritable:
        return "The file cannot be written.";
    }
    return "File error.";
}

namespace {

using Reason = LocalFileError::Reason;

QByteArray readWhole(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw LocalFileError(Reason::notRegularFile);
    if (info.size() > maxBytes)
        throw LocalFileError(Reason::tooLarge);
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without waiting and checked again on the open descriptor: the path may have
    // been replaced by a FIFO or a device since it was looked at.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw LocalFileError(Reason::unreadable, QString::fromLocal8Bit(strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw LocalFileError(Reason::notRegularFile);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw LocalFileError(Reason::unreadable, file.errorString());
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LocalFileError(Reason::unreadable, file.errorString());
#endif
    // Read by the size it has now; it may have grown since, so what follows is read on in
    // small pieces, never past the cap.
    QByteArray bytes = file.read(std::min(file.size(), maxBytes + 1));
    while (file.error() == QFileDevice::NoError && bytes.size() <= maxBytes) {
        const QByteArray more = file.read(std::min<qint64>(64 * 1024, maxBytes + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError)
        throw LocalFileError(Reason::unreadable, file.errorString());
    if (bytes.size() > maxBytes)
        throw LocalFileError(Reason::tooLarge);
    return bytes;
}

}  // namespace

QFuture<QByteArray> readLocalFile(const QString& path, qint64 maxBytes)
{
    return runOnWorker([path, maxBytes] { return readWhole(path, maxBytes); });
}

namespace {

using PieceWriter = std::function<void(const char* data, qsizetype size)>;

// Writes what produce hands to the writer, or writes itself into the file, through a
// QSaveFile beside path, which replaces path only once everything is written.
void writeAtomically(const QString& path, const std::function<void(QSaveFile& file, const PieceWriter& write)>& produce)
{
    QSaveFile file(path);
    // Unbuffered: a short write (a full disk, a size limit) is then seen here, where a
    // buffered write would leave it to a flush that may commit a cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw LocalFileError(Reason::unwritable, file.errorString());
    const PieceWriter write = [&file](const char* data, qsizetype size) {
        qint64 written = 0;
        while (written < size) {
            const qint64 step = file.write(data + written, size - written);
            if (step <= 0)
                throw LocalFileError(Reason::unwritable, file.errorString());
            written += step;
        }
    };
    try {
        produce(file, write);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit())
        throw LocalFileError(Reason::unwritable, file.errorString());
}

constexpr qint64 kStagedPieceBytes = qint64(1) << 20;

// Copies the first bytes of the file at source into target by the system's own copy,
// without passing them through this process. False, with nothing written, where the
// system cannot copy between the two; throws LocalFileError when the copy fails.
bool copyInSystem(const QString& source, qint64 bytes, QSaveFile& target)
{
#ifdef Q_OS_LINUX
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw LocalFileError(Reason::unreadable, in.errorString());
    qint64 left = bytes;
    while (left > 0) {
        const ssize_t copied = copy_file_range(in.handle(), nullptr, target.handle(), nullptr, size_t(left), 0);
        if (copied < 0 && left == bytes && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            return false;
        if (copied < 0)
            throw LocalFileError(Reason::unwritable, QString::fromLocal8Bit(std::strerror(errno)));
        if (copied == 0)
            throw LocalFileError(Reason::unreadable);
        left -= copied;
    }
    return true;
#else
    Q_UNUSED(source);
    Q_UNUSED(bytes);
    Q_UNUSED(target);
    return false;
#endif
}

}  // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    writeAtomically(path, [&bytes](QSaveFile&, const PieceWriter& write) { write(bytes.constData(), bytes.size()); });
}

void writeFileAtomically(const QString& path, const StagedFile& source)
{
    if (source.renameTo(path))
        return;
    writeAtomically(path, [&source](QSaveFile& file, const PieceWriter& write) {
        if (!copyInSystem(source.fileName(), source.size(), file))
            source.read(write);
    });
}

StagedFile::StagedFile(const QString& folder, qint64 maxBytes)
    : _file(std::make_unique<QTemporaryFile>(QDir(folder.isEmpty() ? QDir::tempPath() : folder)
                                                  .filePath(QStringLiteral("kestova-XXXXXX.part")))),
      _maxBytes(maxBytes)
{
    if (!_file->open())
        throw LocalFileError(Reason::unwritable, _file->errorString());
}

StagedFile::~StagedFile() = default;

QString StagedFile::fileName() const
{
    return _placedAt.isEmpty() ? _file->fileName() : _placedAt;
}

namespace {

#ifdef Q_OS_LINUX
// The permissions a new file gets here (0666 less the umask), as the system reports the
// umask without it being changed; none where it does not.
std::optional<mode_t> newFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("Umask:"))
            continue;
        bool ok = false;
        const uint umask = line.mid(6).trimmed().toUInt(&ok, 8);
        if (!ok || umask > 0777)
            return std::nullopt;
        return mode_t(0666 & ~umask);
    }
    return std::nullopt;
}
#endif

} // namespace

bool StagedFile::renameTo(const QString& path) const
{
#ifdef Q_OS_LINUX
    if (!_placedAt.isEmpty())
        return false;
    const QByteArray target = QFile::encodeName(path);
    // What a file written in its place would get: the old file's permissions, or a new
    // file's. Anything but a regular file that may be written is left to that write.
    std::optional<mode_t> mode;
    struct stat existing {};
    if (::lstat(target.constData(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode) || ::access(target.constData(), W_OK) != 0)
            return false;
        mode = existing.st_mode & 07777;
    } else if (errno == ENOENT) {
        mode = newFileMode();
    }
    if (!mode)
        return false;
    const int fd = _file->handle();
    if (fd < 0 || ::fchmod(fd, *mode) != 0)
        return false;
    // On the disk before it replaces the old file, as a saved file is.
    if (::fdatasync(fd) != 0)
        throw LocalFileError(Reason::unwritable, QString::fromLocal8Bit(std::strerror(errno)));
    // Another file system, or a folder that may not be written: the file is copied.
    if (::rename(QFile::encodeName(_file->fileName()).constData(), target.constData()) != 0)
        return false;
    _file->setAutoRemove(false);
    _placedAt = path;
    return true;
#else
    Q_UNUSED(path);
    return false;
#endif
}

void StagedFile::append(const char* data, qsizetype size)
{
    // A file in place is no longer staged.
    if (!_placedAt.isEmpty())
        throw LocalFileError(Reason::unwritable);
    if (_size + size > _maxBytes)
        throw LocalFileError(Reason::tooLarge);
    // Flushed at once, so that a failing disk is seen at this write.
    if (_file->write(data, size) != size || !_file->flush())
        throw LocalFileError(Reason::unwritable, _file->errorString());
    _size += size;
}

void StagedFile::read(const std::function<void(const char* data, qsizetype size)>& piece) const
{
    QFile file(fileName());
    if (!file.open(QIODevice::ReadOnly))
        throw LocalFileError(Reason::unreadable, file.errorString());
    QByteArray buffer(kStagedPieceBytes, Qt::Uninitialized);
    qint64 left = _size;
    while (left > 0) {
        const qint64 got = file.read(buffer.data(), std::min(left, kStagedPieceBytes));
        if (got <= 0)
            throw LocalFileError(Reason::unreadable, file.errorString());
        piece(buffer.constData(), got);
        left -= got;
    }
}
