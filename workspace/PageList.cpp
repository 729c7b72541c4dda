#include "workspace/PageList.h"

#include <QStringList>

namespace {

const QString LineEnd = QStringLiteral("\r\n");
constexpr QChar FileMark = u'\t';

QString escapeFile(const QString& file)
{
    QString out;
    out.reserve(file.size());
    for (const QChar c : file) {
        if (c == u'%')
            out += QStringLiteral("%25");
        else if (c == u'\r')
            out += QStringLiteral("%0D");
        else if (c == u'\n')
            out += QStringLiteral("%0A");
        else
            out += c;
    }
    return out;
}

// Only the three escapes that escapeFile writes are read back; any other "%" stays as it is.
QString unescapeFile(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView code = text.mid(i + 1, 2);
        if (text[i] == u'%' && code.size() == 2) {
            if (code == u"25") {
                out += u'%';
                i += 2;
                continue;
            }
            if (code.compare(u"0D", Qt::CaseInsensitive) == 0 || code.compare(u"0A", Qt::CaseInsensitive) == 0) {
                out += code[1].toUpper() == u'D' ? u'\r' : u'\n';
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

QString formatPageList(const std::vector<ListedPage>& pages)
{
    QString text;
    for (const ListedPage& listed : pages) {
        text += listed.page + LineEnd;
        if (!listed.documentFile.isEmpty())
            text += FileMark + escapeFile(listed.documentFile) + LineEnd;
    }
    return text;
}

std::vector<ListedPage> parsePageList(const QString& text)
{
    std::vector<ListedPage> pages;
    bool fileMayFollow = false;
    for (const QString& line : text.split(LineEnd, Qt::SkipEmptyParts)) {
        if (!line.startsWith(FileMark)) {
            pages.push_back(ListedPage{line, QString()});
            fileMayFollow = true;
            continue;
        }
        if (fileMayFollow)
            pages.back().documentFile = unescapeFile(QStringView(line).mid(1));
        fileMayFollow = false;
    }
    return pages;
}
