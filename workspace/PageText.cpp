#include "workspace/PageText.h"

PageCopy pageOfText(const QString& text, TextEncoding encoding, LineEnds lineEnds)
{
    PageCopy copy;
    copy.form.encoding = encoding;
    copy.form.lineEnds = lineEnds == LineEnds::Lf ? LineEnds::Lf : LineEnds::CrLf;
    copy.form.pageEncoding = encoding;
    copy.form.pageLineEnds = LineEnds::CrLf;
    QString written = text;
    if (copy.form.lineEnds == LineEnds::Lf) {
        // A lone LF or a CR before CR LF in the text would not come back from LF line ends.
        QString lf = fromCrLf(text);
        if (toCrLf(lf) == text) {
            written = std::move(lf);
            copy.form.pageLineEnds = LineEnds::Lf;
        }
    }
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
    recovered.text = decodeText(bytes, form->pageEncoding);
    if (form->pageLineEnds == LineEnds::Lf)
        recovered.text = toCrLf(recovered.text);
    recovered.encoding = form->encoding;
    recovered.lineEnds = form->lineEnds;
    return recovered;
}
