#include "shell/EndOfRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const char* const StuckVariable = "PELMOR_TEST_STUCK_ON";

} // namespace

// The teardown after the event loop waits on a pipe that no one ever writes, as an engine thread
// that opened a file a page named would: the run still ends, by its deadline, with its exit code.
// The stuck run is this test in a process of its own.
TEST(EndOfRunTest, ARunStuckInItsTeardownEndsByTheDeadlineWithItsExitCode)
{
    const QString pipe = qEnvironmentVariable(StuckVariable);
    if (!pipe.isEmpty()) {
        endRunWithin(std::chrono::milliseconds(300), 7);
        ::open(QFile::encodeName(pipe).constData(), O_RDONLY); // never returns: nobody writes
        return;
    }
    QTemporaryDir dir;
    const QString fifo = dir.path() + QStringLiteral("/never");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(StuckVariable), fifo);
    run.setProcessEnvironment(env);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=EndOfRunTest.ARunStuckInItsTeardownEndsByTheDeadlineWithItsExitCode")});
    ASSERT_TRUE(run.waitForStarted(30000));
    const bool ended = run.waitForFinished(30000);
    if (!ended) {
        run.kill();
        run.waitForFinished(30000);
    }
    EXPECT_TRUE(ended) << "the run did not end";
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 7);
}
