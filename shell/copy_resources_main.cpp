// The build's copy of the data files: brings build/resource up to date with the shipped resource/
// folder the way an installed program's copies follow the installed files, so that a file the
// user changed in the build tree (the favourites list above all) survives the next build.
//   pelmor_copy_resources <shipped resource folder> <copy folder>

#include "shell/ResourceCopies.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: pelmor_copy_resources <shipped resource folder> <copy folder>\n");
        return 2;
    }
    const QString shipped = args[1];
    const QString copies = args[2];
    if (!QFileInfo(shipped).isDir()) {
        std::fprintf(stderr, "pelmor_copy_resources: no folder %s\n", shipped.toLocal8Bit().constData());
        return 2;
    }
    const QString message = refreshResourceCopies(shipped, copies);
    if (!message.isEmpty())
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    // The build fails only when a shipped file has no copy at all.
    QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QDir(shipped).relativeFilePath(it.next());
        if (!QFileInfo::exists(copies + QLatin1Char('/') + name))
            return 1;
    }
    return 0;
}
