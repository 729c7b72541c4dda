/*
 * Keeps named text records in a template file in the program folder and drives the panel that
 * saves, deletes and pastes them. The templatefile functions work on the file's text alone: they
 * split it into lines, group records between the start and end markers, build new file text with a
 * record added or removed, and locate a record's body. Templates builds the panel, routes its
 * buttons through the dispatcher, and rereads the file into the name list and content box whenever
 * the panel is shown or a write succeeds. Deleting and pasting then work from the content box's
 * text, and choosing a row selects that record's body there.
 */
#include "shell/Templates.h"

#include "editor/EditorFonts.h"
#include "editor/UndoRing.h"
#include "platform/CommandRegistry.h"
#include "platform/ControlRegistry.h"
#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "shell/ShellControls.h"
#include "shell/ShellMenus.h"
#include "platform/TextRules.h"
#include "wizards/Dispatcher.h"
#include "wizards/PanelForm.h"
#include "workspace/PanelKit.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace templatefile {

namespace {

// Prefix of the generated names; only names starting with it count towards the next free number.
const QString Pelmorten = QStringLiteral("pelmorten");

// The lines of a file: split at CR LF, LF or CR; a line break at the very end ends the last
// line and starts no new one.
QStringList lines(const QString& text)
{
    // CR LF is replaced first so that its CR is not turned into a second, empty line. For example,
    // "a\r\nb\r\n" becomes "a\nb\n", which splits into a, b and an empty last piece that is then
    // removed.
    QString t = text;
    t.replace(CrLf, QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList out = t.split(QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        out.removeLast();
    // An empty text splits into one empty string; clearing it means an empty file has no lines.
    if (t.isEmpty())
        out.clear();
    return out;
}

// One template: its header line, still holding the start marker, and the lines up to its end
// marker.
struct Record {
    QString header;
    QStringList body;
};

// The records of the content, in order; a record runs from its header line to the first line
// that is the end marker (to the end of the text when none follows).
QList<Record> records(const QString& content)
{
    QList<Record> out;
    const QStringList ls = lines(content);
    for (qsizetype i = 0; i < ls.size(); ++i) {
        // Lines outside any record, such as the blank lines between records, are skipped and so
        // never reach a record.
        if (!ls[i].startsWith(StartMarker))
            continue;
        Record r{ls[i], {}};
        qsizetype j = i + 1;
        // A record without its end line ends where the next one starts, as the list shows it.
        while (j < ls.size() && ls[j] != EndMarker && !ls[j].startsWith(StartMarker))
            r.body.append(ls[j++]);
        out.append(r);
        // When the body stopped at the next header, i is set one before it so the loop's ++i lands
        // on that header. When it stopped at the end marker, ++i steps past the marker.
        i = (j < ls.size() && ls[j].startsWith(StartMarker)) ? j - 1 : j;
    }
    return out;
}

} // namespace

Listing readListing(const QString& fileText)
{
    Listing l;
    for (const QString& line : lines(fileText)) {
        // Each line is preceded by CR LF, so the content starts with a line break and has none at
        // its end.
        l.content += CrLf + line;
        // A header with nothing after the marker gives no name, although its lines still go into
        // the content.
        if (line.startsWith(StartMarker) && line.size() > StartMarker.size())
            l.names.append(line.mid(StartMarker.size()));
    }
    l.nextName = nextTemplateName(l.names);
    return l;
}

double pelmortenNumber(const QString& name)
{
    // Names without the prefix count as 0, so with none of the generated names the next name is
    // numbered 1.
    if (!name.startsWith(Pelmorten))
        return 0;
    return textrules::leadingNumber(name.mid(Pelmorten.size()));
}

QString nextTemplateName(const QStringList& names)
{
    double highest = 0;
    for (const QString& n : names)
        highest = std::max(highest, pelmortenNumber(n));
    // For example, if the numbers after the prefix read as 2 and 7, the highest is 7 and the next
    // name is the prefix followed by 8.
    return Pelmorten + textrules::trimBlanks(textrules::numberWithSignSpace(highest + 1));
}

QString nameProblem(const QString& name)
{
    // Headers and end lines are found by whole lines and by the marker at a line's start. A marker
    // or line break inside a name would break that matching. An empty return means the name is
    // accepted.
    if (name.contains(StartMarker) || name.contains(EndMarker))
        return QStringLiteral("テンプレート名に「") + StartMarker + QStringLiteral("」や「") + EndMarker
            + QStringLiteral("」は使えません。名前を変えてください。");
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
        return QStringLiteral("テンプレート名に改行は使えません。名前を変えてください。");
    return QString();
}

QString appendedRecord(const QString& name, const QString& body)
{
    // Header line, body, end line, then a blank line before whatever is appended next.
    return StartMarker + name + CrLf + body + CrLf + EndMarker + CrLf + CrLf;
}

QString fileWithRecord(const QString& oldText, const QString& name, const QString& body)
{
    QString text = oldText;
    // Old text without a final line break gets one, so the new header starts a line of its own.
    // Empty text gets none.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        text += CrLf;
    return text + appendedRecord(name, body);
}

std::optional<QString> fileWithout(const QString& content, const QString& name)
{
    // Only the first record whose header matches is removed. The text is rebuilt from the
    // remaining records, so lines outside records are dropped and no blank line is written between
    // records.
    QList<Record> rs = records(content);
    const QString header = StartMarker + name;
    const auto it = std::find_if(rs.begin(), rs.end(), [&](const Record& r) { return r.header == header; });
    if (it == rs.end())
        return std::nullopt;
    rs.erase(it);
    QString text;
    for (const Record& r : rs) {
        text += r.header + CrLf;
        for (const QString& line : r.body)
            text += line + CrLf;
        text += EndMarker + CrLf;
    }
    return text + CrLf;
}

namespace {

// The first position at or after `from` where `line` stands as a whole line of the text; -1.
qsizetype findLine(const QString& text, const QString& line, qsizetype from)
{
    // A hit that is only part of a line is passed over by searching again from its end. For
    // example, the end marker inside "x" + marker + "y" is skipped.
    while (true) {
        const qsizetype p = text.indexOf(line, from);
        if (p < 0)
            return -1;
        const qsizetype after = p + line.size();
        const bool starts = p == 0 || text[p - 1] == QLatin1Char('\n') || text[p - 1] == QLatin1Char('\r');
        const bool ends = after == text.size() || text[after] == QLatin1Char('\r') || text[after] == QLatin1Char('\n');
        if (starts && ends)
            return p;
        from = after;
    }
}

} // namespace

std::optional<Range> bodyRange(const QString& content, const QString& name)
{
    const QString header = StartMarker + name;
    const qsizetype p = findLine(content, header, 0);
    if (p < 0)
        return std::nullopt;
    // The body range starts right after the header's characters, so it includes the header's own
    // line break. It runs up to the end line's first character, so the body's last line break is
    // included too.
    const qsizetype after = p + header.size();
    // The end marker is searched for only after this header, so an end line belonging to an
    // earlier record is not used.
    const qsizetype end = findLine(content, EndMarker, after);
    if (end < 0)
        return std::nullopt;
    return Range{static_cast<int>(after), static_cast<int>(end - after)};
}

} // namespace templatefile

namespace {

// Panel position and size in the units twips::SetGeometry takes; showPanel puts the panel back
// here each time it is shown.
const int PanelLeft = 2500;
const int PanelTop = 1500;
const int PanelWidth = 6255;
const int PanelHeight = 6345;

QString plainToCrLf(QString text)
{
    // QPlainTextEdit's selectedText returns paragraph breaks as U+2029; turning them into LF lets
    // toCrLf treat them like the line breaks of toPlainText.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return toCrLf(text);
}

} // namespace

Templates::Templates(Workspace& workspace, UndoRing& undoRing, EditorFonts& editorFonts, PanelKit& panels,
                     ControlRegistry& controlRegistry, Dispatcher& dispatcher)
    : ws(workspace)
    , undo(undoRing)
    , fonts(editorFonts)
    , controls(controlRegistry)
{
    // The panel is built first, so the widgets the close actions look up exist before any button
    // can be pressed.
    build(panels);
    dispatcher.setAction(ExecuteButton::SaveTemplate, [this] { saveTemplate(); });
    dispatcher.setAction(ExecuteButton::DeleteTemplate, [this] { deleteTemplate(); });
    dispatcher.setAction(ExecuteButton::PasteTemplate, [this] { pasteTemplate(); });
    // The close button and the title's close box both only hide the panel; nothing is written.
    const auto closePanel = [this] { controls.get<QWidget>(template_panel::Panel)->hide(); };
    dispatcher.setAction(ExecuteButton::CloseTemplatePanel, closePanel);
    dispatcher.setAction(ExecuteButton::TemplatePanelCloseBox, closePanel);
}

void Templates::build(PanelKit& panels)
{
    using namespace template_panel;
    QGroupBox* panel = panels.addPanel(Panel, QStringLiteral("テンプレートの保存"));
    twips::SetGeometry(panel, PanelLeft, PanelTop, PanelWidth, PanelHeight);
    PanelForm f(panels, panel);
    twips::SetGeometry(panels.addTitle(panel, Title, QStringLiteral("テンプレートを保存しよう")), 50, 180, PanelWidth - 100, 285);
    // The close box sits at the title's right end: 50 + 6255 − 100 − 330 = 5875.
    f.pushButton(ExecuteButton::TemplatePanelCloseBox, QStringLiteral("×"), 50 + PanelWidth - 100 - 330, 180, 330, 285);
    twips::SetGeometry(panels.addExplanation(panel, Explanation), 50, 550, PanelWidth - 100, 1300);
    f.label(QStringLiteral("テンプレート名"), 50, 1980, 1400);
    twips::SetGeometry(panels.add<QLineEdit>(panel, NameBox), 1450, 1950, 1950, 330);
    f.pushButton(ExecuteButton::SaveTemplate, QStringLiteral("保存"), 3500, 1950, 850);
    // Paste has the same place as Save; showPanel shows only one of the two for each mode.
    f.pushButton(ExecuteButton::PasteTemplate, QStringLiteral("貼り付け"), 3500, 1950, 850);
    f.pushButton(ExecuteButton::DeleteTemplate, QStringLiteral("削除"), 4400, 1950, 850);
    f.pushButton(ExecuteButton::CloseTemplatePanel, QStringLiteral("閉じる"), 5300, 1950, 900);
    f.label(QStringLiteral("リスト"), 50, 2380, 1900);
    f.label(QStringLiteral("テンプレートの内容"), 2050, 2380, 2500);
    auto* list = panels.add<QListWidget>(panel, NameList);
    twips::SetGeometry(list, 50, 2700, 1900, 3550);
    auto* content = panels.add<QPlainTextEdit>(panel, ContentBox);
    content->setLineWrapMode(QPlainTextEdit::NoWrap);
    twips::SetGeometry(content, 2050, 2700, PanelWidth - 2100, 3550);
    // A click, and a program that sets the list's row, as the lesson player does.
    QObject::connect(list, &QListWidget::itemClicked, list, [this, list](QListWidgetItem* item) { showChosenTemplate(list->row(item)); });
    // Row changes made by a program reach this slot, while the click slot covers clicking the
    // current row again, which emits no row change.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) { showChosenTemplate(row); });
}

void Templates::declareCommands(CommandRegistry& commands)
{
    // Both menu commands open the same panel; the mode only decides which buttons and texts it
    // shows.
    commands.setHandler(file_menu::SaveTemplate, [this] { showPanel(PanelMode::Save); });
    commands.setHandler(file_menu::InsertTemplate, [this] { showPanel(PanelMode::Insert); });
    commands.action(file_menu::SaveTemplate)->setEnabled(true);
    commands.action(file_menu::InsertTemplate)->setEnabled(true);
}

QString Templates::templateFilePath() const
{
    // The file lives in the program folder, not the data folder the user picked.
    return ws.state.programFolder + QStringLiteral("/pelmor.ten");
}

std::optional<QString> Templates::readFile()
{
    const QString path = templateFilePath();
    // A missing file counts as one with no templates, so the first save creates it.
    if (!QFileInfo::exists(path))
        return QString();
    const TextReadResult r = readProgramFile(path);
    if (!r.ok) {
        ws.dlg.message(QStringLiteral("テンプレートのファイルが読めません。テンプレートは保存も削除もできません。") + CrLf + path
                      + (r.error.isEmpty() ? QString() : CrLf + r.error));
        // No value, unlike an empty text, tells saveTemplate to stop; the user has already been
        // told why.
        return std::nullopt;
    }
    return r.text;
}

bool Templates::writeFile(const QString& text)
{
    const TextWriteResult r = writeOwnFile(templateFilePath(), text);
    if (!r.ok)
        ws.dlg.message(QStringLiteral("テンプレートのファイルに書き込めませんでした。テンプレートは前のままです。") + CrLf + templateFilePath()
                      + (r.error.isEmpty() ? QString() : CrLf + r.error));
    // Callers reload the list only on success, so after a failed write the panel still shows what
    // the file held before.
    return r.ok;
}

void Templates::showPanel(PanelMode mode)
{
    const bool insert = mode == PanelMode::Insert;
    const QString saveText = QStringLiteral("よく使うパーターンをテンプレートとして保存できます。") + CrLf
        + QStringLiteral("保存したいテキストの部分をを選択して保存をクリックしてください。") + CrLf
        + QStringLiteral("テキストの部分的な選択が無い場合は現在のテキストが全て保存されます。") + CrLf
        + QStringLiteral("テンプレートを消去したい場合はリストの中から選択して、消去をクリックします。") + CrLf;
    const QString insertText = QStringLiteral("テンプレートを挿入したい場所にカーソルをセットします。") + CrLf
        + QStringLiteral("挿入したいテンプレートをリストの中から選択します。") + CrLf
        + QStringLiteral("挿入をクリックするとテンプレートが挿入されます。");
    auto* panel = controls.get<QGroupBox>(template_panel::Panel);
    twips::SetGeometry(panel, PanelLeft, PanelTop, PanelWidth, PanelHeight);
    panel->show();
    panel->raise();
    // The file is reread each time the panel opens, and the name box is reset to the next free
    // generated name.
    loadTemplateList();
    controls.get<QWidget>(executeButton(ExecuteButton::PasteTemplate))->setVisible(insert);
    controls.get<QWidget>(executeButton(ExecuteButton::DeleteTemplate))->setVisible(!insert);
    // Delete is shown only in save mode, together with Save.
    controls.get<QWidget>(executeButton(ExecuteButton::SaveTemplate))->setVisible(!insert);
    panel->setTitle(insert ? QStringLiteral("テンプレートの挿入") : QStringLiteral("テンプレートの保存"));
    controls.get<QLabel>(template_panel::Title)
        ->setText(insert ? QStringLiteral("テンプレートを挿入しよう") : QStringLiteral("テンプレートを保存しよう"));
    controls.get<QPlainTextEdit>(template_panel::Explanation)->setPlainText(insert ? insertText : saveText);
}

void Templates::loadTemplateList()
{
    auto* list = controls.get<QListWidget>(template_panel::NameList);
    auto* content = controls.get<QPlainTextEdit>(template_panel::ContentBox);
    // Both boxes are cleared first, so a file that cannot be read leaves an empty list rather than
    // older contents.
    list->clear();
    content->clear();
    const std::optional<QString> file = readFile();
    const templatefile::Listing l = templatefile::readListing(file.value_or(QString()));
    list->addItems(l.names);
    content->setPlainText(l.content);
    controls.get<QLineEdit>(template_panel::NameBox)->setText(l.nextName);
}

void Templates::saveTemplate()
{
    const QString name = controls.get<QLineEdit>(template_panel::NameBox)->text();
    auto* list = controls.get<QListWidget>(template_panel::NameList);
    for (int i = 0; i < list->count(); ++i) {
        // Names are checked against the list as last loaded, not the file as it is now.
        if (list->item(i)->text() == name) {
            ws.dlg.message(QStringLiteral("同じ名前があります名前を変えてください。"));
            return;
        }
    }
    const QString problem = templatefile::nameProblem(name);
    if (!problem.isEmpty()) {
        ws.dlg.message(problem);
        return;
    }
    RichEdit* ed = ws.currentEditor();
    // A blank editor saves nothing and shows no message.
    if (textrules::trimBlanks(ed->text()).isEmpty())
        return;
    const QString body = ed->selectionLength() > 0 ? ed->selectedText() : ed->text();
    // The record is added to the file as read now, not to the text shown in the content box.
    const std::optional<QString> file = readFile();
    if (!file)
        return;
    if (writeFile(templatefile::fileWithRecord(*file, name, body)))
        loadTemplateList();
}

void Templates::deleteTemplate()
{
    const QString name = controls.get<QLineEdit>(template_panel::NameBox)->text();
    // The file is rewritten from the content box's text, which holds what was loaded, converted
    // back to CR LF.
    const QString content = plainToCrLf(controls.get<QPlainTextEdit>(template_panel::ContentBox)->toPlainText());
    const std::optional<QString> rebuilt = templatefile::fileWithout(content, name);
    if (!rebuilt) {
        ws.dlg.message(QStringLiteral("削除するテンプレートがありません。"));
        return;
    }
    if (writeFile(*rebuilt))
        loadTemplateList();
}

void Templates::pasteTemplate()
{
    auto* content = controls.get<QPlainTextEdit>(template_panel::ContentBox);
    // The pasted text is whatever is selected in the content box, usually a body selected by
    // showChosenTemplate. That body starts with the header's line break and ends with its last
    // line's break.
    if (!content->textCursor().hasSelection())
        return;
    // The snapshot is taken before the replacement so that undo brings back the text as it was
    // before the paste.
    undo.takeSnapshot();
    RichEdit* ed = ws.currentEditor();
    ed->replaceSelection(plainToCrLf(content->textCursor().selectedText()));
    ed->setSelectionLength(0);
    ed->setFocus();
    fonts.reapplyColourScheme();
    controls.get<QWidget>(template_panel::Panel)->hide();
}

void Templates::showChosenTemplate(int row)
{
    auto* list = controls.get<QListWidget>(template_panel::NameList);
    if (row < 0 || row >= list->count())
        return;
    const QString name = list->item(row)->text();
    controls.get<QLineEdit>(template_panel::NameBox)->setText(name);
    auto* box = controls.get<QPlainTextEdit>(template_panel::ContentBox);
    // The box counts a line break as one character.
    const QString shown = box->toPlainText();
    const auto range = templatefile::bodyRange(toCrLf(shown), name);
    if (!range)
        return;
    const auto toBox = [&](int crlfPos) {
        const QString before = toCrLf(shown).left(crlfPos);
        return crlfPos - static_cast<int>(before.count(CrLf));
    };
    QTextCursor c = box->textCursor();
    // toBox subtracts one for each CR LF pair before a position. For example, position 9 with two
    // pairs before it becomes 7 in the box.
    c.setPosition(toBox(range->start));
    c.setPosition(toBox(range->start + range->length), QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    box->show();
    box->raise();
    box->setFocus();
}
