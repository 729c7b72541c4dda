#include "preview/HeldStylesheets.h"

#include "platform/FileStamp.h"
#include "platform/LineEnds.h"
#include "platform/SharedConstants.h"
#include "platform/TextFile.h"
#include "platform/TextRules.h"
#include "workspace/Workspace.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isStylesheet(const Document& d)
{
    return textrules::asciiLower(textrules::trimBlanks(d.fileName).right(3)) == QStringLiteral("css");
}

QString folderOf(const Workspace& ws, const Document& d)
{
    return d.folder.isEmpty() ? ws.state.programFolder : d.folder;
}

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The file the document holds or would be saved to is the one asked for.
bool isPlaceOf(const QString& asked, const QString& place)
{
    return cleanAbsolute(place) == asked || isSameFile(asked, place);
}

// The document's text as its save would write it, with the charset it is written in. A
// character its encoding cannot hold (which its save refuses) comes in UTF-8, so that the page
// still shows the text.
std::optional<HeldFile> stylesheetBytes(const Document& d)
{
    QString text = expandedText(d);
    if (textrules::trimBlanks(text).isEmpty())
        return std::nullopt;
    if (!text.endsWith(CrLf))
        text += CrLf;
    if (d.lineEnds == LineEnds::Lf)
        text = fromCrLf(text);
    TextEncoding encoding = d.encoding;
    EncodeResult encoded = encodeText(text, encoding, false);
    if (!encoded.ok) {
        encoding = TextEncoding::Utf8;
        encoded = encodeText(text, encoding, false);
    }
    return HeldFile{encoded.bytes, QByteArrayLiteral("text/css;charset=") + encodingDisplayName(encoding).toLatin1()};
}

} // namespace

std::optional<HeldFile> heldStylesheet(const Workspace& ws, const QString& absolutePath)
{
    const QString asked = QDir::cleanPath(absolutePath);
    const Document* firstSheet = nullptr;
    for (int i = 0; i < ws.documentCount(); ++i) {
        const Document& d = ws.doc(i);
        if (!d.sourceEditor || !isStylesheet(d))
            continue;
        if (isPlaceOf(asked, folderOf(ws, d) + QLatin1Char('/') + d.fileName))
            return stylesheetBytes(d);
        if (!firstSheet)
            firstSheet = &d;
    }
    if (!firstSheet)
        return std::nullopt;
    const QString besideFirst = folderOf(ws, ws.doc(0)) + QLatin1Char('/') + firstSheet->fileName;
    if (cleanAbsolute(besideFirst) == asked && !QFileInfo::exists(asked))
        return stylesheetBytes(*firstSheet);
    return std::nullopt;
}

QString heldStylesheetsState(const Workspace& ws)
{
    QString state;
    for (int i = 0; i < ws.documentCount(); ++i) {
        const Document& d = ws.doc(i);
        if (d.sourceEditor && isStylesheet(d))
            state += folderOf(ws, d) + QLatin1Char('/') + d.fileName + QChar(0) + expandedText(d) + QChar(0);
    }
    return state;
}
