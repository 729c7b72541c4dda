#include "preview/HeldDocuments.h"

#include "platform/FileStamp.h"
#include "platform/LineEnds.h"
#include "platform/SharedConstants.h"
#include "platform/TextFile.h"
#include "platform/TextRules.h"
#include "workspace/CrashCopies.h"
#include "workspace/PathHelpers.h"
#include "workspace/Workspace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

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

QString placeOf(const Workspace& ws, const Document& d)
{
    return folderOf(ws, d) + QLatin1Char('/') + d.fileName;
}

// The address of the document's preview, once it has a temporary page.
QString previewAddressOf(const Workspace& ws, const Document& d)
{
    if (d.tempPage.isEmpty())
        return QString();
    return cleanAbsolute(folderOf(ws, d) + QLatin1Char('/') + QFileInfo(d.tempPage).fileName());
}

// Whether a page asking for the document's file gets its text from memory: a page document as
// it was read or saved is its file.
bool isHeldWhole(const Workspace& ws, const Document& d)
{
    return isStylesheet(d) || d.modified || !QFileInfo::exists(placeOf(ws, d));
}

// The file the document holds or would be saved to is the one asked for.
bool isPlaceOf(const QString& asked, const QString& place)
{
    return cleanAbsolute(place) == asked || isSameFile(asked, place);
}

// The document's text as its save would write it, with the charset it is written in, as the type
// its name gives. A character its encoding cannot hold (which its save refuses) comes in UTF-8,
// so that the page still shows the text.
std::optional<HeldFile> documentBytes(const Document& d, const QString& name)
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
    static const QMimeDatabase mimes;
    const QByteArray type = mimes.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1();
    return HeldFile{encoded.bytes, type + QByteArrayLiteral(";charset=") + encodingDisplayName(encoding).toLatin1()};
}

} // namespace

std::optional<HeldFile> heldDocument(const Workspace& ws, const QString& absolutePath)
{
    const QString asked = QDir::cleanPath(absolutePath);
    const Document* firstSheet = nullptr;
    for (int i = 0; i < ws.documentCount(); ++i) {
        const Document& d = ws.doc(i);
        if (!d.sourceEditor)
            continue;
        if (asked == previewAddressOf(ws, d))
            return documentBytes(d, QStringLiteral("page.html"));
        // A page document as it was read or saved is its file; a stylesheet always comes from
        // memory, so that the page shows it as it is edited.
        if (isPlaceOf(asked, placeOf(ws, d))) {
            if (isHeldWhole(ws, d))
                return documentBytes(d, d.fileName);
            return std::nullopt;
        }
        if (!firstSheet && isStylesheet(d))
            firstSheet = &d;
    }
    if (!firstSheet)
        return std::nullopt;
    const QString besideFirst = folderOf(ws, ws.doc(0)) + QLatin1Char('/') + firstSheet->fileName;
    if (cleanAbsolute(besideFirst) == asked && !QFileInfo::exists(asked))
        return documentBytes(*firstSheet, firstSheet->fileName);
    return std::nullopt;
}

QString previewPagePath(Workspace& ws, int n)
{
    const Document& d = ws.doc(n);
    return cleanAbsolute(folderOf(ws, d) + QLatin1Char('/') + QFileInfo(ws.copies.tempPagePath(n)).fileName());
}

QString heldDocumentsState(const Workspace& ws, int n)
{
    QCryptographicHash state(QCryptographicHash::Sha1);
    for (int i = 0; i < ws.documentCount(); ++i) {
        const Document& d = ws.doc(i);
        // A page of no name of its own is asked for by no other page.
        if (i == n || !d.sourceEditor || isOwnTempPageName(fileNameOf(d.fileName)))
            continue;
        state.addData((placeOf(ws, d) + QChar(0)).toUtf8());
        if (isHeldWhole(ws, d))
            state.addData((expandedText(d) + QChar(0)).toUtf8());
    }
    return QString::fromLatin1(state.result().toHex());
}
