/*
 * Builds the Japanese texts shown to the user from the results of the file functions: a
 * FileProblem, a path, an encoding or a line-end finding. quoted wraps every path in corner
 * brackets, and ForeignLinkPlace is shared by the write detail and the foreign-link message so
 * both describe the link the same way. The read and write functions each switch over every
 * FileProblem value. Read problems with no text of their own fall through to one general
 * read-error sentence, and every write detail except None ends with the sentence that the file on
 * disk is unchanged.
 */
#include "platform/FileMessages.h"

#include "platform/SharedConstants.h"
#include "platform/WritePath.h"

namespace {

QString quoted(const QString& path)
{
    return QStringLiteral("「") + path + QStringLiteral("」");
}

const QString ForeignLinkPlace = QStringLiteral("、ほかのユーザーも書き込めるフォルダーにある、ほかのユーザーのシンボリックリンク");

} // namespace

// The cases that only break, and any value outside the enum, get the general read-error sentence
// after the switch.
QString readProblemMessage(FileProblem problem, const QString& path)
{
    switch (problem) {
    case FileProblem::None:
        return QString();
    case FileProblem::NotFound:
        return quoted(path) + QStringLiteral("が見つかりません。ファイルの名前と場所を確かめてください。");
    case FileProblem::AccessDenied:
        return quoted(path) + QStringLiteral("は読み込む許可がないため開けません。");
    case FileProblem::Folder:
        return quoted(path) + QStringLiteral("はフォルダーのため開けません。");
    case FileProblem::NotRegularFile:
        return quoted(path) + QStringLiteral("は通常のファイルではないため開けません。");
    // The limit is shown in whole MiB by integer division: 209715200 bytes shows as 200, and a
    // remainder under 1 MiB is dropped.
    case FileProblem::TooLarge:
        return quoted(path) + QStringLiteral("は大きすぎるため開けません。開けるのは")
            + QString::number(MaxTextFileBytes / (1024 * 1024)) + QStringLiteral(" MB までのファイルです。");
    case FileProblem::SymbolicLink:
        return quoted(path) + QStringLiteral("はシンボリックリンクのため読み込みません。");
    case FileProblem::OtherOwner:
        return quoted(path) + QStringLiteral("はほかのユーザーのファイルのため読み込みません。");
    case FileProblem::NoSpace:
    case FileProblem::ReadFailed:
    case FileProblem::WriteFailed:
    case FileProblem::ForeignLink:
        break;
    }
    return quoted(path) + QStringLiteral("を読み込む途中でエラーが起きました。");
}

// Empty when linkDestination gives nothing. Otherwise the line starts with CrLf, so it can be
// appended straight onto a question.
QString linkDestinationLine(const QString& path)
{
    const QString destination = linkDestination(path);
    if (destination.isEmpty())
        return QString();
    return CrLf + QStringLiteral("この名前は今は") + quoted(destination) + QStringLiteral("へのシンボリックリンクです。");
}

// TooLarge, ReadFailed and WriteFailed share the general mid-write sentence. None returns early,
// so it never gets the closing sentence.
QString writeProblemDetail(FileProblem problem)
{
    QString why;
    switch (problem) {
    case FileProblem::None:
        return QString();
    case FileProblem::NotFound:
        why = QStringLiteral("保存先のフォルダーがありません。");
        break;
    case FileProblem::AccessDenied:
        why = QStringLiteral("このフォルダーかファイルには書き込む許可がありません。");
        break;
    case FileProblem::Folder:
        why = QStringLiteral("同じ名前のフォルダーがあります。");
        break;
    case FileProblem::NotRegularFile:
        why = QStringLiteral("保存先は通常のファイルではありません。");
        break;
    case FileProblem::NoSpace:
        why = QStringLiteral("ディスクの空きが足りないか、ファイルの大きさの上限を超えました。");
        break;
    case FileProblem::SymbolicLink:
        why = QStringLiteral("保存先の途中のフォルダーがシンボリックリンクです。");
        break;
    case FileProblem::OtherOwner:
        why = QStringLiteral("同じ名前で、ほかのユーザーのファイルがあります。");
        break;
    case FileProblem::ForeignLink:
        why = QStringLiteral("保存先は") + ForeignLinkPlace + QStringLiteral("です。");
        break;
    case FileProblem::TooLarge:
    case FileProblem::ReadFailed:
    case FileProblem::WriteFailed:
        why = QStringLiteral("書き込みの途中でエラーが起きました。");
        break;
    }
    return why + QStringLiteral("ディスク上のファイルは変わっていません。");
}

// The exact string comparison picks the sentence about path itself. Any other link, including
// another spelling of the same path, is named as a folder on the way.
QString foreignLinkMessage(const QString& path, const QString& link)
{
    const QString why = link == path
        ? quoted(path) + QStringLiteral("は") + ForeignLinkPlace + QStringLiteral("のため、書き込みません。")
        : quoted(path) + QStringLiteral("には書き込みません。途中の") + quoted(link) + QStringLiteral("は")
            + ForeignLinkPlace + QStringLiteral("です。");
    return why + QStringLiteral("別の名前か別のフォルダーに保存してください。");
}

// The path stands alone on the last line, after a CrLf break.
QString inexactReadMessage(TextEncoding encoding, const QString& path)
{
    return QStringLiteral("このファイルには ") + encodingDisplayName(encoding)
        + QStringLiteral(" として正しく読めない文字が含まれています。") + CrLf
        + QStringLiteral("保存すると、その部分は元のファイルと同じにはなりません。") + CrLf + path;
}

QString lineEndsNotice(LineEnds lineEnds)
{
    if (lineEnds != LineEnds::Mixed)
        return QString();
    return QStringLiteral("このファイルの改行はそろっていません。保存すると改行が CR LF にそろえられます。");
}
