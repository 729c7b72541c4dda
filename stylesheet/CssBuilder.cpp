/*
 * Builds the CSS builder panel and composes style text in it from the dictionary file css.txt,
 * which is read again on each use. Choosing a category fills the properties, and choosing a
 * property fills its values, description and example. A double-clicked value becomes a declaration
 * in the style box and may open an input: the font list, the number panel, the colour picker or
 * the image panel. That input's result later replaces a placeholder or fills a number, using the
 * notation and property remembered in colourNotation and numberProperty_. Dispatcher buttons hand
 * the style text to Insertion, and followTabs hides and restores the panel as tabs change.
 */
#include "stylesheet/CssBuilder.h"

#include "editor/ColourPicking.h"
#include "editor/HelpViewer.h"
#include "editor/Insertion.h"
#include "platform/Dialogs.h"
#include "platform/SharedConstants.h"
#include "platform/TabStrip.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/TextRules.h"
#include "stylesheet/ListChoice.h"
#include "stylesheet/PanelGeometry.h"
#include "stylesheet/StyleRules.h"
#include "stylesheet/StylesheetControls.h"
#include "wizards/AdvancedMenu.h"
#include "wizards/Dispatcher.h"
#include "wizards/generators/ImageGenerator.h"
#include "workspace/PanelKit.h"
#include "workspace/Workspace.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace {

// Resolved through ws.state.resourcePath on every read, so each read picks up the file's current
// contents.
const QString DictionaryFile = QStringLiteral("css.txt");

// Multi-line boxes hold LF line breaks; the style text is handled with CR LF.
QString fromBox(const QString& text)
{
    // Paragraph and line separators become LF first, then every LF becomes CR LF: "a\nb" comes out
    // as "a" CR LF "b".
    QString s = text;
    s.replace(QChar::ParagraphSeparator, u'\n');
    s.replace(QChar::LineSeparator, u'\n');
    return s.replace(QStringLiteral("\n"), CrLf);
}

// The reverse of fromBox: each CR LF becomes LF before the text goes into the box. The copy is
// needed because text is const.
void setBox(QPlainTextEdit* box, const QString& text)
{
    QString s = text;
    box->setPlainText(s.replace(CrLf, QStringLiteral("\n")));
}

// The label belongs to parent and always has a height of 285 twips.
QLabel* captionLabel(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* label = new QLabel(text, parent);
    twips::SetGeometry(label, left, top, width, 285);
    return label;
}

// The width in twips at which a list shows each of the entries whole beside its scroll bar.
int widthShowingWhole(const QListWidget* list, const QStringList& entries)
{
    // Worked example: widest entry 120 px, focus margin 2, frame 1, scroll bar 15. That gives 120
    // + 6 + 2 + 15 + 2 = 145 px, converted to twips.
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (const QString& entry : entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry));
    const QStyle* style = list->style();
    const int itemMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int frame = 2 * list->frameWidth();
    const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    // A pixel of slack on each side, for rounding to twips.
    return twips::fromPixels(widest + itemMargins + frame + bar + 2);
}

} // namespace

CssBuilder::CssBuilder(Workspace& workspace, PanelKit& panels, Dispatcher& dispatcher, Insertion& insertion,
                       HelpViewer& helpViewer, ColourPicking& picker, AdvancedMenu& imagePanelOpener)
    : ws(workspace)
    , controls(panels.controls)
    , insert(insertion)
    , help(helpViewer)
    , colourPicker(picker)
    , imagePanel(imagePanelOpener)
{
    // The order matters: wireButtons and followTabs use widgets that build creates, and followTabs
    // needs frame_ as its connection context.
    build(panels);
    wireButtons(dispatcher);
    followTabs();
}

// ---- the panel ----

