/*
 * Checks the font menu's handling of the source editor and the mini panel through the app fixture
 * and its scripted font dialog. Colour schemes must leave the caret and scroll position alone,
 * save the scheme number and tick one menu entry. The editor font dialog opens with the font the
 * source is currently shown in, including its style, and fixed pitch. Only the first document's
 * choice survives a restart. The explanation font goes to the mini panel's body box with some of
 * its properties.
 */
#include "editor/EditorControls.h"
#include "platform/RichEdit.h"
#include "support/AppFixture.h"

#include <QAction>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

class EditorFontsTest : public AppFixture {};

TEST_F(EditorFontsTest, ASchemeKeepsCaretAndScrollAndIsStored)
{
    MainWindow& win = start();
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->resize(400, 200);
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("<p>%1</p>\r\n").arg(i);
    ed->setText(text);
    ed->setSelectionStart(500);
    ed->setFirstVisibleLine(30);
    win.fonts.applyColourScheme(2);
    EXPECT_EQ(ed->selectionStart(), 500);
    EXPECT_EQ(ed->firstVisibleLine(), 30);
    // The scheme is saved under "FontColor" as " 2", with a leading space, in the unnamed ini
    // section.
    EXPECT_EQ(win.state.ini.value(QString(), QString(), QStringLiteral("FontColor"), QString()), QStringLiteral(" 2"));
    // Of the four scheme actions only the one just applied is checked.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(win.commands.action(font_menu::colourScheme(i))->isChecked(), i == 2);
}

TEST_F(EditorFontsTest, SchemeDOnAnEmptyDocumentLeavesOneWhiteBlank)
{
    MainWindow& win = start();
    RichEdit* ed = win.ws.sourceEditor(0);
    // On an empty document scheme 4 puts in one space, leaves the caret at 0 and paints that space
    // white on a black background.
    win.fonts.applyColourScheme(4);
    EXPECT_EQ(ed->text(), QStringLiteral(" "));
    EXPECT_EQ(ed->selectionStart(), 0);
    EXPECT_EQ(ed->selectionLength(), 0);
    EXPECT_EQ(ed->backgroundColour(), QColor(0, 0, 0));
    EXPECT_EQ(ed->paintAt(0), QColor(255, 255, 255));
    // A new document is painted black too.
    ASSERT_TRUE(win.ws.addDocument());
    EXPECT_EQ(win.ws.sourceEditor(1)->backgroundColour(), QColor(0, 0, 0));
}

