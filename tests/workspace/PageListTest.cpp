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
