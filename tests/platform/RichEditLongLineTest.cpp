#include "platform/RichEdit.h"

#include "support/QtPrinters.h"

#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <vector>

// The editor's conversions between the program's positions and its own bytes, on a long line of
// mixed text, in whatever order the positions come: each must give what a plain walk of the text
// from the start of the line gives.

namespace {

// The position as the editor keeps it: one inside a character of two code units or between CR
// and LF moves forward to the next boundary; the ends of the text hold.
int boundaryFrom(const QString& text, int pos)
{
    if (pos <= 0)
        return 0;
    if (pos >= text.size())
        return static_cast<int>(text.size());
    const bool insidePair = text[pos - 1].isHighSurrogate() && text[pos].isLowSurrogate();
    const bool insideBreak = text[pos - 1] == QLatin1Char('\r') && text[pos] == QLatin1Char('\n');
    return insidePair || insideBreak ? pos + 1 : pos;
}

// Where the caret goes with one step right: past a character of two code units, or past CR LF.
int nextBoundary(const QString& text, int pos)
{
    return pos < text.size() ? boundaryFrom(text, pos + 1) : pos;
}

// A page of a few short lines around one long line of ASCII, Japanese, accented letters (two
// bytes) and characters outside the BMP (four bytes, two code units), with an empty line and
// the last line without a break.
QString mixedPage()
{
    QString longLine;
    const QString pieces[] = {QStringLiteral("<a href=\"x\">"), QStringLiteral("日本語"), QStringLiteral("😀"),
                              QStringLiteral("café"), QStringLiteral("</a>"), QStringLiteral("𠮷野家"), QStringLiteral(" ")};
    for (int i = 0; longLine.size() < 6000; ++i)
        longLine += pieces[(i * 5 + i / 7) % 7];
    return QStringLiteral("<html>\r\n😀\r\n\r\n日本") + longLine + QStringLiteral("\r\nあ😀b\r\n終わり😀");
}

// Selects from one position to the other and reads back what the editor selected.
void expectSelection(RichEdit& ed, const QString& text, int from, int to)
{
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);
    ed.select(lo, hi - lo);
    const int start = boundaryFrom(text, lo);
    const int end = std::max(start, boundaryFrom(text, hi));
    ASSERT_EQ(ed.selectionStart(), start) << "select(" << lo << ", " << hi - lo << ")";
    ASSERT_EQ(ed.selectionLength(), end - start) << "select(" << lo << ", " << hi - lo << ")";
    ASSERT_EQ(ed.selectedText(), text.mid(start, end - start)) << "select(" << lo << ", " << hi - lo << ")";
}

// Every position one by one forwards, then backwards, then at random, each with its neighbour
// or with a random partner, and the caret alone at each.
void expectEveryOrder(RichEdit& ed, const QString& text)
{
    ASSERT_EQ(ed.text(), text);
    ASSERT_EQ(ed.textLength(), text.size());
    const int n = static_cast<int>(text.size());
    for (int p = -1; p <= n + 1; ++p) {
        ed.setSelectionStart(p);
        ASSERT_EQ(ed.selectionStart(), boundaryFrom(text, p)) << "forwards at " << p;
        expectSelection(ed, text, p, p + 3);
    }
    for (int p = n + 1; p >= -1; --p) {
        ed.setSelectionStart(p);
        ASSERT_EQ(ed.selectionStart(), boundaryFrom(text, p)) << "backwards at " << p;
        expectSelection(ed, text, p - 2, p);
    }
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> anywhere(-2, n + 2);
    for (int i = 0; i < 3000; ++i)
        expectSelection(ed, text, anywhere(random), anywhere(random));
}

} // namespace

TEST(RichEditLongLine, PositionsAroundCharactersAndLineBreaks)
{
    // 0 a, 1-2 😀, 3 日, 4 CR, 5 LF, 6 é, 7 CR, 8 LF (an empty line follows), 9 CR, 10 LF, 11-12 𠮷
    const QString text = QStringLiteral("a😀日\r\né\r\n\r\n𠮷");
    struct Case {
        int pos;
        int caret;
    };
    const Case cases[] = {
        {-5, 0}, {0, 0}, {1, 1}, {2, 3}, {3, 3}, {4, 4}, {5, 6}, {6, 6}, {7, 7},
        {8, 9},  {9, 9}, {10, 11}, {11, 11}, {12, 13}, {13, 13}, {20, 13},
    };
    RichEdit ed;
    ed.setText(text);
    for (const Case& c : cases) {
        ed.setSelectionStart(c.pos);
        EXPECT_EQ(ed.selectionStart(), c.caret) << "at " << c.pos;
        EXPECT_EQ(boundaryFrom(text, c.pos), c.caret) << "the reference at " << c.pos;
    }
    expectEveryOrder(ed, text);
    // An empty text, and texts that end with an empty line.
    for (const QString& other : {QString(), QStringLiteral("😀\r\n"), QStringLiteral("\r\n\r\n")}) {
        ed.setText(other);
        expectEveryOrder(ed, other);
    }
}

