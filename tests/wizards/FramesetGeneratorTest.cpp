/*
 * Tests the frameset generator's pure functions without any window. makeFrameset turns a
 * FramesetInput into a two-frame page plus a BASE TARGET line, and insertBaseTarget puts that line
 * into a document's head. The other helpers choose the document that receives the page, recognise
 * the frames' own file names, name the frames for a split direction and offer a free frameset file
 * name. Expected pages are compared as exact text with CR LF line ends, so any change of spacing
 * or attribute case in the generator fails here.
 */
#include "wizards/generators/FramesetGenerator.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The prologue of every generated frameset page. frameLines cuts it off by its length, so it must
// match the output character for character, including the space before the line break that ends
// the Content-Type META.
const QString headLines = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\r\n"
                          "<HTML lang=\"ja\">\r\n"
                          "<HEAD>\r\n"
                          "<TITLE> </TITLE>\r\n"
                          "<META http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\" > \r\n"
                          "<META http-equiv=\"Content-Style-Type\" content=\"text/css\">\r\n"
                          "</HEAD>\r\n";

// With a value-initialised input the panel's defaults apply: cols 20% and *, a black border
// colour, auto scrolling and frames named left and right. The page ends at </HTML> with no line
// break after it.
TEST(FramesetGenerator, TheShippedPanel)
{
    const gen::FramesetPage page = gen::makeFrameset({});
    EXPECT_FALSE(page.message.has_value());
    EXPECT_EQ(page.page, headLines
                             + "    <FRAMESET cols=\"20%,*\" BORDERCOLOR=\"#000000\">\r\n"
                               "       <FRAME SRC =\"left.html\" SCROLLING=\"auto\" NAME=\"left\">\r\n"
                               "       <FRAME SRC =\"right.html\" SCROLLING=\"auto\" NAME=\"right\">\r\n"
                               "</FRAMESET>\r\n"
                               "</HTML>");
    // The base target names the second frame and carries its own CR LF, so insertBaseTarget can
    // splice it in as a whole line.
    EXPECT_EQ(page.baseLine, "<BASE TARGET=\"right\">\r\n");
}

// Line 8 to 10 of the page.
QString frameLines(const gen::FramesetInput& in)
{
    // The length is the index of </FRAMESET> minus the prologue's length, so the slice starts
    // right after the prologue and stops just before the closing tag.
    const QString page = gen::makeFrameset(in).page;
    return page.mid(headLines.size(), page.indexOf("</FRAMESET>") - headLines.size());
}

