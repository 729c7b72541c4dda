#include "platform/WebBrowser.h"
#include "shell/AfterFirstPaint.h"
#include "shell/EndOfRun.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>
#include <csignal>
#include <unistd.h>

int main(int argc, char** argv)
{
    // A write beyond the file-size limit fails the save instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The browser engine's sandbox cannot run for the root user.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    setupApplication(app);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    StartupOptions options;
    options.commandLine = args.join(QLatin1Char(' '));
    options.startFolder = QDir::currentPath();
    auto run = Main(options);
    // The start-up benchmark measures a run up to the first moment the event loop is idle after
    // the file named on the command line was opened.
    if (qEnvironmentVariableIsSet("PELMOR_QUIT_WHEN_IDLE")) {
        const auto quitWhenIdle = [&app] { QTimer::singleShot(0, &app, &QCoreApplication::quit); };
        if (run->commandLineOpening && run->commandLineOpening->pending())
            QObject::connect(run->commandLineOpening.get(), &AfterFirstPaint::workDone, &app, quitWhenIdle);
        else
            quitWhenIdle();
    }
    const int exitCode = app.exec();
    endRunWithin(std::chrono::seconds(5), exitCode);
    return exitCode;
}
