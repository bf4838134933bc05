#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a folder read-only for as long as it lives, for root as well: root writes into
// folders without write permission, so the folder is then also marked immutable (which
// needs a file system that keeps the attribute). held() tells whether it worked.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : _path(QFile::encodeName(path))
    {
        if (chmod(_path.constData(), 0500) != 0)
            return;
        if (!writable()) {
            _held = true;
            return;
        }
        _immutable = setImmutable(true);
        _held = _immutable && !writable();
    }
    ~ReadOnlyFolder()
    {
        if (_immutable)
            setImmutable(false);
        chmod(_path.constData(), 0700);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool held() const { return _held; }

private:
    bool writable() const
    {
        const QByteArray probe = _path + "/.probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(probe.constData());
        return true;
    }

    bool setImmutable(bool on) const
    {
        const int fd = ::open(_path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray _path;
    bool _held = false;
    bool _immutable = false;
};
