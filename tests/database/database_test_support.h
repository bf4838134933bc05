#pragma once

#include "services/database/open_app_database.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

// Processes events until the condition holds or the time is up.
template <class Condition>
bool waitUntil(Condition condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Waits for the future while the event loop runs; rethrows its failure.
template <class T>
T await(QFuture<T> future)
{
    if (!waitUntil([&] { return future.isFinished(); }))
        throw std::runtime_error("timed out waiting for the database");
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

// Lets every result already on its way to this thread arrive.
inline void drainEvents(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
}

// The texts of the statements the worker ran, in order.
class StatementLog {
public:
    void add(const QString& sql)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _statements.append(sql);
    }
    QStringList statements() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _statements;
    }
    QStringList matching(const QString& prefix) const
    {
        QStringList out;
        for (const QString& s : statements()) {
            if (s.startsWith(prefix))
                out.append(s);
        }
        return out;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _statements.clear();
    }

private:
    mutable std::mutex _mutex;
    QStringList _statements;
};

// Runs the sqlite3 shell on a file, outside the code under test; gives its output.
inline QString sqliteShell(const QString& file, const QString& sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file});
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "the sqlite3 shell is needed for this test (scripts/setup installs it)";
        return {};
    }
    process.write(sql.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(30000);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    if (!errors.isEmpty())
        ADD_FAILURE() << "sqlite3: " << errors.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A database in a temporary folder, with the statements it runs logged.
class DatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(_dir.isValid()); }

    QString filePath() const { return _dir.filePath(QStringLiteral("kestova.sqlite")); }
    QString dirPath() const { return _dir.path(); }

    std::shared_ptr<AppDatabase> open(const QString& path = {})
    {
        auto log = _log;
        return openAppDatabase({.filePath = path.isEmpty() ? filePath() : path,
                                .statementObserver = [log](const QString& sql) { log->add(sql); }});
    }

    StatementLog& log() { return *_log; }

    QTemporaryDir _dir;
    std::shared_ptr<StatementLog> _log = std::make_shared<StatementLog>();
};

// Collects what one listener of an observable receives.
template <class T>
class Recorder {
public:
    Recorder() : _context(std::make_unique<QObject>()) {}

    void listen(const Observable<T>& observable)
    {
        _subscription = observable.listen(
            _context.get(), [this](const T& value) { _values.append(value); },
            [this](std::exception_ptr error) { _errors.append(error); });
    }
    void stop() { _subscription.cancel(); }
    QObject* context() { return _context.get(); }
    void destroyContext() { _context.reset(); }

    int deliveries() const { return int(_values.size() + _errors.size()); }
    const QList<T>& values() const { return _values; }
    const T& last() const { return _values.last(); }
    const QList<std::exception_ptr>& errors() const { return _errors; }
    bool waitForDeliveries(int count) { return waitUntil([&] { return deliveries() >= count; }); }

private:
    std::unique_ptr<QObject> _context;
    Subscription _subscription;
    QList<T> _values;
    QList<std::exception_ptr> _errors;
};

// Lets every statement submitted so far run and deliver.
inline void barrier(AppDatabase& db)
{
    await(db.select<int>(SqlStatement{QStringLiteral("SELECT 1;"), {}, std::nullopt}, [](const SqlResult&) { return 1; }));
}
