/*
 * Checks that typing done before a help page, a panel, the colour picker or a command that leaves
 * the text alone stays undoable afterwards. Both Ctrl+Z and the Edit menu's undo are tried. Each
 * case types "abc" after a known text, does its action, then steps back twice. The first step must
 * restore the earlier text, and the second must not bring the typing back. The fixture's helpers
 * type, step back, find the panels shown over the editors and close them through their own
 * buttons.
 */
#include "PanelOpeners.h"
#include "editor/EditorMenus.h"
#include "platform/RichEdit.h"
#include "preview/HelpPages.h"
#include "preview/PreviewControls.h"
#include "shell/ShellMenus.h"
#include "stylesheet/StylesheetControls.h"
#include "support/AppFixture.h"
#include "support/UndoSteps.h"
#include "toolwindows/ColourPickerControls.h"
#include "wizards/AdvancedMenu.h"
#include "wizards/EasyMenu.h"
#include "workspace/ExecuteButtons.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The text set before typing, and what it becomes once "abc" is typed at its end.
const QString Before = QStringLiteral("<P>x</P>");
const QString Typed = QStringLiteral("<P>x</P>abc");

// How the user takes a step back.
enum class Undo { CtrlZ, EditMenu };

std::string nameOf(Undo how)
{
    // Used in failure messages to tell which way of undoing failed.
    return how == Undo::CtrlZ ? "Ctrl+Z" : "編集 → 元に戻す";
}

} // namespace

// Text typed before a help page or a panel was shown stays undoable after it is closed, by the
// key and by the menu, and a second step back does not bring the typing back.
class UndoOverPanels : public AppFixture {
protected:
    RichEdit* ed() { return w().ws.currentEditor(); }

    void activate()
    {
        // Key clicks need the window to be active; the assertion stops the test if it never
        // becomes so.
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    }
    void type()
    {
        // The text is set first and "abc" is then typed as keys at its end, so the typing is what
        // the steps back must remove.
        ed()->setText(Before);
        ed()->setFocus();
        ed()->setSelectionStart(ed()->textLength());
        QTest::keyClicks(ed(), QStringLiteral("abc"));
        ASSERT_EQ(ed()->text(), Typed);
    }
    void click(ExecuteButton button) { w().controls.get<QAbstractButton>(executeButton(button))->click(); }
    void stepBack(Undo how)
    {
        if (how == Undo::EditMenu) {
            w().commands.invoke(edit_menu::Undo);
            return;
        }
        QWidget* focus = QApplication::focusWidget();
        // Ctrl+Z goes to the widget with focus, or to the window when none has it, as a real key
        // press would.
        QTest::keyClick(focus ? focus : &w(), Qt::Key_Z, Qt::ControlModifier);
    }
    // Two steps back: the typing goes, and stays gone.
    void expectTypingUndone(Undo how)
    {
        stepBack(how);
        EXPECT_EQ(ed()->text(), Before) << nameOf(how);
        // A second step must not redo the typing; the text stays the earlier one.
        stepBack(how);
        EXPECT_EQ(ed()->text(), Before) << nameOf(how) << " again";
    }
    // The panels over the editors that are shown.
    QList<QGroupBox*> shownPanels()
    {
        QList<QGroupBox*> shown;
        // Only panels that are direct children of the panel host are looked at.
        for (QGroupBox* panel : w().panels.host()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            if (panel->isVisible())
                shown.append(panel);
        }
        return shown;
    }
    // Closes a panel as the user does: by its close box "×", or "閉じる" where it has none.
    static void closeByItsButton(QGroupBox* panel)
    {
        // "×" is tried on every button before "閉じる", so a panel with both is closed by its close
        // box. isVisibleTo skips buttons that the panel keeps hidden.
        for (const char* caption : {"×", "閉じる"}) {
            for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
                if (b->isVisibleTo(panel) && b->text() == QString::fromUtf8(caption)) {
                    b->click();
                    return;
                }
            }
        }
        // With no such button the failure is recorded and the panel is hidden, so the remaining
        // cases still run.
        ADD_FAILURE() << "no close button on " << panel->title().toStdString();
        panel->hide();
    }
};

