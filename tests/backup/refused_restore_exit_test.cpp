// The program ends cleanly after a restore that was refused while its records were
// written: this test program, run again as a child on one CPU, builds the services as the
// start does, has a restore refused, takes everything down as the program's end does
// (several times over) and exits; the parent checks how the child ended.

#include "kestova_start.h"
#include "services/backup/backup_service.h"
#include "services/backup/invalid_backup_file_exception.h"

#include "await_future.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sched.h>

#include <cstdio>

namespace {

const char* const kChildFolder = "KESTOVA_REFUSED_RESTORE_CHILD_FOLDER";
const char* const kRefusedMarker = "restore refused: ";

// A backup whose third contract has a date that is not a date-time; the file's own checks
// pass, and the refusal comes while its records are written.
QByteArray backupWithAnUnreadableContractDate()
{
    const auto contract = [](int n, const char* date) {
        return QStringLiteral(R"({"id":"contract-%1","type":"other","date":"%2","buyerId":null,"kittenId":null,)"
                              R"("signed":false,"purchasePrice":null,"notes":null,)"
                              R"("createdAt":"2024-01-01T00:00:00.000","updatedAt":"2024-01-01T00:00:00.000"})")
            .arg(n)
            .arg(QLatin1String(date));
    };
    const QString contracts = contract(1, "2024-02-01T10:00:00.000") + u',' + contract(2, "2024-03-01T10:00:00.000")
                              + u',' + contract(3, "next spring");
    return (QStringLiteral(R"({"formatVersion":1,"appVersion":"1.4.2","createdAt":"2024-05-01T10:15:00.000","data":{)"
                           R"("cats":[{"id":"c1","registeredName":"Cat","sex":"female",)"
                           R"("createdAt":"2024-01-01T00:00:00.000","updatedAt":"2024-01-01T00:00:00.000"}],)"
                           R"("healthRecords":[],"geneticTests":[],"breedingRecords":[],"litters":[],"kittens":[],)"
                           R"("buyers":[],"payments":[],"expenses":[],"tasks":[],"contracts":[)")
            + contracts + QStringLiteral(R"(],"documents":[]},"catteryProfile":{}})"))
        .toUtf8();
}

// One start's services over files in the folder, a refused restore, and the end of the
// program as it ends: as soon as the refusal is here the services go, while the
// database's worker may still be busy with the refused job.
void startRefuseAndEnd(const QString& folder)
{
    auto services = buildKestovaServices({folder + QStringLiteral("/kestova.sqlite"),
                                          folder + QStringLiteral("/preferences.ini"), folder + QStringLiteral("/photos")});
    awaitFuture(prepareKestovaData(*services));
    QEventLoop loop;
    services->backup->restore(backupWithAnUnreadableContractDate())
        .then(&loop, [] { ADD_FAILURE() << "the restore was kept"; })
        .onFailed(&loop, [](const InvalidBackupFileException& e) {
            std::printf("%s%s\n", kRefusedMarker, e.message().toUtf8().constData());
            std::fflush(stdout);
        })
        .onFailed(&loop, [] { ADD_FAILURE() << "the restore failed otherwise"; })
        .then(&loop, [&] {
            services.reset();
            loop.quit();
        });
    loop.exec();
}

// The child's part, on one CPU: a number of starts, each ending as above, the last one
// with the end of the process.
void runAsChild(const QString& folder, int starts)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    for (int start = 0; start < starts; ++start)
        startRefuseAndEnd(folder + QStringLiteral("/start-%1").arg(start));
}

} // namespace

TEST(RefusedRestoreExit, TheProgramEndsCleanlyAfterARefusedRestore)
{
    // The end races with the worker: many starts give a fault room to show.
    constexpr int kStartsPerRun = 25;
    constexpr int kRuns = 4;
    const QString childFolder = qEnvironmentVariable(kChildFolder);
    if (!childFolder.isEmpty()) {
        runAsChild(childFolder, kStartsPerRun);
        return;
    }

    for (int run = 0; run < kRuns; ++run) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildFolder), folder.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=RefusedRestoreExit.TheProgramEndsCleanlyAfterARefusedRestore")});
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_TRUE(child.waitForFinished(120000)) << "run " << run;
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "run " << run << ":\n" << output.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << "run " << run << ":\n" << output.toStdString();
        EXPECT_EQ(output.count(QLatin1String(kRefusedMarker)), kStartsPerRun) << output.toStdString();
        if (HasFailure())
            break;
    }
}
