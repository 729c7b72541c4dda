#pragma once

#include "platform/HeldFiles.h"

#include <QString>
#include <optional>

class Workspace;

// The open stylesheet documents (names ending in "css") as local pages see them: a page that
// asks for the file a stylesheet document holds or would be saved to gets the document's current
// text, as a save would write it, so that the preview shows an unsaved rule at once and writes
// nothing. A page beside the first document also gets the first stylesheet document under its
// name where no file of that name lies. A blank stylesheet document leaves its file to the disk.

// What a page asking for the file at absolutePath gets instead of the file, if anything.
std::optional<HeldFile> heldStylesheet(const Workspace& ws, const QString& absolutePath);

// The open stylesheet documents' places and texts: a page shown with other stylesheets than
// these is out of date.
QString heldStylesheetsState(const Workspace& ws);
