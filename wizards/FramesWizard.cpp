/*
 * Runs the frames wizard. The constructor connects the wizard's buttons. run checks that documents
 * 0 and 1 are saved under their own names, snapshots them and calls makeFrameset. makeFrameset
 * builds the frameset page from the panel's settings, puts it into a frameset document it reuses
 * or adds, adds a base target to document 0 and writes the frame pages to disk. The frameset
 * fields it sets are copied by run into last_, which undo uses once to put the documents back.
 */
#include "wizards/FramesWizard.h"

#include "editor/Colouring.h"
#include "platform/ControlRegistry.h"
#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/TextRules.h"
#include "wizards/PanelSettings.h"
#include "workspace/DocumentFiles.h"
#include "workspace/DocumentText.h"
#include "workspace/PathHelpers.h"
#include "workspace/Workspace.h"
#include "wizards/FramesWizardControls.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString WrongSettings = QStringLiteral("設定が違います");

} // namespace

FramesWizard::FramesWizard(Workspace& workspace, DocumentFiles& documentFiles, Colouring& colouring,
                           ControlRegistry& controlRegistry)
    : ws(workspace)
    , files(documentFiles)
    , colour(colouring)
    , controls(controlRegistry)
{
    const auto onClick = [this](ControlId button, void (FramesWizard::*handler)()) {
        connect(controls.get<QPushButton>(button), &QPushButton::clicked, this, handler);
    };
    onClick(frames_wizard::CloseBox, &FramesWizard::closeWizard);
    onClick(frames_wizard::RunButton, &FramesWizard::run);
    onClick(frames_wizard::CloseButton, &FramesWizard::closeWizard);
    onClick(frames_wizard::UndoButton, &FramesWizard::undo);
}

gen::FramesetInput FramesWizard::input() const
{
    return panel::framesetSettings(controls);
}

void FramesWizard::closeWizard()
{
    controls.get<QWidget>(frames_wizard::Panel)->hide();
}

FramesWizard::Kept FramesWizard::keep(int n) const
{
    const Document& d = ws.doc(n);
    return {d.sourceEditor, d.sourceEditor->text(), d.header, d.footer, d.modified};
}

int FramesWizard::framesetDocumentHeld() const
{
    // Only a document at index 2 or above counts, since 0 and 1 are the frame pages, and only
    // while its text still contains "<FRAMESET" in any ASCII case; otherwise the result is -1.
    const int f = framesetEditor_ ? ws.indexOf(framesetEditor_) : -1;
    if (f < 2 || !textrules::asciiUpper(framesetEditor_->text()).contains(QStringLiteral("<FRAMESET")))
        return -1;
    return f;
}

void FramesWizard::offerFramesetName()
{
    auto* box = controls.get<QLineEdit>(frames_wizard::FramesetFileBox);
    const int held = framesetDocumentHeld();
    if (held >= 0) {
        box->setText(fileNameOf(ws.doc(held).fileName));
        return;
    }
    // The new name must differ from both page names and from the name of every open document.
    QStringList taken{controls.get<QLineEdit>(frames_wizard::FirstFileBox)->text(),
                      controls.get<QLineEdit>(frames_wizard::SecondFileBox)->text()};
    for (int i = 0; i < ws.documentCount(); ++i)
        taken << fileNameOf(ws.doc(i).fileName);
    box->setText(gen::freeFramesetName(box->text(), taken));
}

void FramesWizard::run()
{
    // The frames' pages are written under their own names, which they need first.
    for (int n : {0, 1}) {
        // For example, with one document open, n = 1 fails the count check, the save-first message
        // shows and nothing changes.
        if (n >= ws.documentCount() || isOwnTempPageName(fileNameOf(ws.doc(n).fileName))) {
            ws.dlg.message(gen::framesSaveFirstMessage());
            return;
        }
    }
    LastRun run;
    run.pages[0] = keep(0);
    run.pages[1] = keep(1);
    // last_ is replaced only after makeFrameset succeeds, so a refused run keeps the previous
    // undo.
    if (!makeFrameset())
        return;
    run.valid = true;
    run.frameset = framesetEditor_;
    run.added = framesetAdded_;
    run.filledName = framesetOldName_;
    run.framesetBefore = framesetBefore_;
    last_ = run;
}

