/*
 * Saves the open documents as a project file, one path per line, and opens such a file back into
 * the tabs. Saving names each document whose file name starts with "$$$" after the project,
 * refuses names another document holds, asks once about files it would replace, writes the list,
 * then saves the documents. Opening resolves relative entries beside the project file, lets
 * planProject choose which entries are read into which documents, and keeps entries that find no
 * document in unopenedEntries for the next save to write back.
 */
#include "shell/Projects.h"

#include "shell/ProjectFile.h"

#include "platform/Dialogs.h"
#include "platform/FileStamp.h"
#include "platform/RichEdit.h"
#include "platform/TextFile.h"
#include "platform/TextRules.h"
#include "workspace/CrashCopies.h"
#include "workspace/DocumentFiles.h"
#include "workspace/PathHelpers.h"
#include "workspace/Workspace.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <vector>

Projects::Projects(Workspace& workspace, DocumentFiles& documentFiles)
    : ws(workspace)
    , files(documentFiles)
{
    // Once the documents are cleared, the remembered project and its left-over entries belong to
    // nothing, so the next save starts again from a dated name.
    QObject::connect(&files, &DocumentFiles::cleared, &files, [this] {
        projectFile.clear();
        unopenedEntries.clear();
    });
}

QString Projects::defaultProjectName()
{
    // Separators that a file name cannot hold become dashes, so a short date written with slashes
    // keeps its digits, split by dashes instead.
    QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    for (QChar& c : date) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char(' '))
            c = QLatin1Char('-');
    }
    return date + QStringLiteral(".tur");
}

void Projects::saveProject()
{
    FileDialogRequest request;
    request.title = QStringLiteral("プロジェクトの保存");
    request.filter = QStringLiteral("プロジェクトファイル (*.tur)|*.tur|*.*");
    request.fileName = projectFile.isEmpty() ? defaultProjectName() : projectFile;
    request.directory = ws.doc(0).folder;
    const auto chosen = ws.dlg.getSaveFileName(request);
    if (!chosen)
        return;
    QString name = textrules::trimBlanks(*chosen);
    if (name.isEmpty())
        return;
    // The extension is stripped in any letter case and added back in lower case: "site.TUR" and
    // "site" both give "site.tur", and name stays without it for newNames.
    if (textrules::asciiLower(name.right(4)) == QStringLiteral(".tur"))
        name.chop(4);
    const QString projectPath = name + QStringLiteral(".tur");

    // The documents that have no name of their own yet are named after the project, beside it.
    const std::vector<NewName> renamed = newNames(name);
    QStringList entries;
    for (int i = 0; i < ws.documentCount(); ++i) {
        const auto own = std::find_if(renamed.cbegin(), renamed.cend(), [i](const NewName& r) { return r.document == i; });
        entries << (own != renamed.cend() ? own->path
                                          : ws.doc(i).folder + QLatin1Char('/') + fileNameOf(textrules::trimBlanks(ws.doc(i).fileName)));
    }
    entries << unopenedEntries;

    // Before anything changes: a name that another document holds is refused, and the files that
    // the names picked here would replace are asked about once. The project file that this window
    // keeps is its own.
    QStringList replaced;
    // The file this window already keeps as its project is overwritten without a question; any
    // other file at that path joins the replace question.
    const bool ownProject = !projectFile.isEmpty()
        && (QDir::cleanPath(projectFile) == QDir::cleanPath(projectPath) || isSameFile(projectFile, projectPath));
    // -1 excludes no document, so the path is refused when any open document holds it.
    if (files.heldByAnotherDocument(-1, projectPath) || files.refusedAsForeignLink(projectPath))
        return;
    if (!ownProject)
        replaced << projectPath;
    for (const NewName& r : renamed) {
        if (files.heldByAnotherDocument(r.document, r.path))
            return;
        replaced << r.path;
    }
    if (!files.mayReplaceFiles(replaced, QStringLiteral("「いいえ」のときは、プロジェクトを保存しません。")))
        return;

    // The project file is written before any document is renamed, so a failed write leaves every
    // document as it was.
    const TextWriteResult written = writeProgramFile(projectPath, projectFileText(entries));
    if (!written.ok) {
        ws.dlg.message(QStringLiteral("プロジェクトファイルが保存できませんでした。フォルダーが書き込めるかを確かめてください。") + CrLf
                     + projectPath);
        return;
    }
    for (int i = 0; i < ws.documentCount(); ++i) {
        Document& d = ws.doc(i);
        d.fileName = fileNameOf(textrules::trimBlanks(d.fileName));
    }
    for (const NewName& r : renamed) {
        Document& d = ws.doc(r.document);
        d.folder = folderOf(r.path);
        d.fileName = fileNameOf(r.path);
    }
    for (int i = 0; i < ws.documentCount(); ++i)
        ws.showDocumentName(i);
    // The newly named documents are written first, replacing what the question allowed; then
    // every other document with changes.
    files.skipRecentFiles = true;
    bool saving = true;
    // Saving stops at the first renamed document that fails, and saveAll is then skipped, though
    // the project file is already written and is still recorded below.
    for (const NewName& r : renamed) {
        if (saving)
            saving = files.saveDocument(r.document, DocumentFiles::Replacing::AskedAlready) != DocumentFiles::WriteOutcome::Failed;
    }
    if (saving)
        files.saveAll();
    files.skipRecentFiles = false;
    projectFile = projectPath;
    ws.state.settings.set(setting::ProjectName, projectPath);
    files.addRecentFile(projectPath);
}

