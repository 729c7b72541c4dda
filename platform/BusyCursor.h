#pragma once

class QWidget;

// The wait cursor over every window of the program for as long as it lives, for work that keeps
// the event loop waiting (reading a large file, re-indenting a large text). Nothing reaches the
// window while the work runs, so no procedure is entered half-way through a change of the text;
// the window is painted first, so that what a menu or a dialog that just closed covered does not
// stay blank meanwhile. They nest; only the outermost paints. Keys, clicks and drops that arrive
// while the work runs are dropped, also those that wait in the queue when it ends: they were
// aimed at what the user saw before, never at what the work leaves (the text of a file read).
class BusyCursor {
public:
    explicit BusyCursor(QWidget* window = nullptr);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The usual pointer for as long as it lives, when a busy cursor is up: a question asked in the
// middle of long work waits for the user, not the user for it, and takes the user's answer.
class UsualCursorWhileAsking {
public:
    UsualCursorWhileAsking();
    ~UsualCursorWhileAsking();
    UsualCursorWhileAsking(const UsualCursorWhileAsking&) = delete;
    UsualCursorWhileAsking& operator=(const UsualCursorWhileAsking&) = delete;

private:
    bool set_ = false;
};
