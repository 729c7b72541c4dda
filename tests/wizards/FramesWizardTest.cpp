/*
 * Tests the frames wizard, which builds a frameset page from two saved documents, adds a BASE
 * TARGET line to the first page and writes all three pages to disk; its undo button takes back the
 * last run. The fixture makes a site folder with a pages folder below it. `twoPages` fills two
 * workspace documents and the two file boxes, `openTwoFiles` loads files through the File menu,
 * and `writeHomeAndOther` puts index.html and other.html on disk. Files are compared byte for byte
 * with `cp932` of the expected text. Frameset pages are compared with what `makeFrameset` builds
 * for the same input.
 */
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/TextFile.h"
#include "shell/ShellMenus.h"
#include "support/AppFixture.h"
#include "wizards/generators/FramesetGenerator.h"
#include "workspace/DocumentText.h"
#include "wizards/AdvancedMenu.h"
#include "wizards/FramesWizardControls.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// CRLF line endings throughout; the run inserts `BaseLine` after the TITLE line of this head.
const QString LeftText = QStringLiteral("<HTML>\r\n<head>\r\n<TITLE>左</TITLE>\r\n</head>\r\n<BODY>\r\n<A HREF=\"a.html\">目次</A>\r\n</BODY>\r\n</HTML>");
const QString BaseLine = QStringLiteral("<BASE TARGET=\"right\">\r\n");

QByteArray cp932(const QString& text)
{
    // The expected bytes of a written page are the text followed by `CrLf`, encoded in code page
    // 932.
    return encodeText(text + CrLf, TextEncoding::Cp932, true).bytes;
}

} // namespace

class FramesWizardTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        leftFolder = temp.path() + QStringLiteral("/site");
        rightFolder = temp.path() + QStringLiteral("/site/pages");
        // `mkpath` creates the site folder and its pages folder in one call.
        QDir().mkpath(rightFolder);
    }
    // Two saved pages: the left one in the site's folder, the right one, with a folded region
    // and its header hidden, in a folder below.
    void twoPages()
    {
        start();
        Document& left = w().ws.doc(0);
        left.fileName = QStringLiteral("left.html");
        left.folder = leftFolder;
        left.sourceEditor->setText(LeftText);
        ASSERT_TRUE(w().ws.addDocument());
        Document& right = w().ws.doc(1);
        right.fileName = QStringLiteral("right.html");
        right.folder = rightFolder;
        right.header = QStringLiteral("<HTML><HEAD><TITLE>右</TITLE></HEAD>\r\n<BODY>\r\n");
        right.footer = QStringLiteral("</BODY></HTML>");
        // The region's text lives outside the editor and is referenced by the marker;
        // `expandedText` joins header, body, region and footer, and that whole text must reach
        // disk.
        right.regions[1] = QStringLiteral("<P>たたんだ本文</P>");
        right.sourceEditor->setText(QStringLiteral("<P>右のページ</P>\r\n") + regionMarker(1) + CrLf);
        rightWhole = expandedText(right);
        set(frames_wizard::FirstFileBox, QStringLiteral("left.html"));
        set(frames_wizard::SecondFileBox, QStringLiteral("right.html"));
    }
    // Two files of the user's, read from disk through the File menu into two tabs.
    void openTwoFiles(const QString& first, const QString& second)
    {
        dialogs.expectOpen(first);
        // The first file goes into the current tab and the second into a new one, giving documents
        // 0 and 1.
        w().commands.invoke(file_menu::OpenInCurrentTab);
        dialogs.expectOpen(second);
        w().commands.invoke(file_menu::OpenInNewTab);
    }
    // The site's index.html (the left page's text) and other.html, on disk.
    void writeHomeAndOther()
    {
        home = leftFolder + QStringLiteral("/index.html");
        other = leftFolder + QStringLiteral("/other.html");
        writeFile(home, cp932(LeftText));
        writeFile(other, cp932(QStringLiteral("<P>other</P>")));
    }
    void set(ControlId box, const QString& text) { w().controls.get<QLineEdit>(box)->setText(text); }
    void press(ControlId button) { w().controls.get<QPushButton>(button)->click(); }
    // `pageOf({})` matches a run after `twoPages`, so the default input agrees with the names the
    // wizard uses there.
    QString pageOf(const gen::FramesetInput& in) { return gen::makeFrameset(in).page; }

    QString leftFolder;
    QString rightFolder;
    QString rightWhole;
    QString home;
    QString other;
};