bool FramesWizard::makeFrameset()
{
    const gen::FramesetInput in = input();
    const gen::FramesetPage page = gen::makeFrameset(in);
    // A generator message is shown and the panel stays open, with no document touched.
    if (page.message) {
        ws.dlg.message(*page.message);
        return false;
    }
    controls.get<QWidget>(frames_wizard::Panel)->hide();

    QStringList texts;
    for (int i = 0; i < ws.documentCount(); ++i)
        texts << expandedText(ws.doc(i));
    // A second run replaces the frameset it made, as long as it is to keep that document's name.
    int f = framesetDocumentHeld();
    // The held frameset is reused only while its name matches the requested page name; otherwise
    // the expanded text of every document is searched for one.
    if (f < 0 || fileNameOf(ws.doc(f).fileName) != in.pageName)
        f = gen::framesetDocument(texts);
    framesetAdded_ = f < 0;
    // When no frameset document is found, a new one is added and becomes current; a failed add
    // stops before anything is written.
    if (framesetAdded_) {
        if (!ws.addDocument())
            return false;
        f = ws.currentIndex();
    }
    Document& fd = ws.doc(f);
    framesetOldName_ = fd.fileName;
    framesetBefore_ = keep(f);
    framesetEditor_ = fd.sourceEditor;
    ws.nameDocument(f, fd.folder, in.pageName);
    fd.sourceEditor->setText(page.page);
    colour.recolour(fd.sourceEditor);

    addBaseTarget(page.baseLine);

    // Each document named as a frame page is written; the first failure stops the loop, yet the
    // run still counts as done.
    for (int i = 0; i < ws.documentCount(); ++i) {
        if (gen::isFramesPage(fileNameOf(ws.doc(i).fileName), in) && !writeFramesPage(i))
            break;
    }
    return true;
}

void FramesWizard::addBaseTarget(const QString& baseLine)
{
    if (baseLine.isEmpty())
        return;
    Document& d = ws.doc(0);
    // A hidden header holds the head end tag.
    if (textrules::asciiUpper(d.header).contains(QStringLiteral("</HEAD>"))) {
        d.header = gen::insertBaseTarget(d.header, baseLine);
        return;
    }
    const QString text = d.sourceEditor->text();
    const QString withBase = gen::insertBaseTarget(text, baseLine);
    // When nothing changed, the text is not reset, so the colouring and the caret stay untouched.
    if (withBase == text)
        return;
    const int caret = d.sourceEditor->selectionStart();
    d.sourceEditor->setText(withBase);
    colour.recolour(d.sourceEditor);
    d.sourceEditor->setSelectionStart(caret);
}

bool FramesWizard::writeFramesPage(int i)
{
    const Document& d = ws.doc(i);
    const QString path = d.folder + QLatin1Char('/') + fileNameOf(d.fileName);
    // A page the user keeps from being written stays in its document, to be saved later.
    TextWriteResult failure;
    if (files.writeDocumentFile(i, path, DocumentFiles::Replacing::Ask, &failure) != DocumentFiles::WriteOutcome::Failed)
        return true;
    ws.dlg.message(WrongSettings + CrLf + QStringLiteral("ファイルが書き込めませんでした。") + CrLf + path
                  + (failure.error.isEmpty() ? QString() : CrLf + failure.error));
    return false;
}

void FramesWizard::undo()
{
    if (!last_.valid)
        return;
    // last_ is cleared first, so a second undo without a new run does nothing.
    const LastRun run = last_;
    last_ = LastRun{};
    for (int n : {0, 1}) {
        const Kept& k = run.pages[n];
        if (ws.indexOf(k.editor) != n)
            continue; // the document is not the one the wizard changed
        Document& d = ws.doc(n);
        d.sourceEditor->setText(k.text);
        colour.recolour(d.sourceEditor);
        d.header = k.header;
        d.footer = k.footer;
        d.modified = k.modified;
    }
    // The frameset is found by its editor; if that document is gone, only the pages are restored.
    const int f = ws.indexOf(run.frameset);
    if (f >= 0) {
        if (run.added) {
            ws.removeDocument(f);
        } else {
            Document& d = ws.doc(f);
            d.sourceEditor->setText(run.framesetBefore.text);
            colour.recolour(d.sourceEditor);
            ws.nameDocument(f, d.folder, run.filledName);
            d.modified = run.framesetBefore.modified;
        }
    }
    ws.selectSourceTab(0);
    controls.get<QWidget>(frames_wizard::Panel)->hide();
}
