#pragma once

#include "platform/HeldFiles.h"

#include <QString>
#include <optional>

class Workspace;

// The open documents as local pages see them: a page that asks for the file a document holds or
// would be saved to gets the document's current text (a page document's only while it has
// changes or no file), as a save would write it, so that the
// preview shows unsaved work at once and writes nothing. A document's own preview is the page at
// the address of its temporary page in the document's folder, answered in the same way, whether
// or not a temporary page could be written there. A page beside the first document also gets the
// first stylesheet document (a name ending in "css") under its name where no file of that name
// lies. A blank document leaves its file to the disk. Nothing else is answered: every other file
// a page asks for is the disk's.

// What a page asking for the file at absolutePath gets instead of the file, if anything.
std::optional<HeldFile> heldDocument(const Workspace& ws, const QString& absolutePath);

// The address document n's preview is shown at: its temporary page's name in its own folder.
QString previewPagePath(Workspace& ws, int n);

// The other open documents' places and the texts pages get of them: a preview of document n
// shown with other texts around it than these is out of date.
QString heldDocumentsState(const Workspace& ws, int n);