TEST_F(FramesWizardTest, RunWritesTheThreePagesEachIntoItsDocumentsFolder)
{
    twoPages();
    press(frames_wizard::RunButton);
    ASSERT_EQ(w().ws.documentCount(), 3) << "the frameset page goes into a new third document";
    const Document& frameset = w().ws.doc(2);
    EXPECT_EQ(frameset.sourceEditor->text(), pageOf({}));
    EXPECT_EQ(frameset.fileName, QStringLiteral("index.html"));
    EXPECT_EQ(w().ws.tabStrip().tabText(5), QStringLiteral("index.html"));
    EXPECT_TRUE(w().controls.get<QWidget>(frames_wizard::Panel)->isHidden());

    const QString leftWithBase = QStringLiteral("<HTML>\r\n<head>\r\n<TITLE>左</TITLE>\r\n") + BaseLine
        + QStringLiteral("</head>\r\n<BODY>\r\n<A HREF=\"a.html\">目次</A>\r\n</BODY>\r\n</HTML>");
    EXPECT_EQ(w().ws.doc(0).sourceEditor->text(), leftWithBase);
    EXPECT_EQ(readFile(leftFolder + QStringLiteral("/left.html")), cp932(leftWithBase));
    EXPECT_EQ(readFile(rightFolder + QStringLiteral("/right.html")), cp932(rightWhole)) << "the whole text, region and header included";
    EXPECT_EQ(readFile(frameset.folder + QStringLiteral("/index.html")), cp932(pageOf({})));
    // The frameset page is written to its own document's folder, not beside the right page.
    EXPECT_FALSE(QFile::exists(rightFolder + QStringLiteral("/index.html")));
    EXPECT_FALSE(w().ws.doc(0).modified) << "what is on disk is what the document holds";
}

TEST_F(FramesWizardTest, UndoClosesExactlyTheDocumentTheRunAdded)
{
    twoPages();
    press(frames_wizard::RunButton);
    ASSERT_EQ(w().ws.documentCount(), 3);
    press(frames_wizard::UndoButton);
    EXPECT_EQ(w().ws.documentCount(), 2);
    EXPECT_EQ(w().ws.doc(0).sourceEditor->text(), LeftText);
    EXPECT_EQ(expandedText(w().ws.doc(1)), rightWhole);
    // Undo leaves the second page's tab current.
    EXPECT_EQ(w().ws.tabStrip().currentIndex(), 1);
    // A second undo has nothing left to take back.
    press(frames_wizard::UndoButton);
    EXPECT_EQ(w().ws.documentCount(), 2);
    EXPECT_EQ(w().ws.doc(0).sourceEditor->text(), LeftText);
}

TEST_F(FramesWizardTest, AnEmptyThirdDocumentReceivesThePageAndUndoEmptiesIt)
{
    twoPages();
    // Documents 2 and 3 are added; 2 stays empty and receives the page, while 3 is given text and
    // must not change.
    ASSERT_TRUE(w().ws.addDocument());
    ASSERT_TRUE(w().ws.addDocument());
    w().ws.sourceEditor(3)->setText(QStringLiteral("<P>四つ目</P>"));
    press(frames_wizard::RunButton);
    ASSERT_EQ(w().ws.documentCount(), 4) << "no document is added";
    EXPECT_EQ(w().ws.sourceEditor(2)->text(), pageOf({}));
    press(frames_wizard::UndoButton);
    EXPECT_EQ(w().ws.documentCount(), 4);
    EXPECT_TRUE(w().ws.sourceEditor(2)->text().isEmpty());
    // Undo empties the reused document and gives it back its temporary name.
    EXPECT_EQ(w().ws.doc(2).fileName, QStringLiteral("$$$002.html"));
    EXPECT_EQ(w().ws.sourceEditor(3)->text(), QStringLiteral("<P>四つ目</P>")) << "nothing else";
}

TEST_F(FramesWizardTest, PagesWithOnlyTheirTemporaryNamesAreToBeSavedFirst)
{
    // Both documents have only temporary names, so the run stops with the message and adds
    // nothing.
    start();
    ASSERT_TRUE(w().ws.addDocument());
    dialogs.expectMsg(gen::framesSaveFirstMessage());
    press(frames_wizard::RunButton);
    EXPECT_EQ(w().ws.documentCount(), 2);
    press(frames_wizard::UndoButton);
    EXPECT_EQ(w().ws.documentCount(), 2) << "without a run, undo does nothing";
}

TEST_F(FramesWizardTest, ReplacingAnotherFileAsksTheOverwriteQuestion)
{
    twoPages();
    writeFile(leftFolder + QStringLiteral("/index.html"), "mine");
    // Answering No keeps the user's file, but the frames' own pages are still written.
    dialogs.expectReplaceQuestion(QStringLiteral("同じ名前のファイルが既にあります、上書きしますか？"), MsgResult::No);
    press(frames_wizard::RunButton);
    EXPECT_EQ(readFile(leftFolder + QStringLiteral("/index.html")), QByteArray("mine"));
    EXPECT_TRUE(QFile::exists(rightFolder + QStringLiteral("/right.html"))) << "the frames' pages are written";
    // The first run is undone so that the second run starts again from the two pages.
    press(frames_wizard::UndoButton);
    dialogs.expectReplaceQuestion(QStringLiteral("同じ名前のファイルが既にあります、上書きしますか？"), MsgResult::Yes);
    press(frames_wizard::RunButton);
    EXPECT_EQ(readFile(leftFolder + QStringLiteral("/index.html")), cp932(pageOf({})));
}

