#pragma once

#include "wizards/generators/FramesetGenerator.h"

#include <QObject>
#include <QString>

class Colouring;
class ControlRegistry;
class DocumentFiles;
class RichEdit;
class Workspace;

// The frames wizard: documents 0 and 1 become the two frames' pages, the frameset page
// goes into a document from the third on, and the three pages are written, each into its own
// document's folder, as the documents' saves write them. 戻す takes back the last 実行.
class FramesWizard : public QObject {
    Q_OBJECT

public:
    FramesWizard(Workspace& workspace, DocumentFiles& files, Colouring& colouring, ControlRegistry& controls);

    // The buttons "×" and "閉る": the panel goes.
    void closeWizard();
    // Builds the frameset page from the panel into a document and writes the pages. False when
    // it stopped before the page was put anywhere.
    bool makeFrameset();

    // The panel's inputs as the generator reads them.
    gen::FramesetInput input() const;

    // Fills 全体の名前 as the panel opens: the name of the document that holds the frameset this
    // wizard made, which a new run replaces, or else a name that neither frame's page nor any
    // open document has.
    void offerFramesetName();

private:
    // "実行": makes the frameset and keeps what it changed for "戻す".
    void run();
    // "戻す": takes back the last "実行".
    void undo();
    // Writes document i's whole text into its folder under its own name, asking first when a
    // file there is not the document's own; false after a failed write was reported.
    bool writeFramesPage(int i);
    void addBaseTarget(const QString& baseLine);

    struct Kept {
        RichEdit* editor = nullptr;
        QString text;
        QString header;
        QString footer;
        bool modified = false;
    };
    Kept keep(int n) const;
    // The document from the third on that still holds the frameset page makeFrameset put into
    // it; -1 when there is none.
    int framesetDocumentHeld() const;
    // What the last 実行 changed: the two pages before it, and the document of the frameset page.
    struct LastRun {
        bool valid = false;
        Kept pages[2];
        RichEdit* frameset = nullptr;
        bool added = false;
        QString filledName;
        Kept framesetBefore;
    };
    LastRun last_;
    // Where makeFrameset last put the page, and what that document held before.
    RichEdit* framesetEditor_ = nullptr;
    bool framesetAdded_ = false;
    QString framesetOldName_;
    Kept framesetBefore_;

    Workspace& ws;
    DocumentFiles& files;
    Colouring& colour;
    ControlRegistry& controls;
};
