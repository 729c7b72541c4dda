#pragma once

#include <QByteArray>

// The new copies that killed writes left behind (platform/NewCopies.h) are found by a look
// through their folder, which in a folder of many thousand files costs tens of milliseconds. The
// look is made once per folder and run: it notes the copies of every file there, and each later
// write of a file removes those of its own that are still there (a copy that a running write held
// is tried again at the next write). A copy that a write killed after the look left stays until a
// later run writes the file.
//
// The look runs on a thread of its own, so that no write that has no need to wait for it does.

// When the leftovers of a write are removed.
enum class LeftoverRemoval {
    BeforeReturning, // before the call returns: the user's save leaves the folder tidy
    Soon,            // right away when the folder has been looked through; otherwise once it has
};

// Removes from the open folder what earlier writes of `leaf` left behind: the user's own plain
// files named exactly as its new copies are, that no running write holds.
void removeLeftoverCopies(int folder, const QByteArray& leaf, LeftoverRemoval when);
