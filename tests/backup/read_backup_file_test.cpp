/*
 * Checks which paths readBackupFile accepts: a regular file within the size limit comes back
 * unchanged, and everything else is refused with a message fit for telling the reasons apart. The
 * test builds one real file system entry per case in a temporary folder, so it needs a platform
 * with mkfifo and /dev/zero.
 */
#include "services/backup/invalid_backup_file_exception.h"
#include "services/backup/read_backup_file.h"

#include "await_future.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Returns the refusal's message, or nothing if the file was read. Other exceptions pass through
// and fail the test.
std::optional<QString> refusal(const QString& path)
{
    try {
        awaitFuture(readBackupFile(path));
        return std::nullopt;
    } catch (const InvalidBackupFileException& e) {
        return e.message();
    }
}

} // namespace

TEST(ReadBackupFile, ReadsOnlyARegularFileUpTo256MiB)
{
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kestova-backup.json"));
    {
        // The inner block closes the file, so its content is on disk before it is read back.
        QFile f(backup);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"formatVersion":1})");
    }
    const QByteArray small = awaitFuture(readBackupFile(backup));
    EXPECT_EQ(small, QByteArray(R"({"formatVersion":1})"));
    EXPECT_LT(small.capacity(), 64 * 1024) << "read by the file's size, not by the cap";

    const QString huge = dir.filePath(QStringLiteral("huge.json"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 268435457 bytes, one more than the limit. Resizing sets the length without writing the
        // content out.
        ASSERT_TRUE(f.resize(qint64(256) * 1024 * 1024 + 1));
    }
    const QString fifo = dir.filePath(QStringLiteral("pipe.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToDevice = dir.filePath(QStringLiteral("zero.json"));
    // The link has an ordinary name in an ordinary folder, so the check has to look at what it
    // points to.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToDevice));
    QDir().mkpath(dir.filePath(QStringLiteral("folder.json")));

    const QString notRegular = QStringLiteral("Not a regular file.");
    EXPECT_EQ(refusal(huge), QStringLiteral("The file is larger than 256 MiB."));
    EXPECT_EQ(refusal(fifo), notRegular) << "a pipe would block the reader";
    EXPECT_EQ(refusal(QStringLiteral("/dev/zero")), notRegular);
    EXPECT_EQ(refusal(linkToDevice), notRegular);
    EXPECT_EQ(refusal(dir.filePath(QStringLiteral("folder.json"))), notRegular);
    EXPECT_EQ(refusal(dir.filePath(QStringLiteral("missing.json"))), notRegular);
}