TEST_F(FramesWizardTest, TheBorderWidthAndAFailedWriteAreReported)
{
    twoPages();
    set(frames_wizard::BorderWidthBox, QStringLiteral("1"));
    press(frames_wizard::RunButton);
    gen::FramesetInput in;
    in.borderWidth = QStringLiteral("1");
    EXPECT_EQ(w().ws.sourceEditor(2)->text(), pageOf(in));
    EXPECT_TRUE(w().ws.sourceEditor(2)->text().contains(QStringLiteral("BORDER=\"3\"")));
    press(frames_wizard::UndoButton);

    // Without the pages folder, writing right.html fails and is reported; left.html, already
    // written, stays on disk.
    QDir(rightFolder).removeRecursively();
    dialogs.expectMsg(QStringLiteral("設定が違います"));
    press(frames_wizard::RunButton);
    EXPECT_EQ(readFile(leftFolder + QStringLiteral("/left.html")).isEmpty(), false) << "what was done before stays done";
}

TEST_F(FramesWizardTest, TheCloseButtonsHideThePanel)
{
    start();
    // The menu command reopens the panel on each pass so both close buttons are tried.
    for (ControlId button : {frames_wizard::CloseBox, frames_wizard::CloseButton}) {
        w().commands.invoke(advanced_menu::MakeFrames);
        press(button);
        EXPECT_TRUE(w().controls.get<QWidget>(frames_wizard::Panel)->isHidden());
    }
}

