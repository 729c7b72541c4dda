#pragma once

#include <QByteArray>

// The new copy that a write puts beside a file before renaming it into place: ".<name>.<8 hex
// digits>" in the same folder (".save.<8 hex digits>" where that name would be too long). It is
// created readable by the user alone and stays locked (flock) while it is written, so that a copy
// that a killed write left behind can be told from one that a running write, of this or another
// instance, is still writing.

// Creates a new copy beside `leaf` in the open folder under a name no file has (nothing there is
// ever opened) and locks it. Returns its descriptor and its name in copyLeaf, or -1 with errno set.
int createNewCopy(int folder, const QByteArray& leaf, QByteArray& copyLeaf);

// Removes from the open folder what earlier writes of `leaf` left behind: the user's own plain
// files named exactly as its new copies are, that no running write holds.
void removeLeftoverCopies(int folder, const QByteArray& leaf);