void CssBuilder::build(PanelKit& panels)
{
    frame_ = panels.addPanel(css_builder::Panel, QStringLiteral("ＣＳＳ"));
    // showBuilder resets the panel to this same geometry each time it opens.
    twips::SetGeometry(frame_, 1000, 1000, 8775, 7995);
    placed(panels.addTitle(frame_, css_builder::Title, QStringLiteral("ＣＳＳ（スタイルシート）ビルダー")), 50, 180, 8675, 285);
    placed(panels.addExecuteButton(frame_, ExecuteButton::CssBuilderCloseBox, QStringLiteral("×")), 8395, 180, 330, 285);

    captionLabel(frame_, QStringLiteral("項目"), 100, 550, 2000);
    propertiesCaption_ = captionLabel(frame_, QStringLiteral("プロパティ"), 2200, 550, 2000);
    valuesCaption_ = captionLabel(frame_, QStringLiteral("値（ダブルクリックで入力）"), 4300, 550, 4350);
    // These widths are only the starting layout; fitLists may widen the first two lists and narrow
    // the value list.
    categories_ = placed(panels.add<QListWidget>(frame_, css_builder::CategoryList), 100, 850, 2000, 2300);
    properties_ = placed(panels.add<QListWidget>(frame_, css_builder::PropertyList), 2200, 850, 2000, 2300);
    values_ = placed(panels.add<QListWidget>(frame_, css_builder::ValueList), 4300, 850, 4350, 2300);
    captionLabel(frame_, QStringLiteral("説明"), 100, 3200, 4150);
    captionLabel(frame_, QStringLiteral("例"), 4350, 3200, 4300);
    description_ = placed(panels.addExplanation(frame_, css_builder::Description), 100, 3500, 4150, 1350);
    example_ = placed(panels.addExplanation(frame_, css_builder::Example), 4350, 3500, 4300, 1350);

    buildSelectorPanel(panels, frame_);

    captionLabel(frame_, QStringLiteral("スタイル"), 100, 5950, 2000);
    style_ = placed(panels.add<QPlainTextEdit>(frame_, css_builder::StyleTextBox), 100, 6250, 6500, 1650);
    style_->setLineWrapMode(QPlainTextEdit::NoWrap);
    placed(panels.addExecuteButton(frame_, ExecuteButton::InsertStyleTextInline, QStringLiteral("ｲﾝﾗｲﾝ挿入")), 6700, 6250, 1950, 375);
    placed(panels.addExecuteButton(frame_, ExecuteButton::InsertStyleText, QStringLiteral("挿入")), 6700, 6675, 1950, 375);
    placed(panels.addExecuteButton(frame_, ExecuteButton::InsertStyleTextInBraces, QStringLiteral("｛｝付き挿入")), 6700, 7100, 1950, 375);
    placed(panels.addExecuteButton(frame_, ExecuteButton::ClearStyleText, QStringLiteral("CL")), 6700, 7525, 950, 375);
    placed(panels.addExecuteButton(frame_, ExecuteButton::ShowCssBuilderHelp, QStringLiteral("説明")), 7700, 7525, 950, 375);

    // fonts_ is created in buildValuePanels, so the connections below must come after this call.
    buildValuePanels(panels, frame_);

    onEntryChosen(categories_, [this] { listPropertiesOfChosenCategory(); });
    onEntryChosen(properties_, [this] { listValuesOfChosenProperty(); });
    onEntryChosen(fonts_, [this] { addChosenFontName(); });
    // Values react only to a double click, so selecting a value alone writes nothing into the
    // style text.
    QObject::connect(values_, &QListWidget::itemDoubleClicked, values_, [this] { writeChosenValue(); });
}

