#pragma once

#include "workspace/PageList.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A temporary page is the copy of its document's text that a crash leaves: the text as the
// document's save would write it, followed by CR LF as the page has always ended, and read back
// it is the text again.

struct PageCopy {
    QByteArray bytes;
    PageForm form;
};

// The page of a text (as the editor holds it, CR LF) of a document in `encoding` whose save
// writes `lineEnds`, with CR LF after it. The page keeps the document's line ends where that
// gives the same text back, and its encoding where that holds every character (else UTF-8 with
// its mark, which a browser reads before any META element). The line ends are turned at most
// once. form.saved is left false.
PageCopy pageOfText(const QString& text, TextEncoding encoding, LineEnds lineEnds);

struct RecoveredText {
    QString text;
    TextEncoding encoding = TextEncoding::Cp932;
    LineEnds lineEnds = LineEnds::CrLf;
};

// The document's text again from a page's bytes and its form: the CR LF that the form says was
// added is dropped. A page without a form comes from an earlier version, which wrote the text
// in CR LF form followed by one CR LF: that line end is dropped, and the encoding is found as a
// document's is.
RecoveredText textOfPage(const QByteArray& bytes, const std::optional<PageForm>& form);
