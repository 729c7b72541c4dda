#include "platform/RichEdit.h"

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

// What keeps a key on a line of megabytes quick: the editor lays the whole line out again at every
// key, and only text it has measured before is quick to lay out. These tests look inside the
// editor control, where the work is decided.

namespace {

// Tags in style 1, the text between them in style 2: as the colouring does it, in short.
void tagScan(const char* text, qsizetype length, char* styles)
{
    char style = 2;
    for (qsizetype i = 0; i < length; ++i) {
        if (text[i] == '<')
            style = 1;
        styles[i] = style;
        if (text[i] == '>')
            style = 2;
    }
}

// One line of list items with texts of one, two, three and four bytes a character and runs of
// text far longer than the pieces the editor keeps measured.
QString oneLinePage(int items)
{
    QString page = QStringLiteral("<ul>");
    for (int i = 0; i < items; ++i)
        page += QStringLiteral("<li>項目%1 a long run of plain ASCII text, then 日本語の説明ﾃｷｽﾄ😀 and café again</li>").arg(i);
    return page + QStringLiteral("</ul>");
}

QsciScintilla& control(RichEdit& ed)
{
    return *ed.findChild<QsciScintilla*>();
}

long sendTo(RichEdit& ed, unsigned int msg, unsigned long wParam = 0, long lParam = 0)
{
    return control(ed).SendScintilla(msg, wParam, lParam);
}

} // namespace

TEST(RichEditLongLineTyping, LongRunsAreMeasuredInPiecesThatLookTheSame)
{
    RichEdit ed;
    const QString page = oneLinePage(200);
    ed.setText(page);
    ed.setStyleColours(Qt::black, Qt::darkRed, Qt::darkBlue, Qt::darkGreen, Qt::white);
    QFont font(QStringLiteral("IPAGothic"), 14);
    font.setBold(true);
    ed.setEditorFont(font);
    ed.restyleAll(tagScan);

    // The styles the program sees are the scan's, at every position.
    const QByteArray utf8 = page.toUtf8();
    std::vector<char> expected(static_cast<size_t>(utf8.size()));
    tagScan(utf8.constData(), utf8.size(), expected.data());
    for (int pos = 0; pos < page.size(); ++pos) {
        const qsizetype byte = page.left(pos).toUtf8().size();
        ASSERT_EQ(ed.styleAt(pos), expected[static_cast<size_t>(byte)]) << "at " << pos;
    }

    // The editor itself sees no run of one style number as long as 30 bytes, and a run never ends
    // inside a character.
    long runStart = 0;
    for (long b = 1; b <= utf8.size(); ++b) {
        if (b < utf8.size() && sendTo(ed, QsciScintillaBase::SCI_GETSTYLEAT, b) == sendTo(ed, QsciScintillaBase::SCI_GETSTYLEAT, b - 1))
            continue;
        ASSERT_LT(b - runStart, 30) << "run from byte " << runStart;
        if (b < utf8.size())
            ASSERT_NE(static_cast<unsigned char>(utf8.at(b)) & 0xC0, 0x80) << "a run ends inside a character at byte " << b;
        runStart = b;
    }

    // Every style number in use is drawn as the style it stands for.
    for (long style = 0; style < 8; ++style) {
        const unsigned long s = static_cast<unsigned long>(style);
        const unsigned long base = s % 4;
        EXPECT_EQ(sendTo(ed, QsciScintillaBase::SCI_STYLEGETFORE, s), sendTo(ed, QsciScintillaBase::SCI_STYLEGETFORE, base)) << style;
        EXPECT_EQ(sendTo(ed, QsciScintillaBase::SCI_STYLEGETBACK, s), sendTo(ed, QsciScintillaBase::SCI_STYLEGETBACK, base)) << style;
        EXPECT_EQ(sendTo(ed, QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, s), 1400) << style;
        EXPECT_EQ(sendTo(ed, QsciScintillaBase::SCI_STYLEGETBOLD, s), 1) << style;
    }
}

