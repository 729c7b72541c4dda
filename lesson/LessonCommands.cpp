/*
 * Carries out the lesson script's commands on the main window as a user would: it fills controls
 * it finds through the control registry, invokes registered commands, presses dispatcher buttons
 * and edits documents through the workspace. `execute` turns each `run` outcome into a
 * `lesson::Run` and raises the lesson window only for `Front`. `own_` records, by editor, which
 * documents the lesson may clear without asking; `init` fills it only after `takeOverDocuments`
 * has the user's consent. `openMenu_` and `openList_` track the one popup a command opened, with
 * the `PopupPresses` filter installed on it until `closePopups`. The image-box snapshots let
 * `giveBackImageBoxes` undo what `image` wrote.
 */
#include "lesson/LessonCommands.h"

#include "editor/Colouring.h"
#include "editor/EditorMenus.h"
#include "lesson/LessonWindow.h"
#include "lesson/LessonTexts.h"
#include "platform/CommandRegistry.h"
#include "platform/ControlRegistry.h"
#include "platform/Dialogs.h"
#include "platform/FileBytes.h"
#include "platform/RichEdit.h"
#include "platform/SharedConstants.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/TextRules.h"
#include "stylesheet/ListChoice.h"
#include "stylesheet/StylesheetControls.h"
#include "stylesheet/StylesheetTools.h"
#include "toolwindows/ColourPickerControls.h"
#include "wizards/AdvancedPanelControls.h"
#include "toolwindows/ColourPickerWindow.h"
#include "wizards/Dispatcher.h"
#include "wizards/Generators.h"
#include "wizards/EasyMenu.h"
#include "workspace/DocumentFiles.h"
#include "workspace/PanelKit.h"
#include "workspace/PathHelpers.h"
#include "workspace/CrashCopies.h"
#include "workspace/Workspace.h"
#include "wizards/AdvancedPanelInputs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

using lesson::Run;
using lesson::Word;

namespace {


// A picture the script names is copied only under its bare name.
bool isBareFileName(const QString& name)
{
    // Rejects names that could reach outside the target folder. For example, "cat.png" passes,
    // while "img/cat.png", "..\\cat.png" and ".." fail.
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !name.contains(u'/')
        && !name.contains(u'\\');
}

// The lesson knows a document by its editor, which stays the same while the document is open.
const RichEdit* editorOf(const Workspace& ws, int n)
{
    return ws.sourceEditor(n);
}

} // namespace

QString lessonFolder(const QString& programFolder)
{
    // Plain concatenation: a program folder of "C:/prog" gives "C:/prog/lesson".
    return programFolder + QStringLiteral("/lesson");
}

// Parented to the lesson window, so Qt deletes it with that window. It is installed on a popup
// only while `openMenu_` or `openList_` holds that popup.
class LessonCommands::PopupPresses : public QObject {
public:
    PopupPresses(LessonCommands& commands, QWidget& window)
        : QObject(&window)
        , commands_(commands)
        , window_(window)
    {
    }

protected:
    // Acts only on mouse presses aimed at the popup that `openPopup` reports. Every other event
    // passes through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* popup = commands_.openPopup();
        if (event->type() != QEvent::MouseButtonPress || !popup || watched != popup)
            return false;
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // A press inside the popup is the popup's own, and so is a press outside that hits no
        // lesson button. Both return false, so the popup handles them in its usual way.
        QPushButton* button = popup->rect().contains(popup->mapFromGlobal(at)) ? nullptr : buttonAt(at);
        if (!button)
            return false;
        // Once the press is over: the popup closes and the button does its work.
        QTimer::singleShot(0, this, [this, button = QPointer<QPushButton>(button)] {
            commands_.closePopups();
            if (button)
                button->click();
        });
        // Swallows the press, so the popup never sees it.
        return true;
    }

private:
    // Returns the first visible, enabled button under the point, in `findChildren` order. A hidden
    // lesson window yields no button.
    QPushButton* buttonAt(const QPoint& global) const
    {
        if (!window_.isVisible())
            return nullptr;
        for (QPushButton* button : window_.findChildren<QPushButton*>()) {
            if (button->isVisible() && button->isEnabled() && button->rect().contains(button->mapFromGlobal(global)))
                return button;
        }
        return nullptr;
    }

    LessonCommands& commands_;
    QWidget& window_;
};

