/*
 * Builds the File menu through the command registry and carries out its open, save, print and quit
 * commands on the workspace's current document. declareMenu defines the fixed rows and then calls
 * rebuildRecentItems, which the constructor also ties to recentFilesChanged, so the rows from
 * FirstRecentRow on are redrawn whenever the recent list changes. openFile, openPath and
 * openRecent first look for a document that already holds the file and show it rather than read it
 * again; readFile does the reading, and a successful read clears askBeforeQuitting. Printing sends
 * either the whole editor or a recoloured copy of the selection to a QsciPrinter.
 */
#include "shell/FileMenu.h"

#include "autocreate/AutoCreateMenu.h"
#include "editor/Colouring.h"
#include "platform/CommandRegistry.h"
#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/TextRules.h"
#include "shell/Projects.h"
#include "shell/ShellMenus.h"
#include "workspace/DocumentFiles.h"
#include "workspace/PathHelpers.h"
#include "workspace/Workspace.h"

#include <Qsci/qsciprinter.h>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

using namespace file_menu;

namespace {

// Items made here carry a CommandId, so the registry can hand back their action by id, as
// MainWindow does for Save; separators are built as bare braces and have none.
CommandItem fileItem(int index, const QString& caption, std::function<void()> handler, CommandId id,
                 const QKeySequence& shortcut = {})
{
    CommandItem i{index, caption, shortcut, std::move(handler)};
    i.id = id;
    return i;
}

} // namespace

FileMenu::FileMenu(Workspace& workspace, DocumentFiles& documentFiles, Projects& projectCommands,
                   AutoCreateMenu& autoCreateMenu, Colouring& colouring, CommandRegistry& commandRegistry)
    : ws(workspace)
    , files(documentFiles)
    , projects(projectCommands)
    , autoCreate(autoCreateMenu)
    , colour(colouring)
    , commands(commandRegistry)
{
    QObject::connect(&files, &DocumentFiles::recentFilesChanged, &files, [this] { rebuildRecentItems(); });
}

void FileMenu::declareMenu()
{
    commands.addMenuBarMenu(Menu, QStringLiteral("ﾌｧｲﾙ(&F)"));
    // Save and Print do nothing while the current editor holds only blanks, since trimBlanks then
    // leaves an empty string.
    const auto blank = [this] { return textrules::trimBlanks(ws.currentEditor()->text()).isEmpty(); };
    // The rename and template panels come with their own commands and enable them.
    std::vector<CommandItem> items = {
        fileItem(0, QStringLiteral("現在のタブにファイルを開く(&O)"), [this] { openFile(); }, OpenInCurrentTab),
        fileItem(1, QStringLiteral("プロジェクトを開く"), [this] { projects.openProject(QString()); }, OpenProject),
        {2, QStringLiteral("-")},
        fileItem(3, QStringLiteral("新しいタブを挿入(&N)"), [this] { ws.addDocument(); }, NewTab, QKeySequence(Qt::CTRL | Qt::Key_N)),
        fileItem(4, QStringLiteral("新しいタブを挿入してファイルを開く"), [this] { openFileInNewTab(); }, OpenInNewTab),
        {5, QStringLiteral("-")},
        fileItem(6, QStringLiteral("ファイル名の変更"), {}, RenameFile),
        {7, QStringLiteral("-")},
        fileItem(8, QStringLiteral("上書き保存(&S)"), [this, blank] { if (!blank()) files.save(); }, Save, QKeySequence(Qt::CTRL | Qt::Key_S)),
        fileItem(9, QStringLiteral("名前を付けて保存(&A)..."), [this] { files.saveAs(); }, SaveAs),
        fileItem(10, QStringLiteral("全てのファイルの保存"), [this] { files.saveAll(); }, SaveAll),
        fileItem(11, QStringLiteral("プロジェクトの保存"), [this] { projects.saveProject(); }, SaveProject),
        {12, QStringLiteral("-")},
        fileItem(13, QStringLiteral("全て初期化"), [this] { files.clearAll(); }, ClearAll),
        {14, QStringLiteral("-")},
        fileItem(15, QStringLiteral("テンプレートの保存"), {}, SaveTemplate),
        fileItem(16, QStringLiteral("テンプレートの呼び出し"), {}, InsertTemplate),
        {17, QStringLiteral("-")},
        fileItem(18, QStringLiteral("印刷(&P)..."), [this, blank] { if (!blank()) printText(); }, Print),
        {19, QStringLiteral("-")},
    };
    // Vector positions match the item indices, 0 to 19 in order, so 6, 15 and 16 are the rename
    // and the two template items, which start disabled.
    for (size_t i : {6, 15, 16})
        items[i].enabled = false;
    commands.define(Menu, items);
    // The recent rows and the exit item sit after the fixed rows, so they are added once those are
    // defined.
    rebuildRecentItems();
}