TEST(RichEditLongLineTyping, TheMeasuredPiecesOfTheLongestLineFitTheCache)
{
    RichEdit ed;
    // A few short lines keep the editor's usual cache.
    ed.setText(QStringLiteral("<p>short</p>\r\n<p>lines</p>\r\n"));
    ed.restyleAll(tagScan);
    const long usual = sendTo(ed, QsciScintillaBase::SCI_GETPOSITIONCACHE);
    EXPECT_LE(usual, 1024);

    // On a line of a megabyte every piece has a place, however the pieces fall.
    const QString page = oneLinePage(12'000);
    ed.setText(page);
    ed.restyleAll(tagScan);
    long pieces = 1;
    const long bytes = sendTo(ed, QsciScintillaBase::SCI_GETLENGTH);
    ASSERT_GT(bytes, 1'000'000);
    for (long b = 1; b < bytes; ++b) {
        if (sendTo(ed, QsciScintillaBase::SCI_GETSTYLEAT, b) != sendTo(ed, QsciScintillaBase::SCI_GETSTYLEAT, b - 1))
            ++pieces;
    }
    EXPECT_GE(sendTo(ed, QsciScintillaBase::SCI_GETPOSITIONCACHE), 2 * pieces);

    // Back to short lines, back to the usual size.
    ed.setText(QStringLiteral("<p>short</p>\r\n"));
    ed.restyleAll(tagScan);
    EXPECT_EQ(sendTo(ed, QsciScintillaBase::SCI_GETPOSITIONCACHE), usual);
}

TEST(RichEditLongLineTyping, KeysAndEditsLeaveTheWholeTextStyled)
{
    RichEdit ed;
    const QString page = oneLinePage(300);
    ed.setText(page);
    ed.restyleAll(tagScan);
    const int middle = static_cast<int>(page.indexOf(QStringLiteral("項目150")) + 2);
    const int later = static_cast<int>(page.indexOf(QStringLiteral("</li>"), middle));
    ASSERT_EQ(ed.styleAt(later), 1);

    struct Step {
        const char* what;
        std::function<void()> apply;
        int typedStyle; // the style of the text now before `middle`, or -1
    };
    const Step steps[] = {
        {"a key typed in the text",
         [&] {
             ed.setSelectionStart(middle);
             QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
             QCoreApplication::sendEvent(&ed, &press);
         },
         2},
        {"a key typed in a tag",
         [&] {
             ed.setSelectionStart(later + 2);
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
             QCoreApplication::sendEvent(&ed, &press);
         },
         -1},
        {"Backspace", [&] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
             QCoreApplication::sendEvent(&ed, &press);
         },
         -1},
        {"a replaced selection", [&] {
             ed.select(middle, 3);
             ed.replaceSelection(QStringLiteral("置換"));
         },
         2},
        {"the editor's own undo", [&] { ed.undo(); }, -1},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(sendTo(ed, QsciScintillaBase::SCI_GETENDSTYLED), sendTo(ed, QsciScintillaBase::SCI_GETLENGTH)) << step.what;
        if (step.typedStyle >= 0)
            EXPECT_EQ(ed.styleAt(middle), step.typedStyle) << step.what;
        // The tags further on keep their colour.
        const int tag = static_cast<int>(ed.text().indexOf(QStringLiteral("</li>"), middle + 8));
        EXPECT_EQ(ed.styleAt(tag), 1) << step.what;
        EXPECT_EQ(ed.styleAt(tag - 1), 2) << step.what;
    }
}

TEST(RichEditLongLineTyping, TheCaretStaysLitOnALongPaintedLine)
{
    // Every blink repaints the caret's line, and each paint walks all painted ranges of the line.
    RichEdit ed;
    ed.resize(600, 300);
    ed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed));
    const QString longLine = oneLinePage(3000);
    ed.setText(QStringLiteral("<p>short</p>\r\n") + longLine + QStringLiteral("\r\n<p>short again</p>"));
    const long blinking = sendTo(ed, QsciScintillaBase::SCI_GETCARETPERIOD);
    ASSERT_GT(blinking, 0);
    const int onLongLine = 20 + static_cast<int>(longLine.size() / 2);
    const int painted = static_cast<int>(ed.text().indexOf(QStringLiteral("項目1500")));
    const int onLastLine = static_cast<int>(ed.text().size()) - 3;

    struct Step {
        const char* what;
        std::function<void()> apply;
        bool lit;
    };
    const Step steps[] = {
        {"on the long line, nothing painted", [&] { ed.setSelectionStart(onLongLine); }, false},
        {"a range painted on it", [&] { ed.paintRange(painted, 4, Qt::red); }, true},
        {"on a short line", [&] { ed.setSelectionStart(onLastLine); }, false},
        {"back on the long line", [&] { ed.setSelectionStart(onLongLine); }, true},
        {"the paint cleared", [&] { ed.clearPaint(); }, false},
        {"the whole text painted", [&] { ed.paintRange(0, static_cast<int>(ed.text().size()), Qt::blue); }, true},
        {"a new short text", [&] { ed.setText(QStringLiteral("<p>short</p>")); }, false},
    };
    for (const Step& step : steps) {
        step.apply();
        QCoreApplication::processEvents();
        EXPECT_EQ(sendTo(ed, QsciScintillaBase::SCI_GETCARETPERIOD), step.lit ? 0 : blinking) << step.what;
    }
}
