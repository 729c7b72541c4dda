/*
 * A paste mode that watches the clipboard while it is on. Every 100 ms, new clipboard text is
 * wrapped by pasteWrap and inserted into the current editor as one undo step, and then the
 * clipboard is cleared. The taken_ flag stops the same text from being inserted twice until the
 * clipboard changes again. While the mode is on, light editor backgrounds are tinted.
 */
#include "editor/PasteMode.h"

#include "editor/Colouring.h"
#include "editor/EditApply.h"
#include "editor/EditContext.h"
#include "editor/ToolbarWraps.h"
#include "editor/UndoRing.h"
#include "platform/RichEdit.h"
#include "platform/TextRules.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QClipboard>

PasteMode::PasteMode(EditContext& context)
    : ctx(context)
{
    clipboardWatch.setInterval(100);
    connect(&clipboardWatch, &QTimer::timeout, this, &PasteMode::takeClipboardText);
    connect(&active, &BoolState::changed, this, [this](bool on) {
        if (on)
            clipboardWatch.start();
        else
            clipboardWatch.stop();
        applyTint(on);
    });
    // Any clipboard change, including the clears this class makes, allows the next text to be
    // taken.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { taken_ = false; });
}

QColor PasteMode::tint()
{
    return QColor(255, 255, 223);
}

void PasteMode::applyTint(bool on)
{
    ctx.colour.setGroundTint(on ? tint() : QColor());
    // Schemes Ａ to Ｃ share one light ground; an editor on black (scheme Ｄ) keeps its ground.
    const QColor light = schemeColours(1).back;
    for (int i = 0; i < ctx.ws.documentCount(); ++i) {
        RichEdit* ed = ctx.ws.sourceEditor(i);
        const QColor back = ed->backgroundColour();
        // Only light backgrounds (lightness of 128 or more) are tinted. When the mode is turned
        // off, only a background still exactly the tint is set back to scheme Ａ's ground.
        if (on && back.lightness() >= 128)
            ed->setBackgroundColour(tint());
        else if (!on && back == tint())
            ed->setBackgroundColour(light);
    }
}

void PasteMode::toggle()
{
    active.toggle();
    // Clearing makes sure text copied before the mode was turned on is never pasted by it.
    QApplication::clipboard()->clear();
}

void PasteMode::endPasteMode()
{
    active.set(false);
}

void PasteMode::takeClipboardText()
{
    QClipboard* clipboard = QApplication::clipboard();
    const QString s = clipboard->text();
    // Nothing is taken if this text was already inserted, if it holds only blanks, or while the
    // preview tab is shown.
    if (taken_ || textrules::trimBlanks(s).isEmpty() || ctx.ws.previewTabSelected())
        return;
    RichEdit* ed = ctx.ws.currentEditor();
    ctx.undo.runStep([&] {
        const auto wrap = pasteWrap(s, ed->text(), selectionOf(ed));
        insertWrap(ctx.insert, ed, *wrap);
    });
    ed->setFocus();
    clipboard->clear();
    taken_ = true;
}
