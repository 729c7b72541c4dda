// A run's list of its temporary pages: every page read is one non-empty line that is no file
// or form line; the list written from what was read reads back as the same pages, files and
// forms, and writing it again gives the same text; a page's form line follows its file line, so
// that a reader of file lines alone never takes it for the file. A page written from the input as
// a document's text in any encoding and line ends reads back as that text, and holds it followed
// by CR LF.
#include "FuzzCheck.h"

#include "platform/TextFile.h"
#include "workspace/PageList.h"
#include "workspace/PageText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<ListedPage> read = parsePageList(decodeProgramFile(bytes).text);
    for (const ListedPage& listed : read) {
        FUZZ_CHECK(!listed.page.isEmpty(), "a page is not empty");
        FUZZ_CHECK(!listed.page.startsWith(u'\t'), "a page is no file line");
        FUZZ_CHECK(!listed.page.contains(QStringLiteral("\r\n")), "a page is one line");
    }
    const QString written = formatPageList(read);
    QString previous;
    for (const QString& line : written.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QStringLiteral("\t\t")))
            FUZZ_CHECK(previous.startsWith(u'\t') && !previous.startsWith(QStringLiteral("\t\t")), "a form follows a file line");
        previous = line;
    }
    const std::vector<ListedPage> back = parsePageList(written);
    FUZZ_CHECK(back == read, "the pages written read back the same");
    FUZZ_CHECK(formatPageList(back) == written, "writing again gives the same text");

    const QString text = toCrLf(decodeProgramFile(bytes).text);
    for (const TextEncoding encoding : {TextEncoding::Cp932, TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16LeBom}) {
        for (const LineEnds lineEnds : {LineEnds::CrLf, LineEnds::Lf}) {
            const PageCopy page = pageOfText(text, encoding, lineEnds);
            const RecoveredText recovered = textOfPage(page.bytes, page.form);
            FUZZ_CHECK(recovered.text == text, "a page gives back its text");
            FUZZ_CHECK(recovered.encoding == encoding && recovered.lineEnds == lineEnds, "and its document's form");
            PageForm withoutAddedCrLf = page.form;
            withoutAddedCrLf.crLfAdded = false;
            FUZZ_CHECK(page.form.crLfAdded && textOfPage(page.bytes, withoutAddedCrLf).text == text + QStringLiteral("\r\n"),
                       "the page holds the text followed by CR LF");
        }
    }
    return 0;
}
