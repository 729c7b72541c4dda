/*
 * Sets the editor's font and its four colour schemes, and sets the font of the explanation window.
 * The font menu's rows call these methods, and the colour rows carry a check mark tied to the
 * scheme state. A font and scheme are stored in the settings and applied to the first document's
 * editor at start. Each document added later takes that editor's font and is recoloured. Changing
 * the scheme keeps the view's top line and the caret where they were.
 */
#include "editor/EditorFonts.h"

#include "editor/Colouring.h"
#include "editor/EditorControls.h"
#include "platform/CommandRegistry.h"
#include "platform/ControlRegistry.h"
#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/TextRules.h"
#include "workspace/Workspace.h"

#include <QPlainTextEdit>

namespace {
// The font the font dialog starts with when none is stored.
const QString DefaultFontName = QStringLiteral("ＭＳ ゴシック");
} // namespace

EditorFonts::EditorFonts(Workspace& workspace, Colouring& colouring, ControlRegistry& controlRegistry)
    : ws(workspace)
    , colour(colouring)
    , controls(controlRegistry)
{
    // The connection has the scheme state as its context object, so it ends when that object is
    // destroyed.
    QObject::connect(&ws, &Workspace::documentAdded, &colour.scheme, [this](int n) { prepareNewDocument(n); });
}

void EditorFonts::declareMenu(CommandRegistry& commands)
{
    commands.addMenuBarMenu(font_menu::Menu, QStringLiteral("フォントの設定"));
    std::vector<CommandItem> items = {
        {0, QStringLiteral("エディターフォントの設定")},
        {1, QStringLiteral("フォントカラーＡ")},
        {2, QStringLiteral("フォントカラーＢ")},
        {3, QStringLiteral("フォントカラーＣ")},
        {4, QStringLiteral("フォントカラーＤ")},
        {5, QStringLiteral("-")},
        {6, QStringLiteral("解説窓のフォントの設定")},
    };
    items[0].handler = [this] { chooseEditorFont(); };
    items[0].id = font_menu::EditorFont;
    // Rows 1 to 4 are the schemes Ａ to Ｄ, and each scheme's number is its row index. Row 5 is a
    // separator and gets no handler.
    for (int i = 1; i <= 4; ++i) {
        CommandItem& item = items[static_cast<size_t>(i)];
        item.choice = &colour.scheme;
        item.choiceValue = i;
        item.handler = [this, i] { applyColourScheme(i); };
        item.id = font_menu::colourScheme(i);
    }
    items[6].handler = [this] { chooseExplanationFont(); };
    items[6].id = font_menu::ExplanationFont;
    commands.define(font_menu::Menu, items);
}

void EditorFonts::applyStoredFont()
{
    const Settings& settings = ws.state.settings;
    QString fontName = settings.get(setting::FontName);
    // An empty stored name falls back to this family, and a stored size of zero or less falls back
    // to 12 points.
    if (fontName.isEmpty())
        fontName = QStringLiteral("IPAGothic");
    QFont font(fontName);
    const double size = settings.get(setting::FontSize);
    font.setPointSizeF(size > 0 ? size : 12);
    font.setBold(settings.get(setting::FontBold));
    font.setItalic(settings.get(setting::FontItalic));
    font.setUnderline(settings.get(setting::FontUnderLine));
    // Only the first document's editor is set here; later documents copy its font in
    // prepareNewDocument.
    ws.sourceEditor(0)->setEditorFont(font);
    colour.recolour(ws.sourceEditor(0));
}

void EditorFonts::prepareNewDocument(int n)
{
    RichEdit* ed = ws.sourceEditor(n);
    // Document 0 keeps its own font, and any other document takes document 0's font.
    if (n > 0)
        ed->setEditorFont(ws.sourceEditor(0)->editorFont());
    colour.recolour(ed);
    // Scheme Ｄ is applied again only when the new document is the one shown, because
    // applyColourScheme works on the current editor.
    if (colour.checkedScheme() == 4 && n == ws.currentIndex())
        applyColourScheme(4);
}

void EditorFonts::applyColourScheme(int scheme)
{
    // A scheme outside 1 to 4 is ignored; with no scheme checked, reapplyColourScheme does
    // nothing.
    if (scheme < 1 || scheme > 4)
        return;
    // The top line and caret are read before anything is recoloured or retyped, so the view can be
    // put back afterwards.
    RichEdit* ed = ws.currentEditor();
    const int top = ed->firstVisibleLine();
    const int caret = ed->selectionStart();
    colour.scheme.set(scheme);
    if (scheme == 4) {
        ed->setBackgroundColour(QColor(255, 255, 255));
        colour.recolour(ed);
        if (ed->isEmpty()) {
            // Typing starts in white on black.
            ed->setText(QStringLiteral(" "));
            colour.recolour(ed);
            ed->paintRange(0, 1, QColor(255, 255, 255));
            ed->setSelectionStart(0);
        }
    } else {
        colour.recolour(ed);
    }
    ws.state.settings.set(setting::ColourScheme, scheme);
    // The top line is set again after the caret is placed, so the view ends on the saved line even
    // if placing the caret moved it.
    ed->setFirstVisibleLine(top);
    ed->setSelectionStart(caret);
    ed->setFirstVisibleLine(top);
}

void EditorFonts::reapplyColourScheme()
{
    applyColourScheme(colour.checkedScheme());
}

void EditorFonts::chooseEditorFont()
{
    Settings& settings = ws.state.settings;
    RichEdit* ed = ws.currentEditor();
    // The dialog starts with the font the source is shown in now, its style included, so that
    // changing only the size changes nothing else.
    const QFont current = ed->editorFont();
    FontChoice initial;
    initial.name = current.family();
    initial.size = current.pointSizeF();
    initial.bold = current.bold();
    initial.italic = current.italic();
    const auto chosen = ws.dlg.getFont(initial, true);
    if (!chosen)
        return;
    QFont font(chosen->name);
    // A size of zero or less becomes 12 points. The underline is carried over from the current
    // font because the dialog result does not include it.
    font.setPointSizeF(chosen->size > 0 ? chosen->size : 12);
    font.setItalic(chosen->italic);
    font.setBold(chosen->bold);
    font.setUnderline(ed->editorFont().underline());
    ed->setEditorFont(font);
    // Only a font chosen for the first document is stored in the settings, so it is the one
    // restored at the next start.
    if (ws.currentIndex() == 0) {
        settings.set(setting::FontName, chosen->name);
        settings.set(setting::FontSize, chosen->size);
        settings.set(setting::FontItalic, chosen->italic);
        settings.set(setting::FontBold, chosen->bold);
    }
    colour.recolour(ed);
}

void EditorFonts::chooseExplanationFont()
{
    FontChoice initial;
    initial.name = DefaultFontName;
    const auto chosen = ws.dlg.getFont(initial, true);
    // Without a receiver connected to explanationFontChosen, the choice is dropped.
    if (!chosen || !explanationFontChosen)
        return;
    QFont font(chosen->name);
    font.setPointSizeF(chosen->size > 0 ? chosen->size : 12);
    font.setItalic(chosen->italic);
    explanationFontChosen(font);
}
