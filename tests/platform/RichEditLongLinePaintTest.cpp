#include "platform/RichEdit.h"

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

// Painted ranges on a line of hundreds of kilobytes: the editor control is given only those near
// the view, since every paint of a line walks all of the line's ranges; what the editor answers
// about its paint is the same as if the control held them all.

namespace {

constexpr int PaintIndicator = 8;

QsciScintilla& control(RichEdit& ed)
{
    return *ed.findChild<QsciScintilla*>();
}

long sendTo(RichEdit& ed, unsigned int msg, unsigned long wParam = 0, long lParam = 0)
{
    return control(ed).SendScintilla(msg, wParam, lParam);
}

// The colour the control itself shows at a byte, or an invalid colour.
QColor heldAt(RichEdit& ed, long byte)
{
    const long v = sendTo(ed, QsciScintillaBase::SCI_INDICATORVALUEAT, PaintIndicator, byte) & QsciScintillaBase::SC_INDICVALUEMASK;
    if (v == 0)
        return QColor();
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// One ASCII line (a byte is a character) of about 400 KB, tags every few bytes.
QString longLine()
{
    QString page;
    for (int i = 0; page.size() < 400'000; ++i)
        page += QStringLiteral("<li>item %1</li>").arg(i);
    return page;
}

// As a search marks its finds: the whole text blue, every "<" red.
void markEveryTag(RichEdit& ed)
{
    const QString text = ed.text();
    ed.paintRange(0, static_cast<int>(text.size()), Qt::blue);
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1))
        ed.paintRange(static_cast<int>(at), 1, Qt::red);
}

// The bytes of the caret's line that can be seen.
std::pair<long, long> visibleSpan(RichEdit& ed)
{
    const long line = sendTo(ed, QsciScintillaBase::SCI_LINEFROMPOSITION, sendTo(ed, QsciScintillaBase::SCI_GETCURRENTPOS));
    const long start = sendTo(ed, QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long y = sendTo(ed, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, start);
    return {sendTo(ed, QsciScintillaBase::SCI_POSITIONFROMPOINT, 0, y),
            sendTo(ed, QsciScintillaBase::SCI_POSITIONFROMPOINT, control(ed).viewport()->width(), y)};
}

// Every byte that can be seen shows the paint that the editor reports; the first that does not,
// or -1.
long firstShownWrong(RichEdit& ed)
{
    const auto [a, b] = visibleSpan(ed);
    for (long p = a; p < b; ++p) {
        if (heldAt(ed, p) != ed.paintAt(static_cast<int>(p)))
            return p;
    }
    return -1;
}

class RichEditLongLinePaint : public ::testing::Test {
protected:
    RichEdit ed;
    void SetUp() override
    {
        ed.resize(600, 300);
        ed.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed));
    }
    void settle() { QCoreApplication::processEvents(); }
};

} // namespace

TEST_F(RichEditLongLinePaint, TheControlHoldsOnlyThePaintNearTheViewAndScrollingBringsTheRest)
{
    const QString page = longLine();
    const int length = static_cast<int>(page.size());
    ed.setText(page);
    ed.setSelectionStart(length / 2);
    settle();
    markEveryTag(ed);
    settle();

    const int farTag = static_cast<int>(page.lastIndexOf(u'<'));
    EXPECT_EQ(ed.paintAt(farTag), QColor(Qt::red));
    EXPECT_EQ(ed.paintAt(farTag + 1), QColor(Qt::blue));
    EXPECT_FALSE(heldAt(ed, farTag).isValid()) << "far from the view the control holds no paint";
    EXPECT_FALSE(heldAt(ed, 0).isValid());
    EXPECT_EQ(firstShownWrong(ed), -1);

    struct Step {
        const char* what;
        std::function<void()> apply;
    };
    const Step steps[] = {
        {"scrolled to the end", [&] { ed.setSelectionStart(length - 2); }},
        {"scrolled to the start", [&] { ed.setSelectionStart(3); }},
        {"scrolled a screen to the right", [&] { sendTo(ed, QsciScintillaBase::SCI_SETXOFFSET, sendTo(ed, QsciScintillaBase::SCI_GETXOFFSET) + 3000); }},
        {"made wider", [&] { ed.resize(1200, 300); }},
        {"zoomed out", [&] { sendTo(ed, QsciScintillaBase::SCI_SETZOOM, static_cast<unsigned long>(-8)); }},
        {"back to the middle", [&] { ed.setSelectionStart(length / 2); }},
    };
    for (const Step& step : steps) {
        step.apply();
        settle();
        EXPECT_EQ(firstShownWrong(ed), -1) << step.what;
    }
    EXPECT_EQ(heldAt(ed, farTag), QColor()) << "the end is left again";
    EXPECT_EQ(heldAt(ed, length / 2 + 1), ed.paintAt(length / 2 + 1));
}

TEST_F(RichEditLongLinePaint, EditsMoveThePaintAsTheControlWouldAndClearingClearsAll)
{
    const QString page = longLine();
    ed.setText(page);
    markEveryTag(ed);
    const int middle = static_cast<int>(page.indexOf(u'<', page.size() / 2));
    ed.setSelectionStart(middle);
    settle();

    // Typed at the start of a red "<": the new text takes the blue in front of it, as the
    // control gives text typed at the edge of an indicator. At the very start of the text new
    // text is unpainted.
    ed.replaceSelection(QStringLiteral("ab"));
    settle();
    EXPECT_EQ(ed.paintAt(middle), QColor(Qt::blue));
    EXPECT_EQ(ed.paintAt(middle + 1), QColor(Qt::blue));
    EXPECT_EQ(ed.paintAt(middle + 2), QColor(Qt::red));
    EXPECT_EQ(firstShownWrong(ed), -1) << "typed in view";

    ed.select(0, 0);
    ed.replaceSelection(QStringLiteral("xyz"));
    ed.setSelectionStart(middle + 5);
    settle();
    EXPECT_FALSE(ed.paintAt(0).isValid()) << "text put before all paint";
    EXPECT_EQ(ed.paintAt(3), QColor(Qt::red)) << "the first tag moved along";
    EXPECT_EQ(ed.paintAt(middle + 5), QColor(Qt::red));
    EXPECT_EQ(firstShownWrong(ed), -1) << "after text put far before the view";

    ed.select(middle - 40, 100);
    ed.replaceSelection(QString());
    settle();
    EXPECT_EQ(firstShownWrong(ed), -1) << "after a deletion across the view";

    ed.clearPaint();
    settle();
    const auto [a, b] = visibleSpan(ed);
    for (long p = a; p < b; ++p)
        ASSERT_FALSE(heldAt(ed, p).isValid()) << p;
    EXPECT_FALSE(ed.paintAt(3).isValid());
    EXPECT_FALSE(ed.paintAt(middle).isValid());
}

TEST_F(RichEditLongLinePaint, AShortPageKeepsAllItsPaintInTheControl)
{
    QString page;
    for (int i = 0; i < 400; ++i)
        page += QStringLiteral("<p>line %1</p>\r\n").arg(i);
    ed.setText(page);
    markEveryTag(ed);
    settle();
    const int farTag = static_cast<int>(page.lastIndexOf(u'<'));
    EXPECT_EQ(heldAt(ed, farTag), QColor(Qt::red)) << "a line far below the view";
    EXPECT_EQ(heldAt(ed, farTag + 1), QColor(Qt::blue));
}