TEST_F(EditorFontsTest, TheEditorFontOfTheFirstDocumentIsRemembered)
{
    MainWindow& win = start();
    // The scripted dialog answers with this choice, while the test records what the dialog was
    // opened with.
    FontChoice chosen;
    chosen.name = QStringLiteral("IPAMincho");
    chosen.size = 14;
    chosen.bold = true;
    dialogs.expectFont(chosen);
    win.fonts.chooseEditorFont();
    EXPECT_TRUE(dialogs.lastFontFixedPitch);
    EXPECT_EQ(dialogs.lastFontInitial->name, QStringLiteral("IPAGothic")) << "the font the source is shown in";
    EXPECT_EQ(win.ws.sourceEditor(0)->editorFont().family(), QStringLiteral("IPAMincho"));

    // Cancelling changes nothing; a later document's font is not stored.
    dialogs.expectFont(std::nullopt);
    win.fonts.chooseEditorFont();
    EXPECT_EQ(win.ws.sourceEditor(0)->editorFont().family(), QStringLiteral("IPAMincho"));
    // The font chosen for the second document, size 20, is applied to it but not stored; after the
    // restart the first document's 14-point bold Mincho comes back.
    ASSERT_TRUE(win.ws.addDocument());
    FontChoice other;
    other.name = QStringLiteral("IPAGothic");
    other.size = 20;
    dialogs.expectFont(other);
    win.fonts.chooseEditorFont();
    EXPECT_EQ(win.ws.sourceEditor(1)->editorFont().pointSizeF(), 20);
    ASSERT_TRUE(quit());

    MainWindow& again = start();
    const QFont font = again.ws.sourceEditor(0)->editorFont();
    EXPECT_EQ(font.family(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(font.pointSizeF(), 14);
    EXPECT_TRUE(font.bold());
}

TEST_F(EditorFontsTest, TheExplanationFontLandsOnTheMiniPanelsBodyBox)
{
    MainWindow& win = start();
    auto* body = win.controls.get<QPlainTextEdit>(mini_panel::BodyBox);
    const QFont before = body->font();
    FontChoice chosen;
    chosen.name = QStringLiteral("IPAMincho");
    chosen.size = 15;
    chosen.italic = true;
    chosen.bold = true;
    // Bold is chosen along with the name, size and italic, but the box must not turn bold.
    dialogs.expectFont(chosen);
    win.commands.invoke(font_menu::ExplanationFont);
    EXPECT_TRUE(dialogs.lastFontFixedPitch);
    EXPECT_EQ(body->font().family(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(body->font().pointSizeF(), 15);
    EXPECT_TRUE(body->font().italic());
    EXPECT_FALSE(body->font().bold()) << "the box takes the name, the size and the slant only";
    EXPECT_NE(body->font().family(), before.family());

    // Cancelling keeps the font; a choice without a size gives 12 points.
    dialogs.expectFont(std::nullopt);
    win.fonts.chooseExplanationFont();
    EXPECT_EQ(body->font().family(), QStringLiteral("IPAMincho"));
    FontChoice sizeless;
    sizeless.name = QStringLiteral("IPAGothic");
    // Size 0 counts as no size, so the box falls back to 12 points; italic goes off because this
    // choice does not set it.
    sizeless.size = 0;
    dialogs.expectFont(sizeless);
    win.fonts.chooseExplanationFont();
    EXPECT_EQ(body->font().family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(body->font().pointSizeF(), 12);
    EXPECT_FALSE(body->font().italic());
}

// The font dialog starts with the font the source is shown in, its style included: changing
// only the size keeps the source upright, or bold and slanted when it was.
TEST_F(EditorFontsTest, TheFontDialogStartsWithTheEditorsFontAndStyle)
{
    MainWindow& win = start();
    const struct {
        const char* name;
        bool bold;
        bool italic;
    } fonts[] = {{"IPAGothic", false, false}, {"IPAMincho", true, false}, {"IPAGothic", false, true}};
    // The three cases cover plain, bold-only and italic-only, so that neither style flag can be
    // lost in either direction.
    for (const auto& f : fonts) {
        SCOPED_TRACE(std::string(f.name) + (f.bold ? " bold" : "") + (f.italic ? " italic" : ""));
        QFont shown(QString::fromLatin1(f.name));
        shown.setPointSizeF(13);
        shown.setBold(f.bold);
        shown.setItalic(f.italic);
        win.ws.sourceEditor(0)->setEditorFont(shown);

        dialogs.expectFont(std::nullopt);
        win.commands.invoke(font_menu::EditorFont);
        ASSERT_TRUE(dialogs.lastFontInitial);
        EXPECT_EQ(dialogs.lastFontInitial->name, QString::fromLatin1(f.name));
        EXPECT_EQ(dialogs.lastFontInitial->size, 13);
        EXPECT_EQ(dialogs.lastFontInitial->bold, f.bold);
        EXPECT_EQ(dialogs.lastFontInitial->italic, f.italic);

        // The dialog answers what it started with but a size.
        FontChoice resized = *dialogs.lastFontInitial;
        resized.size = 18;
        dialogs.expectFont(resized);
        win.commands.invoke(font_menu::EditorFont);
        const QFont now = win.ws.sourceEditor(0)->editorFont();
        EXPECT_EQ(now.family(), QString::fromLatin1(f.name));
        EXPECT_EQ(now.pointSizeF(), 18);
        EXPECT_EQ(now.bold(), f.bold);
        EXPECT_EQ(now.italic(), f.italic);
    }
}
