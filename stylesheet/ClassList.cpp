/*
 * Shows a list of class entries beside the editor and applies the chosen one to the selection. The
 * constructor creates the list hidden and routes its choice to applyChosenEntry. showClassesOfPage
 * places the list near ws.popupX and ws.popupY and fills it from stylesheetText() and the current
 * page's style block. applyChosenEntry asks css::applyClassEntry for an edit. The result is either
 * a message, an insertion at a position, or a wrap of a range with text before and after it.
 */
#include "stylesheet/ClassList.h"

#include "editor/Insertion.h"
#include "editor/UndoRing.h"
#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/TextRules.h"
#include "stylesheet/ListChoice.h"
#include "stylesheet/StyleClasses.h"
#include "stylesheet/StylesheetControls.h"
#include "workspace/PanelKit.h"
#include "workspace/Workspace.h"

#include <QListWidget>
#include <QSignalBlocker>

ClassList::ClassList(Workspace& workspace, PanelKit& panels, UndoRing& undoRing, Insertion& insertion)
    : ws(workspace)
    , undo(undoRing)
    , insert(insertion)
{
    // The list is created once and stays hidden until showClassesOfPage shows it.
    list_ = panels.add<QListWidget>(panels.host(), class_list::List);
    list_->hide();
    onEntryChosen(list_, [this] { applyChosenEntry(); });
}

void ClassList::hideList()
{
    list_->hide();
}

void ClassList::showClassesOfPage()
{
    // Coordinates past a threshold are pulled back so the list stays inside the window: popupY
    // 3500 gives top 3500, popupY 5000 gives top 2000, and popupX 3001 gives left 1.
    const int top = ws.popupY <= 4000 ? ws.popupY : ws.popupY - 3000;
    const int left = ws.popupX <= 3000 ? ws.popupX : ws.popupX - 3000;
    twips::SetGeometry(list_, left, top, 2145, 3000);
    list_->show();
    list_->raise();
    // The list's signals stay blocked while it is cleared and refilled, so the rebuild emits none
    // of them.
    const QSignalBlocker quiet(list_);
    list_->clear();
    const QString page = expandedText(ws.current());
    list_->addItems(css::classEntries(stylesheetText(), css::styleBlock(page)));
}

// The first open stylesheet document, or else the stylesheet the page links (not one on
// another machine); empty when neither can be read.
QString ClassList::stylesheetText()
{
    for (int i = 0; i < ws.documentCount(); ++i) {
        // The trimmed name's last four characters are compared case-blind, so " site.CSS " counts
        // as a stylesheet.
        if (textrules::asciiLower(textrules::trimBlanks(ws.doc(i).fileName).right(4)) == QStringLiteral(".css"))
            return ws.sourceEditor(i)->text();
    }
    const Document& d = ws.current();
    const std::optional<QString> href = css::linkedStylesheet(expandedText(d));
    if (!href || css::isRemoteLink(*href))
        return QString();
    // A document with no folder of its own resolves the linked path against the program folder.
    const QString folder = d.folder.isEmpty() ? ws.state.programFolder : d.folder;
    const TextReadResult read = readTextFile(css::linkedStylesheetPath(*href, folder));
    return read.ok ? toCrLf(read.text) : QString();
}

void ClassList::applyChosenEntry()
{
    const QString entry = chosenText(list_);
    if (entry.isEmpty())
        return;
    // The same entry can be chosen again after a message.
    forgetChoice(list_);
    RichEdit* ed = ws.currentEditor();
    const css::ClassEdit edit = css::applyClassEntry(ed->text(), ed->selectionStart(), ed->selectionLength(), entry);
    // With nothing selected, the list closes and only edit.message is shown, whatever kind of edit
    // came back.
    if (ed->selectionLength() == 0) {
        list_->hide();
        ws.dlg.message(edit.message);
        return;
    }
    // A message for a real selection leaves the list open, so another entry can be tried.
    if (edit.kind == css::ClassEdit::Kind::Message) {
        ws.dlg.message(edit.message);
        return;
    }
    // Insert places edit.insert.text at edit.insert.at. Any other kind selects the wrap range and
    // wraps it in edit.wrap.before and edit.wrap.after.
    undo.runStep([&] {
        if (edit.kind == css::ClassEdit::Kind::Insert) {
            ed->setSelectionStart(edit.insert.at);
            ed->replaceSelection(edit.insert.text);
        } else {
            ed->select(edit.wrap.start, edit.wrap.length);
            insert.wrapSelectionMarked(edit.wrap.before, edit.wrap.after);
        }
    });
    ed->setFocus();
    list_->hide();
}