// The filter is created once and owned by the window through its QObject parent; this class never
// deletes it.
LessonCommands::LessonCommands(const LessonContext& context, LessonWindow& lessonWindow)
    : ctx(context)
    , window(lessonWindow)
    , presses_(new PopupPresses(*this, lessonWindow))
{
}

void LessonCommands::serveEvents()
{
    // Runs pending events in place, so clicks made during a command arrive now. The lesson window
    // queues those clicks through its `whenFree` guard.
    QCoreApplication::processEvents();
}

Run LessonCommands::execute(const lesson::Command& c)
{
    // `Front` raises the lesson window after the command. `EndsAtOnce` reports success but leaves
    // the window order as the command left it.
    switch (run(c)) {
    case Outcome::Front:
        bringWindowToFront();
        return Run::Ok;
    case Outcome::EndsAtOnce: return Run::Ok;
    case Outcome::Failed: return Run::Failed;
    case Outcome::Stopped: return Run::Stopped;
    }
    // Reached only for a value outside the four outcomes.
    return Run::Ok;
}

LessonCommands::Outcome LessonCommands::run(const lesson::Command& c)
{
    // The first argument, or an empty string when the command has none.
    const QString a = c.arguments.value(0);
    switch (c.word) {
    case Word::Stop: return Outcome::EndsAtOnce;
    case Word::Explanation: window.showExplanation(c.text); return Outcome::Front;
    case Word::Init: return init(a);
    case Word::Write: return writeIntoEditor(c.text);
    case Word::InsertTab:
        // The new document goes into the lesson folder and is recorded as the lesson's own, so
        // later clearing needs no question.
        return addOwnDocument([this] { ctx.ws.addDocument(lessonFolder(ctx.ws.state.programFolder)); });
    case Word::RenameTab: return renameTab();
    case Word::Menu: return menu(textrules::trimBlanks(a));
    case Word::ElementKind: return elementKind(a);
    case Word::ElementDropDown: return elementDropDown();
    case Word::ElementPick: return elementPick(a);
    case Word::Category: return chooseEntry(css_builder::CategoryList, a);
    case Word::Property: return chooseEntry(css_builder::PropertyList, a);
    case Word::Value: return chooseValue(a);
    case Word::ColourName: return basicColour(a);
    case Word::Image: return image(a);
    case Word::InsertImage: ctx.generators.insertImage(); return Outcome::Front;
    case Word::OkClick: ctx.dispatcher.press(ExecuteButton::MakeRuleWithSelector); return Outcome::Front;
    case Word::InsertStyle:
        ctx.dispatcher.press(ExecuteButton::InsertStyleText);
        serveEvents();
        return Outcome::Front;
    case Word::End:
    case Word::BuilderOff:
    // All three words close the builder panel.
    case Word::CloseBuilder: showBuilder(false); return Outcome::Front;
    case Word::BuilderOn: showBuilder(true); return Outcome::Front;
    case Word::Percent: return fillNumber(a, QStringLiteral("%"));
    case Word::Point: return fillNumber(a, QStringLiteral("pt"));
    case Word::Em: return fillNumber(a, QStringLiteral("em"));
    case Word::TabSel: return tabSel(a);
    case Word::Link: ctx.dispatcher.press(ExecuteButton::InsertCssLink); return Outcome::Front;
    case Word::SelectHtml: return selectInFirst(a, QString(), false);
    case Word::SelectRange: return selectInFirst(a, c.arguments.value(1), true);
    case Word::ListShow: return listShow();
    case Word::ListSel: return listSel(a);
    case Word::ClassPick: return classPick(a);
    case Word::StyleClear: setControlText(css_builder::StyleTextBox, QString()); return Outcome::Front;
    case Word::ColourNameWide: return namedColour(a);
    case Word::ClassName: setControlText(css_builder::SelectorBox, QStringLiteral(".") + a); return Outcome::Front;
    case Word::CaretToStylesheetEnd: return caretToStylesheetEnd();
    }
    // Reached only for a word the switch does not list; such a word does nothing.
    return Outcome::Front;
}

