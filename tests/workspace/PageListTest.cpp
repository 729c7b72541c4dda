// The list of a run's temporary pages, as the next start reads it after a crash.
#include "workspace/PageList.h"

#include <gtest/gtest.h>

TEST(PageList, BothFormsReadAndWhatIsWrittenReadsBack)
{
    struct Case {
        const char* text;
        std::vector<ListedPage> pages;
    } cases[] = {
        // Lists of earlier versions: pages only.
        {"/d/$$$000.html\r\n/d/$$$001.html\r\n", {{"/d/$$$000.html", ""}, {"/d/$$$001.html", ""}}},
        {"", {}},
        {"/d/$$$000.html\r\n\t/d/a.html\r\n/d/$$$001.html\r\n", {{"/d/$$$000.html", "/d/a.html"}, {"/d/$$$001.html", ""}}},
        // "%", CR and LF in a file's name; any other "%" stays as it is.
        {"/d/$$$000.html\r\n\t/d/100%25 a%0D%0Ab%41.html\r\n", {{"/d/$$$000.html", "/d/100% a\r\nb%41.html"}}},
        // A file line that follows no page, a second file line and empty lines are left out.
        {"\t/d/x.html\r\n\r\n/d/$$$002.html\r\n\t/d/b.html\r\n\t/d/c.html\r\n", {{"/d/$$$002.html", "/d/b.html"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<ListedPage> read = parsePageList(QString::fromUtf8(c.text));
        EXPECT_EQ(read, c.pages);
        EXPECT_EQ(parsePageList(formatPageList(read)), read);
    }
    EXPECT_EQ(formatPageList({{"/d/$$$000.html", "/d/100% a\r\nb.html"}, {"/d/$$$001.html", ""}}),
              QStringLiteral("/d/$$$000.html\r\n\t/d/100%25 a%0D%0Ab.html\r\n/d/$$$001.html\r\n"));
}

TEST(PageList, APagesFormFollowsItsFileLineWhichAnEarlierVersionReadsAsItsFile)
{
    PageForm lf;
    lf.encoding = TextEncoding::Utf8;
    lf.lineEnds = LineEnds::Lf;
    lf.pageEncoding = TextEncoding::Utf8Bom;
    lf.pageLineEnds = LineEnds::CrLf;
    lf.saved = true;
    lf.crLfAdded = true;
    const std::vector<ListedPage> pages = {{"/d/$$$000.html", "/d/a\tb.html", lf}, {"/d/$$$001.html", "", PageForm{}}};
    const QString text = formatPageList(pages);
    // A page without a file has an empty file line before its form, which an earlier version
    // reads as no file; the form's line it passes over.
    EXPECT_EQ(text, QStringLiteral("/d/$$$000.html\r\n\t/d/a%09b.html\r\n"
                                   "\t\tencoding=utf-8 ends=lf page-encoding=utf-8-bom page-ends=crlf saved=1 added-crlf=1\r\n"
                                   "/d/$$$001.html\r\n\t\r\n"
                                   "\t\tencoding=cp932 ends=crlf page-encoding=cp932 page-ends=crlf saved=0 added-crlf=0\r\n"));
    EXPECT_EQ(parsePageList(text), pages);

    struct Case {
        const char* line;
        PageForm form;
    } cases[] = {
        // The page's encoding and line ends are the document's unless they are named.
        {"\t\tencoding=utf-16le ends=lf", {TextEncoding::Utf16LeBom, LineEnds::Lf, TextEncoding::Utf16LeBom, LineEnds::Lf, false}},
        // Words of a later version, and values not understood, are passed over.
        {"\t\tcolour=red encoding=klingon ends=cr saved=yes x", {}},
        {"\t\tsaved=1 page-ends=lf", {TextEncoding::Cp932, LineEnds::CrLf, TextEncoding::Cp932, LineEnds::Lf, true}},
        // A list of the last version names no added CR LF: its pages had none.
        {"\t\tadded-crlf=1", {TextEncoding::Cp932, LineEnds::CrLf, TextEncoding::Cp932, LineEnds::CrLf, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<ListedPage> read = parsePageList(QStringLiteral("/d/$$$000.html\r\n\t/d/a.html\r\n") + QString::fromUtf8(c.line));
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].documentFile, QStringLiteral("/d/a.html"));
        EXPECT_EQ(read[0].form, std::optional(c.form));
        EXPECT_EQ(parsePageList(formatPageList(read)), read);
    }
    // A form that stands where the file line may, or after a page's form, is left out.
    EXPECT_EQ(parsePageList(QStringLiteral("\t\tsaved=1\r\n/d/$$$000.html\r\n\t\r\n\t\tsaved=1\r\n\t\tsaved=0\r\n\t/d/x.html\r\n")),
              (std::vector<ListedPage>{{"/d/$$$000.html", "", PageForm{TextEncoding::Cp932, LineEnds::CrLf, TextEncoding::Cp932, LineEnds::CrLf, true}}}));
}
