/*
 * Checks the class list that pops up over a page's source: which entries it gathers, where it
 * opens, and what choosing an entry writes into the selection. Each test writes Site.CSS into
 * web/, loads a page there that links it and has its own style block, builds the list with
 * showClassesOfPage, and then picks an entry with setCurrentItem as a click would. Any message the
 * code should show is registered on dialogs before the action that shows it. The undo test checks
 * that an applied entry is a single step back.
 */
#include "StylesheetFixture.h"
#include "editor/EditorMenus.h"
#include "editor/Insertion.h"
#include "platform/Twips.h"
#include "support/UndoSteps.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const Sheet = "P.note {\r\n  color:red;\r\n}\r\n/* H2 { is a comment } */\r\nH1{color:blue}\r\n";

} // namespace

class ClassListTest : public StylesheetFixture {
protected:
    QListWidget* classes() { return control<QListWidget>(class_list::List); }
    // A page in the folder web/ that links a stylesheet and has a style block of its own.
    void pageLinking(const QString& href)
    {
        // The page goes into the folder web/, so a relative href such as Site.CSS is looked up
        // beside it.
        setDocument(0, u("index.html"),
                    u("<HTML>\r\n<HEAD>\r\n<LINK REL=stylesheet TYPE=\"text/css\" HREF=\"") + href
                        + u("\">\r\n<STYLE type=\"text/css\">\r\n<!--\r\n.red { color:red }\r\n-->\r\n</STYLE>\r\n</HEAD>\r\n<BODY>\r\n<P>text</P>\r\n</BODY>\r\n</HTML>"),
                    path(u("web")));
    }
    void writeSheet()
    {
        // writeFile needs the folder to exist first. The mixed-case file name matches the href
        // exactly.
        QDir().mkpath(path(u("web")));
        writeFile(path(u("web/Site.CSS")), Sheet);
    }
    // Rebuilds and shows the list for whichever document is current.
    void list() { w().stylesheet.classes.showClassesOfPage(); }
    void choose(const QString& entry)
    {
        // An exact match, so the trailing space in entries like "P.note " must be given. A failed
        // ASSERT returns only from this helper.
        const QList<QListWidgetItem*> found = classes()->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        classes()->setCurrentItem(found.first());
    }
};

TEST_F(ClassListTest, ListsTheLinkedStylesheetThenTheStyleBlockAtTheRightClick)
{
    start();
    writeSheet();
    pageLinking(u("Site.CSS"));
    // The list is placed from this press. The second press below differs only in its last two
    // arguments and is low on the screen.
    w().ws.passOnEditorMouseDown(0, 2, 0, 3300, 400);
    list();
    EXPECT_TRUE(classes()->isVisible());
    EXPECT_EQ((std::vector<int>{twips::Left(classes()), twips::Top(classes()), twips::Width(classes()), twips::Height(classes())}),
              (std::vector<int>{500, 1200, 2145, 3000}));
    // The order is the linked sheet's rules in file order, then the page's style block, then the
    // two fixed SPAN entries.
    EXPECT_EQ(entries(classes()), (QStringList{u("P.note "), u("H1"), u(".red "), u("SPAN style"), u("SPAN class")}));

    // Low on the screen the list opens above the click.
    w().ws.passOnEditorMouseDown(0, 2, 0, 100, 4000);
    list();
    EXPECT_EQ(twips::Top(classes()), 1800);
    EXPECT_EQ(twips::Left(classes()), 300);
}

TEST_F(ClassListTest, WithoutTheLinkedFileTheStyleBlockAndSpansAreStillListed)
{
    start();
    const QStringList rest = {u(".red "), u("SPAN style"), u("SPAN class")};
    // Neither a missing relative file nor an absolute http address contributes entries. Site.CSS
    // still exists in web/, but it is not what these hrefs name.
    for (const char* href : {"missing.css", "http://example.com/Site.CSS"}) {
        writeSheet();
        pageLinking(u(href));
        list();
        EXPECT_EQ(entries(classes()), rest) << href;
    }
}

TEST_F(ClassListTest, TheFirstOpenStylesheetComesBeforeTheLink)
{
    start();
    writeSheet();
    pageLinking(u("Site.CSS"));
    // Only first.css contributes, and Site.CSS's P.note and H1 no longer appear in the expected
    // list.
    addDocument(u("first.css"), u("DIV.box {\r\n}"));
    addDocument(u("second.css"), u("EM {\r\n}"));
    // Back to the page, because the list is built for the current document.
    w().ws.selectSourceTab(0);
    list();
    EXPECT_EQ(entries(classes()), (QStringList{u("DIV.box "), u(".red "), u("SPAN style"), u("SPAN class")}));
}

