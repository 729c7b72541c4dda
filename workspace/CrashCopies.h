#pragma once

#include "platform/TextFile.h"
#include "workspace/CrashCopyDocuments.h"
#include "workspace/PageList.h"
#include "workspace/TempPages.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

class Dialogs;
struct ProgramState;

// The copy that a crash leaves of each document's text, and the temporary pages the preview and
// the browser go by: when a copy is written (a pause in the typing, a focus change, a command),
// where (beside the document's file, or in the fallback folder when its folder cannot take it),
// in what form (PageText.h), how the copies are listed (TempPages), and how the next start
// offers them and takes them back into documents.
//
// A document with a preview has its copy in its temporary page, "$$$NNN.html". A stylesheet,
// which has no preview, has a copy of its own, "$$$NNN.css", written only while it holds changes
// and listed with the stylesheet's file like a page, so that no page ever shows it.
class CrashCopies : public QObject {
    Q_OBJECT

public:
    // A change typed into a document waits at most pageDelayMs before its page is written.
    CrashCopies(CrashCopyDocuments& documents, ProgramState& state, Dialogs& dialogs, int pageDelayMs);
    ~CrashCopies() override;

    // The pages and copies this run owns, and where earlier runs left theirs.
    TempPages pages;

    // Document n's text changed: its page is written at most the page delay later.
    void textChanged(int n);
    // Writes document n's copy now: its temporary page, or a stylesheet's own copy while it holds
    // changes; nothing for a blank document.
    void writeTempPage(int n);
    // The temporary page of document n: chosen when first needed in the document's folder. A page
    // still waiting to be made from the document's file is written first.
    QString tempPagePath(int n);
    // Writes a page of the program's own in the given encoding. A temporary page is the copy of
    // its document's text that a crash leaves (PageText.h), written only under a name the run may
    // write; a page under another name (the lesson's, in its folder) holds the text followed by
    // CR LF and is written as the program's other own files are.
    bool writePage(const QString& path, const QString& text, TextEncoding encoding, QString* error = nullptr);
    // Document n holds exactly what `file` held when it was read (its size and time of last
    // change then). Its page is written from the file's bytes when it is first needed: when its
    // path is asked for or the page is written, unless the text changes before. An unchanged
    // document needs no page for crash recovery, so opening a file writes none.
    void pageFromFileWhenNeeded(int n, const QString& file, qint64 size, const QDateTime& modified);

    // Document n's copies hold nothing to keep any more (its text was cleared, or it takes
    // another file): they are deleted, and no list names them.
    void discard(int n);
    // A document's copies are no longer written and are deleted (a closed document).
    void forget(const Document& d);
    // Document n was saved: the copy in the fallback folder is no unsaved work any more.
    void dropFallbackPage(int n);
    // A document was saved at path: a file of the user's, which is never written over or deleted
    // as a temporary page, even when it has a page's name.
    void fileSavedByUser(const QString& path);
    // Document n was saved: its copies hold no unsaved work until they are written again.
    void noteSaved(int n);
    // The run's own pages in folder that no open document needs are deleted, except `keep`.
    void deletePagesIn(const QString& folder, const QString& keep);
    // At the end of the run: every copy of the run's goes.
    void deleteAll();

    // Offers back the pages that a run left behind, however the program was started: restored,
    // they go into the blank first document and new ones after it, behind the documents of a
    // file or project named on the command line, which stays on show. A page of a file that a
    // document holds goes into that document as one change, and that document is shown.
    void offerLeftovers();

private:
    void writeDirtyCopies();
    // A stylesheet's copy, in its folder or else in the fallback folder.
    void writeStylesheetCopy(int n, const QString& text);
    // The copy at path could not be written: what was typed goes into the fallback folder, and
    // the user is told once where it is, or that it has no copy.
    void keepElsewhere(int n, const QString& text, const QString& path);
    // The copy of a stylesheet document, or empty when it has none.
    QString stylesheetCopyOf(const Document& d) const { return stylesheetCopies_.value(&d); }
    void restoreLeftovers(const std::vector<ListedPage>& leftovers);
    // The document that a recovered page of `file` goes into: the one that holds the file, or
    // one that an earlier page of it came back as; -1 when none.
    int documentOfRecoveredFile(const QString& file) const;
    // Puts a recovered page's text into document n as one change that undo takes back.
    void takeRecoveredText(int n, const ListedPage& leftover, const QString& text);
    // What a document's page holds: its whole text, with the hidden header and footer and the
    // folded regions.
    static QString pageText(const Document& d);
    // The file of the document whose page is at page (absolute), or empty when that document has
    // no file of its own.
    QString documentFileOfPage(const QString& page) const;
    // The document whose page is at page (absolute), or null.
    const Document* documentOfPage(const QString& page) const;
    // Writes a temporary page's bytes in the given form, when the run may write that name.
    bool writeOwnPage(const QString& path, const QByteArray& bytes, PageForm form, QString* error = nullptr);
    // The run's copies in folder but `except`, written again from their documents' texts (the
    // folder replaced one that held them).
    void rewriteCopiesIn(const QString& folder, const QString& except);
    // A page whose text is exactly a file's: the file's bytes. False when it could not be written
    // that way (the caller then writes it from the text).
    bool writePageFromFile(const QString& path, const QString& file);
    // The page name of document n, chosen in its folder when first needed.
    QString pagePathOf(int n);
    // The name of stylesheet document n's own copy, chosen in its folder when first needed.
    QString stylesheetCopyPathOf(int n);
    // The pages and copies of a document, and those of the documents other than d.
    QStringList copiesOf(const Document& d) const;
    QSet<QString> pagesOfOthers(const Document& d) const;
    // Document n's folder cannot take its page: the page goes into the fallback folder. True
    // when it was written there.
    bool writeFallbackPage(int n, const QString& text);
    // Writes document n's page if it is still waiting to be made from its file: from the file
    // when it is unchanged, else from the text. True when a page was written.
    bool writeWaitingPage(int n, const QString& path);

    CrashCopyDocuments& documents_;
    ProgramState& state_;
    Dialogs& dlg_;
    QString lastTempFailure_;
    bool persistFailureShown_ = false;
    // Documents typed into since their copy was last written, and the delay that the first of
    // those changes started.
    QSet<const Document*> dirty_;
    QTimer pageTimer_;
    // Documents whose page is still to be written from the file they were read from.
    struct PageSource {
        QString file;
        qint64 size = -1;
        QDateTime modified;
    };
    QHash<const Document*, PageSource> waitingPages_;
    // The copies of stylesheet documents in their folders, absolute.
    QHash<const Document*, QString> stylesheetCopies_;
};
