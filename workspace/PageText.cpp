#include "workspace/PageText.h"

#include "platform/SharedConstants.h"

PageCopy pageOfText(const QString& text, TextEncoding encoding, LineEnds lineEnds)
{
    PageCopy copy;
    copy.form.encoding = encoding;
    copy.form.lineEnds = lineEnds == LineEnds::Lf ? LineEnds::Lf : LineEnds::CrLf;
    copy.form.pageEncoding = encoding;
    copy.form.pageLineEnds = LineEnds::CrLf;
    copy.form.crLfAdded = true;
    // A lone LF or a CR before CR LF in the text would not come back from LF line ends. The CR
    // LF after the text comes back whatever the text ends with: its LF has a CR in front.
    const bool lf = copy.form.lineEnds == LineEnds::Lf && scanLineEnds(QStringView(text)) == LineEnds::CrLf;
    if (lf)
        copy.form.pageLineEnds = LineEnds::Lf;
    QString written = lf ? fromCrLf(text) : text;
    written += CrLf;
    EncodeResult encoded = encodeText(written, encoding, false);
    if (!encoded.ok) {
        copy.form.pageEncoding = TextEncoding::Utf8Bom;
        encoded = encodeText(written, TextEncoding::Utf8Bom, false);
    }
    copy.bytes = std::move(encoded.bytes);
    return copy;
}

RecoveredText textOfPage(const QByteArray& bytes, const std::optional<PageForm>& form)
{
    RecoveredText recovered;
    if (!form) {
        const TextReadResult r = decodeDocument(bytes);
        recovered.text = toCrLf(r.text);
        if (recovered.text.endsWith(QStringLiteral("\r\n")))
            recovered.text.chop(2);
        recovered.encoding = r.encoding;
        return recovered;
    }
    // Only a code page 932 document's page may be in another encoding, UTF-8 with its mark, which
    // no code page 932 text starts with. A crash between writing the list and the page may leave
    // the page as it was before the list changed: the mark tells which it is.
    TextEncoding encoding = form->pageEncoding;
    if (form->encoding == TextEncoding::Cp932)
        encoding = detectEncoding(bytes) == TextEncoding::Utf8Bom ? TextEncoding::Utf8Bom : TextEncoding::Cp932;
    recovered.text = decodeText(bytes, encoding);
    if (form->pageLineEnds == LineEnds::Lf)
        recovered.text = toCrLf(recovered.text);
    if (form->crLfAdded && recovered.text.endsWith(CrLf))
        recovered.text.chop(2);
    recovered.encoding = form->encoding;
    recovered.lineEnds = form->lineEnds;
    return recovered;
}
