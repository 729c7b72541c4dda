/*
 * Builds the main window and every subsystem, lays out the tool bar, document tabs and status bar
 * in twips, and handles quitting. The constructor wires the members together by reference, then
 * createMenus has each owner add its menu; loadWindow reads the settings file, places the window
 * and prepares the first document. An application-wide event filter sees the keys meant for this
 * window, runs the Save and Undo commands when their shortcut would be lost, and indents
 * selections on Tab. Closing runs confirmQuitting and then unload, which writes the settings and
 * deletes this run's temporary pages.
 */
#include "shell/MainWindow.h"

#include "editor/EditorMenus.h"
#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/TextRules.h"
#include "platform/Twips.h"
#include "platform/WebBrowser.h"
#include "shell/ShellMenus.h"
#include "shell/WindowPlacement.h"
#include "wizards/EasyMenu.h"
#include "workspace/CrashCopies.h"
#include "workspace/PanelFitting.h"
#include "workspace/PathHelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

// Members are built in the order the class declares them, not the order of this list, so each may
// be handed only members declared before it; ws dereferences the tab strip built above.
MainWindow::MainWindow(ProgramState& programState, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent)
    , state(programState)
    , dlg(dialogs)
    , central_(new QWidget(this))
    , toolBar_(new QToolBar(central_))
    , documentTabs_(new TabStrip(central_))
    , statusLine_(new QStatusBar(central_))
    , statusText_(new QLabel(statusLine_))
    , ws(state, dlg, *documentTabs_)
    , files(ws)
    , panels(controls, ws, central_)
    , colour(ws)
    , undo(ws, colour)
    , insert(ws, undo)
    , regions(ws, colour)
    , fonts(ws, colour, controls)
    , editing{ws, undo, insert, colour, controls, commands}
    , pasteMode(editing)
    , colourLookup(editing)
    , search(editing, panels)
    , grammar(editing, panels, fonts)
    , editMenu(editing, pasteMode, search)
    , toolbar(editing, toolBar_, pasteMode, editMenu, files)
    , edit2(editing, toolbar, grammar, regions, fonts, panels)
    , popups(editing, editMenu, regions, central_)
    , dispatcher(undo, controls)
    , help(state.settings)
    , helpPane(ws, panels, dispatcher, help.helpInBrowserWindow)
    , colourPicker(ws, colourLookup, helpPane, controls, this)
    , wizards(ws, files, undo, insert, colour, panels, controls, dispatcher, colourPicker, search)
    , preview(ws)
    , live(ws, panels, preview, undo, colour)
    , favourites(ws, panels, dispatcher, live, preview)
    , links(ws, panels, dispatcher, search, live, preview)
    , about(dlg, this)
    , stylesheet(ws, panels, dispatcher, undo, insert, colour, helpPane, colourPicker, wizards.advanced)
    , prep(ws)
    , autoCreate(state.settings)
    , autoSettings(panels, dispatcher, colourPicker)
    , autoRunner(ws, files, controls, undo, colour, autoCreate, autoSettings)
    , tagDictionary(ws, undo, insert, controls, this)
    , projects(ws, files)
    , fileMenu(ws, files, projects, autoCreate, colour, commands)
    , templates(ws, undo, fonts, panels, controls, dispatcher)
    , renaming(ws, files, panels, controls, dispatcher)
    , chosenListEntries(controls)
    , lesson(LessonContext{ws, files, controls, commands, dispatcher, wizards.generators, colour, panels, stylesheet,
                           colourPicker, this})
{
    setWindowTitle(QStringLiteral("HTMLペルモア"));
    setCentralWidget(central_);
    toolBar_->setMovable(false);
    statusLine_->setSizeGripEnabled(false);
    statusLine_->addWidget(statusText_, 1);
    // The status label shows whatever text the workspace publishes.
    connect(&ws, &Workspace::statusTextChanged, statusText_, &QLabel::setText);
    connectSubsystems();
    createMenus();

    // The filter goes on the whole application, so keys for other windows' widgets pass through it
    // too and are screened in eventFilter; the destructor takes it off.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::createMenus()
{
    // Each owner puts its menu on the bar; the bar shows them in this order.
    commands.setMenuBar(menuBar());
    fileMenu.declareMenu();
    editMenu.declareMenu();
    edit2.declareMenu();
    templates.declareCommands(commands);
    renaming.declareCommands(commands);
    wizards.declareMenus(commands);
    stylesheet.menu.declareMenu(commands);
    autoCreate.declareMenu(commands, autoRunner, autoSettings);
    fonts.declareMenu(commands);
    live.declareMenu(commands, favourites, links);
    help.declareMenu(commands, helpPane);
    about.declareMenu(commands, help.menu());
}

void MainWindow::loadWindow()
{
    // The settings file is read before anything below consults the settings.
    state.ini.readFile(state.iniPath());
    const Settings& settings = state.settings;
    placeWindow();
    help.helpInBrowserWindow.loadStored();
    files.loadRecentFiles();
    wizards.buttons.loadLineLength();

    // An out-of-range stored scheme, such as 0 or 7, falls back to scheme 1.
    int scheme = static_cast<int>(settings.get(setting::ColourScheme));
    if (scheme < 1 || scheme > 4)
        scheme = 1;
    colour.scheme.set(scheme);
    autoCreate.autoRun.loadStored();
    fonts.applyStoredFont();

    // The window is laid out before the first document is prepared, and scheme 4 is applied once
    // more after it.
    layOutWindow();
    ws.prepareFirstDocument();
    if (colour.checkedScheme() == 4)
        fonts.applyColourScheme(4);
}

void MainWindow::placeWindow()
{
    const Settings& settings = state.settings;
    const int left = static_cast<int>(settings.get(setting::MainLeft));
    const int top = static_cast<int>(settings.get(setting::MainTop));
    const int width = static_cast<int>(settings.get(setting::MainWidth));
    const int height = static_cast<int>(settings.get(setting::MainHeight));
    // The stored geometry is applied first, in twips; when all four values were stored, nothing
    // else is done.
    twips::SetWindowGeometry(this, left, top, width, height);
    const bool leftStored = settings.stored(setting::MainLeft);
    const bool topStored = settings.stored(setting::MainTop);
    const bool widthStored = settings.stored(setting::MainWidth);
    const bool heightStored = settings.stored(setting::MainHeight);
    if (leftStored && topStored && widthStored && heightStored)
        return;
    // For values that were not stored, mainWindowGeometry chooses from the designed size, the size
    // that shows every panel and the screen's free area; stored ones go in as the pixels the
    // window now has.
    MainWindowPlacement placement;
    if (leftStored)
        placement.left = pos().x();
    if (topStored)
        placement.top = pos().y();
    if (widthStored)
        placement.width = size().width();
    if (heightStored)
        placement.height = size().height();
    placement.designed = size();
    placement.needed = sizeShowingAll();
    if (QScreen* s = screen())
        placement.available = s->availableGeometry();
    const QRect g = mainWindowGeometry(placement);
    // What was stored stays exactly as it was stored.
    twips::SetWindowGeometry(this, leftStored ? left : twips::fromPixels(g.x()), topStored ? top : twips::fromPixels(g.y()),
                             widthStored ? width : twips::fromPixels(g.width()), heightStored ? height : twips::fromPixels(g.height()));
}

QSize MainWindow::sizeShowingAll()
{
    // The window as it is now, laid out, tells how much room lies around the editor area.
    if (layout())
        layout()->activate();
    layOutWindow();
    const QRect area = panels.fitting().area();
    // These margins lie right of and below the editor area. With a central widget 600 wide and the
    // area spanning x 10 to 510, rightOfArea is 90; a panel at x 20 and 700 wide then asks for 20
    // + 700 + 90 = 810.
    const int rightOfArea = central_->width() - (area.x() + area.width());
    const int belowArea = central_->height() - (area.y() + area.height());
    int width = toolBar_->sizeHint().width();
    int height = 0;
    for (const QGroupBox* panel : panels.panelsOverEditors()) {
        const QRect r = panel->geometry();
        if (r.isEmpty())
            continue;
        // A panel left of or above the area is counted from the area's edge, since max keeps the
        // larger origin.
        width = std::max(width, std::max(r.x(), area.x()) + r.width() + rightOfArea);
        height = std::max(height, std::max(r.y(), area.y()) + r.height() + belowArea);
    }
    // The difference between the window and its central widget adds the room outside it, such as
    // the menu bar.
    return QSize(width, height) + (size() - central_->size());
}

void MainWindow::layOutWindow()
{
    // layoutBusy_ turns away a call made while a layout is already under way.
    if (layoutBusy_)
        return;
    layoutBusy_ = true;
    // The tool bar takes 400 twips at the top, the status bar 300 at the bottom and the tabs what
    // lies between: a central widget 6000 high puts the tabs at 400 with height 5300 and the
    // status bar at 5700; max keeps a very short window from giving negative sizes.
    const int width = twips::fromPixels(central_->width());
    const int height = twips::fromPixels(central_->height());
    twips::SetGeometry(toolBar_, 0, 0, width, 400);
    twips::SetGeometry(documentTabs_, 0, 400, width, std::max(0, height - 700));
    twips::SetGeometry(statusLine_, 0, std::max(0, height - 300), width, 300);
    documentTabs_->layoutChildren();
    const QRect area = documentTabs_->displayArea()->rect();
    // Every editor and any browser fill the same display area, stacked, so only the shown one is
    // seen.
    for (int i = 0; i < ws.documentCount(); ++i) {
        Document& d = ws.doc(i);
        d.sourceEditor->setGeometry(area);
        if (d.browser)
            d.browser->setGeometry(area);
    }
    live.layout();
    helpPane.layoutOnResize();
    layoutBusy_ = false;
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layOutWindow();
}

namespace {

// The widget that watched is, found without touching the object: keys also pass through the
// items of the browser engine's views, whose classes the engine builds without type information,
// so even a qobject_cast of one is undefined behaviour.
QWidget* widgetOf(const QObject* watched)
{
    // The focus widget is tried first, as keys mostly go to it; otherwise every widget is compared
    // by address alone.
    QWidget* focus = QApplication::focusWidget();
    if (focus && static_cast<const QObject*>(focus) == watched)
        return focus;
    const QWidgetList all = QApplication::allWidgets();
    const auto found = std::find_if(all.begin(), all.end(), [&](QWidget* w) { return static_cast<const QObject*>(w) == watched; });
    return found == all.end() ? nullptr : *found;
}

} // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses, releases and shortcut overrides are looked at; everything else passes
    // untouched.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease && event->type() != QEvent::ShortcutOverride)
        return false;
    QWidget* widget = widgetOf(watched);
    // Keys for another window, or for objects that are no widget, go on unchanged.
    if (!widget || widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // The control does not keep the key for itself: the menu's shortcut gets it.
        if (!windowWideCommand(key))
            return false;
        // Ignoring the override and consuming it here keeps the control from accepting it, so the
        // shortcut system delivers the key to the menu command.
        key->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        // Any key release clears ctrlDown, not only Ctrl's.
        ctrlDown = false;
        return false;
    }
    // Tab indenting comes first; a handled Tab never reaches the control.
    if (noteCtrlOrIndent(key->key(), key->modifiers())) {
        key->accept();
        return true;
    }
    // The key reached a control although its command's shortcut did not run (the window was
    // not the active one yet, as right after a panel's dialog closed): the command runs.
    if (QAction* command = windowWideCommand(key)) {
        // A disabled command still swallows the key.
        if (command->isEnabled())
            command->trigger();
        key->accept();
        return true;
    }
    return false;
}

