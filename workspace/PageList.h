#pragma once

#include <QString>
#include <vector>

// A run's list of its temporary pages in one folder (".pelmor-<pid>.pages", beside the run's
// lock), so that another instance neither offers those pages back nor deletes them while the run
// lasts, and the next start after a crash can name the documents they held.
//
// One page a line: its absolute path, then CR LF. A page that held a document with a file of its
// own is followed by a line of a tab and that file's path, in which "%", CR and LF are written as
// "%25", "%0D" and "%0A". Lists of earlier versions have page lines only; an earlier version
// reads a file line as a page that no file has.
struct ListedPage {
    QString page;
    QString documentFile; // empty when the document had no file of its own
    bool operator==(const ListedPage&) const = default;
};

QString formatPageList(const std::vector<ListedPage>& pages);
// Both forms. Empty lines are left out, and so is a file line that follows no page line.
std::vector<ListedPage> parsePageList(const QString& text);