TEST(FramesetGenerator, SplitBordersAndScrolling)
{
    // Each case changes a default input through a plain function pointer, which the captureless
    // lambdas convert to. The expected text is the FRAMESET line and both FRAME lines.
    struct Case { void (*set)(gen::FramesetInput&); const char* lines; };
    // Width "1" gives BORDER="3" (1 / 0.34 = 2.94, rounded) with FRAMEBORDER="yes". Turning
    // borders off writes FRAMEBORDER="no", drops the width and the colour even at width 5, and
    // adds NORESIZE to the first frame. Scrolling index 0 writes yes and 1 writes no, and the
    // second frame then spells the attribute in lower case. A page name containing a space is
    // written unchanged.
    const Case cases[] = {
        {[](gen::FramesetInput& in) { in.borderWidth = "1"; },
         "    <FRAMESET cols=\"20%,*\" FRAMEBORDER=\"yes\" BORDER=\"3\" BORDERCOLOR=\"#000000\">\r\n"
         "       <FRAME SRC =\"left.html\" SCROLLING=\"auto\" NAME=\"left\">\r\n"
         "       <FRAME SRC =\"right.html\" SCROLLING=\"auto\" NAME=\"right\">\r\n"},
        // 0.1 / 0.34 rounds to 0: no border width, the colour stays, even when empty.
        {[](gen::FramesetInput& in) { in.borderWidth = "0.1"; in.borderColour = ""; in.columns = false; in.firstSize = "30"; },
         "    <FRAMESET rows=\"30%,*\" BORDERCOLOR=\"\">\r\n"
         "       <FRAME SRC =\"left.html\" SCROLLING=\"auto\" NAME=\"left\">\r\n"
         "       <FRAME SRC =\"right.html\" SCROLLING=\"auto\" NAME=\"right\">\r\n"},
        {[](gen::FramesetInput& in) { in.borders = false; in.borderWidth = "5"; in.firstScrolling = 0; in.secondScrolling = 0; },
         "    <FRAMESET cols=\"20%,*\" FRAMEBORDER=\"no\">\r\n"
         "       <FRAME SRC =\"left.html\" SCROLLING=\"yes\" NAME=\"left\" NORESIZE>\r\n"
         "       <FRAME SRC =\"right.html\" scrolling=\"yes\" NAME=\"right\">\r\n"},
        {[](gen::FramesetInput& in) { in.firstScrolling = 1; in.secondScrolling = 1; in.firstPage = "a b.html"; in.secondName = "down"; },
         "    <FRAMESET cols=\"20%,*\" BORDERCOLOR=\"#000000\">\r\n"
         "       <FRAME SRC =\"a b.html\" SCROLLING=\"no\" NAME=\"left\">\r\n"
         "       <FRAME SRC =\"right.html\" SCROLLING=\"no\" NAME=\"down\">\r\n"},
    };
    for (const Case& c : cases) {
        gen::FramesetInput in;
        c.set(in);
        // Only the frame lines are compared, so the prologue check stays in the first test.
        EXPECT_EQ(frameLines(in), QString::fromUtf8(c.lines));
    }

    gen::FramesetInput huge;
    // 1E10 parses as a number but is out of range, so the generator answers with this message.
    huge.borderWidth = "1E10";
    EXPECT_EQ(gen::makeFrameset(huge).message, QStringLiteral("設定が違います"));
    gen::FramesetInput noTarget;
    noTarget.setTarget = false;
    // With setTarget off there is no line for insertBaseTarget to add.
    EXPECT_EQ(gen::makeFrameset(noTarget).baseLine, "");
}

TEST(FramesetGenerator, BaseTargetGoesBeforeTheHeadEndTag)
{
    const QString base = "<BASE TARGET=\"right\">\r\n";
    // The line goes directly before the head end tag, and that tag is found whatever its letter
    // case. Without a head the text is returned unchanged, and an empty line also changes nothing.
    EXPECT_EQ(gen::insertBaseTarget("<head>\r\n</head>\r\n<body></BODY>", base), "<head>\r\n" + base + "</head>\r\n<body></BODY>");
    EXPECT_EQ(gen::insertBaseTarget("<HTML>no head", base), "<HTML>no head");
    EXPECT_EQ(gen::insertBaseTarget("<HEAD></HEAD>", ""), "<HEAD></HEAD>");
}

