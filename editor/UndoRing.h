#pragma once

#include <functional>

class Colouring;
struct Document;
class Workspace;

// Undo on two levels: the editor's own undo for what was typed since the last command, and a ring
// of ten text snapshots per document, one taken right before each command changes the text.
class UndoRing {
public:
    UndoRing(Workspace& workspace, Colouring& colouring)
        : ws(workspace)
        , colour(colouring)
    {
    }

    // Snapshot before a command's change; nothing when the text equals the document's newest
    // snapshot or while automatic creation runs. An empty text is a snapshot like any other.
    void takeSnapshot();
    // The same for document n, whether or not it is the current one.
    void takeSnapshotOf(int n);
    // Snapshot before a tag-dictionary insertion: always taken, and marked so that the next undo
    // restores it without trying the editor's own undo first.
    void takeMarkedSnapshot();
    // Undo: the editor's own undo first, then one step back round the ring.
    void stepBack();

    // Runs a command as one step of undo: a snapshot of the current document before it and, when
    // it changed the text, the editor's own undo emptied after it, so that the next undo restores
    // the snapshot. A command that left the text alone (it showed or closed a panel or a help
    // page, or stopped at a question) takes its snapshot back and keeps the editor's own undo, so
    // that what was typed before it is undone first.
    void runStep(const std::function<void()>& command);
    // The same for a command that returns false when it leaves at once: the editor's own undo is
    // then kept whatever it changed.
    bool runStepOrLeave(const std::function<bool()>& command);
    // The same for a command that takes its own snapshot when it changes the text (or undoes).
    void runOwnStep(const std::function<void()>& command);

private:
    bool runFramed(const std::function<bool()>& command, bool snapshotFirst);
    void store(Document& d, bool marked);
    Workspace& ws;
    Colouring& colour;
    long stores_ = 0; // snapshots stored so far, of any document
};
