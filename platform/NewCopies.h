#pragma once

#include <QByteArray>

// The new copy that a write puts beside a file before renaming it into place: ".<name>.<8 hex
// digits>" in the same folder (".save.<8 hex digits>" where that name would be too long). It is
// created readable by the user alone and stays locked (flock) while it is written, so that a copy
// that a killed write left behind can be told from one that a running write, of this or another
// instance, is still writing (platform/LeftoverCopies.h removes the first kind).

// The hexadecimal digits at the end of a new copy's name.
constexpr int NewCopySuffixDigits = 8;

// Creates a new copy beside `leaf` in the open folder under a name no file has (nothing there is
// ever opened) and locks it. Returns its descriptor and its name in copyLeaf, or -1 with errno set.
int createNewCopy(int folder, const QByteArray& leaf, QByteArray& copyLeaf);
