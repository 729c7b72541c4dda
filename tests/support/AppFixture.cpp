/*
 * Builds the real program for each test in a temporary program folder that has a resource/
 * subfolder, with the XDG data home pointed inside the test's folder. start() replaces any earlier
 * run through Main with the scripted dialogs, waits until what the command line names has been
 * opened, and returns the window. stop() destroys the application. TearDown stops the run,
 * restores the environment, and fails when queued dialog answers were never used. The file helpers
 * read and write bytes in the temporary folders.
 */
#include "support/AppFixture.h"

#include "shell/AfterFirstPaint.h"

#include <QApplication>
#include <QEventLoop>
#include <QDir>
#include <QFile>

void AppFixture::SetUp()
{
    ASSERT_TRUE(temp.isValid());
    programFolder = temp.path() + QStringLiteral("/program");
    QDir().mkpath(programFolder + QStringLiteral("/resource"));
    // The user's data folder (where pages go that their folder cannot take) is the test's own.
    oldDataHome_ = qgetenv("XDG_DATA_HOME");
    hadDataHome_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
}

void AppFixture::TearDown()
{
    stop();
    if (hadDataHome_)
        qputenv("XDG_DATA_HOME", oldDataHome_);
    else
        qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dialogs.pending(), 0) << "expected dialogs that never came";
}

MainWindow& AppFixture::start(const QString& commandLine)
{
    // Any earlier run is destroyed first, so a test can start more than once.
    stop();
    StartupOptions options;
    options.programFolder = programFolder;
    options.commandLine = commandLine;
    options.dialogs = &dialogs;
    options.show = true;
    app = Main(options);
    // What the command line names is opened once the window has been painted.
    if (AfterFirstPaint* opening = app->commandLineOpening.get(); opening && opening->pending()) {
        QEventLoop loop;
        QObject::connect(opening, &AfterFirstPaint::workDone, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QApplication::processEvents();
    return *app->window;
}

bool AppFixture::quit()
{
    if (!app || !app->window)
        return false;
    // close() can be refused, so its result is returned as it stands.
    const bool closed = app->window->close();
    QApplication::processEvents();
    return closed;
}

void AppFixture::stop()
{
    // Resetting destroys the application; processing events then runs any deletions that were
    // deferred.
    app.reset();
    QApplication::processEvents();
}

void AppFixture::writeFile(const QString& path, const QByteArray& bytes) const
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

QString AppFixture::useDataFolder() const
{
    const QString data = temp.path() + QStringLiteral("/data");
    QDir().mkpath(data);
    // The settings line has the form "DataPath,<folder>\r\n" and is written into the program
    // folder for the next start to read.
    writeFile(path(QStringLiteral("Pelmor.ini")), "DataPath," + data.toUtf8() + "\r\n");
    return data;
}

void AppFixture::leaveKilledRunsPage(const QString& folder, const QString& pageName, const QByteArray& text) const
{
    const QString page = QDir(folder).absoluteFilePath(pageName);
    writeFile(page, text);
    // A run that no longer runs: its lock is gone with it.
    QFile list(folder + QStringLiteral("/.pelmor-99999.pages"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Append)) << list.fileName().toStdString();
    list.write(page.toUtf8() + "\r\n");
}

QByteArray AppFixture::readFile(const QString& path) const
{
    QFile f(path);
    // A missing or unreadable file reads as an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void AppFixture::useShippedResource(const QString& name) const
{
    const QString target = programFolder + QStringLiteral("/resource/") + name;
    // QFile::copy fails when the target already exists, so an earlier copy is removed first.
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QStringLiteral(PELMOR_SHIPPED_RESOURCE "/") + name, target)) << name.toStdString();
}
