#include "services/platform/local_file_io.h"

#include "services/async/run_on_worker.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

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

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered: a short write (a full disk, a size limit) is then seen here, where a
    // buffered write would leave it to a flush that may commit a cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw LocalFileError(Reason::unwritable, file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const QString detail = file.errorString();
            file.cancelWriting();
            throw LocalFileError(Reason::unwritable, detail);
        }
        written += step;
    }
    if (!file.commit())
        throw LocalFileError(Reason::unwritable, file.errorString());
}