TEST_F(FramesWizardTest, AFramesetNamedAfterOneOfItsFramesIsRefusedAndNothingIsWritten)
{
    start();
    writeHomeAndOther();
    openTwoFiles(home, other);
    ASSERT_EQ(w().ws.documentCount(), 2);
    // The frameset page keeps its proposed name, index.html, in either frame's place.
    const std::pair<QString, QString> frames[] = {
        {QStringLiteral("index.html"), QStringLiteral("other.html")},
        {QStringLiteral("other.html"), QStringLiteral("index.html")},
    };
    for (const auto& [first, second] : frames) {
        SCOPED_TRACE(first.toStdString());
        set(frames_wizard::FirstFileBox, first);
        set(frames_wizard::SecondFileBox, second);
        // The proposed name stays index.html in both orders, so it always clashes with one of the
        // frames.
        ASSERT_EQ(w().controls.get<QLineEdit>(frames_wizard::FramesetFileBox)->text(), QStringLiteral("index.html"));
        dialogs.expectMsg(gen::framesetNameClashMessage());
        press(frames_wizard::RunButton);
        EXPECT_EQ(w().ws.documentCount(), 2);
        // The editor holds the file as opened, with its trailing CRLF; the refused run leaves it
        // unmodified.
        EXPECT_EQ(w().ws.sourceEditor(0)->text(), LeftText + CrLf);
        EXPECT_FALSE(w().ws.doc(0).modified);
        EXPECT_EQ(readFile(home), cp932(LeftText));
        EXPECT_EQ(readFile(other), cp932(QStringLiteral("<P>other</P>")));
        // No expected dialog is left, so the clash message was shown.
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

TEST_F(FramesWizardTest, ThePagesItWroteAreTheirDocumentsOwnAndTheBaseLineGoesInOnce)
{
    start();
    const QString left = leftFolder + QStringLiteral("/left.html");
    const QString right = rightFolder + QStringLiteral("/right.html");
    writeFile(left, cp932(LeftText));
    writeFile(right, cp932(QStringLiteral("<P>右</P>")));
    openTwoFiles(left, right);
    press(frames_wizard::RunButton);
    ASSERT_EQ(w().ws.documentCount(), 3);
    // The BASE line goes into the left page once.
    EXPECT_EQ(w().ws.sourceEditor(0)->text().count(BaseLine), 1);

    // Each page's next save writes it without a question: only the editor wrote the files.
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        w().ws.selectSourceTab(n);
        RichEdit* ed = w().ws.sourceEditor(n);
        ed->setSelectionStart(ed->textLength());
        ed->replaceSelection(QStringLiteral("<!-- edited -->"));
        w().commands.invoke(file_menu::Save);
        EXPECT_FALSE(w().ws.doc(n).modified);
        EXPECT_TRUE(readFile(w().ws.documentPath(n)).contains("<!-- edited -->"));
        EXPECT_EQ(dialogs.pending(), 0);
    }

    // Run again, with the frameset's tab closed: the left page keeps one BASE line, in the
    // editor and on disk.
    w().ws.selectSourceTab(2);
    // The closed frameset leaves index.html on disk, so the next run asks before replacing it.
    w().files.closeDocument();
    dialogs.expectReplaceQuestion(QStringLiteral("同じ名前のファイルが既にあります、上書きしますか？"), MsgResult::Yes);
    press(frames_wizard::RunButton);
    ASSERT_EQ(w().ws.documentCount(), 3);
    // The left page already holds the BASE line, and a second run must not add another, in the
    // editor or in the file.
    EXPECT_EQ(w().ws.sourceEditor(0)->text().count(BaseLine), 1);
    EXPECT_EQ(QString::fromUtf8(readFile(left)).count(BaseLine), 1);
    EXPECT_EQ(dialogs.pending(), 0);
}

// Opened from the menu, the wizard offers a frameset name that no frame's page and no open
// document has, so that 実行 neither refuses it nor makes a second document of one name.
TEST_F(FramesWizardTest, TheOfferedNameIsFreeWhateverPagesAreOpen)
{
    start();
    writeHomeAndOther();
    writeFile(leftFolder + QStringLiteral("/index2.html"), cp932(QStringLiteral("<P>an open page</P>")));
    openTwoFiles(home, other);
    dialogs.expectOpen(leftFolder + QStringLiteral("/index2.html"));
    w().commands.invoke(file_menu::OpenInNewTab);
    ASSERT_EQ(w().ws.documentCount(), 3);

    w().commands.invoke(advanced_menu::MakeFrames);
    // index.html and index2.html are both taken, so index3.html is offered.
    EXPECT_EQ(w().controls.get<QLineEdit>(frames_wizard::FramesetFileBox)->text(), QStringLiteral("index3.html"));
    press(frames_wizard::RunButton);
    ASSERT_EQ(w().ws.documentCount(), 4);
    EXPECT_EQ(w().ws.doc(3).fileName, QStringLiteral("index3.html"));
    EXPECT_EQ(readFile(leftFolder + QStringLiteral("/index3.html")),
              cp932(pageOf({.pageName = QStringLiteral("index3.html"), .firstPage = QStringLiteral("index.html"),
                            .secondPage = QStringLiteral("other.html")})));
    // The open index2.html page is left as it was on disk.
    EXPECT_EQ(readFile(leftFolder + QStringLiteral("/index2.html")), cp932(QStringLiteral("<P>an open page</P>")));
}

// A second run while the frameset is open puts the new frameset into the same document under the
// same name; 戻す takes that run back to the first frameset.
TEST_F(FramesWizardTest, ASecondRunReplacesTheFramesetItMade)
{
    twoPages();
    w().commands.invoke(advanced_menu::MakeFrames);
    press(frames_wizard::RunButton);
    ASSERT_EQ(w().ws.documentCount(), 3);
    const QString first = w().ws.sourceEditor(2)->text();
    const QString path = w().ws.documentPath(2);

    w().commands.invoke(advanced_menu::MakeFrames);
    EXPECT_EQ(w().controls.get<QLineEdit>(frames_wizard::FramesetFileBox)->text(), QStringLiteral("index.html"))
        << "the frameset's own document keeps its name";
    // Choosing the second split option makes the new page use rows.
    w().controls.get<QRadioButton>(ControlRef(frames_wizard::Split, 1))->click();
    press(frames_wizard::RunButton);
    ASSERT_EQ(w().ws.documentCount(), 3) << "no fourth document";
    const QString second = w().ws.sourceEditor(2)->text();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second.contains(QStringLiteral("rows=")));
    EXPECT_EQ(w().ws.doc(2).fileName, QStringLiteral("index.html"));
    EXPECT_EQ(readFile(path), cp932(second)) << "written as the document's own save writes it";
    EXPECT_FALSE(w().ws.doc(2).modified);

    press(frames_wizard::UndoButton);
    EXPECT_EQ(w().ws.documentCount(), 3);
    EXPECT_EQ(w().ws.sourceEditor(2)->text(), first);
    EXPECT_EQ(w().ws.doc(2).fileName, QStringLiteral("index.html"));

    // Emptied by the user, the document is no frameset's any more: the next run offers its name anew.
    w().ws.sourceEditor(2)->setText(QStringLiteral("<P>mine</P>"));
    w().commands.invoke(advanced_menu::MakeFrames);
    // The name index.html now belongs to an ordinary document, so the next free name, index2.html,
    // is offered.
    EXPECT_EQ(w().controls.get<QLineEdit>(frames_wizard::FramesetFileBox)->text(), QStringLiteral("index2.html"));
}
