#include "editor/Reindent.h"

#include "editor/EditResult.h"
#include "platform/FileBytes.h"
#include "platform/SharedConstants.h"
#include "platform/TextRules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

constexpr std::array<QLatin1String, 6> Families = {
    QLatin1String("P"), QLatin1String("DIV"), QLatin1String("H"),
    QLatin1String("BODY"), QLatin1String("TABLE"), QLatin1String("TR"),
};
constexpr std::array<QLatin1String, 6> FamiliesLower = {
    QLatin1String("p"), QLatin1String("div"), QLatin1String("h"),
    QLatin1String("body"), QLatin1String("table"), QLatin1String("tr"),
};

const QString DoubleCrLf = QStringLiteral("\r\n\r\n");
const QChar FullWidthBlank(0x3000);

// How many times its length a text may grow by re-indenting.
constexpr qsizetype MaxGrowth = 10;

// s[at] is "<": true when "<" + name or "</" + name follows, the name written all in capitals or
// all in small letters.
bool startsFamilyTag(QStringView s, qsizetype at)
{
    qsizetype p = at + 1;
    if (p < s.size() && s[p] == QLatin1Char('/'))
        ++p;
    const QStringView rest = s.mid(p);
    for (size_t k = 0; k < Families.size(); ++k) {
        if (rest.startsWith(Families[k]) || rest.startsWith(FamiliesLower[k]))
            return true;
    }
    return false;
}

// "<" + name of the family at the start of a line without its indentation, or "</" + name; the
// name is compared in ASCII capitals.
enum class FamilyLine { None, Start, End };
FamilyLine familyLine(QStringView line, QLatin1String family)
{
    if (line.size() < 2 || line[0] != QLatin1Char('<'))
        return FamilyLine::None;
    const bool end = line[1] == QLatin1Char('/');
    const QStringView name = line.mid(end ? 2 : 1);
    if (name.size() < family.size())
        return FamilyLine::None;
    for (qsizetype k = 0; k < family.size(); ++k) {
        char16_t c = name[k].unicode();
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - (u'a' - u'A'));
        if (c != static_cast<char16_t>(family[k].unicode()))
            return FamilyLine::None;
    }
    return end ? FamilyLine::End : FamilyLine::Start;
}

// Line breaks before each family tag and after the ">" that closes it (one after that ">" for each
// family tag it closes).
QString breakAroundFamilyTags(const QString& t)
{
    QString out;
    out.reserve(t.size() + t.size() / 8);
    int pending = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('<') && startsFamilyTag(t, i)) {
            out += CrLf;
            ++pending;
        }
        out += c;
        if (c == QLatin1Char('>')) {
            for (; pending > 0; --pending)
                out += CrLf;
        }
    }
    return out;
}

// Each "<BR>" and "<br>" drawn up to the text before it: line breaks, blanks, full-width blanks and
// tabs directly in front of it are removed.
QString drawUpBrMarks(const QString& t)
{
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QStringView four = QStringView(t).mid(i, 4);
        if (four == QLatin1String("<BR>") || four == QLatin1String("<br>")) {
            while (!out.isEmpty()) {
                const QChar last = out.back();
                if (last == QLatin1Char(' ') || last == QLatin1Char('\t') || last == FullWidthBlank)
                    out.chop(1);
                else if (out.endsWith(CrLf))
                    out.chop(2);
                else
                    break;
            }
            out += four;
            i += 3;
        } else {
            out += t[i];
        }
    }
    return out;
}

// The line without its old indentation: tabs and blanks at its start.
QStringView withoutIndentation(QStringView line)
{
    qsizetype k = 0;
    while (k < line.size() && (line[k] == QLatin1Char('\t') || line[k] == QLatin1Char(' ')))
        ++k;
    return line.mid(k);
}

// The line without the blanks (U+0020) at its end.
QStringView withoutTrailingBlanks(QStringView line)
{
    qsizetype n = line.size();
    while (n > 0 && line[n - 1] == QLatin1Char(' '))
        --n;
    return line.left(n);
}

bool isBlankLine(QStringView line)
{
    for (QChar c : line) {
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QLatin1Char(' ') && c != QLatin1Char('\t')
            && c != FullWidthBlank)
            return false;
    }
    return true;
}

} // namespace

QString MakeTabs(int n)
{
    return n > 0 ? QString(n, QLatin1Char('\t')) : QString();
}

int CountTabs(const QString& s)
{
    int n = 0;
    while (n < s.size() && s[n] == QLatin1Char('\t'))
        ++n;
    return n;
}

qsizetype reindentLimit(qsizetype textLength)
{
    return std::min(textLength * MaxGrowth, static_cast<qsizetype>(MaxTextFileBytes));
}

QString indentHtml(const QString& text)
{
    return *indentHtmlWithin(text, std::numeric_limits<qsizetype>::max());
}

std::optional<QString> indentHtmlWithin(const QString& text, qsizetype maxLength)
{
    if (textrules::trimBlanks(text).isEmpty())
        return text.size() <= maxLength ? std::optional<QString>(text) : std::nullopt;

    QString t = breakAroundFamilyTags(text);
    t = replaceAllOccurrences(t, DoubleCrLf, CrLf);
    t = replaceAllOccurrences(t, DoubleCrLf, CrLf);
    t = drawUpBrMarks(t);

    // Each line's tabs: the sum of its depths in the six families. A family's start tag and end
    // tag stand at the outer depth, the lines between them one deeper; empty lines count nothing.
    const QList<QStringView> lines = QStringView(t).split(CrLf);
    std::vector<qsizetype> tabs(static_cast<size_t>(lines.size()), 0);
    std::array<qsizetype, Families.size()> depths{};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QStringView line = withoutIndentation(lines[i]);
        qsizetype n = 0;
        for (size_t f = 0; f < Families.size(); ++f) {
            qsizetype& depth = depths[f];
            switch (familyLine(line, Families[f])) {
            case FamilyLine::Start:
                n += std::max<qsizetype>(depth, 0);
                ++depth;
                break;
            case FamilyLine::End:
                --depth;
                n += std::max<qsizetype>(depth, 0);
                break;
            case FamilyLine::None:
                n += std::max<qsizetype>(depth, 0);
                break;
            }
        }
        tabs[static_cast<size_t>(i)] = n;
    }

    // The result keeps the first line as it stands and every later line that holds more than
    // blanks, behind a line break, with its tabs and without blanks at its ends. Its length is
    // counted first, so that a text that would grow too large is never built.
    const auto content = [&lines](qsizetype i) {
        return i == 0 ? lines[0] : withoutTrailingBlanks(withoutIndentation(lines[i]));
    };
    qsizetype length = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty() || isBlankLine(lines[i]))
            continue;
        length += (i == 0 ? 0 : CrLf.size()) + tabs[static_cast<size_t>(i)] + content(i).size();
        if (length > maxLength)
            return std::nullopt;
    }
    QString result;
    result.reserve(length);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty() || isBlankLine(lines[i]))
            continue;
        if (i > 0)
            result += CrLf;
        result.resize(result.size() + tabs[static_cast<size_t>(i)], QLatin1Char('\t'));
        result += content(i);
    }
    return result;
}
