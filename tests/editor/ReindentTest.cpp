/*
 * Checks indentHtml, which lays HTML out again so that each line starts with one tab per block
 * still open around it. It is run against a shared table of cases, and its own output must come
 * back unchanged. indentHtmlWithin does the same layout under a length limit and returns nullopt
 * when the result would pass that limit; reindentLimit derives the limit from the text length.
 * Further tests show that region markers come through whole enough for expandRegions, and they
 * check the tab helpers.
 */
#include "workspace/DocumentText.h"
#include "editor/Reindent.h"
#include "EditPrinters.h"
#include "platform/FileBytes.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    const char* text;
    const char* indented;
};

// Each indented text is both the expected output and, in the second test, an input that must come
// back unchanged. In the table case, the start gains a line break, each tag gets its own line,
// <TR> takes one tab and <TD> two, while the cell keeps "<TD>word</TD>" on one line.
const Case Cases[] = {
    {"blanks only", "   ", "   "},
    {"empty", "", ""},
    {"a table on one line",
     "<TABLE><TR><TD>word</TD></TR></TABLE>",
     "\r\n<TABLE>\r\n\t<TR>\r\n\t\t<TD>word</TD>\r\n\t</TR>\r\n</TABLE>"},
    {"nested tables",
     "<TABLE>\r\n<TR><TD>\r\n<TABLE><TR><TD>in</TD></TR></TABLE>\r\n</TD></TR>\r\n</TABLE>",
     "\r\n<TABLE>\r\n\t<TR>\r\n\t\t<TD>\r\n\t\t<TABLE>\r\n\t\t\t<TR>\r\n\t\t\t\t<TD>in</TD>\r\n\t\t\t</TR>\r\n"
     "\t\t</TABLE>\r\n\t\t</TD>\r\n\t</TR>\r\n</TABLE>"},
    {"a page with inline tags",
     "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n<P>para <B>bold</B> text</P>\r\n<UL><LI>one<LI>two</UL>\r\n"
     "</BODY></HTML>",
     "\r\n<HTML>\r\n\t<HEAD>\r\n\t\t<TITLE>t</TITLE>\r\n\t</HEAD>\r\n\t<BODY>\r\n\t\t<P>\r\n\t\t\tpara <B>bold</B> text\r\n"
     "\t\t</P>\r\n\t\t<UL><LI>one<LI>two</UL>\r\n\t</BODY>\r\n</HTML>"},
    {"a list in a lower-case div",
     "<div>\r\n<ul>\r\n<li>one <b>b</b><br>\r\n<li>two\r\n</ul>\r\n</div>",
     "\r\n<div>\r\n\t<ul>\r\n\t<li>one <b>b</b><br>\r\n\t<li>two\r\n\t</ul>\r\n</div>"},
    {"line-break marks are drawn up", "word\r\n<BR>next\r\na \t　\r\n<br>", "word<BR>next\r\na<br>"},
    {"a rule has no end tag", "<HR>\r\na\r\nb\r\n</H2>c", "\r\n<HR>\r\n\ta\r\n\tb\r\n</H2>\r\nc"},
    {"a paragraph left open", "<P>a\r\nb", "\r\n<P>\r\n\ta\r\n\tb"},
    {"more end tags than start tags",
     "</P>\r\na\r\n<P>\r\nb\r\n<P>\r\nc",
     "\r\n</P>\r\na\r\n<P>\r\nb\r\n<P>\r\n\tc"},
    {"mixed case is not split but counts at a line start",
     "<Table>\r\nx<Tr>y\r\n</Table>",
     "<Table>\r\n\tx<Tr>y\r\n</Table>"},
    {"old indentation and blank lines go", "<P>\r\n\r\n \t  text  \r\n\t\t\r\n</P>", "\r\n<P>\r\n\ttext\r\n</P>"},
    {"full-width blanks at a line start are text", "<P>\r\n　字下げ\r\n</P>", "\r\n<P>\r\n\t　字下げ\r\n</P>"},
    {"region markers stay whole",
     "<P><!--Reg001-->\r\n<!--Reg002--></P>\r\n<P <!--Reg003-->>x",
     "\r\n<P>\r\n\t<!--Reg001-->\r\n\t<!--Reg002-->\r\n</P>\r\n<P <!--Reg003-->\r\n\t>x"},
};

} // namespace