void LessonCommands::setControlText(ControlId id, const QString& text)
{
    // A single-line box gets `setText`. Any other control under the id is taken to be a
    // QPlainTextEdit.
    QObject* box = ctx.controls.find(id);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        ctx.controls.get<QPlainTextEdit>(id)->setPlainText(text);
}

void LessonCommands::showBuilder(bool show)
{
    auto* builder = ctx.controls.get<QWidget>(css_builder::Panel);
    if (!show) {
        builder->hide();
        return;
    }
    builder->show();
    // Raised as well, so the panel comes over sibling widgets that cover it.
    builder->raise();
}

// ---- the documents ----

bool LessonCommands::isOwn(int n) const
{
    // Matches by editor, so ownership follows the document and not its index.
    const RichEdit* editor = editorOf(ctx.ws, n);
    return std::any_of(own_.begin(), own_.end(), [editor](const QPointer<const RichEdit>& e) { return e == editor; });
}

bool LessonCommands::ownsDocuments() const
{
    // True while at least one recorded editor still exists; the QPointers of closed documents read
    // as null.
    return std::any_of(own_.begin(), own_.end(), [](const QPointer<const RichEdit>& e) { return !e.isNull(); });
}

std::vector<int> LessonCommands::usersUnsavedWork() const
{
    // Indices come out in ascending order. Whether a document counts as changed is decided by
    // `needsSaveQuestion`.
    std::vector<int> unsaved;
    for (int i = 0; i < ctx.ws.documentCount(); ++i) {
        if (ctx.files.needsSaveQuestion(i) && !isOwn(i))
            unsaved.push_back(i);
    }
    return unsaved;
}

bool LessonCommands::takeOverDocuments()
{
    const std::vector<int> unsaved = usersUnsavedWork();
    // With nothing unsaved, no question is asked at all.
    if (!unsaved.empty()) {
        if (ctx.ws.dlg.message(QStringLiteral("全て初期化していいですか？"), MsgButtons::YesNo) != MsgResult::Yes)
            return false;
        // The user can still cancel while being asked about each document; then nothing is taken
        // over.
        if (!ctx.files.askSaveEach(unsaved))
            return false;
    }
    // From here on, every open document is recorded as the lesson's.
    own_.clear();
    for (int i = 0; i < ctx.ws.documentCount(); ++i)
        own_.emplace_back(editorOf(ctx.ws, i));
    return true;
}

