/*
 * Drives the stylesheet menu, its name and link panels and their buttons through the real main
 * window, and checks the documents, texts, files and dialogs that result. Each test starts the
 * program, copies in the shipped samples it needs and sets up documents. It queues the dialog
 * answers it expects before the menu item or button that shows them, then inspects the workspace:
 * document count, current tab, file names, folders, captions and texts.
 */
#include "StylesheetFixture.h"
#include "editor/Insertion.h"
#include "platform/Twips.h"
#include "shell/ShellMenus.h"
#include "stylesheet/StyleInsertions.h"

#include <gtest/gtest.h>

class StylesheetMenuTest : public StylesheetFixture {
protected:
    // The undo ring entry at the current document's undo position; the tests compare it with the
    // text a change replaced. The position is cast to size_t, so it must not be negative here.
    const QString& newestSnapshot() { return w().ws.current().undoRing[static_cast<size_t>(w().ws.current().undoPosition)].text; }
    // True when the character at that index carries the insertion mark colour, which marks text
    // the menu has just inserted.
    bool paintedRed(int at) { return ed()->paintAt(at) == Insertion::markColour(); }
    // Left, top, width and height in twips, in that order, so a panel's placement is checked
    // against a single vector.
    std::vector<int> geometry(QWidget* widget)
    {
        return {twips::Left(widget), twips::Top(widget), twips::Width(widget), twips::Height(widget)};
    }
};

TEST_F(StylesheetMenuTest, SampleStylesheetIsMadeOnceAndReloadedOnlyWhenTheUserSaysSo)
{
    start();
    // Without the copied sample, the menu only reports that it cannot read it (see
    // AMissingSampleIsReported...).
    copyResource(u("csssample.txt"));
    const QString folder = w().ws.doc(0).folder;
    // The first run adds the sample as a second document and makes it current, in the first
    // document's folder.
    menu(stylesheet_menu::InsertSampleStylesheet);
    ASSERT_EQ(w().ws.documentCount(), 2);
    EXPECT_EQ(w().ws.currentIndex(), 1);
    EXPECT_EQ(w().ws.sourceCaption(1), u("csssample.css")) << "the caption is not shortened";
    EXPECT_EQ(w().ws.doc(1).fileName, u("csssample.css"));
    EXPECT_EQ(w().ws.doc(1).folder, folder);
    // The file exactly as it is: its commas, quotes and final line break.
    EXPECT_EQ(ed()->text().toUtf8(), shippedBytes(u("csssample.txt")));

    // Changing the sample and going back to the first tab makes the next run meet a stylesheet
    // document that already exists.
    ed()->setText(u("changed"));
    w().ws.selectSourceTab(0);
    // No leaves everything: the count stays 2, the first tab stays current, and the changed text
    // survives.
    dialogs.expectMsg(u("既にＣＳＳファイルは挿入されています,上書きしますか。"), MsgResult::No);
    menu(stylesheet_menu::InsertSampleStylesheet);
    EXPECT_EQ(w().ws.documentCount(), 2);
    EXPECT_EQ(w().ws.currentIndex(), 0);
    EXPECT_EQ(w().ws.sourceEditor(1)->text(), u("changed"));

    dialogs.expectMsg(u("上書きしますか"), MsgResult::Yes);
    // Yes replaces the text in the existing document rather than adding a third one, and selects
    // its tab.
    menu(stylesheet_menu::InsertSampleStylesheet);
    EXPECT_EQ(w().ws.documentCount(), 2);
    EXPECT_EQ(w().ws.currentIndex(), 1);
    EXPECT_EQ(ed()->text().toUtf8(), shippedBytes(u("csssample.txt")));
    EXPECT_EQ(newestSnapshot(), u("changed")) << "the text it replaced can be undone";
}

