#pragma once

#include <QString>
#include <optional>

// Re-indenting of HTML source. Block tags of six families (P, DIV, H, BODY, TABLE, TR, each
// standing for every tag name that begins with it, so H also stands for HTML, HEAD and HR) are
// put on lines of their own, line-break marks are drawn up to the end of the text before them,
// empty lines are dropped, and every line is indented by one tab per open block of each family.
// A line's old indentation is replaced, so re-indenting an indented text gives it back as it is.
// Region markers stay whole. The work is linear in the length of the text and its result.
QString indentHtml(const QString& text);

// The same, or nothing when the result would be longer than maxLength characters. The result's
// length is counted before it is built, so a refused text costs little more than reading it:
// tags that open a block and are never closed (an inline SVG's "<path", which counts as P) add a
// tab to every line after them, and on a large page the result can grow without bound.
std::optional<QString> indentHtmlWithin(const QString& text, qsizetype maxLength);

// The longest result a re-indent may give: ten times the text's length, and never more than the
// largest file the editor opens.
qsizetype reindentLimit(qsizetype textLength);

// n tab characters; none for n <= 0.
QString MakeTabs(int n);

// The number of tab characters at the start of s.
int CountTabs(const QString& s);