// Each case is applied once and then twice, and both must give the same text. A TARGET-carrying
// BASE inside the head is replaced where it stands, together with its own line break. One in the
// body is ignored, and a BASE with only HREF is kept while the new line goes before </HEAD>.
TEST(FramesetGenerator, AHeadGetsOneBaseTargetHoweverOftenTheFramesAreMade)
{
    const QString base = "<BASE TARGET=\"right\">\r\n";
    const struct Case {
        const char* what;
        QString text;
        QString expected;
    } cases[] = {
        {"the line of an earlier run", "<HEAD>" + base + "</HEAD>", "<HEAD>" + base + "</HEAD>"},
        {"another target, in lower case", "<head>\r\n<base target=\"main\">\r\n</head>", "<head>\r\n" + base + "</head>"},
        {"without a line break after it", "<HEAD><BASE TARGET=\"x\"><TITLE>t</TITLE></HEAD>",
         "<HEAD>" + base + "<TITLE>t</TITLE></HEAD>"},
        {"one in the body is not the head's", "<HEAD></HEAD><BODY><BASE TARGET=\"x\"></BODY>",
         "<HEAD>" + base + "</HEAD><BODY><BASE TARGET=\"x\"></BODY>"},
        {"a BASE without a target", "<HEAD><BASE HREF=\"/\"></HEAD>", "<HEAD><BASE HREF=\"/\">" + base + "</HEAD>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gen::insertBaseTarget(c.text, base), c.expected);
        // Applying the result again must change nothing, so repeated frame generation leaves one
        // BASE TARGET in the head.
        EXPECT_EQ(gen::insertBaseTarget(gen::insertBaseTarget(c.text, base), base), c.expected);
    }
}

// index.html is counted among the default input's pages (see isFramesPage below), so a frame page
// of that name clashes with the frameset page. The result is the clash message and no page at all.
TEST(FramesetGenerator, AFramesetPageNamedAsOneOfItsFramesIsRefused)
{
    for (const auto& [first, second] : {std::pair{"index.html", "right.html"}, std::pair{"left.html", "index.html"}}) {
        gen::FramesetInput in;
        in.firstPage = QString::fromLatin1(first);
        in.secondPage = QString::fromLatin1(second);
        const gen::FramesetPage page = gen::makeFrameset(in);
        EXPECT_EQ(page.message, gen::framesetNameClashMessage()) << first << " " << second;
        EXPECT_TRUE(page.page.isEmpty());
    }
    gen::FramesetInput differentCase;
    differentCase.firstPage = QStringLiteral("Index.html");
    // message is an optional, so this checks it holds no value. The name comparison is
    // case-sensitive, and Index.html does not clash.
    EXPECT_FALSE(gen::makeFrameset(differentCase).message);
}

TEST(FramesetGenerator, TheDocumentThatReceivesThePage)
{
    // document is the index of the open document that should receive the page, or -1 when there is
    // none.
    struct Case { QStringList texts; int document; };
    // Documents past 1 are taken only when empty, and a text of one space counts as not empty. An
    // empty last document wins over earlier empty ones (4, not 2). When the last one is not empty,
    // the first empty one from index 2 is used. With no empty document past 1 the answer is -1.
    const Case cases[] = {
        {{"left", "right"}, -1},
        // Documents 0 and 1 hold the frames' pages, even when empty.
        {{"", ""}, -1},
        {{"", "", ""}, 2},
        {{"left", "right", "", "x", ""}, 4},
        {{"left", "right", "", "x", " "}, 2},
        {{"left", "right", "x"}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gen::framesetDocument(c.texts), c.document) << c.texts.join('|').toStdString();
}

TEST(FramesetGenerator, PagesAndNames)
{
    const gen::FramesetInput in;
    // Matching against the default input's page names is case-sensitive, so Left.html is not a
    // frames page.
    EXPECT_TRUE(gen::isFramesPage("index.html", in));
    EXPECT_TRUE(gen::isFramesPage("left.html", in));
    EXPECT_TRUE(gen::isFramesPage("right.html", in));
    EXPECT_FALSE(gen::isFramesPage("Left.html", in));
    EXPECT_FALSE(gen::isFramesPage("$$$000.html", in));

    // Split 1 names the frames top and down, split 0 left and right. In both the link target is
    // the second frame.
    EXPECT_EQ(gen::frameNamesForSplit(1).first, "top");
    EXPECT_EQ(gen::frameNamesForSplit(1).second, "down");
    EXPECT_EQ(gen::frameNamesForSplit(1).target, "down");
    EXPECT_EQ(gen::frameNamesForSplit(0).first, "left");
    EXPECT_EQ(gen::frameNamesForSplit(0).second, "right");
    EXPECT_EQ(gen::frameNamesForSplit(0).target, "right");
}

} // namespace

// Defined outside the anonymous namespace. When the wanted name is taken, the lowest number from 2
// that is still free goes before the extension, or at the end when there is none. For example,
// index.html, index2.html and index3.html being taken yields index4.html.
TEST(FramesetGenerator, TheOfferedNameIsNoFramesPagesAndNoOpenDocuments)
{
    const struct {
        const char* wanted;
        QStringList taken;
        const char* offered;
    } cases[] = {
        {"index.html", {"left.html", "right.html"}, "index.html"},
        {"index.html", {"index.html", "right.html"}, "index2.html"},
        {"index.html", {"left.html", "index.html", "index2.html", "index3.html"}, "index4.html"},
        {"index.html", {"INDEX.html"}, "index.html"}, // names are told apart by their letters' case, as files are
        {"top.htm", {"top.htm"}, "top2.htm"},
        {"frames", {"frames"}, "frames2"},
        {"", {"index.html"}, "index2.html"}, // an emptied box offers the panel's own name
    };
    for (const auto& c : cases)
        EXPECT_EQ(gen::freeFramesetName(QString::fromUtf8(c.wanted), c.taken), QString::fromUtf8(c.offered)) << c.wanted;
}