QAction* MainWindow::windowWideCommand(const QKeyEvent* key) const
{
    // Flags other than Shift, Control, Alt and Meta, such as the keypad flag, are dropped before
    // comparing.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence pressed(QKeyCombination(mods, Qt::Key(key->key())));
    // Only Save and Undo are checked, and only while each has a shortcut.
    for (const CommandId id : {file_menu::Save, edit_menu::Undo}) {
        QAction* command = commands.action(id);
        if (command && !command->shortcut().isEmpty() && command->shortcut() == pressed)
            return command;
    }
    return nullptr;
}

bool MainWindow::noteCtrlOrIndent(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // ctrlDown is set whenever Ctrl alone is held, with any key, before the Tab check.
    if (mods == Qt::ControlModifier)
        ctrlDown = true;
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return false;
    RichEdit* ed = ws.currentEditor();
    // Only while the editor itself has the focus: Tab elsewhere moves between controls.
    if (!ed->editorHasFocus() || ed->selectionLength() == 0)
        return false;
    const QString tab = QStringLiteral("\t");
    // Tab with no modifiers indents every line: a\r\nb\r\n becomes \ta\r\n\tb\r\n\t before the
    // trailing tab is chopped.
    if (key == Qt::Key_Tab && mods == Qt::NoModifier) {
        QString s = tab + ed->selectedText();
        s.replace(CrLf, CrLf + tab);
        // Only the tab that the indent itself put after a final line break is dropped; a tab
        // the user typed at the end of the selection stays.
        if (s.endsWith(CrLf + tab))
            s.chop(1);
        ed->replaceSelection(s);
        return true;
    }
    // Shift+Tab, which may arrive as Backtab, removes one tab at the start and one after each line
    // break: \ta\r\n\t\tb becomes a\r\n\tb, and lines without a tab keep their text.
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
        QString s = ed->selectedText();
        if (s.startsWith(tab))
            s.remove(0, 1);
        s.replace(CrLf + tab, CrLf);
        ed->replaceSelection(s);
        return true;
    }
    // Ctrl+Tab and other modified Tabs reach the control as usual.
    return false;
}