void FileMenu::rebuildRecentItems()
{
    // Every row from FirstRecentRow on goes, including the old separator and exit item; the fixed
    // rows below it stay.
    for (int index : commands.indexes(Menu)) {
        if (index >= FirstRecentRow)
            commands.remove(Menu, index);
    }
    // Rows are numbered consecutively but captioned by slot: with only slots 0 and 2 filled, two
    // rows in a row read 0:name and 2:name.
    int index = FirstRecentRow;
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        if (files.recentFiles[i].isEmpty())
            continue;
        commands.add(Menu, {index++, QString::number(i) + QLatin1Char(':') + fileNameOf(files.recentFiles[i]), {},
                            [this, i] { openRecent(i); }});
        any = true;
    }
    // The separator appears only when at least one recent file was listed; the exit item is always
    // the last row.
    if (any)
        commands.add(Menu, {index++, QStringLiteral("-")});
    commands.add(Menu, fileItem(index, QStringLiteral("終了"), [this] { quit(); }, Quit));
}

void FileMenu::quit()
{
    // With closeWindow unset, quitting does nothing.
    if (closeWindow)
        closeWindow();
}

void FileMenu::openFileInNewTab()
{
    // The tab on show is taken before addDocument changes the selection, so it can be selected
    // again when nothing opens.
    const int shownTab = ws.tabStrip().currentIndex();
    if (!ws.addDocument())
        return;
    // openFile reads into the current document, which is now the added one.
    const int added = ws.currentIndex();
    QString alreadyOpen;
    if (openFile(&alreadyOpen))
        return;
    // Cancelled, refused, unreadable or open already: the new tab goes again, and the window
    // shows what it showed, or the document that holds the file.
    ws.removeDocument(added);
    // When the file was open elsewhere, that document is shown; otherwise, or when showing it
    // fails, the tab selected before comes back.
    if (alreadyOpen.isEmpty() || !files.showDocumentHolding(alreadyOpen))
        ws.tabStrip().setCurrentIndex(shownTab);
}

bool FileMenu::openFile(QString* alreadyOpen)
{
    // n is fixed before the dialog, and the recent-file entry at the end is read from this
    // document.
    const int n = ws.currentIndex();
    // Only changes that are not on disk are asked about.
    if (ws.hasUnsavedChanges(n) && !files.askSaveFirst())
        return false;

    // The filter pairs a description with its patterns, separated by bars: the HTML-type files
    // first, then all files.
    FileDialogRequest request;
    request.title = QStringLiteral("開く");
    request.filter = QStringLiteral("HTML(*.html;*.css;*.htm;*.txt)|*.html;*.css;*.htm;*.txt|(*.*)|*.*");
    // The last file is offered only while it still exists on disk; the dialog starts in the
    // current directory either way.
    const QString lastFile = ws.state.settings.get(setting::LastFile);
    if (!lastFile.isEmpty() && QFileInfo::exists(lastFile))
        request.fileName = lastFile;
    request.directory = QDir::currentPath();
    const auto chosen = ws.dlg.getOpenFileName(request);
    // An empty chosen name counts as cancelled, as does no answer at all.
    if (!chosen || chosen->isEmpty())
        return false; // cancelled: the document stays as it was

    const QString path = *chosen;
    // documentHoldingFile gives a negative number when no document holds the path.
    if (const int holder = ws.documentHoldingFile(path); holder >= 0) {
        // Shown where it is open; a new tab made for it is the caller's to take back.
        if (alreadyOpen)
            *alreadyOpen = path;
        else
            ws.selectSourceTab(holder);
        // Returning false although the file is on show tells openFileInNewTab to take back its
        // tab.
        return false;
    }
    const QString name = fileNameOf(path);
    // Only the last three letters are compared, ignoring case: readme.TXT matches, and so would a
    // name ending in txt with no dot; the check counts only while autoRun is on.
    const bool textFile = textrules::asciiLower(name.right(3)) == QStringLiteral("txt") && autoCreate.autoRun.value();
    // With such a text file, any tab count other than two refuses the open with a critical
    // message.
    if (textFile && ws.tabCount() != 2) {
        ws.dlg.message(QStringLiteral("メニューの") + Quote + QStringLiteral("自動作成自動実行") + Quote
                          + QStringLiteral("がONの場合で") + CrLf
                          + QStringLiteral("テキストファイルを読み込む場合は、開いているテキストのタブは") + CrLf
                          + QStringLiteral("一つでなければなりません。") + CrLf + QStringLiteral("読み込む以外のタブは閉じてください｡"),
                      MsgButtons::OK, QStringLiteral("開いているタブの数が多すぎます。"), MsgIcon::Critical);
        return false;
    }
    // lastPath is recorded before the read, so it names the chosen file even when readFile fails.
    ws.state.lastPath = path;
    if (!files.readFile(folderOf(path), name))
        return false;
    ws.askBeforeQuitting = false;
    files.finishOpening();
    Document& d = ws.doc(n);
    // The recent entry is rebuilt from the document's folder and name, joined with a forward
    // slash.
    files.addRecentFile(d.folder + QLatin1Char('/') + d.fileName);
    return true;
}

