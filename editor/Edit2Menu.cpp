/*
 * Builds the Edit-2 menu's command table and carries out the tools that rewrite the whole text.
 * Each item position maps to an action. Most actions are wrapped to run as one undo step, but the
 * grammar check and re-indenting run as their own step, and items served outside the editor only
 * emit a signal. Removing tabs and re-indenting rewrite the text through applyEdit and then colour
 * it again.
 */
#include "editor/Edit2Menu.h"

#include "editor/Colouring.h"
#include "editor/EditApply.h"
#include "editor/EditContext.h"
#include "editor/EditMenuItems.h"
#include "editor/EditorMenus.h"
#include "editor/EditMessages.h"
#include "editor/EditorControls.h"
#include "editor/EditorFonts.h"
#include "editor/GrammarPanel.h"
#include "editor/Insertion.h"
#include "editor/Regions.h"
#include "editor/Reindent.h"
#include "editor/TextTransforms.h"
#include "editor/Toolbar.h"
#include "editor/UndoRing.h"
#include "platform/BusyCursor.h"
#include "platform/CommandRegistry.h"
#include "platform/ControlRegistry.h"
#include "platform/Dialogs.h"
#include "platform/FileBytes.h"
#include "platform/RichEdit.h"
#include "workspace/PanelKit.h"
#include "workspace/Workspace.h"

Edit2Menu::Edit2Menu(EditContext& context, ToolbarButtons& toolbarCommands, GrammarPanel& grammarPanel, Regions& regionCommands,
                     EditorFonts& editorFonts, PanelKit& panelKit)
    : ctx(context)
    , toolbar(toolbarCommands)
    , grammar(grammarPanel)
    , regions(regionCommands)
    , fonts(editorFonts)
    , panels(panelKit)
{
}

void Edit2Menu::declareMenu()
{
    ctx.commands.addMenuBarMenu(edit2_menu::Menu, QStringLiteral("編集2(&G)"));
    // Insertions, each one step of undo; one that only opens a panel leaves the undo alone.
    const auto framed = [this](std::function<void()> command) {
        return [this, command = std::move(command)] { ctx.undo.runStep(command); };
    };
    // The keys are positions matched against edit2MenuItems() by commandItems; positions such as
    // 0, 3 and 6 have no entry in this table.
    const ItemActions actions = {
        {1, framed([this] { Q_EMIT spaceRequested(); })},
        {2, framed([this] { ctx.insert.insertLineBreakTag(); })},
        {4, framed([this] { Q_EMIT alignedParagraphRequested(); })},
        {5, framed([this] { Q_EMIT alignedDivisionRequested(); })},
        {7, framed([this] { toolbar.changeFontSize(1); })},
        {8, framed([this] { toolbar.changeFontSize(2); })},
        {9, framed([this] { toolbar.setTextStyle(1); })},
        {11, framed([this] { Q_EMIT colourPickerRequested(); })},
        {12, [this] { Q_EMIT tagDictionaryRequested(); }},
        {14, [this] { ctx.undo.runOwnStep([this] { grammar.runCheck(); }); }},
        {16, [this] { Q_EMIT helpPageRequested(HelpPage::Regions); }},
        {17, framed([this] { regions.foldAllButSelection(); })},
        {18, framed([this] { regions.foldSelection(); })},
        {20, framed([this] { regions.unfoldAll(ctx.ws.currentIndex()); })},
        {21, framed([this] { regions.unfoldSelection(); })},
        {23, framed([this] {
             regions.hideHeaderAndFooter();
             // Colours again inside the same undo step, keeping the caret and the top line.
             ctx.colour.recolourCurrent();
         })},
        {24, framed([this] {
             regions.showHeaderAndFooter(ctx.ws.currentIndex());
             ctx.colour.recolourCurrent();
         })},
        {26, [this] { ctx.undo.runOwnStep([this] { reindentHtml(); }); }},
        {27, framed([this] {
             removeIndentation();
             ctx.colour.recolourCurrent();
         })},
        {28, [this] { showLineLengthPanel(); }},
    };
    ctx.commands.define(edit2_menu::Menu, commandItems(edit2MenuItems(), actions));
}

void Edit2Menu::reapplyColourScheme()
{
    fonts.reapplyColourScheme();
}

void Edit2Menu::removeIndentation()
{
    RichEdit* ed = ctx.ws.currentEditor();
    const QString t = ed->text();
    // The new caret is the length of the text before it once tabs are gone. With "\t\tab" before a
    // caret at 4, removeTabs leaves "ab", so the caret goes to 2.
    const int caret = static_cast<int>(removeTabs(t.left(ed->selectionStart())).size());
    applyEdit(ed, t, {removeTabs(t), {caret, 0}, {}});
}

void Edit2Menu::reindentHtml()
{
    RichEdit* ed = ctx.ws.currentEditor();
    const QString t = ed->text();
    // reindentLimit sets the allowed result length from the text's size. indentHtmlWithin returns
    // nothing when the result would pass that limit.
    const qsizetype limit = reindentLimit(t.size());
    {
        // The busy cursor is scoped to this block, so it is gone before any message box appears.
        const BusyCursor busyCursor(ed);
        const std::optional<QString> out = indentHtmlWithin(t, limit);
        if (out) {
            ctx.undo.takeSnapshot();
            // clampSelection keeps the old caret position inside the new text, which may be
            // shorter.
            applyEdit(ed, t, {*out, clampSelection(*out, {ed->selectionStart(), 0}), {}});
            ctx.colour.recolourCurrent();
            return;
        }
    }
    // Refused before anything changed: the text, its undo and its colours stay as they were.
    ctx.ws.dlg.message(editmsg::reindentTooLong(limit == MaxTextFileBytes, MaxTextFileBytes / (1024 * 1024)));
}

void Edit2Menu::showLineLengthPanel()
{
    Q_EMIT lineLengthPanelRequested();
}
