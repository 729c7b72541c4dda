#pragma once

#include "platform/TextFile.h"

#include <QString>

// The texts that tell the user why a file was not read or written as it is, made from the
// results of the file functions.

// The whole message for a file that cannot be opened, e.g. for NotRegularFile
// "「/dev/zero」は通常のファイルではないため開けません。". Empty for FileProblem::None.
QString readProblemMessage(FileProblem problem, const QString& path);

// One sentence that says why a save failed and that the file on disk is unchanged, to follow
// the save's own message. Empty for FileProblem::None.
QString writeProblemDetail(FileProblem problem);

// Why nothing is written to path: `link`, path itself or a folder on its way, is a symbolic link
// of another user's in a folder that every user may write (FileProblem::ForeignLink).
QString foreignLinkMessage(const QString& path, const QString& link);

// For a question about replacing the file at path: when its name is a symbolic link, a line break
// and the line that names where a write through it lands,
// "この名前は今は「/home/user/.bash_aliases」へのシンボリックリンクです。"; otherwise nothing.
QString linkDestinationLine(const QString& path);

// The warning for a text that did not read back exactly: it names the encoding it was read in.
QString inexactReadMessage(TextEncoding encoding, const QString& path);

// The notice, once on opening, that saving changes the file's line ends; empty unless they are
// LineEnds::Mixed.
QString lineEndsNotice(LineEnds lineEnds);
