#pragma once

#include "services/database/sql_session.h"
#include "services/database/table_change.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the worker runs when it opens the file.
struct DatabaseMigration {
    int schemaVersion = 1;
    // The create step of a new file: one statement each, in order, without a transaction.
    QStringList createSteps;
    // Indexes made at every opening (CREATE INDEX IF NOT EXISTS), after the create step
    // on a new file; a file where they cannot be made is used without them.
    QStringList indexSteps;
};

struct DatabaseConnectionOptions {
    // Gives the path of the database file; run once on the worker before anything else.
    // None when the folder cannot be found: then every statement fails.
    std::function<std::optional<QString>()> filePath;
    DatabaseMigration migration;
    // Sees the text of every statement the worker runs, opening included, on the worker.
    std::function<void(const QString&)> statementObserver;
};

// One unit of work for the database worker.
struct WorkerJob {
    // May hold anything, the database that owns the connection included: once it ran, the
    // worker hands it back (takeFinishedWork) instead of destroying it.
    std::function<void(SqlSession&)> work;
    // Run work between BEGIN and COMMIT; any failure rolls everything back.
    bool transaction = false;
    // On the worker, after success (after COMMIT): the changes the job reported. Called
    // after work was handed back; it and failed are destroyed on the worker, so they must
    // not hold what owns the connection.
    std::function<void(const QList<TableChange>&)> succeeded;
    // On the worker, when opening or the work failed.
    std::function<void(std::exception_ptr)> failed;
    // A read whose result nobody waits for once the connection closes: at close it is
    // dropped from the queue, or stopped while it runs.
    bool dropAtClose = false;
};

// True on the worker while it runs a read that the closing connection has stopped; long
// row loops check it and give up.
bool databaseReadStopped();
// The stop flag of the read running on this thread, for a thread that decodes its rows:
// adopting it makes databaseReadStopped() on that thread follow the read.
const std::atomic<bool>* databaseReadStopFlag();
void adoptDatabaseReadStopFlag(const std::atomic<bool>* flag);

// The one SQLite connection, owned by a worker thread that runs jobs one at a time in
// the order they were submitted. The file is opened by the first job. Destroying the
// connection runs every job still queued (but the reads it may drop), closes the file and
// ends the thread.
class DatabaseConnection {
public:
    explicit DatabaseConnection(DatabaseConnectionOptions options);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // May be called from any thread.
    void submit(WorkerJob job);

    // The work of the jobs that ran since the last call, for the owning thread to destroy:
    // what a job holds is never let go on the worker, so the worker never ends the object
    // that owns it. A job's work is handed back before its succeeded or failed is called.
    std::vector<std::function<void(SqlSession&)>> takeFinishedWork();

private:
    struct Worker;
    std::unique_ptr<Worker> _worker;
    // Set when the thread could not be made: every job then fails with it.
    std::exception_ptr _startFailure;
};