bool MainWindow::confirmQuitting()
{
    // Asked only while some document holds changes that are not on disk.
    bool unsavedChanges = false;
    // The loop stops at the first document with unsaved changes.
    for (int i = 0; i < ws.documentCount() && !unsavedChanges; ++i)
        unsavedChanges = ws.hasUnsavedChanges(i);
    // While askBeforeQuitting is false the window closes without asking; the question's default
    // answer is No.
    if (ws.askBeforeQuitting && unsavedChanges
        && dlg.message(QStringLiteral("保存されていないデータｰが有ります、終了しますか?"), MsgButtons::YesNo, QString(),
                       MsgIcon::None, MsgDefault::No)
            != MsgResult::Yes)
        return false;
    return true;
}

bool MainWindow::unload()
{
    // Unsaved documents are asked about in turn, numbered from 1; the first answer other than Yes
    // stops the close before anything is written.
    for (int i = 0; i < ws.documentCount(); ++i) {
        if (!ws.hasUnsavedChanges(i))
            continue;
        const QString question = textrules::numberWithSignSpace(static_cast<long long>(i + 1))
            + QStringLiteral("番目のファイルが保存されていません、保存せずに終了しますか？");
        // はい gives up the changes: a hasty Enter keeps them.
        if (dlg.message(question, MsgButtons::YesNo, QString(), MsgIcon::None, MsgDefault::No) != MsgResult::Yes)
            return false;
    }
    // The settings file is written here and again below with the window's placement; the error
    // appears only when both writes failed.
    const bool written = state.ini.writeFile(state.iniPath());
    lesson.close();
    // The current document's folder, taken before the lesson closes and the copies go, becomes
    // DataPath below.
    const QString currentFolder = ws.current().folder;
    // Only the pages this run wrote or took over; another instance's stay.
    ws.copies.deleteAll();
    // A minimised window's geometry is not stored, so the placement stored before stays.
    if (!isMinimized()) {
        Settings& settings = state.settings;
        settings.set(setting::MainLeft, twips::WindowLeft(this));
        settings.set(setting::MainTop, twips::WindowTop(this));
        settings.set(setting::MainWidth, twips::WindowWidth(this));
        settings.set(setting::MainHeight, twips::WindowHeight(this));
        settings.set(setting::DataPath, currentFolder);
    }
    if (!state.ini.writeFile(state.iniPath()) && !written)
        dlg.message(QStringLiteral("設定ファイルが書き込めませんでした。設定は保存されません。") + CrLf + state.iniPath());
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // closing_ lets a close that arrives while the questions are open through; unloaded_ lets
    // later closes through without asking again.
    if (closing_ || unloaded_) {
        event->accept();
        return;
    }
    closing_ = true;
    // unload runs only once confirmQuitting has agreed.
    const bool ok = confirmQuitting() && unload();
    closing_ = false;
    if (!ok) {
        event->ignore();
        return;
    }
    unloaded_ = true;
    event->accept();
}
