/*
 * Writes and reads the run's page list. formatPageList turns each ListedPage into a page line,
 * then an optional tab-led file line and an optional two-tab form line, each ended by CR LF.
 * parsePageList rebuilds the entries from the kind of each line, keeping flags for what may still
 * attach to the last page. File paths pass through escapeFile and unescapeFile so that a path's
 * own tab, CR or LF can neither end a line nor start one. Forms pass through formatForm and
 * parseForm as blank-separated key=value words, with encodings named through the one EncodingWords
 * table.
 */
#include "workspace/PageList.h"

#include <QStringList>
#include <array>

namespace {

// Ends every line on writing and splits the text into lines on reading, so a lone CR or LF inside
// a line never splits it.
const QString LineEnd = QStringLiteral("\r\n");
constexpr QChar FileMark = u'\t';
const QString FormMark = QStringLiteral("\t\t");

QString escapeFile(const QString& file)
{
    QString out;
    out.reserve(file.size());
    for (const QChar c : file) {
        // "%" is escaped as well, so a path that already holds "%09" is written as "%2509" and
        // reads back as "%09", not as a tab.
        if (c == u'%')
            out += QStringLiteral("%25");
        else if (c == u'\t')
            out += QStringLiteral("%09");
        else if (c == u'\r')
            out += QStringLiteral("%0D");
        else if (c == u'\n')
            out += QStringLiteral("%0A");
        else
            out += c;
    }
    return out;
}

// Only the escapes that escapeFile writes are read back; any other "%" stays as it is.
QString unescapeFile(QStringView text)
{
    static const std::array<std::pair<QStringView, QChar>, 4> Escapes{{
        {u"25", u'%'}, {u"09", u'\t'}, {u"0D", u'\r'}, {u"0A", u'\n'}}};
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // mid clamps at the end of the text: for "a%0" the code is "0", of size 1, so that "%" is
        // copied as it stands.
        const QStringView code = text.mid(i + 1, 2);
        bool escaped = false;
        if (text[i] == u'%' && code.size() == 2) {
            for (const auto& [written, c] : Escapes) {
                // Case is ignored, so "%0d" also reads back as CR.
                if (code.compare(written, Qt::CaseInsensitive) == 0) {
                    out += c;
                    // Passes over the two code characters; the loop's ++i then passes the next
                    // one.
                    i += 2;
                    escaped = true;
                    break;
                }
            }
        }
        if (!escaped)
            out += text[i];
    }
    return out;
}

// The table is shared by writing and reading, so a word that is written is always read back as the
// same encoding.
const std::array<std::pair<TextEncoding, QStringView>, 5> EncodingWords{{
    {TextEncoding::Cp932, u"cp932"},
    {TextEncoding::Utf8, u"utf-8"},
    {TextEncoding::Utf8Bom, u"utf-8-bom"},
    {TextEncoding::Utf16LeBom, u"utf-16le"},
    {TextEncoding::Utf16BeBom, u"utf-16be"},
}};

QString encodingWord(TextEncoding encoding)
{
    for (const auto& [e, word] : EncodingWords) {
        if (e == encoding)
            return word.toString();
    }
    // An encoding missing from the table gives an empty word, which encodingOfWord matches to
    // nothing, so parseForm falls back to its default.
    return QString();
}

std::optional<TextEncoding> encodingOfWord(QStringView word)
{
    for (const auto& [e, w] : EncodingWords) {
        if (w == word)
            return e;
    }
    return std::nullopt;
}

QString endsWord(LineEnds ends)
{
    // Every value but Lf is written as "crlf".
    return ends == LineEnds::Lf ? QStringLiteral("lf") : QStringLiteral("crlf");
}