void CssBuilder::buildSelectorPanel(PanelKit& panels, QWidget* frame)
{
    QGroupBox* sub = panels.addPanel(css_builder::SelectorPanel, QStringLiteral("セレクタ"), frame);
    twips::SetGeometry(sub, 100, 4900, 8550, 1000);
    sub->show();
    kindLabel_ = placed(panels.add<QLabel>(sub, css_builder::KindLabel), 100, 280, 1300, 285);
    selector_ = placed(panels.add<QLineEdit>(sub, css_builder::SelectorBox), 1400, 240, 2600, 330);
    elements_ = placed(panels.add<QComboBox>(sub, css_builder::ElementBox), 4100, 240, 2000, 330);
    // The box is editable, but typed text is never added as a list item.
    elements_->setEditable(true);
    elements_->setInsertPolicy(QComboBox::NoInsert);
    elements_->setMaxVisibleItems(20);
    placed(panels.addExecuteButton(sub, ExecuteButton::MakeRuleWithSelector, QStringLiteral("OK")), 6300, 240, 1000, 330);
    placed(panels.addExecuteButton(sub, ExecuteButton::ClearSelector, QStringLiteral("CL")), 7400, 240, 1000, 330);

    auto* group = new QButtonGroup(sub);
    // Kinds 4 to 7 are registered under indexes 0 to 3 and placed 2000 twips apart: kind 6 sits at
    // x 4100. The handler runs only when a button becomes checked, not when it is unchecked.
    for (int i = 4; i <= 7; ++i) {
        auto* option = placed(new QRadioButton(sub), 100 + (i - 4) * 2000, 620, 1900, 300);
        panels.controls.add(css_builder::SelectorKind, i - 4, option);
        option->setText(css::selectorKind(i)->caption);
        group->addButton(option);
        QObject::connect(option, &QRadioButton::toggled, option, [this, i](bool on) {
            if (on)
                chooseSelectorKind(i);
        });
    }
    // Only a choice from the list builds the selector; a program that selects an entry does not.
    QObject::connect(elements_, &QComboBox::activated, elements_, [this] { addChosenElementToSelector(); });
    // setChecked comes after the toggled connections, so it runs chooseSelectorKind(4). That sets
    // the kind label, the element box's visibility and the starting selector text.
    elementKind_ = panels.controls.get<QRadioButton>(css_builder::SelectorKind, 0);
    elementKind_->setChecked(true);
}

void CssBuilder::buildValuePanels(PanelKit& panels, QWidget* frame)
{
    fontPanel_ = panels.addPanel(css_builder::FontPanel, QStringLiteral("フォント選択"), frame);
    // The font panel has no geometry here; openValueInput places it each time it opens.
    fonts_ = placed(panels.add<QListWidget>(fontPanel_, css_builder::FontList), 100, 250, 3850, 2450);
    placed(panels.addExecuteButton(fontPanel_, ExecuteButton::CloseCssFontPanel, QStringLiteral("閉じる")), 2950, 2800, 1000, 330);

    // Nothing opens the colour panel; its buttons work for whoever shows it.
    colourPanel_ = panels.addPanel(css_builder::ColourPanel, QStringLiteral("カラーの選択"), frame);
    twips::SetGeometry(colourPanel_, 4095, 2200, 3000, 1200);
    colour_ = placed(panels.add<QLineEdit>(colourPanel_, css_builder::ColourBox), 100, 300, 1500, 330);
    placed(panels.addExecuteButton(colourPanel_, ExecuteButton::PutColourIntoStyleText, QStringLiteral("挿入")), 100, 750, 1000, 330);
    placed(panels.addExecuteButton(colourPanel_, ExecuteButton::CloseCssColourPanel, QStringLiteral("閉じる")), 1200, 750, 1000, 330);

    numberPanel_ = panels.addPanel(css_builder::NumberPanel, QStringLiteral("値を入れて下さい"), frame);
    number_ = placed(panels.add<QLineEdit>(numberPanel_, css_builder::NumberBox), 100, 300, 1000, 330);
    unitLabel_ = placed(panels.add<QLabel>(numberPanel_, css_builder::UnitLabel), 1150, 330, 650, 285);
    placed(panels.addExecuteButton(numberPanel_, ExecuteButton::PutValueIntoStyleText, QStringLiteral("OK")), 100, 700, 1000, 330);
    // Two buttons lie outside the panel's visible area.
    panels.addExecuteButton(numberPanel_, ExecuteButton::UnusedCssValuePanelClose, QStringLiteral("閉じる"))->hide();
    panels.addExecuteButton(numberPanel_, ExecuteButton::InsertLineBreakMark, QStringLiteral("挿入"))->hide();
    // Return in the number box presses the same button as OK. panels is captured by reference, so
    // the PanelKit must outlive number_.
    QObject::connect(number_, &QLineEdit::returnPressed, number_, [&panels] { panels.press(ExecuteButton::PutValueIntoStyleText); });
}

