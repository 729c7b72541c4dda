#pragma once

#include "platform/TextFile.h"

#include <QString>
#include <optional>
#include <vector>

// A run's list of its temporary pages in one folder (".pelmor-<pid>.pages", beside the run's
// lock), so that another instance neither offers those pages back nor deletes them while the run
// lasts, and the next start after a crash can name the documents they held.
//
// One page a line: its absolute path, then CR LF. A page that held a document with a file of its
// own is followed by a line of a tab and that file's path, in which "%", tab, CR and LF are
// written as "%25", "%09", "%0D" and "%0A". Then a line of two tabs and the page's form, words
// "key=value" separated by blanks (a word of another key is passed over); a page with a form but
// no file has an empty file line, so that the form never stands where a file line may.
// Lists of earlier versions have page lines only, or page and file lines, or a form without the
// word "added-crlf" (whose pages had nothing added); an earlier version reads a file line as a
// page that no file has, and passes over the form's line.

// How a page holds its document's text, and what the document was.
struct PageForm {
    // The document's encoding and line ends, which its save keeps.
    TextEncoding encoding = TextEncoding::Cp932;
    LineEnds lineEnds = LineEnds::CrLf;
    // The page's bytes: in pageEncoding, and with LF for each CR LF of the text when pageLineEnds
    // is LF. Otherwise the page holds the text as the editor holds it.
    TextEncoding pageEncoding = TextEncoding::Cp932;
    LineEnds pageLineEnds = LineEnds::CrLf;
    // The document had no change since it was read or saved: the page is no unsaved work.
    bool saved = false;
    // The page holds one CR LF after the text, which is not the document's.
    bool crLfAdded = false;
    bool operator==(const PageForm&) const = default;
};

struct ListedPage {
    QString page;
    QString documentFile; // empty when the document had no file of its own
    // Missing in lists of earlier versions, whose pages held the text followed by CR LF.
    std::optional<PageForm> form;
    bool operator==(const ListedPage&) const = default;
};

QString formatPageList(const std::vector<ListedPage>& pages);
// Every form. Empty lines are left out, and so is a file or form line that follows no page line,
// and a second one for the same page.
std::vector<ListedPage> parsePageList(const QString& text);