TEST_F(UndoOverPanels, EveryHelpPageShownAndClosedLeavesTheTypingUndoable)
{
    useShippedResource(QStringLiteral("css.txt"));
    start();
    ASSERT_NO_FATAL_FAILURE(activate());
    struct Case {
        std::string how;
        std::function<void()> show;
    };
    // Each case names how a help page is reached and shows it; the help menu's own pages are added
    // from helpPages by their menu index.
    std::vector<Case> cases = {
        {"ヘルプ → ヘルプ", [this] { w().commands.invoke(help_menu::ShowHelpIndex); }},
        {"目次に戻る", [this] {
             w().commands.invoke(help_menu::ShowHelpIndex);
             click(ExecuteButton::ShowHelpContents);
         }},
        {"編集 → 編集説明", [this] { w().commands.invoke(edit_menu::ShowEditingHelp); }},
        {"編集2 → リージョン説明", [this] { w().commands.invoke(edit2_menu::ShowRegionHelp); }},
        {"スタイルシート → CSS説明", [this] { w().commands.invoke(stylesheet_menu::ShowCssHelp); }},
        {"CSSビルダーの説明", [this] {
             w().commands.invoke(stylesheet_menu::ShowCssBuilder);
             click(ExecuteButton::ShowCssBuilderHelp);
             click(ExecuteButton::CssBuilderCloseBox);
         }},
        {"カラーピッカーの説明", [this] {
             w().colourPicker.showPicker();
             w().colourPicker.controls.get<QAbstractButton>(colour_picker::HelpButton)->click();
             // The picker is a window of its own, so the main window is activated again after the
             // picker is hidden.
             w().colourPicker.hide();
             activate();
         }},
    };
    for (const HelpPageEntry& entry : helpPages())
        cases.push_back({"ヘルプ → " + entry.caption.toStdString(), [this, index = entry.menuIndex] {
                             w().commands.invoke(help_menu::Menu, index);
                         }});
    QWidget* pane = w().controls.get<QWidget>(help_pane::Panel);
    for (const Case& c : cases) {
        for (Undo how : {Undo::CtrlZ, Undo::EditMenu}) {
            // Each case runs once with the help pane open during the undo and once with it closed
            // first. When it is left open it is closed afterwards, so the next case starts without
            // it.
            for (bool closed : {false, true}) {
                SCOPED_TRACE(c.how + (closed ? ", closed by ×" : ", still shown"));
                type();
                c.show();
                ASSERT_TRUE(pane->isVisible());
                if (closed)
                    click(ExecuteButton::HelpPaneCloseBox);
                expectTypingUndone(how);
                if (!closed)
                    click(ExecuteButton::HelpPaneCloseBox);
            }
        }
    }
}

TEST_F(UndoOverPanels, EveryPanelOpenedAndClosedLeavesTheTypingUndoable)
{
    useShippedResource(QStringLiteral("css.txt"));
    start();
    ASSERT_NO_FATAL_FAILURE(activate());
    std::vector<CommandId> openers(std::begin(PanelOpeners), std::end(PanelOpeners));
    // The image and background-sound toolbar commands are added to the panel openers.
    openers.insert(openers.end(), {toolbar::Image, toolbar::BackgroundSound});
    for (const CommandId& opener : openers) {
        for (Undo how : {Undo::CtrlZ, Undo::EditMenu}) {
            SCOPED_TRACE(opener.key);
            type();
            w().commands.invoke(opener);
            const QList<QGroupBox*> shown = shownPanels();
            // Each opener must show at least one panel, and every panel shown is then closed.
            ASSERT_FALSE(shown.isEmpty());
            for (QGroupBox* panel : shown)
                closeByItsButton(panel);
            EXPECT_EQ(ed()->text(), Typed) << "opening and closing a panel changes nothing";
            expectTypingUndone(how);
        }
    }
    // The colour picker, a window of its own, opened from the toolbar and the Edit-2 menu.
    for (const CommandId& opener : {toolbar::ColourPicker, edit2_menu::ShowColourPicker}) {
        // Only Ctrl+Z is checked for the picker.
        SCOPED_TRACE(opener.key);
        type();
        w().commands.invoke(opener);
        ASSERT_TRUE(w().colourPicker.isVisible());
        w().colourPicker.hide();
        ASSERT_NO_FATAL_FAILURE(activate());
        expectTypingUndone(Undo::CtrlZ);
    }
}

TEST_F(UndoOverPanels, ACommandThatLeavesTheTextAloneKeepsTheTypingUndoable)
{
    start();
    ASSERT_NO_FATAL_FAILURE(activate());
    // The first three commands leave the text as it is. The last two refuse with the given
    // message, which asks for a selection.
    struct Case {
        CommandId command;
        const char* message;
    } cases[] = {
        {edit_menu::TagsToUpperCase, nullptr}, // the tags are in upper case already
        {edit_menu::Recolour, nullptr},
        {edit_menu::Copy, nullptr},
        {edit2_menu::InsertAlignedParagraph, "位置を指定する文字や画像を選択してください。^_^;"},
        {stylesheet_menu::InsertInlineStyle, "タグの < から > までを選択して下さい。"},
    };
    for (const Case& c : cases) {
        for (Undo how : {Undo::CtrlZ, Undo::EditMenu}) {
            SCOPED_TRACE(c.command.key);
            type();
            if (c.message)
                dialogs.expectMsg(QString::fromUtf8(c.message));
            w().commands.invoke(c.command);
            ASSERT_EQ(ed()->text(), Typed);
            expectTypingUndone(how);
        }
    }
}

TEST_F(UndoOverPanels, AColourFromThePickerTheToolbarOpenedIsOneStepBack)
{
    useShippedResource(QStringLiteral("color.txt"));
    start();
    ASSERT_NO_FATAL_FAILURE(activate());
    type();
    // A selection is made in the typed text before the picker is opened.
    ed()->select(5, 1);
    w().commands.invoke(toolbar::ColourPicker);
    // Inserting a basic colour changes the text, and that change must be a single step back.
    w().colourPicker.insertBasicColour(6);
    ASSERT_NE(ed()->text(), Typed);
    ASSERT_NO_FATAL_FAILURE(activate());
    // The helper is given the step back, a way to read the text, and the text expected after one
    // step.
    expectOneStepBackAndNoReturn([this] { stepBack(Undo::CtrlZ); }, [this] { return ed()->text(); }, Typed);
}
