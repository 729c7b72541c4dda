// RichEdit: painted ranges (indicators of the editor control).
#include "platform/RichEdit.h"

#include <Qsci/qsciscintilla.h>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int PaintIndicator = 8;
// Each blink of the caret repaints its line, and a paint walks every painted range of the line:
// on a painted line longer than this the caret stays lit instead of blinking.
constexpr long SteadyCaretLineBytes = 256 * 1024;
// On a page with a line longer than this the editor holds only the painted ranges near the view.
constexpr long LongPaintLineBytes = 64 * 1024;
// Bytes on either side of the visible part of a long line that the editor holds as well, so
// that scrolling a little needs no new ranges; at least as many as are visible.
constexpr long PaintMarginBytes = 16 * 1024;

long bgr(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

void RichEdit::setUpPaint()
{
    send(QsciScintillaBase::SCI_INDICSETSTYLE, PaintIndicator, QsciScintillaBase::INDIC_TEXTFORE);
    send(QsciScintillaBase::SCI_INDICSETFLAGS, PaintIndicator, QsciScintillaBase::SC_INDICFLAG_VALUEBEFORE);
    send(QsciScintillaBase::SCI_INDICSETUNDER, PaintIndicator, 0);
}

long RichEdit::longestLine()
{
    if (longestLine_ < 0) {
        longestLine_ = 0;
        const long lines = send(QsciScintillaBase::SCI_GETLINECOUNT);
        for (long l = 0; l < lines; ++l)
            longestLine_ = std::max(longestLine_, send(QsciScintillaBase::SCI_LINELENGTH, static_cast<unsigned long>(l)));
    }
    return longestLine_;
}

void RichEdit::paintRange(int start, int length, const QColor& colour)
{
    if (length <= 0)
        return;
    const long s = toByte(start);
    const long e = toByte(start + length);
    if (e <= s)
        return;
    const long value = bgr(colour) | QsciScintillaBase::SC_INDICVALUEBIT;
    paint_.fill(s, e, value);
    if (!paintWindowed_ && longestLine() > LongPaintLineBytes) {
        paintWindowed_ = true;
        showPaint();
    } else if (paintWindowed_) {
        fillShown(s, e);
    } else {
        send(QsciScintillaBase::SCI_SETINDICATORCURRENT, PaintIndicator);
        send(QsciScintillaBase::SCI_SETINDICATORVALUE, static_cast<unsigned long>(value));
        send(QsciScintillaBase::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(s), e - s);
    }
    // Ranges come by the hundred thousand from one search: the caret is looked at once after.
    if (!caretBlinkDue_) {
        caretBlinkDue_ = true;
        QTimer::singleShot(0, this, [this] {
            caretBlinkDue_ = false;
            fitCaretBlink();
        });
    }
}

// Gives the editor what paint_ holds for [start, end) where it falls in the shown ranges.
void RichEdit::fillShown(long start, long end)
{
    send(QsciScintillaBase::SCI_SETINDICATORCURRENT, PaintIndicator);
    for (const auto& [a, b] : shown_) {
        if (b <= start || a >= end)
            continue;
        for (const PaintRuns::Painted& p : paint_.paintedIn(std::max(a, start), std::min(b, end))) {
            send(QsciScintillaBase::SCI_SETINDICATORVALUE, static_cast<unsigned long>(p.value));
            send(QsciScintillaBase::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(p.start), p.end - p.start);
        }
    }
}

void RichEdit::showPaint()
{
    if (!paintWindowed_)
        return;
    // What is visible now (`seen`) and what the editor is to hold (`wanted`): whole short lines,
    // a screen of lines above and below, and on a long line its visible part with a margin.
    std::vector<std::pair<long, long>> seen;
    std::vector<std::pair<long, long>> wanted;
    const long first = send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    const long screen = send(QsciScintillaBase::SCI_LINESONSCREEN) + 1;
    const long lines = send(QsciScintillaBase::SCI_GETLINECOUNT);
    // The editor fills this widget; its scroll bar only hides part of that width.
    const long width = this->width();
    for (long display = std::max(0L, first - screen); display < first + 2 * screen; ++display) {
        const long line = send(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(display));
        if (line >= lines)
            break;
        const long ls = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long le = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        const bool visible = display >= first && display < first + screen;
        if (le - ls <= LongPaintLineBytes) {
            wanted.emplace_back(ls, le);
            if (visible)
                seen.emplace_back(ls, le);
            continue;
        }
        if (!visible)
            continue;
        const long y = send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, ls);
        const long a = send(QsciScintillaBase::SCI_POSITIONFROMPOINT, 0, y);
        const long b = send(QsciScintillaBase::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(width), y);
        const long margin = std::max(PaintMarginBytes, b - a);
        seen.emplace_back(a, b);
        wanted.emplace_back(std::max(ls, a - margin), std::min(le, b + margin));
    }
    const bool held = std::all_of(seen.begin(), seen.end(), [this](const std::pair<long, long>& r) {
        return std::any_of(shown_.begin(), shown_.end(), [&](const std::pair<long, long>& s) {
            return s.first <= r.first && r.second <= s.second;
        });
    });
    if (held && !shown_.empty())
        return;
    // Line breaks join the ranges of neighbouring lines.
    shown_.clear();
    for (const auto& [a, b] : wanted) {
        if (!shown_.empty() && a <= shown_.back().second + 2)
            shown_.back().second = std::max(shown_.back().second, b);
        else
            shown_.emplace_back(a, b);
    }
    send(QsciScintillaBase::SCI_SETINDICATORCURRENT, PaintIndicator);
    send(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0, send(QsciScintillaBase::SCI_GETLENGTH));
    for (const auto& [a, b] : shown_)
        fillShown(a, b);
}