void CssBuilder::wireButtons(Dispatcher& dispatcher)
{
    // Clearing wasVisible here stops a later source tab from reopening a builder the user closed.
    dispatcher.setAction(ExecuteButton::CssBuilderCloseBox, [this] {
        frame_->hide();
        wasVisible = false;
    });
    // A message from frameRule leaves the style text untouched and returns false. Otherwise the
    // framed rule replaces the text, and the result is true only if the style text had non-blank
    // content before.
    dispatcher.setBranch(ExecuteButton::MakeRuleWithSelector, [this] {
        const css::RuleResult rule = css::frameRule(styleText(), selector_->text());
        if (rule.message) {
            ws.dlg.message(*rule.message);
            return false;
        }
        const bool wasEmpty = textrules::trimBlanks(styleText()).isEmpty();
        setStyleText(rule.text);
        return !wasEmpty;
    });
    dispatcher.setAction(ExecuteButton::CloseCssFontPanel, [this] { fontPanel_->hide(); });
    dispatcher.setAction(ExecuteButton::ClearStyleText, [this] { style_->clear(); });
    dispatcher.setAction(ExecuteButton::CloseCssColourPanel, [this] { colourPanel_->hide(); });
    // The trimmed text loses every CR LF and wraps the selection with nothing after it: "a;" CR LF
    // "b;" becomes "a;b;".
    dispatcher.setAction(ExecuteButton::InsertStyleTextInline, [this] {
        QString s = textrules::trimBlanks(styleText());
        insert.wrapSelection(s.remove(CrLf), QString());
    });
    // The placeholder replaced is the notation remembered by the last colour request.
    dispatcher.setAction(ExecuteButton::PutColourIntoStyleText, [this] {
        setStyleText(css::replacePlaceholder(styleText(), colourNotation, colour_->text()));
        colourPanel_->hide();
    });
    dispatcher.setAction(ExecuteButton::InsertStyleText, [this] {
        QString s = textrules::trimBlanks(styleText());
        insert.insertAtCaret(s);
    });
    dispatcher.setAction(ExecuteButton::InsertStyleTextInBraces, [this] {
        insert.wrapSelection(QStringLiteral("{") + CrLf + textrules::trimBlanks(styleText()) + CrLf + QStringLiteral("}"), QString());
    });
    dispatcher.setAction(ExecuteButton::ClearSelector, [this] { selector_->clear(); });
    dispatcher.setAction(ExecuteButton::PutValueIntoStyleText, [this] { numberTyped(); });
    dispatcher.setAction(ExecuteButton::InsertLineBreakMark, [this] { insert.insertLineBreakTag(); });
    dispatcher.setAction(ExecuteButton::ShowCssBuilderHelp, [this] { help.showHelpPage(HelpPage::CssBuilder); });
}

// A preview tab hides the builder; the next source tab shows it again.
void CssBuilder::followTabs()
{
    // frame_ is the context object, so the connection ends when frame_ is destroyed.
    QObject::connect(&ws.tabStrip(), &TabStrip::tabClicked, frame_, [this] {
        const int tab = ws.tabStrip().currentIndex();
        // An index below 1 is ignored, whatever is shown.
        if (tab < 1)
            return;
        if (Workspace::isPreviewTab(tab)) {
            // wasVisible is set only when a shown builder is being hidden, so a builder already
            // hidden stays hidden on the next source tab.
            if (!frame_->isHidden()) {
                frame_->hide();
                wasVisible = true;
            }
            return;
        }
        if (wasVisible)
            frame_->show();
        if (!frame_->isHidden())
            frame_->raise();
    });
}

bool CssBuilder::isBuilderShown() const
{
    return !frame_->isHidden();
}

void CssBuilder::clearBoxes()
{
    style_->clear();
    selector_->clear();
    elements_->setEditText(QString());
    number_->clear();
    colour_->clear();
}

bool CssBuilder::takeImagePath(const QString& relativePath)
{
    // Both conditions must hold; if either fails, the caller puts the picture into the page
    // instead.
    if (!isBuilderShown() || !styleText().contains(QStringLiteral("url;")))
        return false;
    setStyleText(gen::styleTextWithImage(styleText(), relativePath));
    return true;
}

QString CssBuilder::styleText() const
{
    return fromBox(style_->toPlainText());
}

void CssBuilder::setStyleText(const QString& text)
{
    setBox(style_, text);
}

