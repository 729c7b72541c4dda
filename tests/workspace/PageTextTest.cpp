// A temporary page holds its document's text as the document's save writes it, followed by CR LF,
// and gives the text back exactly.
#include "workspace/PageText.h"

#include <gtest/gtest.h>

TEST(PageText, APageGivesBackTheTextItWasWrittenFrom)
{
    struct Case {
        const char* name;
        QString text;
        TextEncoding encoding;
        LineEnds lineEnds;
        QByteArray bytes;
        TextEncoding pageEncoding;
        LineEnds pageLineEnds;
    } cases[] = {
        {"CR LF", QStringLiteral("<P>a</P>\r\n</HTML>"), TextEncoding::Cp932, LineEnds::CrLf,
         "<P>a</P>\r\n</HTML>", TextEncoding::Cp932, LineEnds::CrLf},
        // A CR at the end of the text is no line end with the CR LF after it.
        {"LF, a CR at the end", QStringLiteral("a\r\nb\r"), TextEncoding::Cp932, LineEnds::Lf, "a\nb\r",
         TextEncoding::Cp932, LineEnds::Lf},
        {"LF", QStringLiteral("<P>\u65e5</P>\r\n</HTML>\r\n"), TextEncoding::Cp932, LineEnds::Lf, "<P>\x93\xfa</P>\n</HTML>\n",
         TextEncoding::Cp932, LineEnds::Lf},
        // A lone LF or a CR before CR LF would not come back from LF: the page keeps CR LF.
        {"LF, a lone LF in the text", QStringLiteral("a\nb\r\n"), TextEncoding::Utf8, LineEnds::Lf, "a\nb\r\n",
         TextEncoding::Utf8, LineEnds::CrLf},
        {"LF, CR CR LF in the text", QStringLiteral("a\r\r\n"), TextEncoding::Cp932, LineEnds::Lf, "a\r\r\n",
         TextEncoding::Cp932, LineEnds::CrLf},
        // A character code page 932 cannot hold: the page is UTF-8 with its mark.
        {"beyond code page 932", QStringLiteral("\U0001F600\r\n"), TextEncoding::Cp932, LineEnds::CrLf,
         "\xEF\xBB\xBF\xF0\x9F\x98\x80\r\n", TextEncoding::Utf8Bom, LineEnds::CrLf},
        {"UTF-8 with its mark, and a U+FEFF of the text", QStringLiteral("\uFEFFa"), TextEncoding::Utf8Bom, LineEnds::CrLf,
         "\xEF\xBB\xBF\xEF\xBB\xBF" "a", TextEncoding::Utf8Bom, LineEnds::CrLf},
        {"UTF-16", QStringLiteral("a\r\n"), TextEncoding::Utf16LeBom, LineEnds::Lf, QByteArray("\xFF\xFE" "a\0\n\0", 6),
         TextEncoding::Utf16LeBom, LineEnds::Lf},
        {"empty", QString(), TextEncoding::Utf8, LineEnds::Lf, "", TextEncoding::Utf8, LineEnds::Lf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageCopy copy = pageOfText(c.text, c.encoding, c.lineEnds);
        // The text's bytes, then CR LF in the page's encoding.
        const QByteArray crLf = c.pageEncoding == TextEncoding::Utf16LeBom ? QByteArray("\r\0\n\0", 4) : QByteArray("\r\n");
        EXPECT_EQ(copy.bytes, c.bytes + crLf);
        EXPECT_TRUE(copy.form.crLfAdded);
        EXPECT_EQ(copy.form.encoding, c.encoding);
        EXPECT_EQ(copy.form.lineEnds, c.lineEnds);
        EXPECT_EQ(copy.form.pageEncoding, c.pageEncoding);
        EXPECT_EQ(copy.form.pageLineEnds, c.pageLineEnds);
        EXPECT_FALSE(copy.form.saved);
        const RecoveredText back = textOfPage(copy.bytes, copy.form);
        EXPECT_EQ(back.text, c.text);
        EXPECT_EQ(back.encoding, c.encoding);
        EXPECT_EQ(back.lineEnds, c.lineEnds);
    }
}

TEST(PageText, AnEarlierVersionsPageLosesTheLineEndThatVersionAdded)
{
    struct Case {
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
    } cases[] = {
        {"<P>a</P>\r\n</HTML>\r\n\r\n", QStringLiteral("<P>a</P>\r\n</HTML>\r\n"), TextEncoding::Cp932},
        {"<P>a</P>\n</HTML>\n\r\n", QStringLiteral("<P>a</P>\r\n</HTML>\r\n"), TextEncoding::Cp932},
        {"\xE6\x97\xA5\r\n", QStringLiteral("\u65e5"), TextEncoding::Utf8},
        {"a", QStringLiteral("a"), TextEncoding::Cp932},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        const RecoveredText back = textOfPage(c.bytes, std::nullopt);
        EXPECT_EQ(back.text, c.text);
        EXPECT_EQ(back.encoding, c.encoding);
        EXPECT_EQ(back.lineEnds, LineEnds::CrLf);
    }
}

TEST(PageText, APageWrittenBeforeItsListChangedReadsInItsOwnEncoding)
{
    // A kill between the list and the page: the list names the page's new encoding, the page on
    // disk is still the one before.
    const PageCopy before = pageOfText(QStringLiteral("\u65e5"), TextEncoding::Cp932, LineEnds::CrLf);
    const PageCopy after = pageOfText(QStringLiteral("\u65e5\U0001F600"), TextEncoding::Cp932, LineEnds::CrLf);
    ASSERT_EQ(after.form.pageEncoding, TextEncoding::Utf8Bom);
    EXPECT_EQ(textOfPage(before.bytes, after.form).text, QStringLiteral("\u65e5"));
    EXPECT_EQ(textOfPage(after.bytes, before.form).text, QStringLiteral("\u65e5\U0001F600"));
}

TEST(PageText, APageOfTheLastVersionKeepsItsLastLineEnd)
{
    // Its form does not say that a CR LF was added: none was.
    PageForm form;
    form.lineEnds = form.pageLineEnds = LineEnds::Lf;
    EXPECT_EQ(textOfPage("<P>a</P>\n", form).text, QStringLiteral("<P>a</P>\r\n"));
    form.crLfAdded = true;
    EXPECT_EQ(textOfPage("<P>a</P>\n\r\n", form).text, QStringLiteral("<P>a</P>\r\n"));
}
