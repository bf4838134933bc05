/*
 * Tests capped reading, atomic replacement from bytes and atomic replacement from a staged file on
 * real file systems. Reads come back as futures and are awaited with a time limit, so a blocked
 * read is a failure and not a hang; writes report failure by throwing LocalFileError. The failure
 * tests set up a real obstacle, such as a read-only folder, a file size limit or a missing parent,
 * and then look at the old content or the folder listing. The size limit, its signal handler and
 * the umask belong to the whole process, so they are put back after use.
 */
#include "services/platform/local_file_io.h"

#include "support/read_only_folder.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns void because ASSERT_TRUE needs it; a failed open ends this helper but not the calling
// test. The file is flushed and closed when it goes out of scope, so callers can read it at once.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, just like an empty file, so the tests compare
// against content that is not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How a read ended: it blocked (did not finish in time), gave bytes, or failed for a reason.
struct ReadOutcome {
    bool finished = false;
    // Has a meaning only when finished is true; empty then says the read succeeded and bytes holds
    // the content.
    std::optional<LocalFileError::Reason> reason;
    QByteArray bytes;
};

ReadOutcome readOutcome(const QString& path, qint64 cap)
{
    ReadOutcome outcome;
    QFuture<QByteArray> future = readLocalFile(path, cap);
    outcome.finished = waitUntil([&] { return future.isFinished(); }, 3000);
    // Leaves before result() is called, since that would wait without limit for a read that is
    // stuck.
    if (!outcome.finished)
        return outcome;
    // result() rethrows an exception stored in the future, which is how a failed read gets here.
    // Other exception types pass through and fail the test.
    try {
        outcome.bytes = future.result();
    } catch (const LocalFileError& error) {
        outcome.reason = error.reason();
    }
    return outcome;
}

// Runs f while files may grow to limit bytes only, as on a full disk; root is held to it
// too.
template <class F>
void withFileSizeLimit(rlim_t limit, F f)
{
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit fails with an error that the code under test can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit is put back only after f returns, so f has to catch the exceptions it expects
    // itself. Until then the limit holds for the whole process, so f should do little else.
    f();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}

}  // namespace

TEST(ReadLocalFile, ReadsOnlyRegularFilesUnderTheCapWithoutBlocking)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString regular = dir.filePath(u"backup.json"_qs);
    writeFile(regular, "{\"formatVersion\":1}");
    // Ten and eleven bytes against a cap of 10 show that the cap itself is still allowed and one
    // byte more is not.
    const QString atCap = dir.filePath(u"ten.json"_qs);
    writeFile(atCap, "0123456789");
    const QString overCap = dir.filePath(u"eleven.json"_qs);
    writeFile(overCap, "0123456789A");
    const QString fifo = dir.filePath(u"pipe.json"_qs);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(u"folder.json"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    // The link is followed before the type is judged, so a link to a FIFO is refused like the
    // FIFO.
    const QString linkToFifo = dir.filePath(u"link.json"_qs);
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));

    using Reason = LocalFileError::Reason;
    struct Case {
        QString path;
        qint64 cap;
        std::optional<Reason> reason;
    };
    // A missing file has no reason of its own and counts as notRegularFile. /dev/zero never ends,
    // so it must be refused by type; reading it up to the cap would give tooLarge instead.
    const QList<Case> cases = {
        {regular, 1024, std::nullopt},
        {atCap, 10, std::nullopt},
        {overCap, 10, Reason::tooLarge},
        {fifo, 1024, Reason::notRegularFile},
        {linkToFifo, 1024, Reason::notRegularFile},
        {folder, 1024, Reason::notRegularFile},
        {dir.filePath(u"missing.json"_qs), 1024, Reason::notRegularFile},
        {u"/dev/zero"_qs, 1024, Reason::notRegularFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ReadOutcome outcome = readOutcome(c.path, c.cap);
        ASSERT_TRUE(outcome.finished) << "the read blocked";
        EXPECT_EQ(outcome.reason, c.reason);
        if (!c.reason) {
            EXPECT_EQ(outcome.bytes, readFile(c.path));
        }
    }
    // Read by the file's size, not by the cap.
    EXPECT_LT(readOutcome(regular, qint64(256) * 1024 * 1024).bytes.capacity(), 64 * 1024);
}