std::optional<CssDictionary> CssBuilder::readDictionary()
{
    // A failed read shows the file name and its full path, and every caller then stops without
    // filling its list.
    const TextReadResult read = readProgramFile(ws.state.resourcePath(DictionaryFile));
    if (!read.ok) {
        ws.dlg.message(DictionaryFile + QStringLiteral("が読めません") + CrLf + ws.state.resourcePath(DictionaryFile));
        return std::nullopt;
    }
    return parseCssDictionary(read.text);
}

// ---- opening and the lists ----

void CssBuilder::showBuilder()
{
    // The category list is emptied before reading, so a failed read leaves it empty. The element
    // box is refilled either way, with no entry chosen.
    categories_->clear();
    twips::SetGeometry(frame_, 1000, 1000, 8775, 7995);
    frame_->show();
    frame_->raise();
    if (const std::optional<CssDictionary> dictionary = readDictionary()) {
        const QSignalBlocker quiet(categories_);
        categories_->addItems(dictionary->categoryNames());
        fitLists(*dictionary);
    }
    const QSignalBlocker quiet(elements_);
    elements_->clear();
    elements_->addItems(css::builderElements());
    elements_->setCurrentIndex(-1);
}

void CssBuilder::fitLists(const CssDictionary& dictionary)
{
    // The lists keep their places in twips unless the font needs more room: then the category
    // and property lists widen, each pushing the lists right of it, and the value list, whose
    // right edge stays, narrows.
    constexpr int Gap = 100;
    // The value list's right edge stays at 8650. Categories 2400 wide and properties 2000 wide put
    // properties at 2600 and values at 4700, leaving the value list 3950 wide. Default widths
    // reproduce the layout set in build.
    constexpr int ValuesRight = 4300 + 4350;
    QStringList properties;
    // Widths are measured over the properties of every category, so the layout does not shift when
    // another category is chosen.
    for (const QString& category : dictionary.categoryNames())
        properties += dictionary.propertyNames(category);
    const int categoriesWidth = std::max(2000, widthShowingWhole(categories_, dictionary.categoryNames()));
    const int propertiesWidth = std::max(2000, widthShowingWhole(properties_, properties));
    twips::SetGeometry(categories_, 100, 850, categoriesWidth, 2300);
    const int propertiesLeft = 100 + categoriesWidth + Gap;
    twips::SetGeometry(properties_, propertiesLeft, 850, propertiesWidth, 2300);
    twips::SetGeometry(propertiesCaption_, propertiesLeft, 550, propertiesWidth, 285);
    const int valuesLeft = propertiesLeft + propertiesWidth + Gap;
    twips::SetGeometry(values_, valuesLeft, 850, ValuesRight - valuesLeft, 2300);
    twips::SetGeometry(valuesCaption_, valuesLeft, 550, ValuesRight - valuesLeft, 285);
}

void CssBuilder::listPropertiesOfChosenCategory()
{
    // The property list is cleared first. An unreadable dictionary or unknown category returns
    // before the description, example and values are cleared, so those keep their old contents.
    properties_->clear();
    const std::optional<CssDictionary> dictionary = readDictionary();
    if (!dictionary)
        return;
    const CssCategory* category = dictionary->category(chosenText(categories_));
    if (!category)
        return;
    {
        const QSignalBlocker quiet(properties_);
        properties_->addItems(dictionary->propertyNames(category->name));
    }
    description_->clear();
    example_->clear();
    values_->clear();
}

void CssBuilder::listValuesOfChosenProperty()
{
    const std::optional<CssDictionary> dictionary = readDictionary();
    if (!dictionary)
        return;
    const QString name = textrules::trimBlanks(chosenText(properties_));
    // The chosen category's property first: a name may stand in two categories.
    const CssProperty* property = nullptr;
    // The chosen category is searched first; a name missing from it falls back to the first match
    // anywhere in the dictionary.
    if (const CssCategory* category = dictionary->category(chosenText(categories_))) {
        for (const CssProperty& p : category->properties) {
            if (p.name == name) {
                property = &p;
                break;
            }
        }
    }
    if (!property)
        property = dictionary->propertyNamed(name);
    // Description and example are replaced only when the property has them, so otherwise the
    // previous property's text stays.
    values_->clear();
    if (!property)
        return;
    values_->addItems(property->values);
    if (property->description)
        setBox(description_, *property->description);
    if (property->example)
        setBox(example_, *property->example);
}

