/*
 * Runs the easy menu's page skeleton and sample page commands end to end. Each run checks the
 * editor text, its selection and undo state, and the preview's temporary page file. skeleton() and
 * samplePage() rebuild the expected text around generatorLine(), which takes the build's version
 * numbers, so the expectations follow the build. On an empty or spaces-only text the commands ask
 * nothing. Over other text they ask before overwriting: answering No leaves everything untouched,
 * while Yes replaces the whole document, including hidden header, footer and folded regions, in
 * one undoable step.
 */
#include "platform/RichEdit.h"
#include "platform/TextFile.h"
#include "support/AppFixture.h"
#include "wizards/EasyMenu.h"
#include "workspace/DocumentText.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The generator element of this build.
QString generatorLine()
{
    // Major, minor and patch numbers fill the three placeholders in order.
    return QStringLiteral("<META name=\"GENERATOR\" content=\"ZUDOzediva %1.%2.%3 for Windows\">")
        .arg(PELMOR_VERSION_MAJOR)
        .arg(PELMOR_VERSION_MINOR)
        .arg(PELMOR_VERSION_PATCH);
}

QString skeleton()
{
    // Unlike samplePage, this has a space before the line break after the Content-Type META and
    // after <BODY>.
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                          "<HTML lang=\"ja\">\r\n"
                          "<HEAD>\r\n")
        + generatorLine()
        + QStringLiteral("\r\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\" > \r\n"
                         "<META http-equiv=\"Content-Style-Type\" content=\"text/css\">\r\n"
                         "<TITLE></TITLE>\r\n"
                         "</HEAD>\r\n"
                         "<BODY> \r\n"
                         "</BODY>\r\n"
                         "</HTML>");
}

QString samplePage()
{
    // Only the start of the sample page; the test checks its ending separately.
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                          "<HTML lang=\"ja\">\r\n"
                          "<HEAD>\r\n")
        + generatorLine()
        + QStringLiteral("\r\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\" >\r\n"
                         "<META http-equiv=\"Content-Style-Type\" content=\"text/css\">\r\n"
                         "<TITLE></TITLE>\r\n"
                         "</HEAD>\r\n"
                         "<BODY>\r\n"
                         "<P>\r\n");
}

} // namespace

class PageSkeletonCommandsTest : public AppFixture {
protected:
    RichEdit* ed() { return w().ws.currentEditor(); }
    // Raw bytes of the first temporary page, for comparison with the encoded text.
    QByteArray tempPage() { return readFile(w().ws.tempPagePath(0)); }
};

TEST_F(PageSkeletonCommandsTest, OnAnEmptyDocumentBothPagesComeWithoutAQuestion)
{
    start();
    w().commands.invoke(easy_menu::InsertPageSkeleton);
    EXPECT_EQ(ed()->text(), skeleton());
    EXPECT_EQ(ed()->selectionStart(), 0);
    EXPECT_EQ(ed()->selectionLength(), 0);
    // The skeleton on an empty document leaves no undo step.
    EXPECT_FALSE(ed()->canUndo());
    // The preview's page, in code page 932, is the text followed by CR LF.
    EXPECT_EQ(tempPage(), encodeText(skeleton() + CrLf, TextEncoding::Cp932, true).bytes);
    EXPECT_TRUE(tempPage().endsWith("</HTML>\r\n"));

    // Three spaces count as an empty document here: no question is expected before the sample page
    // replaces them.
    ed()->setText(QStringLiteral("   "));
    w().commands.invoke(easy_menu::InsertSamplePage);
    EXPECT_TRUE(ed()->text().startsWith(samplePage()));
    EXPECT_TRUE(ed()->text().endsWith(QStringLiteral("編集の効率を飛躍的に高めます。<BR>\r\n</P>\r\n</BODY>\r\n</HTML>")));
    EXPECT_EQ(tempPage(), encodeText(ed()->text() + CrLf, TextEncoding::Cp932, true).bytes);
}

TEST_F(PageSkeletonCommandsTest, OverAnExistingTextItAsksAndNoChangesNothing)
{
    start();
    // A lone line break already counts as existing text. The caret goes after it so the test can
    // see it stays put.
    ed()->setText(QStringLiteral("\r\n"));
    ed()->setSelectionStart(2);
    // Removed first, so its absence afterwards shows that declining wrote no file.
    QFile::remove(w().ws.tempPagePath(0));
    dialogs.expectMsg(QStringLiteral("ソースが存在しますが上書きしますか?"), MsgResult::No);
    w().commands.invoke(easy_menu::InsertPageSkeleton);
    EXPECT_EQ(ed()->text(), QStringLiteral("\r\n"));
    EXPECT_EQ(ed()->selectionStart(), 2);
    EXPECT_FALSE(QFile::exists(w().ws.tempPagePath(0))) << "no file is written";
}

TEST_F(PageSkeletonCommandsTest, TheNewPageReplacesTheWholeDocumentAndOneUndoGivesItBack)
{
    start();
    // A page whose header and footer are hidden and which holds a folded region.
    Document& d = w().ws.current();
    // Header, footer and folded region are set on the document directly; the editor shows only the
    // body with regionMarker(1) standing for the region.
    d.header = QStringLiteral("<HTML><HEAD><TITLE>古い</TITLE></HEAD>\r\n<BODY>\r\n");
    d.footer = QStringLiteral("</BODY></HTML>");
    d.regions[1] = QStringLiteral("<P>たたんだ段落</P>");
    ed()->setText(QStringLiteral("<P>本文</P>\r\n") + regionMarker(1) + CrLf);
    const QString whole = expandedText(d);

    // Both commands are run through the menu by item index. The undo at the end of each pass
    // restores the old document, so the second pass faces the same text.
    for (int item : {1, 0}) {
        SCOPED_TRACE(item);
        dialogs.expectMsg(QStringLiteral("ソースが存在しますが上書きしますか?"), MsgResult::Yes);
        w().commands.invoke(easy_menu::Menu, item);
        EXPECT_TRUE(d.header.isEmpty());
        EXPECT_TRUE(d.footer.isEmpty());
        EXPECT_TRUE(d.regions[1].isEmpty());
        EXPECT_FALSE(ed()->text().contains(QStringLiteral("古い")));
        // The new page has no header or footer, so the full text equals what the editor shows.
        EXPECT_EQ(fullText(d), ed()->text()) << "nothing of the old page wraps the new one";
        // The temporary page is the new page alone.
        EXPECT_EQ(tempPage(), encodeText(ed()->text() + CrLf, TextEncoding::Cp932, true).bytes);
        w().undo.stepBack();
        EXPECT_EQ(ed()->text(), whole) << "the whole old text, header, footer and region included";
    }
}