std::vector<Projects::NewName> Projects::newNames(const QString& projectName) const
{
    // Example: project "/work/site" and document 2 named "$$$a.css" give "/work/site" followed by
    // threeDigits(2) and ".css"; other "$$$" names get ".html".
    std::vector<NewName> names;
    for (int i = 0; i < ws.documentCount(); ++i) {
        const QString fileName = textrules::trimBlanks(ws.doc(i).fileName);
        if (!fileName.startsWith(QStringLiteral("$$$")))
            continue;
        const bool css = textrules::asciiLower(fileName.right(3)) == QStringLiteral("css");
        names.push_back({i, folderOf(projectName) + QLatin1Char('/') + fileNameOf(projectName) + threeDigits(i)
                                + (css ? QStringLiteral(".css") : QStringLiteral(".html"))});
    }
    return names;
}

Projects::Plan Projects::planProject(const QStringList& entries) const
{
    std::vector<bool> holdsEntry(static_cast<size_t>(ws.documentCount()), false);
    Plan plan;
    for (const QString& entry : entries) {
        const int holder = ws.documentHoldingFile(entry);
        if (holder >= 0) {
            holdsEntry[static_cast<size_t>(holder)] = true;
            continue;
        }
        // Duplicates match by cleaned path or by isSameFile, so two spellings of one file are read
        // once; empty entries never match, and each gets a target.
        const bool listedBefore = std::any_of(plan.toRead.cbegin(), plan.toRead.cend(), [&entry](const QString& earlier) {
            return !entry.isEmpty() && (QDir::cleanPath(earlier) == QDir::cleanPath(entry) || isSameFile(earlier, entry));
        });
        if (!listedBefore)
            plan.toRead << entry;
    }
    // Example: three documents, document 1 already holds B, entries A B C D: toRead is A C D and
    // targets are 0, 2 and 3, the last a new document; the targets always rise.
    int reused = 0;
    int added = ws.documentCount();
    for (qsizetype k = 0; k < plan.toRead.size(); ++k) {
        while (reused < ws.documentCount() && holdsEntry[static_cast<size_t>(reused)])
            ++reused;
        plan.targets << (reused < ws.documentCount() ? reused++ : added++);
    }
    return plan;
}

void Projects::openProject(const QString& fil)
{
    QString path = fil;
    if (path.isEmpty()) {
        FileDialogRequest request;
        request.title = QStringLiteral("プロジェクトを開く");
        request.filter = QStringLiteral("プロジェクト(*.tur)|*.tur");
        request.fileName = ws.state.settings.get(setting::ProjectName);
        const auto chosen = ws.dlg.getOpenFileName(request);
        if (!chosen || chosen->isEmpty())
            return;
        path = *chosen;
    }
    ws.state.lastPath = path;
    if (!QFileInfo(path).isFile()) {
        ws.dlg.message(QStringLiteral("指定されたファイルが存在しません") + CrLf + path);
        return;
    }
    const TextReadResult r = readProgramFile(path);
    if (!r.ok) {
        ws.dlg.message(QStringLiteral("プロジェクトファイルが読めませんでした。") + CrLf + path);
        return;
    }
    const ProjectLines project = parseProjectFile(r.text);
    QStringList lines = project.lines;
    if (project.tooMany) {
        ws.dlg.message(QStringLiteral("プロジェクトファイルの行が多すぎます。開けるのは") + QString::number(MaxProjectLines)
                     + QStringLiteral("行までです。") + CrLf + path);
        return;
    }
    // A relative name stands for a file beside the project file.
    const QDir projectFolder = QFileInfo(path).absoluteDir();
    for (QString& line : lines) {
        if (!line.isEmpty() && QFileInfo(line).isRelative())
            line = projectFolder.absoluteFilePath(line);
    }
    const Plan plan = planProject(lines);
    // Ask before documents with unsaved text are replaced.
    for (const int i : plan.targets) {
        if (i >= ws.documentCount())
            break;
        const Document& d = ws.doc(i);
        if (d.modified && !textrules::trimBlanks(d.sourceEditor->text()).isEmpty()) {
            if (ws.dlg.message(QStringLiteral("保存されていないファイルがあります。プロジェクトのファイルで置き換えますか？"),
                             MsgButtons::YesNo, QString(), MsgIcon::None, MsgDefault::No)
                != MsgResult::Yes)
                return;
            break;
        }
    }
    unopenedEntries.clear();
    for (qsizetype k = 0; k < plan.toRead.size(); ++k) {
        const int i = plan.targets[k];
        // When no document can be added, this entry and all later ones are kept for the next save
        // to write back.
        if (i >= ws.documentCount() && !ws.addDocument()) {
            // More entries than the window holds: they stay in the project.
            unopenedEntries = plan.toRead.mid(k);
            break;
        }
        // The target is made current first, since readFile is given only a folder and a name.
        ws.setCurrentIndex(i);
        const QString& line = plan.toRead[k];
        // An unreadable file leaves its target as it was and is not kept in unopenedEntries.
        if (!files.readFile(folderOf(line), fileNameOf(line)))
            continue;
        Document& d = ws.doc(i);
        d.modified = false;
        ws.showDocumentName(i);
        ws.copies.writePage(ws.copies.tempPagePath(i), d.sourceEditor->text(), d.encoding);
    }
    ws.state.settings.set(setting::ProjectName, path);
    projectFile = path;
    // The full list is searched after the reads, so a document that held an entry before counts as
    // well as one just read.
    ws.selectSourceTab(firstHolder(lines));
    files.addRecentFile(path);
}

int Projects::firstHolder(const QStringList& entries) const
{
    for (const QString& entry : entries) {
        const int holder = ws.documentHoldingFile(entry);
        if (holder >= 0)
            return holder;
    }
    return 0;
}