LessonCommands::Outcome LessonCommands::init(const QString& argument)
{
    const QString folder = lessonFolder(ctx.ws.state.programFolder);
    // The folder is made and the old stylesheet removed before any document is touched. A failure
    // here leaves the user's documents as they were.
    if (!QDir().mkpath(folder)) {
        ctx.ws.dlg.message(lesson_texts::folderUnwritable(folder));
        return Outcome::Failed;
    }
    const QString stylesheet = folder + QLatin1Char('/') + lesson_texts::stylesheetName();
    if (QFileInfo::exists(stylesheet) && !QFile::remove(stylesheet)) {
        ctx.ws.dlg.message(lesson_texts::folderUnwritable(folder));
        return Outcome::Failed;
    }
    // The user refused, so the step stops with the documents unchanged.
    if (!takeOverDocuments())
        return Outcome::Stopped;
    ctx.files.clearAll();
    // The builder starts empty, so that the rules the lesson composes are its own.
    ctx.stylesheet.builder.clearBoxes();
    // What is left is the first document, cleared: the lesson's page, in the lesson's folder
    // before anything writes its page. The pages the user makes once the lesson is over live
    // where the first document lived before.
    if (QDir::cleanPath(ctx.ws.doc(0).folder) != QDir::cleanPath(folder))
        ctx.ws.keepNewPagesOutOf(folder, ctx.ws.doc(0).folder);
    // After `clearAll` only the first document is recorded as own; documents added later are
    // recorded by `addOwnDocument`.
    own_.assign(1, editorOf(ctx.ws, 0));
    ctx.ws.nameDocument(0, folder, ctx.ws.doc(0).fileName);
    // The first four characters are skipped and the rest read as a document number. By this point
    // the clearing has already happened, whatever the argument holds.
    if (argument.size() < 4)
        return Outcome::Failed;
    const int n = lesson::numberOf(argument.mid(4));
    if (n < 0 || n >= ctx.ws.documentCount())
        return Outcome::Failed;
    ctx.ws.sourceEditor(n)->setText(QString());
    ctx.ws.tabStrip().setCurrentIndex(1);
    ctx.ws.setCurrentIndex(0);
    // With fewer than three tabs, the page skeleton command is invoked; otherwise the second
    // document's editor is emptied instead.
    if (ctx.ws.tabCount() < 3)
        ctx.commands.invoke(easy_menu::InsertPageSkeleton);
    else
        ctx.ws.sourceEditor(1)->setText(QString());
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::writeIntoEditor(const QString& text)
{
    RichEdit* ed = ctx.ws.currentEditor();
    // A case-sensitive search for the first "<BODY>". For example, "<HTML><BODY>" gives body = 6,
    // so text goes in at 12.
    const int body = static_cast<int>(ed->text().indexOf(QStringLiteral("<BODY>")));
    // Just after the tag; in a page without one, at position 5.
    const int at = body < 0 ? 5 : body + 6;
    // Clamped so a page shorter than five characters takes the text at its end.
    ed->setSelectionStart(std::min(at, ed->textLength()));
    ed->replaceSelection(text);
    // Recolours the current document so the inserted markup is coloured like the rest.
    ctx.colour.recolourCurrent();
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::renameTab()
{
    // The name box is filled before the stylesheet is created.
    setControlText(stylesheet_name_panel::NameBox, lesson_texts::stylesheetName());
    return addOwnDocument([this] { ctx.stylesheet.menu.createStylesheet(); });
}

LessonCommands::Outcome LessonCommands::addOwnDocument(const std::function<void()>& add)
{
    const int before = ctx.ws.documentCount();
    add();
    // An `add` that made no document, such as one the user cancelled, records nothing and fails
    // the step.
    if (ctx.ws.documentCount() <= before)
        return Outcome::Failed;
    // The newest document is taken to be the last one.
    own_.emplace_back(editorOf(ctx.ws, ctx.ws.documentCount() - 1));
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::tabSel(const QString& argument)
{
    serveEvents();
    const int n = lesson::numberOf(argument);
    Document& first = ctx.ws.doc(0);
    // A first document without a folder falls back to the program folder.
    const QString folder = first.folder.isEmpty() ? ctx.ws.state.programFolder : first.folder;
    // The first document's page under its own name: its temporary page while it has no other.
    const QString page = isOwnTempPageName(first.fileName) ? ctx.ws.copies.tempPagePath(0) : folder + QLatin1Char('/') + first.fileName;
    // The page is written before the tab number is checked, so it is written even when `n` is out
    // of range.
    if (!ctx.ws.copies.writePage(page, first.sourceEditor->text(), first.encoding)) {
        ctx.ws.dlg.message(lesson_texts::pageUnwritable(page));
        return Outcome::Failed;
    }
    serveEvents();
    // Valid tab numbers run from 1 to `tabCount`. For example, with three tabs the numbers 1, 2
    // and 3 pass.
    if (n < 1 || n > ctx.ws.tabCount())
        return Outcome::Failed;
    ctx.ws.tabStrip().setCurrentIndex(n);
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::caretToStylesheetEnd()
{
    if (ctx.ws.documentCount() < 2)
        return Outcome::Failed;
    RichEdit* ed = ctx.ws.sourceEditor(1);
    ed->setSelectionStart(ed->textLength());
    // A CR LF is appended, and the caret is then put just before it. For example, a text of 10
    // characters grows to 12 and the caret lands at 10, the end of the old text.
    ed->replaceSelection(CrLf);
    ed->setSelectionStart(ed->textLength() - 2);
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::selectInFirst(const QString& from, const QString& to, bool range)
{
    RichEdit* ed = ctx.ws.sourceEditor(0);
    const QString text = ed->text();
    // Only the first occurrence of each text counts.
    const int start = static_cast<int>(text.indexOf(from));
    if (start < 0)
        return Outcome::Failed;
    int length = static_cast<int>(from.size());
    if (range) {
        // From the first character of the one text to the last character of the other.
        const int other = static_cast<int>(text.indexOf(to));
        // For example, in "ab<p>cd</p>" with from "<p>" (start 2) and to "</p>" (found at 7,
        // length 4), length = 7 + 4 - 2 = 9, which selects "<p>cd</p>".
        length = other + static_cast<int>(to.size()) - start;
        // Fails when the end text is missing or ends before the start text does.
        if (other < 0 || length < 0)
            return Outcome::Failed;
    }
    ed->select(start, length);
    ed->setSelectionHidden(false);
    serveEvents();
    return Outcome::Front;
}

// ---- menus and popups ----

void LessonCommands::popUp(QMenu* menu, QWidget* over, int xTwips, int yTwips)
{
    // Any popup opened earlier is closed first, so at most one is tracked.
    closePopups();
    openMenu_ = menu;
    // The position is given in twips relative to `over` and converted to global pixels.
    menu->popup(over->mapToGlobal(QPoint(twips::toPixels(xTwips), twips::toPixels(yTwips))));
    menu->installEventFilter(presses_);
}

// The menu opens below its title, as a click on the title in the menu bar opens it.
void LessonCommands::dropDown(QMenu* menu)
{
    QMenuBar* bar = nullptr;
    // The menu bar is found among the objects that hold the menu's action.
    for (QObject* holder : menu->menuAction()->associatedObjects()) {
        if ((bar = qobject_cast<QMenuBar*>(holder)))
            break;
    }
    if (!bar || !bar->isVisible()) {
        // Without a visible menu bar, the menu pops up at a fixed point over the main window
        // instead.
        popUp(menu, ctx.mainWindow, 6000, 100);
        return;
    }
    closePopups();
    openMenu_ = menu;
    // Making the menu's action the bar's active action opens the menu under its title.
    bar->setActiveAction(menu->menuAction());
    menu->installEventFilter(presses_);
}

QWidget* LessonCommands::openPopup() const
{
    // The menu is checked before the list. The list's popup is the window that holds its view.
    if (openMenu_ && openMenu_->isVisible())
        return openMenu_;
    if (openList_ && openList_->view()->window()->isVisible())
        return openList_->view()->window();
    return nullptr;
}

void LessonCommands::bringWindowToFront()
{
    // A question or a file dialog keeps the front until it is answered.
    if (QApplication::activeModalWidget())
        return;
    window.raise();
    // An open popup menu or list stays in front of the window.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->raise();
}

// The filter is removed before the popup hides. Both pointers are cleared even when the widgets
// are already gone.
void LessonCommands::closePopups()
{
    if (openMenu_) {
        openMenu_->removeEventFilter(presses_);
        if (openMenu_->isVisible())
            openMenu_->hide();
    }
    if (openList_) {
        openList_->view()->window()->removeEventFilter(presses_);
        openList_->hidePopup();
    }
    openMenu_.clear();
    openList_.clear();
}

LessonCommands::Outcome LessonCommands::menu(const QString& argument)
{
    // The "css" menu opens only when `window.running` is false. Any argument not listed does
    // nothing and still returns `Front`.
    if (argument == QStringLiteral("css")) {
        if (!window.running)
            dropDown(ctx.commands.menu(stylesheet_menu::Menu));
    } else if (argument == QStringLiteral("プロパティ")) {
        ctx.commands.invoke(stylesheet_menu::ShowCssBuilder);
    } else if (argument == QStringLiteral("リンク")) {
        ctx.commands.invoke(stylesheet_menu::LinkStylesheet);
    } else if (argument == QStringLiteral("SELMENU")) {
        markSampleStylesheetItem();
    } else if (argument == QStringLiteral("CSS定義ファイルを挿入する（例文なし)")) {
        ctx.commands.invoke(stylesheet_menu::CreateEmptyStylesheet);
    }
    return Outcome::Front;
}

// The item shows the mark from then on; a click on it keeps the mark.
void LessonCommands::markSampleStylesheetItem()
{
    // The connection is made only once, so repeated calls do not connect the item again.
    if (!markShown_) {
        markShown_ = true;
        QAction* item = ctx.commands.action(stylesheet_menu::InsertSampleStylesheet);
        const auto show = [item](bool on) {
            item->setCheckable(on);
            item->setChecked(on);
        };
        QObject::connect(&sampleStylesheetItemMark, &BoolState::changed, item, show);
        // Applies the current value at once; later changes reach the item through the connection.
        show(sampleStylesheetItemMark.value());
    }
    // Set on every call, including the first.
    sampleStylesheetItemMark.set(true);
}

LessonCommands::Outcome LessonCommands::listShow()
{
    // No popup opens while `window.running` is true. The position comes from the workspace's
    // stored popup point, in twips over the panel host.
    if (!window.running)
        popUp(ctx.commands.menu(style_popup::Menu), ctx.panels.host(), ctx.ws.popupX, ctx.ws.popupY);
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::listSel(const QString& argument)
{
    const int i = lesson::numberOf(argument);
    // Invoked only when the style popup holds item `i`; otherwise the command does nothing.
    if (ctx.commands.has(style_popup::Menu, i))
        ctx.commands.invoke(style_popup::Menu, i);
    return Outcome::Front;
}

// ---- the builder ----

LessonCommands::Outcome LessonCommands::elementKind(const QString& argument)
{
    // The radio index is the argument's number minus 4, so "5" picks option 1. Fails when no radio
    // button has that index.
    auto* option = qobject_cast<QRadioButton*>(ctx.controls.find(css_builder::SelectorKind, lesson::numberOf(argument) - 4));
    if (!option)
        return Outcome::Failed;
    option->setChecked(true);
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::elementDropDown()
{
    if (window.running)
        return Outcome::Front;
    auto* elements = ctx.controls.get<QComboBox>(css_builder::ElementBox);
    closePopups();
    openList_ = elements;
    elements->showPopup();
    // The filter goes on the list's popup window, so presses on lesson buttons reach them while
    // the list is open.
    elements->view()->window()->installEventFilter(presses_);
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::elementPick(const QString& argument)
{
    auto* elements = ctx.controls.get<QComboBox>(css_builder::ElementBox);
    // The first entry that begins with the text, in any case; choosing it in code builds nothing.
    const int found = elements->findText(argument, Qt::MatchStartsWith);
    if (found >= 0)
        elements->setCurrentIndex(found);
    // The selector box gets the argument whether or not a matching entry was found.
    setControlText(css_builder::SelectorBox, argument);
    return Outcome::Front;
}

namespace {

// Selects an entry as a click on it does: the list's own click handling runs.
void choose(QListWidget* list, int row)
{
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

template <typename Matches>
int findEntry(const QListWidget* list, Matches matches)
{
    for (int i = 0; i < list->count(); ++i) {
        if (matches(list->item(i)->text()))
            return i;
    }
    return -1;
}

} // namespace

LessonCommands::Outcome LessonCommands::chooseEntry(ControlId listId, const QString& argument)
{
    auto* list = ctx.controls.get<QListWidget>(listId);
    const QString wanted = textrules::trimBlanks(argument);
    // Both sides are trimmed. When no entry matches, the list stays as it was.
    const int row = findEntry(list, [&](const QString& entry) { return textrules::trimBlanks(entry) == wanted; });
    if (row >= 0)
        choose(list, row);
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::chooseValue(const QString& argument)
{
    auto* list = ctx.controls.get<QListWidget>(css_builder::ValueList);
    const QString wanted = textrules::trimBlanks(argument);
    // Only the entry's first blank-separated word is compared. For example, an entry "bold 太字"
    // matches "bold".
    const int row = findEntry(list, [&](const QString& entry) { return textrules::trimBlanks(entry).section(u' ', 0, 0) == wanted; });
    if (row >= 0) {
        choose(list, row);
        // The chosen value is written only when an entry was chosen.
        ctx.stylesheet.builder.writeChosenValue();
    }
    serveEvents();
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::fillNumber(const QString& argument, const QString& unit)
{
    const QString property = chosenText(ctx.controls.get<QListWidget>(css_builder::PropertyList));
    CssBuilder& builder = ctx.stylesheet.builder;
    // Fills every empty placeholder for the chosen property. For example, property "width", unit
    // "%" and argument "50" turn "width:%;" into "width:50%;". A style without the placeholder
    // stays unchanged.
    QString style = builder.styleText();
    style.replace(property + QStringLiteral(":") + unit + QStringLiteral(";"),
                  property + QStringLiteral(":") + argument + unit + QStringLiteral(";"));
    builder.setStyleText(style);
    ctx.controls.get<QWidget>(css_builder::NumberPanel)->hide();
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::image(const QString& argument)
{
    const QString folder = ctx.ws.doc(0).folder;
    // The snapshot is taken only before the lesson's first picture, so later pictures keep the
    // user's original boxes. `imageBoxesWritten_` is renewed on every call.
    if (!imageBoxesBefore_)
        imageBoxesBefore_ = imageBoxes();
    setControlText(image_panel::ChosenFileBox, folder + QStringLiteral("/0001.html"));
    setControlText(image_panel::RelativePathBox, argument);
    imageBoxesWritten_ = imageBoxes();
    // The picture goes beside the lesson's pages, so that the page shows it.
    const QString name = textrules::trimBlanks(argument);
    const QString source = ctx.ws.state.resourcePath(name);
    // Copies only when the name is bare, the source file exists and the first document has a
    // folder. If the source is missing, nothing is copied and the step still succeeds.
    if (isBareFileName(name) && QFileInfo(source).isFile() && !folder.isEmpty()) {
        const QString target = folder + QLatin1Char('/') + name;
        QByteArray bytes;
        if (!readFileBytes(source, bytes).ok || !writeOwnFileBytes(target, bytes).ok) {
            ctx.ws.dlg.message(lesson_texts::pageUnwritable(target));
            return Outcome::Failed;
        }
    }
    return Outcome::Front;
}

LessonCommands::ImageBoxes LessonCommands::imageBoxes() const
{
    return {ctx.controls.get<QLineEdit>(image_panel::ChosenFileBox)->text(),
            ctx.controls.get<QLineEdit>(image_panel::RelativePathBox)->text()};
}

void LessonCommands::giveBackImageBoxes()
{
    // The snapshot is used up either way.
    const std::optional<ImageBoxes> before = std::exchange(imageBoxesBefore_, std::nullopt);
    // The boxes are restored only while they still hold exactly what the lesson wrote.
    if (!before || imageBoxes() != imageBoxesWritten_)
        return;
    setControlText(image_panel::ChosenFileBox, before->chosenFile);
    setControlText(image_panel::RelativePathBox, before->relativePath);
}

LessonCommands::Outcome LessonCommands::classPick(const QString& argument)
{
    auto* list = ctx.controls.get<QListWidget>(class_list::List);
    // An exact match, with no trimming.
    const int row = findEntry(list, [&](const QString& entry) { return entry == argument; });
    if (row >= 0)
        choose(list, row);
    return Outcome::Front;
}

// ---- the colour picker ----

LessonCommands::Outcome LessonCommands::basicColour(const QString& argument)
{
    ColourPickerWindow& picker = ctx.picker;
    if (!picker.loaded())
        picker.loadPicker();
    const QString wanted = textrules::trimBlanks(argument);
    // Covers swatches 0 to 15. A swatch missing from the picker's registry fails the step.
    for (int i = 0; i <= 15; ++i) {
        auto* box = qobject_cast<QLineEdit*>(picker.controls.find(colour_picker::BasicSwatch, i));
        if (!box)
            return Outcome::Failed;
        // The box holds the colour's code, a blank and its name.
        if (textrules::trimBlanks(box->text()).split(u' ').value(1) == wanted) {
            picker.insertBasicColour(i);
            // The colour is inserted and the step ends without raising the lesson window.
            return Outcome::EndsAtOnce;
        }
    }
    return Outcome::Front;
}

LessonCommands::Outcome LessonCommands::namedColour(const QString& argument)
{
    ColourPickerWindow& picker = ctx.picker;
    picker.chooseNamesMode();
    serveEvents();
    // Scans from index 0 up to 200. The first index with no swatch ends the scan the same way a
    // match does: `EndsAtOnce`, with nothing inserted.
    for (int i = 0; i <= 200; ++i) {
        auto* box = qobject_cast<QLineEdit*>(picker.controls.find(colour_picker::NameSwatch, i));
        if (!box)
            return Outcome::EndsAtOnce;
        if (box->text() == argument) {
            // The colour is chosen in the picker before it is inserted.
            picker.chooseNamedColour(i);
            picker.insertNamedColour(i);
            return Outcome::EndsAtOnce;
        }
    }
    return Outcome::Front;
}