TEST(WriteFileAtomically, ReplacesWholeOrLeavesTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"kestova-backup.json"_qs);
    writeFileAtomically(path, "first");
    EXPECT_EQ(readFile(path), "first");
    writeFileAtomically(path, "second, longer");
    EXPECT_EQ(readFile(path), "second, longer");
    // One name in the listing shows that neither write left a visible working file beside the
    // target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"kestova-backup.json"_qs});
}

TEST(WriteFileAtomically, AFailedWriteKeepsTheExistingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString locked = dir.filePath(u"locked"_qs);
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString path = QDir(locked).filePath(u"contract.pdf"_qs);
    writeFile(path, "old contract");
    {
        // The block ends the guard's lifetime before the content is read again and before the
        // temporary folder is removed.
        ReadOnlyFolder readOnly(locked);
        if (!readOnly.held())
            GTEST_SKIP() << "this file system cannot make a folder read-only for this user";
        // The old file itself stays writable, so overwriting it in place could succeed here. The
        // expected failure shows that the new content needs a file of its own in the folder.
        EXPECT_THROW(writeFileAtomically(path, "new contract"), LocalFileError);
        // Hidden files are listed too, so a leftover with a leading dot would be noticed.
        EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{u"contract.pdf"_qs});
    }
    EXPECT_EQ(readFile(path), "old contract");
}

TEST(WriteFileAtomically, ADiskThatTakesNoMoreKeepsTheExistingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"contract.pdf"_qs);
    writeFile(path, "old contract");

    bool threw = false;
    // The old content has 12 bytes and fits the limit of 16, while the new 4096 do not. Writing in
    // place would have left the target cut off at 16 bytes.
    withFileSizeLimit(16, [&] {
        try {
            writeFileAtomically(path, QByteArray(4096, 'n'));
        } catch (const LocalFileError& error) {
            threw = error.reason() == LocalFileError::Reason::unwritable;
        }
    });

    EXPECT_TRUE(threw);
    EXPECT_EQ(readFile(path), "old contract");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"contract.pdf"_qs});
}

