/*
 * Assembles the construct wizards. `built_` is declared before every other member, and members are
 * constructed in declaration order, so every panel exists before any component is made. `advanced`
 * receives `mini` and `movable`, and `generators` receives `applier`, each declared earlier. The
 * constructor body then wires the generators to the dispatcher. `declareMenus` puts both menus on
 * the menu bar before their items are declared.
 */
#include "wizards/Wizards.h"

#include "wizards/AdvancedPanels.h"
#include "wizards/EasyPanels.h"
#include "wizards/FramesPanel.h"

WizardPanelsBuilt::WizardPanelsBuilt(PanelKit& kit)
{
    buildEasyPanels(kit);
    buildAdvancedPanels(kit);
    buildTablePanel(kit);
    buildFramesPanel(kit);
}

Wizards::Wizards(Workspace& workspace, DocumentFiles& files, UndoRing& undo, Insertion& insertion, Colouring& colouring,
                 PanelKit& panels, ControlRegistry& controls, Dispatcher& dispatcher, ColourPicking& colourPicker,
                 SearchPanels& search)
    : built_(panels)
    , mini(workspace, panels, controls)
    , movable(panels)
    , pickers(workspace, controls, colourPicker)
    , options(controls)
    , buttons(workspace, controls, dispatcher)
    , easy(workspace, undo, panels)
    , advanced(workspace, panels, controls, mini, movable)
    , views(workspace, controls)
    , frames(workspace, files, colouring, controls)
    , applier(workspace, undo, insertion, colouring, controls)
    , generators(workspace, controls, applier, insertion)
    , lineBreaks(workspace, insertion, controls)
{
    // Runs only after every member is constructed, so each component handed over here already
    // exists.
    generators.serve(dispatcher, mini, pickers, easy, search);
    // The callback captures this, so it is valid only while this object lives.
    advanced.framesWizardOpened = [this] { frames.offerFramesetName(); };
}

void Wizards::declareMenus(CommandRegistry& commands)
{
    commands.addMenuBarMenu(easy_menu::Menu, QStringLiteral("簡単作成(&K)"));
    commands.addMenuBarMenu(advanced_menu::Menu, QStringLiteral("ちょっと高度に(&L)"));
    easy.declareMenu(commands);
    advanced.declareMenu(commands);
}