void RichEdit::showAllPaint()
{
    if (!paintWindowed_)
        return;
    shown_ = {{0, send(QsciScintillaBase::SCI_GETLENGTH)}};
    fillShown(0, shown_.front().second);
}

void RichEdit::movePaint(long position, long change)
{
    if (longestLine_ >= 0) {
        const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
        longestLine_ = std::max(longestLine_, send(QsciScintillaBase::SCI_LINELENGTH, static_cast<unsigned long>(line)));
    }
    if (paint_.empty())
        return;
    if (change > 0) {
        paint_.insert(position, change);
        // Text inserted at the edge of a shown range falls outside it, as the editor gives it
        // no paint there.
        for (auto& [a, b] : shown_) {
            if (position <= a)
                a += change;
            if (position < b)
                b += change;
        }
    } else {
        paint_.erase(position, -change);
        for (auto& [a, b] : shown_) {
            if (a > position)
                a = std::max(position, a + change);
            if (b > position)
                b = std::max(position, b + change);
        }
    }
    if (!paintWindowed_ && longestLine() > LongPaintLineBytes) {
        paintWindowed_ = true;
        shown_.clear();
        showPaint();
    }
}

void RichEdit::forgetPaint()
{
    paint_.clear();
    paintWindowed_ = false;
    shown_.clear();
    longestLine_ = -1;
}

void RichEdit::clearPaint()
{
    paint_.clear();
    paintWindowed_ = false;
    shown_.clear();
    send(QsciScintillaBase::SCI_SETINDICATORCURRENT, PaintIndicator);
    send(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0, send(QsciScintillaBase::SCI_GETLENGTH));
    fitCaretBlink();
}

void RichEdit::fitCaretBlink()
{
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(send(QsciScintillaBase::SCI_GETCURRENTPOS)));
    const long length = send(QsciScintillaBase::SCI_LINELENGTH, static_cast<unsigned long>(line));
    bool steady = false;
    if (length > SteadyCaretLineBytes) {
        const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        // The end of the run at the line's start: 0 when nothing at all is painted.
        const long runEnd = paintWindowed_ ? paint_.runEnd(start) : send(QsciScintillaBase::SCI_INDICATOREND, PaintIndicator, start);
        const long atStart = paintWindowed_ ? paint_.valueAt(start) : send(QsciScintillaBase::SCI_INDICATORVALUEAT, PaintIndicator, start);
        steady = atStart != 0 || (runEnd > start && runEnd < start + length);
    }
    const long period = steady ? 0 : blinkPeriod_;
    if (send(QsciScintillaBase::SCI_GETCARETPERIOD) != period)
        send(QsciScintillaBase::SCI_SETCARETPERIOD, static_cast<unsigned long>(period));
}

QColor RichEdit::paintAt(int pos) const
{
    const long b = toByte(pos);
    long v = 0;
    if (paintWindowed_)
        v = paint_.valueAt(b);
    else if (send(QsciScintillaBase::SCI_INDICATORALLONFOR, static_cast<unsigned long>(b)) & (1 << PaintIndicator))
        v = send(QsciScintillaBase::SCI_INDICATORVALUEAT, PaintIndicator, b);
    if (v == 0)
        return QColor();
    v &= QsciScintillaBase::SC_INDICVALUEMASK;
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}