void CssBuilder::addChosenFontName()
{
    setStyleText(css::addFontName(styleText(), chosenText(fonts_)));
}

void CssBuilder::addChosenElementToSelector()
{
    // Whether the element kind is checked is passed along so selectorWithElement can build the
    // selector to suit it.
    selector_->setText(css::selectorWithElement(selector_->text(), elements_->currentText(), elementKind_->isChecked()));
}

void CssBuilder::chooseSelectorKind(int index)
{
    const std::optional<css::SelectorKind> kind = css::selectorKind(index);
    if (!kind)
        return;
    kindLabel_->setText(kind->caption);
    elements_->setVisible(kind->elementBox);
    selector_->setText(kind->selector);
}

// ---- values ----

void CssBuilder::writeChosenValue()
{
    // Only the first selected item is used; with no selection, nothing changes.
    const QList<QListWidgetItem*> chosen = values_->selectedItems();
    if (chosen.isEmpty())
        return;
    QString word = css::valueWord(chosen.first()->text());
    // A font family value goes in through addFontFamily and returns early, leaving numberProperty_
    // as it was.
    if (css::isFontFamilyValue(word)) {
        setStyleText(css::addFontFamily(styleText(), word));
        if (css::valueInput(word) == css::ValueInput::FontName)
            openValueInput(word);
        return;
    }
    // Only the text before the first tab is used, trimmed: "a\tb" gives "a".
    QString value = textrules::trimBlanks(word.section(u'\t', 0, 0));
    const QString property = chosenText(properties_);
    setStyleText(css::addDeclaration(styleText(), property, value));
    // Remembered so that numberTyped later fills this property's number.
    numberProperty_ = property;
    openValueInput(value);
}

void CssBuilder::openValueInput(QString& kind)
{
    // The caller's string is trimmed as well, because kind is passed by reference.
    kind = textrules::trimBlanks(kind);
    switch (css::valueInput(kind)) {
    case css::ValueInput::FontName: {
        // The font list is refilled with the system's font families each time, with its signals
        // blocked during the rebuild.
        twips::SetGeometry(fontPanel_, 4095, 2200, 4065, 3255);
        fontPanel_->show();
        fontPanel_->raise();
        const QSignalBlocker quiet(fonts_);
        fonts_->clear();
        fonts_->addItems(QFontDatabase::families());
        break;
    }
    case css::ValueInput::Number:
        twips::SetGeometry(numberPanel_, 3870, 3960, 1875, 1110);
        numberPanel_->show();
        numberPanel_->raise();
        number_->clear();
        // The unit label keeps the trimmed kind, and numberTyped reads it back as the unit.
        unitLabel_->setText(kind);
        number_->setFocus();
        break;
    case css::ValueInput::Colour: {
        // Stored already trimmed; it is both the placeholder that putPickedColour and the colour
        // panel's insert button replace and the notation the picked colour is written in.
        colourNotation = kind;
        // The picker hands back its value and name boxes; the lesson window comes back in front.
        ColourRequest request;
        request.deliver = [this](const PickedColour& colour) { putPickedColour(colour.value, colour.name); };
        request.lessonWindow = ColourRequest::LessonWindow::ToFrontAfterHiding;
        request.asker = style_;
        colourPicker.pickColour(std::move(request));
        break;
    }
    case css::ValueInput::Url:
        imagePanel.openImagePanelForUrl();
        break;
    case css::ValueInput::None:
        break;
    }
}

void CssBuilder::numberTyped()
{
    // Uses the property from the last writeChosenValue, the unit shown in the label and the typed
    // number, then hides the panel.
    setStyleText(css::fillNumber(styleText(), numberProperty_, unitLabel_->text(), number_->text()));
    numberPanel_->hide();
}

void CssBuilder::putPickedColour(const QString& value, const QString& name)
{
    const QString form = textrules::trimBlanks(colourNotation);
    setStyleText(css::replacePlaceholder(styleText(), form, css::colourInNotation(form, value, name)));
}
