#include "editor/UndoRing.h"

#include "editor/Colouring.h"
#include "platform/RichEdit.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QPointer>

void UndoRing::store(Document& d, bool marked)
{
    ++stores_;
    RichEdit* ed = d.sourceEditor;
    const int previous = d.undoPosition;
    const int k = (previous + 1) % UndoRingSize;
    d.undoPosition = k;
    Snapshot& slot = d.undoRing[static_cast<size_t>(k)];
    slot.held = true;
    slot.text = ed->text();
    slot.header = d.header;
    slot.footer = d.footer;
    slot.selStart = ed->selectionStart();
    slot.topLine = ed->firstVisibleLine();
    slot.text.squeeze(); // a snapshot holds its text and no spare room
    // The mark of the slot in front says how the snapshot in this slot was taken.
    d.undoRing[static_cast<size_t>(previous)].mark = marked;
    slot.mark = false;
    Snapshot& end = d.undoRing[static_cast<size_t>((k + 1) % UndoRingSize)];
    end.held = false;
    end.text.clear();
    end.header.clear();
    end.footer.clear();
}

void UndoRing::takeSnapshot()
{
    takeSnapshotOf(ws.currentIndex());
}

void UndoRing::takeSnapshotOf(int n)
{
    if (ws.state.autoCreating)
        return;
    Document& d = ws.doc(n);
    // Compared with this document's own newest snapshot, so that a command right after an undo
    // still gets its snapshot.
    const Snapshot& newest = d.undoRing[static_cast<size_t>(d.undoPosition)];
    if (newest.held && d.header == newest.header && d.footer == newest.footer && d.sourceEditor->text() == newest.text)
        return;
    store(d, false);
}

void UndoRing::takeMarkedSnapshot()
{
    if (ws.state.autoCreating)
        return;
    store(ws.current(), true);
}

void UndoRing::stepBack()
{
    if (ws.state.autoCreating)
        return;
    Document& d = ws.current();
    RichEdit* ed = d.sourceEditor;
    const int k = d.undoPosition;
    const int p = (k + UndoRingSize - 1) % UndoRingSize;
    const bool schemeD = colour.checkedScheme() == 4;

    if (!d.undoRing[static_cast<size_t>(p)].mark && ed->canUndo()) {
        const QString before = ed->text();
        ed->undo();
        if (ed->text() != before) {
            if (schemeD)
                colour.recolourCurrent();
            return;
        }
    }
    const Snapshot& slot = d.undoRing[static_cast<size_t>(k)];
    if (!slot.held) {
        if (schemeD)
            colour.recolourCurrent();
        return;
    }
    ed->setUpdatesEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ed->setText(slot.text);
    d.header = slot.header;
    d.footer = slot.footer;
    colour.recolour(ed);
    ed->setSelectionStart(slot.selStart);
    d.undoPosition = p;
    // Back to the line that was at the top when the snapshot was taken.
    ed->setFirstVisibleLine(slot.topLine);
    ed->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

bool UndoRing::runFramed(const std::function<bool()>& command, bool snapshotFirst)
{
    const int n = ws.currentIndex();
    const QPointer<RichEdit> ed = ws.sourceEditor(n);
    const auto ring = ws.doc(n).undoRing;
    const int position = ws.doc(n).undoPosition;
    const long storesBefore = stores_;
    bool changed = false;
    const QMetaObject::Connection watch = QObject::connect(ed, &RichEdit::textChanged, [&changed] { changed = true; });
    if (snapshotFirst)
        takeSnapshot();
    const bool finished = command();
    QObject::disconnect(watch);
    RichEdit* now = ws.currentEditor();
    // A command that went on to another document leaves that one's undo to the ring too.
    if (finished && now != ed)
        now->clearUndoHistory();
    if (!ed)
        return finished; // the command closed the document
    if (changed) {
        if (finished)
            ed->clearUndoHistory();
    } else if (stores_ != storesBefore) {
        // The snapshots it took go again.
        Document& d = ws.doc(ws.indexOf(ed));
        d.undoRing = ring;
        d.undoPosition = position;
    }
    return finished;
}

namespace {

// A command that always finishes.
std::function<bool()> finishing(const std::function<void()>& command)
{
    return [&command] {
        command();
        return true;
    };
}

} // namespace

void UndoRing::runStep(const std::function<void()>& command)
{
    runFramed(finishing(command), true);
}

bool UndoRing::runStepOrLeave(const std::function<bool()>& command)
{
    return runFramed(command, true);
}

void UndoRing::runOwnStep(const std::function<void()>& command)
{
    runFramed(finishing(command), false);
}