void FileMenu::openPath(const QString& path)
{
    // A path ending in .tur is opened as a project, skipping every check below.
    if (path.endsWith(QStringLiteral(".tur"))) {
        projects.openProject(path);
        return;
    }
    // A document that already holds the file is shown without asking about unsaved changes.
    if (files.showDocumentHolding(path))
        return;
    if (ws.hasUnsavedChanges(ws.currentIndex()) && !files.askSaveFirst())
        return;
    // A bare file name is read from the current directory.
    QString folder = folderOf(path);
    if (folder.isEmpty())
        folder = QDir::currentPath();
    if (!files.readFile(folder, fileNameOf(path)))
        return;
    ws.askBeforeQuitting = false;
    files.finishOpening();
}

void FileMenu::openRecent(int i)
{
    // Slots run from 0 to 5, the six that rebuildRecentItems lists; an out-of-range or empty slot
    // does nothing.
    if (i < 0 || i > 5 || files.recentFiles[i].isEmpty())
        return;
    const QString path = files.recentFiles[i];
    // Any path ending in tur opens as a project.
    if (path.endsWith(QStringLiteral("tur"))) {
        projects.openProject(path);
        return;
    }
    if (files.showDocumentHolding(path))
        return;
    // A document that holds text is never replaced: the file goes into a new tab.
    if (!ws.currentEditor()->text().isEmpty() && !ws.addDocument())
        return;
    if (!files.readFile(folderOf(path), fileNameOf(path)))
        return;
    // Here the document's name is shown directly and finishOpening is not called.
    ws.showDocumentName(ws.currentIndex());
    ws.askBeforeQuitting = false;
}

void FileMenu::openCommandLineFile(const QString& path)
{
    // The file is read once the window is on the screen: what was typed into the first
    // document meanwhile is kept, and the file goes into a new tab.
    if (!ws.currentEditor()->isEmpty() && !ws.addDocument())
        return;
    // A bare name is looked for in the program's folder rather than the current directory.
    QString folder = folderOf(path);
    if (folder.isEmpty())
        folder = ws.state.programFolder;
    if (!files.readFile(folder, fileNameOf(path)))
        return;
    files.finishOpening();
}

void FileMenu::printText()
{
    RichEdit* ed = ws.currentEditor();
    QsciPrinter printer(QPrinter::HighResolution);
    PrinterRequest request;
    request.title = QStringLiteral("印刷");
    // The dialog offers a selection range only when some text is selected.
    request.selectionOption = ed->selectionLength() != 0;
    if (!ws.dlg.setUpPrinter(printer, request))
        return;
    // Magnification 0 prints at the editor's own size.
    printer.setMagnification(0);
    // printRange is read through the QPrinter base; a selection range counts only when it was
    // offered.
    if (request.selectionOption && static_cast<QPrinter&>(printer).printRange() == QPrinter::Selection) {
        // Only the selected text, coloured as the document is.
        RichEdit part;
        // The temporary editor takes the document's font and a colouring pass before printing, and
        // goes when this branch ends.
        part.setEditorFont(ed->editorFont());
        part.setText(ed->selectedText());
        colour.recolour(&part);
        part.printAll(printer);
    } else {
        ed->printAll(printer);
    }
}