TEST_F(ClassListTest, AnEntryIsAppliedToTheSelection)
{
    start();
    // start and length give the selection. A class entry on a tag adds a class attribute. An
    // element entry on plain text wraps it in the element on lines of its own. "SPAN class" wraps
    // the text in a span with an empty class.
    struct Case {
        const char* what;
        const char* text;
        int start;
        int length;
        const char* entry;
        const char* result;
    } cases[] = {
        {"class into the tag", "<P>text</P>", 0, 3, ".red ", "<P class=\"red\">text</P>"},
        {"element with a class around text", "ab cd ef", 3, 2, "P.note ", "ab \r\n<P class=\"note\">\r\ncd\r\n</P>\r\n ef"},
        {"a span with a class", "ab cd", 3, 2, "SPAN class", "ab <SPAN class=\"\">cd</SPAN>"},
    };
    for (const Case& c : cases) {
        // Reloaded on each pass, because the previous case rewrote the text and closed the list.
        writeSheet();
        pageLinking(u("Site.CSS"));
        list();
        ed()->setText(u(c.text));
        ed()->select(c.start, c.length);
        choose(u(c.entry));
        EXPECT_EQ(ed()->text(), u(c.result)) << c.what;
        EXPECT_FALSE(classes()->isVisible()) << c.what;
    }
    // After the last case, position 3 is the '<' of the inserted SPAN tag.
    EXPECT_EQ(ed()->paintAt(3), Insertion::markColour()) << "wrapping tags are painted";
}

TEST_F(ClassListTest, AClassNeedsATagAndAnEntryNeedsASelection)
{
    start();
    writeSheet();
    pageLinking(u("Site.CSS"));
    list();
    ed()->setText(u("plain text"));
    ed()->select(0, 5);
    // The refusal leaves both the text and the list as they were.
    dialogs.expectMsg(u("クラスやＩＤにはタグを選択します"));
    choose(u(".red "));
    EXPECT_EQ(ed()->text(), u("plain text"));
    EXPECT_TRUE(classes()->isVisible()) << "the list stays for another try";

    // The same entry again, now on a tag.
    ed()->setText(u("<B>x</B>"));
    ed()->select(0, 3);
    choose(u(".red "));
    EXPECT_EQ(ed()->text(), u("<B class=\"red\">x</B>"));

    // Reopened, because the successful choice above closed the list. A selection start with no
    // length is an empty selection.
    list();
    ed()->setSelectionStart(0);
    dialogs.expectMsg(u("スタイルを設定する範囲を選択してください。"));
    choose(u("SPAN style"));
    // Unlike the class refusal above, this refusal closes the list.
    EXPECT_FALSE(classes()->isVisible());
    EXPECT_EQ(ed()->text(), u("<B class=\"red\">x</B>"));
}

TEST_F(ClassListTest, AnEntryIsOneStepBackAndAMessageLeavesTheTypingUndoable)
{
    start();
    w().activateWindow();
    // The window must be active for the key clicks below to reach the editor as typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    writeSheet();
    pageLinking(u("Site.CSS"));
    // setText followed by real key clicks, so the typed "abc" is an undo step separate from the
    // text that was set.
    const auto typeAfter = [this](const QString& text) {
        ed()->setText(text);
        ed()->setFocus();
        ed()->setSelectionStart(ed()->textLength());
        QTest::keyClicks(ed(), u("abc"));
    };
    // Applied: one step takes it back, and no later one brings back what an earlier took away.
    list();
    typeAfter(u("<P>text</P>"));
    const QString typed = ed()->text();
    ed()->select(0, 3);
    choose(u(".red "));
    ASSERT_EQ(ed()->text(), u("<P class=\"red\">text</P>abc"));
    // Undo once gives back the typed text, and further undo steps must not restore the class.
    expectOneStepBackAndNoReturn([this] { menu(toolbar::Undo); }, [this] { return ed()->text(); }, typed);

    // Refused with a message: the typing is the next thing undone.
    pageLinking(u("Site.CSS"));
    // Reloading the page and reopening the list start this second part afresh.
    list();
    typeAfter(u("plain text"));
    ed()->select(0, 5);
    dialogs.expectMsg(u("クラスやＩＤにはタグを選択します"));
    choose(u(".red "));
    menu(toolbar::Undo);
    EXPECT_EQ(ed()->text(), u("plain text"));
    // The first undo took away the typed "abc". The text set by setText is not undone, so a second
    // undo changes nothing.
    menu(toolbar::Undo);
    EXPECT_EQ(ed()->text(), u("plain text"));
}
