/*
 * Builds the editor's right-button popup and the stylesheet popup from item tables, adding
 * separators at fixed rows. Each row is given its handler through an index-to-action map. Fold,
 * cut and paste rows run inside undo steps. The stylesheet rows only emit signals. A mouse press
 * in an editor either opens the editor popup or dismisses the class list.
 */
#include "editor/PopupMenus.h"

#include "editor/Colouring.h"
#include "editor/EditContext.h"
#include "editor/EditMenu.h"
#include "editor/EditMenuItems.h"
#include "editor/EditorMenus.h"
#include "editor/Insertion.h"
#include "editor/Regions.h"
#include "editor/UndoRing.h"
#include "platform/CommandRegistry.h"
#include "platform/ControlRegistry.h"
#include "workspace/Workspace.h"

#include <QCursor>
#include <QMenu>
#include <algorithm>

namespace {

// A popup's items with their handlers and its separators put back at their indexes.
std::vector<CommandItem> popupItems(std::span<const MenuItemText> table, std::initializer_list<int> separators,
                                    const ItemActions& actions)
{
    std::vector<CommandItem> items = commandItems(table, actions);
    // Each separator is appended and the list is then sorted by index, so it lands between rows.
    // For example, in the editor popup rows 1, 5, 9 and 11 divide undo, the cut/copy/paste group,
    // the fold group, recolour and the CSS rows.
    for (int index : separators)
        items.push_back({index, QStringLiteral("-")});
    std::sort(items.begin(), items.end(), [](const CommandItem& a, const CommandItem& b) { return a.index < b.index; });
    return items;
}

} // namespace

PopupMenus::PopupMenus(EditContext& context, EditMenu& editMenu, Regions& regionCommands, QWidget* host)
    : ctx(context)
    , edit(editMenu)
    , regions(regionCommands)
{
    // The menus are given the host widget as parent, so Qt deletes them along with it.
    ctx.commands.addMenu(editor_popup::Menu, new QMenu(QStringLiteral("編集"), host));
    ctx.commands.define(editor_popup::Menu, popupItems(editorPopupItems(), {1, 5, 9, 11}, editorPopupActions()));
    ctx.commands.addMenu(style_popup::Menu, new QMenu(QStringLiteral("スタイルヘルプ"), host));
    ctx.commands.define(style_popup::Menu, popupItems(stylePopupItems(), {1, 3}, stylePopupActions()));
    // The editor popup menu is the context object, so the connection ends with it. Only the button
    // argument is used.
    QObject::connect(&ctx.ws, &Workspace::editorMouseDown, ctx.commands.menu(editor_popup::Menu),
                     [this](int, int button, int, int, int) { onEditorMouseDown(button); });
}

ItemActions PopupMenus::editorPopupActions()
{
    return {
        {0, [this] { edit.undo(); }},
        {2, [this] { cut(); }},
        {3, [this] { edit.copySelection(); }},
        {4, [this] { paste(); }},
        {6, [this] { ctx.undo.runStep([this] { regions.foldAllButSelection(); }); }},
        {7, [this] { ctx.undo.runStep([this] { regions.foldSelection(); }); }},
        {8, [this] { ctx.undo.runStep([this] { regions.unfoldAll(ctx.ws.currentIndex()); }); }},
        {10, [this] { ctx.colour.recolourCurrent(); }},
        {12, [this] { Q_EMIT cssBuilderRequested(); }},
        {13, [this] { Q_EMIT styleClassListRequested(); }},
    };
}

ItemActions PopupMenus::stylePopupActions()
{
    return {
        {0, [this] { Q_EMIT styleClassListRequested(); }},
        {2, [this] { edit.undo(); }},
        {4, [this] { cut(); }},
        {5, [this] { edit.copySelection(); }},
        {6, [this] { paste(); }},
    };
}

// A cut or a paste is one step of undo, as from the Edit menu.
void PopupMenus::cut()
{
    ctx.undo.runOwnStep([this] { edit.cutSelection(); });
}

void PopupMenus::paste()
{
    ctx.undo.runOwnStep([this] { ctx.insert.pasteClipboard(); });
}

void PopupMenus::runStylePopupRow(int index)
{
    if (ctx.commands.has(style_popup::Menu, index))
        ctx.commands.invoke(style_popup::Menu, index);
}

void PopupMenus::onEditorMouseDown(int button)
{
    // Button 2 is the right button. Returning here keeps the class list open after a right click.
    if (button == 2) {
        ctx.commands.menu(editor_popup::Menu)->popup(QCursor::pos());
        return;
    }
    Q_EMIT styleClassListDismissed();
}