TEST(Reindent, GivesEachLineTheTabsOfItsBlocks)
{
    for (const Case& c : Cases)
        EXPECT_EQ(indentHtml(u(c.text)), u(c.indented)) << c.what;
}

TEST(Reindent, TwiceGivesTheSameText)
{
    for (const Case& c : Cases)
        EXPECT_EQ(indentHtml(u(c.indented)), u(c.indented)) << c.what;
    const QString messy = u("<html>\r\n  <body>\r\n\t\t<table border=1><tr><td>a</td>\r\n   <td>b</td></tr></table>\r\n"
                            "  <p>x<br>\r\n\ty <Div>z</Div>\r\n\t\t\t</p>\r\n<Table>\r\n\t\tq\r\n</Table>\r\n</body>\r\n</html>");
    const QString once = indentHtml(messy);
    EXPECT_EQ(indentHtml(once), once);
}

TEST(Reindent, AResultLongerThanTheLimitIsRefusedBeforeItIsBuilt)
{
    for (const Case& c : Cases) {
        const QString indented = u(c.indented);
        // A limit equal to the length of the expected result is enough, and one character less is
        // refused; the empty cases skip the second check.
        EXPECT_EQ(indentHtmlWithin(u(c.text), indented.size()), indented) << c.what;
        if (!indented.isEmpty())
            EXPECT_EQ(indentHtmlWithin(u(c.text), indented.size() - 1), std::nullopt) << c.what;
    }
    // Paragraphs left open: line n gets n tabs, so the result grows with the square of the page.
    QString open;
    // 2,000 lines of 7 characters make 14,000, so the limit is 140,000, while the tabs alone add
    // up to about 2,000 × 2,001 / 2, some two million.
    for (int i = 0; i < 2000; ++i)
        open += u("<p>x\r\n");
    EXPECT_EQ(indentHtmlWithin(open, reindentLimit(open.size())), std::nullopt);
    // The first 30 characters are four such lines and two more, small enough to come back the same
    // as they do without a limit.
    EXPECT_EQ(indentHtmlWithin(open.left(30), reindentLimit(30)), indentHtml(open.left(30)));
}

TEST(Reindent, TheLimitIsTenTimesTheTextAndNeverPastTheLargestFile)
{
    EXPECT_EQ(reindentLimit(0), 0);
    EXPECT_EQ(reindentLimit(4'400'000), 44'000'000);
    EXPECT_EQ(reindentLimit(MaxTextFileBytes / 10), MaxTextFileBytes / 10 * 10);
    // One more than a tenth of the cap, multiplied by ten, passes the cap, so the cap itself is
    // returned.
    EXPECT_EQ(reindentLimit(MaxTextFileBytes / 10 + 1), MaxTextFileBytes);
    EXPECT_EQ(reindentLimit(MaxTextFileBytes), MaxTextFileBytes);
}

TEST(Reindent, FoldedRegionsExpandAfterwards)
{
    std::array<QString, 101> regions{};
    regions[1] = u("<TD>one</TD>");
    regions[2] = u("two\r\nlines");
    regions[3] = u(" class=\"a\"");
    // The three markers sit inside a table row, at the end of a paragraph line and inside a start
    // tag.
    const QString text = u("<TABLE><TR><!--Reg001--></TR></TABLE>\r\n<P><!--Reg002-->\r\n</P><DIV<!--Reg003-->>");
    const QString indented = indentHtml(text);
    const QString expanded = expandRegions(indented, regions);
    EXPECT_FALSE(expanded.contains(u("<!--Reg"))) << expanded.toStdString();
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(expanded.contains(regions[static_cast<size_t>(k)])) << k;
}

TEST(Reindent, TabHelpers)
{
    EXPECT_EQ(MakeTabs(3), u("\t\t\t"));
    EXPECT_EQ(MakeTabs(0), QString());
    // A count that isn't positive gives no tabs; CountTabs counts only the tabs at the very start,
    // so a leading blank gives 0.
    EXPECT_EQ(MakeTabs(-2), QString());
    EXPECT_EQ(CountTabs(u("\t\tx\t")), 2);
    EXPECT_EQ(CountTabs(u(" \tx")), 0);
}