// Gives, for example, "\t\tencoding=utf-8 ends=lf page-encoding=utf-8 page-ends=crlf saved=0
// added-crlf=1".
QString formatForm(const PageForm& form)
{
    return FormMark + QStringLiteral("encoding=") + encodingWord(form.encoding) + QStringLiteral(" ends=")
        + endsWord(form.lineEnds) + QStringLiteral(" page-encoding=") + encodingWord(form.pageEncoding)
        + QStringLiteral(" page-ends=") + endsWord(form.pageLineEnds) + QStringLiteral(" saved=")
        + (form.saved ? u'1' : u'0') + QStringLiteral(" added-crlf=") + (form.crLfAdded ? u'1' : u'0');
}

// A word that is missing or not understood leaves its default: the document's own for the page.
PageForm parseForm(QStringView line)
{
    std::optional<TextEncoding> encoding;
    std::optional<TextEncoding> pageEncoding;
    std::optional<LineEnds> ends;
    std::optional<LineEnds> pageEnds;
    bool saved = false;
    bool crLfAdded = false;
    for (const QStringView word : line.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = word.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView key = word.left(equals);
        const QStringView value = word.mid(equals + 1);
        // Read only for the two line-end keys; any value other than "lf" or "crlf" gives nullopt
        // and so keeps the default.
        const std::optional<LineEnds> lineEnds = value == u"lf" ? std::optional(LineEnds::Lf)
            : value == u"crlf"                                  ? std::optional(LineEnds::CrLf)
                                                                : std::nullopt;
        if (key == u"encoding")
            encoding = encodingOfWord(value);
        else if (key == u"page-encoding")
            pageEncoding = encodingOfWord(value);
        else if (key == u"ends")
            ends = lineEnds;
        else if (key == u"page-ends")
            pageEnds = lineEnds;
        else if (key == u"saved")
            saved = value == u"1";
        else if (key == u"added-crlf")
            crLfAdded = value == u"1";
    }
    PageForm form;
    form.encoding = encoding.value_or(TextEncoding::Cp932);
    form.lineEnds = ends.value_or(LineEnds::CrLf);
    // The page falls back to the document's values just set: a line with only "encoding=utf-8"
    // gives pageEncoding UTF-8 and both line ends CR LF.
    form.pageEncoding = pageEncoding.value_or(form.encoding);
    form.pageLineEnds = pageEnds.value_or(form.lineEnds);
    // Only a value of exactly "1" sets either flag; "true", or no word at all, leaves it false.
    form.saved = saved;
    form.crLfAdded = crLfAdded;
    return form;
}

} // namespace

QString formatPageList(const std::vector<ListedPage>& pages)
{
    QString text;
    for (const ListedPage& listed : pages) {
        text += listed.page + LineEnd;
        // A page with neither a file nor a form is written as its page line alone.
        if (!listed.documentFile.isEmpty() || listed.form)
            text += FileMark + escapeFile(listed.documentFile) + LineEnd;
        if (listed.form)
            text += formatForm(*listed.form) + LineEnd;
    }
    return text;
}

std::vector<ListedPage> parsePageList(const QString& text)
{
    std::vector<ListedPage> pages;
    bool fileMayFollow = false;
    bool formMayFollow = false;
    // An empty file line is a single tab, not empty, so it survives SkipEmptyParts and leaves
    // documentFile empty.
    for (const QString& line : text.split(LineEnd, Qt::SkipEmptyParts)) {
        // The form test must come first: a form line also starts with FileMark, and in the other
        // order it would be read as a file line.
        if (line.startsWith(FormMark)) {
            // formMayFollow is only set after a push_back, so pages.back() always exists here.
            if (formMayFollow)
                pages.back().form = parseForm(QStringView(line).mid(FormMark.size()));
            // Once a form is read, no file line or second form attaches to the same page.
            fileMayFollow = false;
            formMayFollow = false;
        } else if (line.startsWith(FileMark)) {
            if (fileMayFollow)
                pages.back().documentFile = unescapeFile(QStringView(line).mid(1));
            // A form may still follow the file line.
            fileMayFollow = false;
        } else {
            // Any line without a leading tab starts a new page, whatever its text.
            pages.push_back(ListedPage{line, QString(), std::nullopt});
            fileMayFollow = true;
            formMayFollow = true;
        }
    }
    return pages;
}
