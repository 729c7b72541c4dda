/*
 * Checks PaintRuns against the editor control's indicator 8 by applying each fill, insert and
 * erase to both and then comparing the value at every byte. ControlAndRuns holds one control and
 * one PaintRuns side by side, and each of its methods forwards an edit to both. firstDifference
 * walks the control's current length and reports the first byte where the two disagree. One test
 * puts edits at the edges of runs; the other drives 600 seeded random steps.
 */
#include "platform/PaintRuns.h"

#include <Qsci/qsciscintillabase.h>
#include <gtest/gtest.h>
#include <random>
#include <string>

// PaintRuns stands in for the editor control's indicators where the control is not given them:
// after any fills and edits both must give every byte the same value.

namespace {

class ControlAndRuns {
public:
    QsciScintillaBase control;
    PaintRuns runs;

    explicit ControlAndRuns(const std::string& text)
    {
        control.SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.c_str());
        // Fills and reads both use indicator 8, so it is made current once here;
        // SCI_INDICATORFILLRANGE acts on the current indicator.
        control.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, 8);
    }
    long length() { return control.SendScintilla(QsciScintillaBase::SCI_GETLENGTH); }
    void fill(long start, long end, long value)
    {
        runs.fill(start, end, value);
        // Zero means unpainted, so the control's range is cleared rather than filled with a value.
        if (value == 0) {
            control.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, start, end - start);
            return;
        }
        control.SendScintilla(QsciScintillaBase::SCI_SETINDICATORVALUE, value);
        control.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, start, end - start);
    }
    void insert(long pos, const std::string& text)
    {
        control.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, pos, text.c_str());
        runs.insert(pos, static_cast<long>(text.size()));
    }
    void erase(long pos, long length)
    {
        control.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, pos, length);
        runs.erase(pos, length);
    }
    // The first byte where the two differ, or -1. (Past the last byte the control answers with the
    // last run; there is no text there to paint.)
    long firstDifference()
    {
        for (long p = 0; p < length(); ++p) {
            const long held = control.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 8, p);
            if (held != runs.valueAt(p))
                return p;
        }
        return -1;
    }
};

} // namespace

TEST(PaintRuns, EditsAtTheEdgesOfRunsMoveThemAsTheControlDoes)
{
    const std::string text = "0123456789abcdefghij";
    struct Case {
        const char* what;
        void (*edit)(ControlAndRuns&);
    };
    const Case cases[] = {
        {"insert at the start of a painted run", [](ControlAndRuns& c) { c.insert(4, "xy"); }},
        {"insert at the end of a painted run", [](ControlAndRuns& c) { c.insert(8, "xy"); }},
        {"insert between two painted runs", [](ControlAndRuns& c) { c.insert(12, "xy"); }},
        {"insert inside a painted run", [](ControlAndRuns& c) { c.insert(6, "xy"); }},
        {"insert at the start of the text", [](ControlAndRuns& c) { c.insert(0, "xy"); }},
        {"insert at the end of the text", [](ControlAndRuns& c) { c.insert(20, "xy"); }},
        {"delete across two runs", [](ControlAndRuns& c) { c.erase(6, 8); }},
        {"delete a whole run", [](ControlAndRuns& c) { c.erase(8, 4); }},
        {"delete what joins two runs of one value", [](ControlAndRuns& c) { c.erase(14, 3); }},
        {"delete everything", [](ControlAndRuns& c) { c.erase(0, 20); }},
    };
    for (const Case& k : cases) {
        // Each case runs twice: once on bare text and once with value 3 under everything, so run
        // edges meet both unpainted and painted neighbours.
        for (const bool paintedAtEnds : {false, true}) {
            ControlAndRuns c(text);
            if (paintedAtEnds)
                c.fill(0, 20, 3);
            // Layout: 4–8 value 1, 8–12 value 2, 12–14 value 1, 17–19 value 3. For example,
            // erase(6, 8) removes bytes 6–13, so what was byte 14 lands right after the remaining
            // 4–6 run.
            c.fill(4, 8, 1);
            c.fill(8, 12, 2);
            c.fill(12, 14, 1);
            c.fill(17, 19, 3);
            k.edit(c);
            EXPECT_EQ(c.firstDifference(), -1) << k.what << (paintedAtEnds ? ", all painted" : "");
        }
    }
}

TEST(PaintRuns, AnyFillsAndEditsAgreeWithTheControl)
{
    std::mt19937 random(7);
    // below(n) gives a value in [0, n), and 0 when n <= 0, so an emptied text still yields a
    // position.
    auto below = [&](long n) { return n <= 0 ? 0L : static_cast<long>(random() % static_cast<unsigned long>(n)); };
    ControlAndRuns c(std::string(200, 'a'));
    for (int step = 0; step < 600; ++step) {
        const long length = c.length();
        switch (below(4)) {
        case 0:
        case 1: {
            const long start = below(length + 1);
            // The width is below length - start + 1, so the end never passes the text's end. For
            // example, length 200 and start 190 give a width of at most 10 and an end of at most
            // 200. Value 0 exercises clearing.
            c.fill(start, start + below(std::min(30L, length - start + 1)), below(4));
            break;
        }
        case 2:
            c.insert(below(length + 1), std::string(static_cast<size_t>(1 + below(5)), 'b'));
            break;
        default: {
            const long start = below(length);
            // The min caps the removal at the text's end. With an empty text, start is 0 and
            // nothing is erased.
            c.erase(start, std::min(below(8) + 1, length - start));
            break;
        }
        }
        // ASSERT stops at the first differing step, since later steps would build on a known
        // mismatch.
        ASSERT_EQ(c.firstDifference(), -1) << "after step " << step;
    }
}