TEST(RichEditLongLine, ConversionsInAnyOrderMatchThePlainWalk)
{
    RichEdit ed;
    const QString page = mixedPage();
    ed.setText(page);
    expectEveryOrder(ed, page);
}

TEST(RichEditLongLine, ConversionsAfterEditsSeeTheNewText)
{
    RichEdit ed;
    const QString original = mixedPage();
    QString page = original;
    ed.setText(page);
    expectEveryOrder(ed, page);

    // Each change comes right after a conversion next to it on the long line, and the first
    // conversion after it is there again: four ASCII letters become four code units of nine
    // bytes, then a line break splits the line, then both are undone, then a new text of the
    // same shape is set while the editor sends no notifications.
    const int at = static_cast<int>(page.indexOf(QStringLiteral("href"), 3000));
    ed.select(at, 4);
    ed.replaceSelection(QStringLiteral("𠮷éい"));
    page.replace(at, 4, QStringLiteral("𠮷éい"));
    EXPECT_EQ(ed.selectionStart(), at + 4);
    expectSelection(ed, page, at + 1, at + 40);
    expectEveryOrder(ed, page);

    ed.select(at + 2, 0);
    ed.replaceSelection(QStringLiteral("\r\n"));
    page.insert(at + 2, QStringLiteral("\r\n"));
    EXPECT_EQ(ed.selectionStart(), at + 4);
    expectSelection(ed, page, at - 40, at + 1);
    expectEveryOrder(ed, page);

    ed.undo();
    page.remove(at + 2, 2);
    expectSelection(ed, page, at - 3, at + 8);
    ed.undo();
    expectSelection(ed, original, at - 3, at + 8);
    expectEveryOrder(ed, original);

    QString other = original;
    other.replace(QStringLiteral("日本語"), QStringLiteral("abc"));
    ed.setSelectionStart(at);
    ed.setText(other);
    expectSelection(ed, other, at - 3, at + 8);
    expectEveryOrder(ed, other);
}

TEST(RichEditLongLine, TheCaretStepsOverWholeCharactersAndLineBreaks)
{
    RichEdit ed;
    const QString text = QStringLiteral("<p>日本😀é</p>\r\n\r\n") + QStringLiteral("a😀日\r\n").repeated(40) + QStringLiteral("𠮷");
    ed.setText(text);
    int expected = 0;
    while (expected < text.size()) {
        QTest::keyClick(&ed, Qt::Key_Right);
        expected = nextBoundary(text, expected);
        ASSERT_EQ(ed.selectionStart(), expected);
    }
    while (expected > 0) {
        QTest::keyClick(&ed, Qt::Key_Left);
        int before = expected - 1;
        while (boundaryFrom(text, before) != before)
            --before;
        expected = before;
        ASSERT_EQ(ed.selectionStart(), expected);
    }
}

TEST(RichEditLongLine, EveryOccurrencePaintedInTurnIsMarkedWhereItStands)
{
    RichEdit ed;
    const QString page = mixedPage();
    ed.setText(page);
    ed.paintRange(0, static_cast<int>(page.size()), Qt::blue);
    const QString word = QStringLiteral("😀");
    std::vector<bool> red(page.size(), false);
    for (qsizetype p = page.indexOf(word); p >= 0; p = page.indexOf(word, p + word.size())) {
        ed.paintRange(static_cast<int>(p), static_cast<int>(word.size()), Qt::red);
        std::fill(red.begin() + p, red.begin() + p + word.size(), true);
    }
    for (int p = 0; p < page.size(); ++p) {
        const int at = boundaryFrom(page, p);
        if (at < page.size())
            ASSERT_EQ(ed.paintAt(p), red[at] ? QColor(Qt::red) : QColor(Qt::blue)) << "at " << p;
    }
}