TEST_F(StylesheetMenuTest, TheSampleStylesheetReplacesAFileOfItsNameOnlyAfterTheQuestion)
{
    start();
    copyResource(u("csssample.txt"));
    // The page lives in "site", so the sample document lands in "site" too, where a file of its
    // name already waits.
    setDocument(0, u("index.html"), pageWithHead(), path(u("site")));
    const QString mine = path(u("site/csssample.css"));
    // Written with a CRLF so that the byte comparison after the refused save is exact.
    writeFile(mine, "P { color: red }\r\n");
    menu(stylesheet_menu::InsertSampleStylesheet);
    ASSERT_EQ(w().ws.currentIndex(), 1);
    ASSERT_EQ(w().ws.doc(1).folder, path(u("site")));
    const QString question = u("同じ名前のファイルが既にあります、上書きしますか？");

    // The document never had that file: its save asks, naming it, and いいえ keeps both.
    dialogs.expectReplaceQuestion(question, MsgResult::No);
    menu(file_menu::Save);
    EXPECT_TRUE(dialogs.lastShown().contains(mine)) << dialogs.lastShown().toStdString();
    EXPECT_EQ(readFile(mine), QByteArray("P { color: red }\r\n"));
    // The refused save leaves the document marked as modified and its text as it was.
    EXPECT_TRUE(w().ws.doc(1).modified);
    EXPECT_EQ(ed()->text().toUtf8(), shippedBytes(u("csssample.txt")));

    // はい writes it; from then on the file is the document's own, and its saves ask nothing.
    dialogs.expectReplaceQuestion(question, MsgResult::Yes);
    menu(file_menu::Save);
    EXPECT_NE(readFile(mine), QByteArray("P { color: red }\r\n"));
    EXPECT_FALSE(w().ws.doc(1).modified);
    // The saved bytes gain a final CRLF: "P { color: blue }" is written as "P { color: blue
    // }\r\n".
    ed()->setText(u("P { color: blue }"));
    menu(file_menu::Save);
    EXPECT_EQ(readFile(mine), QByteArray("P { color: blue }\r\n"));
    // No replace question was queued or shown for the later save.
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(StylesheetMenuTest, SamplePageReplacesAnHtmlDocumentAfterTheQuestion)
{
    start();
    copyResource(u("htmlsample.html"));
    // Only a document whose name ends in .html, in any case.
    for (const char* name : {"a.htm", "a.css"}) {
        setDocument(0, u(name), QString());
        dialogs.expectMsg(u("HTMLテキストのタブを選択してください。"));
        menu(stylesheet_menu::InsertSamplePage);
        EXPECT_TRUE(ed()->text().isEmpty()) << name;
    }
    // An upper-case ".HTML" is accepted.
    setDocument(0, u("index.HTML"), u("my page"));
    dialogs.expectMsg(u("テキストを上書きします。"), MsgResult::No);
    menu(stylesheet_menu::InsertSamplePage);
    EXPECT_EQ(ed()->text(), u("my page"));

    dialogs.expectMsg(u("テキストを上書きします。"), MsgResult::Yes);
    menu(stylesheet_menu::InsertSamplePage);
    EXPECT_EQ(ed()->text().toUtf8(), shippedBytes(u("htmlsample.html")));
    // The document takes the sample's name and the resource folder, but its tab caption stays
    // "index.HTML".
    EXPECT_EQ(w().ws.doc(0).fileName, u("htmlsample.html"));
    EXPECT_EQ(w().ws.sourceCaption(0), u("index.HTML")) << "the caption stays";
    EXPECT_EQ(w().ws.doc(0).folder, path(u("resource")));
    // Index 1 falls inside the sample's first tag, so after the insertion it is styled as a tag.
    EXPECT_EQ(ed()->styleAt(1), RichEdit::StyleTag) << "recoloured";
}

TEST_F(StylesheetMenuTest, AMissingSampleIsReportedAndChangesNothing)
{
    // No sample is copied, so both menu items fail to read their file.
    start();
    dialogs.expectMsg(u("csssample.txtが読めません"));
    menu(stylesheet_menu::InsertSampleStylesheet);
    // No document is added when the stylesheet cannot be read.
    EXPECT_EQ(w().ws.documentCount(), 1);
    ed()->setText(QString());
    dialogs.expectMsg(u("htmlsample.htmlが読めません"));
    menu(stylesheet_menu::InsertSamplePage);
    // The page document keeps its placeholder name when the page sample cannot be read.
    EXPECT_EQ(w().ws.doc(0).fileName, u("$$$000.html"));
}

TEST_F(StylesheetMenuTest, NamePanelOpensOnlyWhileNoStylesheetIsOpen)
{
    start();
    menu(stylesheet_menu::CreateEmptyStylesheet);
    QWidget* frame = panel(stylesheet_name_panel::Panel);
    EXPECT_TRUE(frame->isVisible());
    // The panel sits at left 2000, top 1755, and is 4650 wide and 2715 high, in twips.
    EXPECT_EQ(geometry(frame), (std::vector<int>{2000, 1755, 4650, 2715}));
    EXPECT_EQ(box(stylesheet_name_panel::Explanation), u("スタイルシートの名前を入れてください。名前は何でも構いませんが、拡張子は’css’とします。"));
    // The name box offers a default name when the panel opens.
    EXPECT_EQ(line(stylesheet_name_panel::NameBox)->text(), u("pelmor.css"));
    press(ExecuteButton::CloseStylesheetNamePanel);
    EXPECT_FALSE(frame->isVisible());

    // "Site.CSS" counts as an open stylesheet even in upper case, so the panel stays closed.
    addDocument(u("Site.CSS"), QString());
    dialogs.expectMsg(u("既にＣＳＳファイルは挿入されています"));
    menu(stylesheet_menu::CreateEmptyStylesheet);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(StylesheetMenuTest, InsertcssMakesTheNewDocumentBesideTheFirstAndLeavesTheCurrentOneWhereItWas)
{
    start();
    setDocument(0, u("index.html"), QString(), path(u("site")));
    addDocument(u("other.html"), u("text"), path(u("elsewhere")));
    menu(stylesheet_menu::CreateEmptyStylesheet);
    // " main " is trimmed and given ".css", giving "main.css".
    line(stylesheet_name_panel::NameBox)->setText(u(" main "));
    press(ExecuteButton::CreateStylesheet);
    ASSERT_EQ(w().ws.documentCount(), 3);
    // The new stylesheet is the third document and becomes the current one.
    EXPECT_EQ(w().ws.currentIndex(), 2);
    EXPECT_EQ(w().ws.doc(2).fileName, u("main.css"));
    EXPECT_EQ(w().ws.sourceCaption(2), u("main.css"));
    // Its folder is the first document's ("site"), not the folder of the tab that was current
    // ("elsewhere").
    EXPECT_EQ(w().ws.doc(2).folder, path(u("site")));
    EXPECT_EQ(w().ws.doc(1).folder, path(u("elsewhere"))) << "its next save goes where it came from";
    EXPECT_EQ(line(stylesheet_name_panel::NameBox)->text(), u("main.css"));
    // Both the name box and the link panel's file box now show the final name.
    EXPECT_EQ(line(stylesheet_link_panel::FileBox)->text(), u("main.css"));
    EXPECT_FALSE(panel(stylesheet_name_panel::Panel)->isVisible());
    EXPECT_TRUE(w().ws.sourceEditor(2)->text().isEmpty());

    // A name that has its extension in upper case keeps it; an empty box gives ".css".
    for (const char* name : {"MAIN.CSS", ""}) {
        line(stylesheet_name_panel::NameBox)->setText(u(name));
        // Called directly, without the panel's button, to create another document from what the
        // box holds.
        w().stylesheet.menu.createStylesheet();
        EXPECT_EQ(w().ws.current().fileName, QString(u(name).isEmpty() ? u(".css") : u(name)));
    }
}

TEST_F(StylesheetMenuTest, InsertcssAsksBeforeANameThatAFileHolds)
{
    start();
    setDocument(0, u("index.html"), QString(), path(u("site")));
    writeFile(path(u("site/main.css")), "P { }\r\n");
    menu(stylesheet_menu::CreateEmptyStylesheet);
    line(stylesheet_name_panel::NameBox)->setText(u("main.css"));
    // No leaves the panel open and adds no document.
    dialogs.expectReplaceQuestion(u("既に同じ名前のファイルがあります。上書きしますか?"), MsgResult::No);
    press(ExecuteButton::CreateStylesheet);
    EXPECT_EQ(w().ws.documentCount(), 1);
    EXPECT_TRUE(panel(stylesheet_name_panel::Panel)->isVisible());

    // A name with "/" is refused before any file check.
    line(stylesheet_name_panel::NameBox)->setText(u("css/main"));
    dialogs.expectMsg(u("ファイル名に「/」は使えません。"));
    press(ExecuteButton::CreateStylesheet);
    EXPECT_EQ(w().ws.documentCount(), 1);

    line(stylesheet_name_panel::NameBox)->setText(u("main.css"));
    dialogs.expectReplaceQuestion(u("既に同じ名前のファイルがあります。"), MsgResult::Yes);
    press(ExecuteButton::CreateStylesheet);
    EXPECT_EQ(w().ws.documentCount(), 2);
    // Yes only adds the document; the file on disk keeps its old bytes until a save.
    EXPECT_EQ(readFile(path(u("site/main.css"))), QByteArray("P { }\r\n")) << "nothing is written yet";
}

TEST_F(StylesheetMenuTest, LinkingAllStopsAtTheFirstDocumentThatCannotTakeTheLink)
{
    start();
    const QString page = pageWithHead();
    setDocument(0, u("a.html"), page);
    addDocument(u("b.txt"), u("plain text"));
    addDocument(u("c.html"), page);
    // The box holds "site", so the link points at "site.css".
    line(stylesheet_name_panel::NameBox)->setText(u("site"));
    // One question covers all the documents.
    dialogs.expectMsg(u("全てのHTMLのテキストにスタイルシートをリンクさせますか？"), MsgResult::Yes);
    w().stylesheet.menu.createStylesheet();
    const QString link = u("<LINK REL=stylesheet TYPE=\"text/css\" HREF=\"site.css\">\r\n");
    QString linked = page;
    // The link goes directly before "</HEAD>" in the first page.
    linked.insert(page.indexOf(u("</HEAD>")), link);
    EXPECT_EQ(w().ws.sourceEditor(0)->text(), linked);
    // "b.txt" cannot take a link, so linking stops there and "c.html" keeps its text too.
    EXPECT_EQ(w().ws.sourceEditor(1)->text(), u("plain text"));
    EXPECT_EQ(w().ws.sourceEditor(2)->text(), page);

    // The first page links a stylesheet now: nothing is asked, nothing changes.
    line(stylesheet_name_panel::NameBox)->setText(u("more"));
    w().stylesheet.menu.createStylesheet();
    EXPECT_EQ(w().ws.sourceEditor(0)->text(), linked);
    EXPECT_EQ(w().ws.sourceEditor(2)->text(), page);

    // No to the question links nothing.
    setDocument(0, u("a.html"), page);
    line(stylesheet_name_panel::NameBox)->setText(u("third"));
    dialogs.expectMsg(u("リンクさせますか"), MsgResult::No);
    w().stylesheet.menu.createStylesheet();
    EXPECT_EQ(w().ws.sourceEditor(0)->text(), page);
}

TEST_F(StylesheetMenuTest, LinkPanelNamesTheLastStylesheetAndLinksTheCurrentPage)
{
    start();
    setDocument(0, u("a.css"), QString());
    addDocument(u("b.html"), QString());
    addDocument(u("c.css"), QString());
    addDocument(u("D.CSS"), QString());
    menu(stylesheet_menu::LinkStylesheet);
    QWidget* frame = panel(stylesheet_link_panel::Panel);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(geometry(frame), (std::vector<int>{3000, 3000, 5250, 3960}));
    EXPECT_TRUE(box(stylesheet_link_panel::Explanation).startsWith(u("別ファイルのスタイルシートを作成する場合は、\r\n新しいタブを")));
    EXPECT_TRUE(box(stylesheet_link_panel::Explanation).endsWith(u("正式な名前で置き換えます。\r\n")));
    // Of "a.css", "c.css" and "D.CSS", the box takes "c.css", the last one whose name ends in
    // lower-case ".css".
    EXPECT_EQ(line(stylesheet_link_panel::FileBox)->text(), u("c.css")) << "a name ending in upper-case CSS is not taken";

    struct Case {
        const char* what;
        const char* box;
        const char* page;
        const char* linked;
    } cases[] = {
        {"lower-case head end", "c.css", "<head>\r\n</head>\r\nbody", "<head>\r\n<LINK REL=stylesheet TYPE=\"text/css\" HREF=\"c.css\">\r\n</head>\r\nbody"},
        {"blank box", "  ", "<HEAD></HEAD>", "<HEAD><LINK REL=stylesheet TYPE=\"text/css\" HREF=\"*.css\">\r\n</HEAD>"},
        {"blanks kept", " a.css", "</HEAD>", "<LINK REL=stylesheet TYPE=\"text/css\" HREF=\" a.css\">\r\n</HEAD>"},
        {"a second link", "b.css", "<LINK REL=stylesheet HREF=\"a.css\">\r\n</HEAD>",
         "<LINK REL=stylesheet HREF=\"a.css\">\r\n<LINK REL=stylesheet TYPE=\"text/css\" HREF=\"b.css\">\r\n</HEAD>"},
    };
    for (const Case& c : cases) {
        setDocument(1, u("b.html"), u(c.page));
        // Linking acts on the current page, so its tab is selected first.
        w().ws.selectSourceTab(1);
        menu(stylesheet_menu::LinkStylesheet);
        line(stylesheet_link_panel::FileBox)->setText(u(c.box));
        press(ExecuteButton::InsertCssLink);
        EXPECT_EQ(w().ws.sourceEditor(1)->text(), u(c.linked)) << c.what;
        EXPECT_FALSE(frame->isVisible()) << c.what;
    }

    // A page without "</HEAD>" gets a message instead of a link, and the panel closes anyway.
    setDocument(1, u("b.html"), u("<BODY></BODY>"));
    menu(stylesheet_menu::LinkStylesheet);
    dialogs.expectMsg(u("リンクが挿入できません、現在のファイルには「<HEAD> </HEAD>」がありません。 正式なＨＴＭＬファイルを選んでください."));
    press(ExecuteButton::InsertCssLink);
    EXPECT_EQ(w().ws.sourceEditor(1)->text(), u("<BODY></BODY>"));
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(StylesheetMenuTest, PageStyleBlockIsInsertedOnceSelectedAndPainted)
{
    start();
    const QString page = pageWithHead();
    setDocument(0, u("index.html"), page);
    menu(stylesheet_menu::InsertPageStyle);
    // The block goes directly before "</HEAD>".
    const int at = static_cast<int>(page.indexOf(u("</HEAD>")));
    const QString block = u("<STYLE TYPE=\"text/css\">\r\n<!--\r\n\r\n-->\r\n</STYLE>\r\n");
    QString expected = page;
    EXPECT_EQ(ed()->text(), expected.insert(at, block));
    // The whole inserted block is left selected.
    EXPECT_EQ(ed()->selectionStart(), at);
    EXPECT_EQ(ed()->selectionLength(), block.size());
    EXPECT_TRUE(paintedRed(at));
    // The block ends "</STYLE>\r\n", so size − 3 is its final ">"; both ends of the block are
    // painted.
    EXPECT_TRUE(paintedRed(at + static_cast<int>(block.size()) - 3));
    // The editor itself offers no undo, but the workspace snapshot holds the page as it was
    // before.
    EXPECT_FALSE(ed()->canUndo());
    EXPECT_EQ(newestSnapshot(), page);

    // A second run finds the style block and adds nothing.
    menu(stylesheet_menu::InsertPageStyle);
    EXPECT_EQ(ed()->text(), expected) << "a page with a style block gets no second one";
    // A page with no "</HEAD>" is left as it is.
    setDocument(0, u("index.html"), u("<BODY>"));
    menu(stylesheet_menu::InsertPageStyle);
    EXPECT_EQ(ed()->text(), u("<BODY>"));
}

TEST_F(StylesheetMenuTest, ScopedSpanAndInlineStyleAtTheSelection)
{
    start();
    setDocument(0, u("index.html"), u("<P>one</P>\r\ntwo three\r\n"));
    // In "<P>one</P>\r\ntwo three\r\n", index 12 is the "t" of "two", and the 3 characters select
    // "two".
    ed()->select(12, 3);
    menu(stylesheet_menu::InsertScopedStyle);
    // This selection starts right after a line break, and the span gets its own lines around
    // "two".
    EXPECT_EQ(ed()->text(), u("<P>one</P>\r\n<SPAN STYLE=\" \">\r\ntwo\r\n</SPAN> three\r\n"));
    EXPECT_TRUE(paintedRed(12));

    setDocument(0, u("index.html"), u("one two"));
    // Here "two" follows a space in the middle of a line, and the span wraps it with no line
    // breaks.
    ed()->select(4, 3);
    menu(stylesheet_menu::InsertScopedStyle);
    EXPECT_EQ(ed()->text(), u("one <SPAN STYLE=\" \">two</SPAN>"));

    setDocument(0, u("index.html"), u("<P>text</P>"));
    // All 11 characters, from "<" to the final ">", are selected.
    ed()->select(0, 11);
    menu(stylesheet_menu::InsertInlineStyle);
    // The attribute goes after the first tag's name, at index 2.
    EXPECT_EQ(ed()->text(), u("<P STYLE=\" \">text</P>"));
    EXPECT_EQ(ed()->selectionStart(), 2);
    // The selection covers the inserted attribute and one more character.
    EXPECT_EQ(ed()->selectionLength(), css::inlineStyleAttribute().size() + 1);
    EXPECT_TRUE(paintedRed(2));

    // "P>" lacks its "<" and "" selects nothing; both get the same message and keep their text.
    for (const char* selection : {"P>", ""}) {
        setDocument(0, u("index.html"), u(selection));
        ed()->select(0, static_cast<int>(u(selection).size()));
        dialogs.expectMsg(u("タグの < から > までを選択して下さい。"));
        menu(stylesheet_menu::InsertInlineStyle);
        EXPECT_EQ(ed()->text(), u(selection));
    }
}

TEST_F(StylesheetMenuTest, LessonItemOpensTheLessonWhenThereIsOne)
{
    start();
    int shown = 0;
    // The window opener is replaced by a counter, so the test sees the call without a lesson
    // window.
    w().stylesheet.menu.openLessonWindow = [&] { ++shown; };
    menu(stylesheet_menu::ShowLesson);
    EXPECT_EQ(shown, 1);
    // Indexes without an item do nothing.
    w().stylesheet.menu.runRow(3);
    w().stylesheet.menu.runRow(20);
    EXPECT_EQ(w().ws.documentCount(), 1);
}