// A staged file on the target's file system is renamed into place; one elsewhere is
// copied. Either way the old file is replaced whole or not at all, the result has the
// permissions a written file would have, and nothing is left behind.
TEST(WriteFileAtomically, AStagedFileGrowsToItsCapAndReplacesTheOldFileWholeOrNotAtAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"kestova-backup.json"_qs);
    struct Staging {
        const char* what;
        QString folder;
        // Tells which way the staged file is expected to reach the target, and so whether the
        // limited write below should succeed.
        bool renamed;
    };
    QList<Staging> stagings = {{"on the same file system", dir.filePath(u"staging"_qs), true}};
    QTemporaryDir elsewhere(u"/dev/shm/kestova-test-XXXXXX"_qs);
    struct stat here {}, there {};
    // Device numbers decide whether the second folder really lies on another file system. If they
    // are equal or the folder cannot be made, that pass is left out, since a copy could not be
    // expected.
    if (elsewhere.isValid() && stat(QFile::encodeName(dir.path()).constData(), &here) == 0
        && stat(QFile::encodeName(elsewhere.path()).constData(), &there) == 0 && here.st_dev != there.st_dev)
        stagings.append({"on another file system", elsewhere.path(), false});
    // The umask can be read only by setting it, so it is set to 0 for a moment and put back at
    // once.
    const mode_t umaskNow = umask(0);
    umask(umaskNow);

    for (const Staging& staging : stagings) {
        SCOPED_TRACE(staging.what);
        ASSERT_TRUE(QDir().mkpath(staging.folder));
        QFile::remove(path);
        {
            StagedFile staged(staging.folder, 10);
            // Four and six bytes fill the cap of 10 exactly, so the single byte after them is the
            // first that does not fit.
            staged.append("0123", 4);
            staged.append("456789", 6);
            try {
                staged.append("x", 1);
                ADD_FAILURE() << "the file grew past its cap";
            } catch (const LocalFileError& error) {
                EXPECT_EQ(error.reason(), LocalFileError::Reason::tooLarge);
            }
            // The refused append added nothing; the ten bytes before it are intact and are placed
            // below.
            EXPECT_EQ(staged.size(), 10);
            writeFile(path, "old backup");
            // 0640 differs from the 0644 that a usual umask of 022 gives a new file, so the check
            // below can tell kept permissions from fresh ones.
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);

            // A disk that takes no more than 4 bytes a file keeps the old backup when the
            // file must be copied; a rename writes nothing.
            withFileSizeLimit(4, [&] {
                try {
                    writeFileAtomically(path, staged);
                    EXPECT_TRUE(staging.renamed) << "a copy on a full disk succeeded";
                } catch (const LocalFileError&) {
                    EXPECT_FALSE(staging.renamed) << "a rename failed on a full disk";
                }
            });
            EXPECT_EQ(readFile(path), staging.renamed ? "0123456789" : "old backup");
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"kestova-backup.json"_qs});

            // The same staged file is placed again without the limit. The copy can now complete,
            // and where the rename already took place the second call must leave the content
            // right.
            writeFileAtomically(path, staged);
            EXPECT_EQ(readFile(path), "0123456789");
            struct stat placed {};
            ASSERT_EQ(stat(QFile::encodeName(path).constData(), &placed), 0);
            // The mask drops the file type bits from st_mode and leaves the permission bits.
            EXPECT_EQ(placed.st_mode & 07777, 0640u) << "the old file's permissions stay";
        }
        EXPECT_EQ(readFile(path), "0123456789") << "the placed file outlives its holder";
        QFile::remove(path);
        {
            // Larger than a piece of the copy, and not a whole number of them; a new file.
            QByteArray bytes(3 * 1024 * 1024 + 5, Qt::Uninitialized);
            // The pattern repeats every 23 bytes, which divides no power of two, so a piece
            // written one such length too early or too late would not match.
            for (qsizetype i = 0; i < bytes.size(); ++i)
                bytes[i] = char('a' + i % 23);
            StagedFile staged(staging.folder, bytes.size());
            // Split so that the last five bytes come in an append of their own; together the two
            // calls reach the cap exactly.
            staged.append(bytes.constData(), bytes.size() - 5);
            staged.append(bytes.constData() + bytes.size() - 5, 5);
            writeFileAtomically(path, staged);
            EXPECT_EQ(readFile(path), bytes);
            struct stat placed {};
            ASSERT_EQ(stat(QFile::encodeName(path).constData(), &placed), 0);
            // The target was removed, so there are no old permissions to keep. With a umask of 022
            // this expects 0644.
            EXPECT_EQ(placed.st_mode & 07777, 0666u & ~umaskNow) << "a new file's permissions";
        }
        EXPECT_TRUE(QDir(staging.folder).isEmpty()) << "the staged file goes with its holder or into place";
    }
}

TEST(WriteFileAtomically, APathThatCannotBeMadeFailsAndCreatesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notAFolder = dir.filePath(u"plain-file"_qs);
    writeFile(notAFolder, "x");
    // The first path has a plain file where a folder is needed, the second has parents that do not
    // exist. The writer does not create folders, so both are unwritable.
    const QList<QString> paths = {QDir(notAFolder).filePath(u"inside.json"_qs),
                                  dir.filePath(u"no/such/folder/backup.json"_qs)};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        try {
            writeFileAtomically(path, "bytes");
            ADD_FAILURE() << "the write succeeded";
        } catch (const LocalFileError& error) {
            EXPECT_EQ(error.reason(), LocalFileError::Reason::unwritable);
        }
    }
    // The plain file in the way must not have been replaced by a folder or changed.
    EXPECT_EQ(readFile(notAFolder), "x");
}
