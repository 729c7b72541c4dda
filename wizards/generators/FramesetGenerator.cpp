/*
 * Turns the frames wizard's input into an HTML 4.01 frameset page and, when asked, a BASE TARGET
 * line. `insertBaseTarget` puts that line into a page's head, replacing one an earlier run left
 * there. `framesetDocument` and `freeFramesetName` choose which document receives the page and the
 * name it is offered under. The remaining functions give the wizard its messages and the frame
 * names each split choice fills in.
 */
#include "wizards/generators/FramesetGenerator.h"

#include "platform/SharedConstants.h"
#include "wizards/generators/GeneratorSupport.h"

namespace gen {

namespace {

// Choice 0 writes yesAttribute, whose letter case the caller picks, with yes. Choice 1 writes no
// and any other value writes auto, always under " SCROLLING=".
QString scrolling(int choice, const QString& yesAttribute)
{
    if (choice == 0)
        return yesAttribute + quoted(QStringLiteral("yes"));
    return QStringLiteral(" SCROLLING=") + quoted(choice == 1 ? QStringLiteral("no") : QStringLiteral("auto"));
}

} // namespace

FramesetPage makeFrameset(const FramesetInput& in)
{
    FramesetPage out;
    // A frameset page in place of one of its frames would load itself, nested without end.
    if (in.pageName == in.firstPage || in.pageName == in.secondPage) {
        out.message = framesetNameClashMessage();
        return out;
    }
    QString border;
    if (in.borders) {
        const auto width = toPixels(in.borderWidth, MmPerPixelFrameBorder);
        // An empty result from `toPixels` ends the run with the settings message and no page.
        if (!width) {
            out.message = QStringLiteral("設定が違います");
            return out;
        }
        // A width of 0 writes no FRAMEBORDER or BORDER, but BORDERCOLOR is still written.
        if (*width != 0)
            border = QStringLiteral(" FRAMEBORDER=") + quoted(QStringLiteral("yes")) + QStringLiteral(" BORDER=") + quoted(QString::number(*width));
        border += QStringLiteral(" BORDERCOLOR=") + quoted(in.borderColour);
    } else {
        border = QStringLiteral(" FRAMEBORDER=") + quoted(QStringLiteral("no"));
    }
    // firstSize is used unchecked; "20" with columns gives cols= with "20%,*" quoted, so the
    // second frame takes the rest.
    const QString split = (in.columns ? QStringLiteral("cols=") : QStringLiteral("rows=")) + quoted(in.firstSize + QStringLiteral("%,*"));

    // Only the first frame gets NORESIZE, and only when its scrolling choice is 0.
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC ") + quoted(QStringLiteral("-//W3C//DTD HTML 4.01 Frameset//EN")) + QStringLiteral(">"),
        QStringLiteral("<HTML lang=") + quoted(QStringLiteral("ja")) + QStringLiteral(">"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE> </TITLE>"),
        QStringLiteral("<META http-equiv=") + quoted(QStringLiteral("Content-Type")) + QStringLiteral(" content=")
            + quoted(QStringLiteral("text/html; charset=Shift_JIS")) + QStringLiteral(" > "),
        QStringLiteral("<META http-equiv=") + quoted(QStringLiteral("Content-Style-Type")) + QStringLiteral(" content=")
            + quoted(QStringLiteral("text/css")) + QStringLiteral(">"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("    <FRAMESET ") + split + border + QStringLiteral(">"),
        QStringLiteral("       <FRAME SRC =") + quoted(in.firstPage) + scrolling(in.firstScrolling, QStringLiteral(" SCROLLING="))
            + QStringLiteral(" NAME=") + quoted(in.firstName) + (in.firstScrolling == 0 ? QStringLiteral(" NORESIZE") : QString())
            + QStringLiteral(">"),
        QStringLiteral("       <FRAME SRC =") + quoted(in.secondPage) + scrolling(in.secondScrolling, QStringLiteral(" scrolling="))
            + QStringLiteral(" NAME=") + quoted(in.secondName) + QStringLiteral(">"),
        QStringLiteral("</FRAMESET>"),
        QStringLiteral("</HTML>"),
    };
    // The page ends without a line break, while the base line ends with CrLf so it can stand
    // directly before "</HEAD>".
    out.page = lines.join(CrLf);
    if (in.setTarget)
        out.baseLine = QStringLiteral("<BASE TARGET=") + quoted(in.target) + QStringLiteral(">") + CrLf;
    return out;
}

QString insertBaseTarget(const QString& text, const QString& baseLine)
{
    const int p = findTag(text, QStringLiteral("</HEAD>"));
    if (p < 0 || baseLine.isEmpty())
        return text;
    // The line an earlier run put into the head gives way to this one, with its line break.
    const int earlier = findTag(text.left(p), QStringLiteral("<BASE TARGET="));
    const qsizetype end = earlier < 0 ? -1 : text.indexOf(QLatin1Char('>'), earlier);
    // The element counts only when its '>' also lies before "</HEAD>"; otherwise the new line is
    // simply inserted.
    if (end >= 0 && end < p) {
        qsizetype after = end + 1;
        // The old element's CR LF is dropped as well, because baseLine brings its own; without
        // this each run would add a blank line.
        if (text.mid(after, 2) == CrLf)
            after += 2;
        return text.left(earlier) + baseLine + text.mid(after);
    }
    return text.left(p) + baseLine + text.mid(p);
}

int framesetDocument(const QStringList& documentTexts)
{
    // Scans from the last document down to index 2; for texts "a", "b", "", "x", "" it returns 4,
    // and with two documents or fewer it returns -1.
    for (qsizetype i = documentTexts.size() - 1; i >= 2; --i)
        if (documentTexts[i].isEmpty())
            return static_cast<int>(i);
    return -1;
}

QString freeFramesetName(const QString& wanted, const QStringList& taken)
{
    // An empty wish falls back to the default page name of `FramesetInput`.
    const QString name = wanted.isEmpty() ? FramesetInput{}.pageName : wanted;
    if (!taken.contains(name))
        return name;
    // dot > 0 keeps a leading dot out of the split, so ".html" becomes ".html2".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    // With "index.html" and "index2.html" taken, n = 3 gives "index3.html"; taken is finite, so
    // the loop ends.
    for (int n = 2;; ++n) {
        const QString numbered = stem + QString::number(n) + extension;
        if (!taken.contains(numbered))
            return numbered;
    }
}

bool isFramesPage(const QString& namePart, const FramesetInput& in)
{
    return namePart == in.pageName || namePart == in.firstPage || namePart == in.secondPage;
}

QString framesSaveFirstMessage()
{
    return QStringLiteral("フレームにする１番目と２番目のファイルを、先に名前を付けて保存して下さい。") + FaceSweat;
}

QString framesetNameClashMessage()
{
    return QStringLiteral("全体の名前が、フレームにするページの名前と同じです。別の名前にして下さい。") + FaceSweat;
}

FrameNames frameNamesForSplit(int option5Index)
{
    // Index 0 gives left and right frames aimed at right; any other index gives top and down.
    if (option5Index == 0)
        return {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("right")};
    return {QStringLiteral("top"), QStringLiteral("down"), QStringLiteral("down")};
}

} // namespace gen
