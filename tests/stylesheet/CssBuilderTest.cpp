/*
 * Drives the CSS builder panel against a small dictionary written to resource/css.txt and against
 * the shipped one. It covers the category, property and value lists, how a double-clicked value
 * becomes a declaration in the style text, and the side panels for numbers, fonts, colours and
 * pictures that finish a value. It also covers selector kinds and rules, the three ways the style
 * text goes into the source, and undo of those inserts. open() starts the app, writes the
 * dictionary and only then shows the builder, which reads it. Clicks are simulated by setting the
 * current item and emitting the list's or combo box's signals by hand.
 */
#include "StylesheetFixture.h"
#include "editor/EditorMenus.h"
#include "platform/Twips.h"
#include "stylesheet/CssDictionary.h"
#include "stylesheet/StyleRules.h"
#include "toolwindows/ColourPickerWindow.h"
#include "wizards/AdvancedMenu.h"
#include "wizards/AdvancedPanelControls.h"
#include "wizards/AdvancedPanelInputs.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// A dictionary whose last category is followed by no other.
const char* const Dictionary =
    "<T フォント>\r\n"
    "<S font-family>\r\n"
    "serif 明朝体\r\n"
    "フォント名 パソコンのフォント\r\n"
    "<説明>\r\n字体を決めます。\r\n</説明>\r\n"
    "<例>\r\nP { font-family: serif; }\r\n</例>\r\n"
    "<S font-size>\r\n"
    "pt ポイント\r\n"
    "large 大きい\r\n"
    "<説明>\r\n大きさを決めます。\r\n二行目です。\r\n</説明>\r\n"
    "<例>\r\nH1 { font-size: 20pt; }\r\n</例>\r\n"
    "<S font-weight>\r\n"
    "bold 太字\r\n"
    "<T 色と背景>\r\n"
    "<S color>\r\n"
    "#FFFFFF 16進数\r\n"
    "カラーネーム 名前\r\n"
    "#rgb 3けた\r\n"
    "rgb(n,n,n) 数\r\n"
    "rgb(n%,n%,n%) パーセント\r\n"
    "<説明>\r\n文字の色です。\r\n</説明>\r\n"
    "<S background-image>\r\n"
    "url 画像\r\n"
    "\r\n"
    "<説明>\r\n背景の画像です。\r\n</説明>\r\n";

} // namespace

class CssBuilderTest : public StylesheetFixture {
protected:
    MainWindow& open()
    {
        start();
        // Written before the builder is shown, because showing it reads the dictionary. Without
        // the file the category list stays empty, as AMissingDictionaryIsReported checks.
        writeFile(path(u("resource/css.txt")), QByteArray(Dictionary));
        menu(stylesheet_menu::ShowCssBuilder);
        return w();
    }
    CssBuilder& builder() { return w().stylesheet.builder; }
    QListWidget* list(ControlId id) { return control<QListWidget>(id); }
    QComboBox* elements() { return control<QComboBox>(css_builder::ElementBox); }
    // The selector kind option by its number, 4 to 7.
    QRadioButton* kind(int option) { return w().controls.get<QRadioButton>(css_builder::SelectorKind, option - 4); }
    QString style() { return builder().styleText(); }
    // Selects an entry by its text, as a click does.
    void choose(ControlId listId, const QString& text)
    {
        // A prefix match, so "bold" finds "bold 太字". The first matching entry is taken.
        const QList<QListWidgetItem*> found = list(listId)->findItems(text, Qt::MatchStartsWith);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list(listId)->setCurrentItem(found.first());
    }
    // Chooses a value of a property and double-clicks it.
    void doubleClick(const QString& category, const QString& property, const QString& value)
    {
        choose(css_builder::CategoryList, category);
        choose(css_builder::PropertyList, property);
        choose(css_builder::ValueList, value);
        // Emitted by hand, because only the double-click adds a declaration. Selecting the value
        // alone does not.
        Q_EMIT list(css_builder::ValueList)->itemDoubleClicked(list(css_builder::ValueList)->currentItem());
    }
    void chooseElement(const QString& name)
    {
        const int i = elements()->findText(name);
        ASSERT_GE(i, 0);
        elements()->setCurrentIndex(i);
        Q_EMIT elements()->activated(i);
    }
    ColourPickerWindow& picker() { return w().colourPicker; }
};

TEST_F(CssBuilderTest, OpensWithTheDictionarysCategoriesAndTheElements)
{
    open();
    QWidget* frame = panel(css_builder::Panel);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ((std::vector<int>{twips::Left(frame), twips::Top(frame), twips::Width(frame), twips::Height(frame)}),
              (std::vector<int>{1000, 1000, 8775, 7995}));
    // The dictionary's two <T> lines give exactly these two categories.
    EXPECT_EQ(entries(list(css_builder::CategoryList)), (QStringList{u("フォント"), u("色と背景")}));
    // The element box is filled from css::builderElements, with P first.
    ASSERT_EQ(elements()->count(), css::builderElements().size());
    EXPECT_EQ(elements()->itemText(0), u("P"));
    EXPECT_TRUE(control<QLineEdit>(css_builder::SelectorBox)->text().isEmpty()) << "filling the element box builds no selector";

    // The shipped dictionary fills the list the same way.
    copyResource(u("css.txt"));
    menu(stylesheet_menu::ShowCssBuilder);
    // The shipped file must list the same categories that parseCssDictionary finds in it.
    EXPECT_EQ(entries(list(css_builder::CategoryList)), parseCssDictionary(QString::fromUtf8(shippedBytes(u("css.txt")))).categoryNames());
}

TEST_F(CssBuilderTest, CategoryAndPropertyFillTheNextListAndTheTexts)
{
    open();
    choose(css_builder::CategoryList, u("フォント"));
    EXPECT_EQ(entries(list(css_builder::PropertyList)), (QStringList{u("font-family"), u("font-size"), u("font-weight")}));
    choose(css_builder::PropertyList, u("font-size"));
    EXPECT_EQ(entries(list(css_builder::ValueList)), (QStringList{u("pt ポイント"), u("large 大きい")}));
    // The description lines are joined with CRLF, without the tag lines around them.
    EXPECT_EQ(box(css_builder::Description), u("大きさを決めます。\r\n二行目です。"));
    EXPECT_EQ(box(css_builder::Example), u("H1 { font-size: 20pt; }"));

    // A property without texts leaves the last ones.
    choose(css_builder::PropertyList, u("font-weight"));
    EXPECT_EQ(entries(list(css_builder::ValueList)), QStringList{u("bold 太字")});
    // font-weight has no description of its own, so font-size's description stays.
    EXPECT_EQ(box(css_builder::Description), u("大きさを決めます。\r\n二行目です。"));

    // Another category empties the texts and the values; the last category lists its own.
    choose(css_builder::CategoryList, u("色と背景"));
    EXPECT_EQ(entries(list(css_builder::PropertyList)), (QStringList{u("color"), u("background-image")}));
    EXPECT_TRUE(box(css_builder::Description).isEmpty());
    EXPECT_TRUE(box(css_builder::Example).isEmpty());
    EXPECT_EQ(list(css_builder::ValueList)->count(), 0);
    // An empty line before the description is an empty last value.
    choose(css_builder::PropertyList, u("background-image"));
    // The blank line after "url 画像" becomes an empty value entry.
    EXPECT_EQ(entries(list(css_builder::ValueList)), (QStringList{u("url 画像"), QString()}));
}

TEST_F(CssBuilderTest, ValuesBecomeDeclarationsAndNumbersFillTheirUnit)
{
    open();
    doubleClick(u("フォント"), u("font-weight"), u("bold"));
    // The value is the entry's first word: "bold 太字" gives font-weight:bold;.
    EXPECT_EQ(style(), u("font-weight:bold;"));

    doubleClick(u("フォント"), u("font-size"), u("pt"));
    // Each new declaration goes on its own line after a CRLF. "pt" stays as a unit placeholder and
    // opens the number panel.
    EXPECT_EQ(style(), u("font-weight:bold;\r\nfont-size:pt;"));
    QWidget* numbers = panel(css_builder::NumberPanel);
    EXPECT_TRUE(numbers->isVisible());
    EXPECT_EQ((std::vector<int>{twips::Left(numbers), twips::Top(numbers), twips::Width(numbers), twips::Height(numbers)}),
              (std::vector<int>{3870, 3960, 1875, 1110}));
    EXPECT_EQ(control<QLabel>(css_builder::UnitLabel)->text(), u("pt"));
    line(css_builder::NumberBox)->setText(u("12"));
    press(ExecuteButton::PutValueIntoStyleText);
    // The typed 12 replaces the pt placeholder in the last declaration, giving font-size:12pt;,
    // and the panel closes.
    EXPECT_EQ(style(), u("font-weight:bold;\r\nfont-size:12pt;"));
    EXPECT_FALSE(numbers->isVisible());

    // Nothing typed: the placeholder stays and the panel closes.
    doubleClick(u("フォント"), u("font-size"), u("pt"));
    press(ExecuteButton::PutValueIntoStyleText);
    // With the number box empty, the placeholder declaration is left as it is.
    EXPECT_EQ(style(), u("font-weight:bold;\r\nfont-size:12pt;\r\nfont-size:pt;"));
    EXPECT_FALSE(numbers->isVisible());

    // In a rule the declaration goes before the brace.
    builder().setStyleText(u("P{\r\n}"));
    doubleClick(u("フォント"), u("font-size"), u("large"));
    // When the style text ends in a closing brace, the declaration goes on its own line before
    // that brace.
    EXPECT_EQ(style(), u("P{\r\nfont-size:large;\r\n}"));
}

TEST_F(CssBuilderTest, FontFamiliesAndAFontFromTheList)
{
    open();
    doubleClick(u("フォント"), u("font-family"), u("serif"));
    doubleClick(u("フォント"), u("font-family"), u("serif"));
    // A second font family joins the existing declaration after a comma rather than starting a new
    // line.
    EXPECT_EQ(style(), u("font-family:serif,serif;"));
    EXPECT_FALSE(panel(css_builder::FontPanel)->isVisible());

    doubleClick(u("フォント"), u("font-family"), u("フォント名"));
    EXPECT_EQ(style(), u("font-family:serif,serif,フォント名;"));
    EXPECT_TRUE(panel(css_builder::FontPanel)->isVisible());
    ASSERT_GT(list(css_builder::FontList)->count(), 0) << "the screen fonts";
    const QString font = list(css_builder::FontList)->item(0)->text();
    list(css_builder::FontList)->setCurrentRow(0);
    // Selecting a screen font puts it, in double quotes, in place of the placeholder entry's word.
    EXPECT_EQ(style(), u("font-family:serif,serif,\"") + font + u("\";"));
    press(ExecuteButton::CloseCssFontPanel);
    EXPECT_FALSE(panel(css_builder::FontPanel)->isVisible());
}

TEST_F(CssBuilderTest, ColoursComeFromThePickerInTheChosenNotation)
{
    open();
    struct Case {
        const char* notation;
        const char* written;
    } cases[] = {
        {"#FFFFFF", "color:#ff0000;"},
        {"カラーネーム", "color:red;"},
        {"#rgb", "color:#F00;"},
        {"rgb(n,n,n)", "color:rgb(255,0,0);"},
        {"rgb(n%,n%,n%)", "color:rgb(100%,0%,0%);"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the expected text is a single declaration.
        builder().setStyleText(QString());
        doubleClick(u("色と背景"), u("color"), u(c.notation));
        EXPECT_EQ(style(), u("color:") + u(c.notation) + u(";"));
        EXPECT_TRUE(picker().isVisible());
        EXPECT_TRUE(picker().hasRequest());
        // The builder keeps the chosen notation, and the picker's colour is later written in it.
        EXPECT_EQ(builder().colourNotation, u(c.notation));
        // Red among the basic colours.
        picker().insertBasicColour(6);
        // The same red comes out as #ff0000 in lower case, red, #F00 in upper case, rgb(255,0,0)
        // or rgb(100%,0%,0%), depending on the notation.
        EXPECT_EQ(style(), u(c.written)) << c.notation;
        // The picker's request is used up by one insert.
        EXPECT_FALSE(picker().hasRequest());
    }
}

TEST_F(CssBuilderTest, UrlTakesItsPictureFromTheImagePanel)
{
    open();
    doubleClick(u("色と背景"), u("background-image"), u("url"));
    EXPECT_EQ(style(), u("background-image:url;"));
    QWidget* image = panel(image_panel::Panel);
    ASSERT_TRUE(image->isVisible());
    EXPECT_TRUE(w().controls.get<QWidget>(executeButton(ExecuteButton::InsertImage))->isVisible())
        << "the picture can be inserted";
    control<QLineEdit>(image_panel::RelativePathBox)->setText(u("kabe.gif"));
    press(ExecuteButton::InsertImage);
    // The relative path replaces the bare url placeholder, giving url(kabe.gif), and the image
    // panel closes.
    EXPECT_EQ(style(), u("background-image:url(kabe.gif);"));
    EXPECT_FALSE(image->isVisible());
}

TEST_F(CssBuilderTest, APictureTheBuilderDoesNotWaitForGoesIntoThePage)
{
    open();
    // An empty style text, one without url, and one whose url is already filled: in none of them
    // does the builder wait for a picture, so the image goes into the source and the style text is
    // unchanged.
    for (const char* waiting : {"", "color:red;", "background-image:url(a.gif);"}) {
        SCOPED_TRACE(waiting);
        ed()->setText(u("<BODY>\r\n"));
        // Position 8 is just after "<BODY>\r\n": six characters plus CRLF.
        ed()->setSelectionStart(8);
        builder().setStyleText(u(waiting));
        ASSERT_TRUE(panel(css_builder::Panel)->isVisible());
        menu(advanced_menu::InsertImage);
        QWidget* image = panel(image_panel::Panel);
        ASSERT_TRUE(image->isVisible());
        control<QLineEdit>(image_panel::ChosenFileBox)->setText(path(u("red.png")));
        w().controls.get<QPushButton>(executeButton(ExecuteButton::InsertImage))->click();
        EXPECT_TRUE(ed()->text().startsWith(u("<BODY>\r\n<IMG src =\"red.png\" "))) << ed()->text().toStdString();
        EXPECT_EQ(style(), u(waiting));
        EXPECT_FALSE(image->isVisible());
    }
}

TEST_F(CssBuilderTest, SelectorKindsAndTheRule)
{
    open();
    QLineEdit* selector = control<QLineEdit>(css_builder::SelectorBox);
    QLabel* label = control<QLabel>(css_builder::KindLabel);
    builder().setStyleText(u("color:red;"));

    // The class kind starts the selector with a bare "." and hides the element box. Making a rule
    // from the bare "." is refused with a message, and the style text is unchanged.
    kind(6)->setChecked(true);
    EXPECT_EQ(label->text(), u("クラス"));
    EXPECT_FALSE(elements()->isVisible());
    EXPECT_EQ(selector->text(), u("."));
    dialogs.expectMsg(u("クラスの名前を入れて下さい。"));
    press(ExecuteButton::MakeRuleWithSelector);
    EXPECT_EQ(style(), u("color:red;"));

    kind(7)->setChecked(true);
    EXPECT_EQ(selector->text(), u("#"));
    dialogs.expectMsg(u("IDの名前を入れて下さい。"));
    press(ExecuteButton::MakeRuleWithSelector);

    kind(5)->setChecked(true);
    EXPECT_TRUE(elements()->isVisible());
    chooseElement(u("P"));
    // In this kind each element choice replaces the previous one before the dot rather than adding
    // to it.
    EXPECT_EQ(selector->text(), u("P."));
    chooseElement(u("DIV"));
    EXPECT_EQ(selector->text(), u("DIV."));

    kind(4)->setChecked(true);
    EXPECT_EQ(label->text(), u("要素"));
    EXPECT_TRUE(selector->text().isEmpty());
    chooseElement(u("P"));
    // In the element kind, choices are joined by a space, giving "P A".
    chooseElement(u("A"));
    // A program that only selects an entry builds nothing.
    elements()->setCurrentIndex(elements()->findText(u("EM")));
    EXPECT_EQ(selector->text(), u("P A"));
    press(ExecuteButton::MakeRuleWithSelector);
    // The rule wraps the style text in braces, with CRLF line breaks.
    EXPECT_EQ(style(), u("P A{\r\ncolor:red;\r\n}"));

    press(ExecuteButton::ClearSelector);
    EXPECT_TRUE(selector->text().isEmpty());
    press(ExecuteButton::ClearStyleText);
    selector->setText(u("H1"));
    press(ExecuteButton::MakeRuleWithSelector);
    // With the style text cleared, the rule is empty.
    EXPECT_EQ(style(), u("H1{\r\n}"));
}

TEST_F(CssBuilderTest, TheStyleTextGoesIntoTheDocumentInThreeWays)
{
    open();
    struct Case {
        ExecuteButton button;
        const char* result;
    } cases[] = {
        {ExecuteButton::InsertStyleText, "ab P{\r\ncolor:red;\r\n}cd"},
        {ExecuteButton::InsertStyleTextInline, "ab P{color:red;}cd"},
        {ExecuteButton::InsertStyleTextInBraces, "ab {\r\nP{\r\ncolor:red;\r\n}\r\n}cd"},
    };
    for (const Case& c : cases) {
        setDocument(0, u("index.html"), u("ab cd"));
        ed()->setSelectionStart(3);
        // All three buttons drop the leading and trailing spaces. The inline button also removes
        // the line breaks, and the braces button wraps the result in an outer pair of braces.
        builder().setStyleText(u("  P{\r\ncolor:red;\r\n} "));
        press(c.button);
        // The button's number identifies a failing case.
        EXPECT_EQ(ed()->text(), u(c.result)) << buttonNumber(c.button);
    }
}

TEST_F(CssBuilderTest, APreviewTabHidesTheBuilderUntilTheSourceTabIsBack)
{
    open();
    QWidget* frame = panel(css_builder::Panel);
    w().ws.selectPreviewTab(0);
    // The builder is hidden while a preview tab is shown and comes back with the source tab.
    EXPECT_FALSE(frame->isVisible());
    w().ws.selectSourceTab(0);
    EXPECT_TRUE(frame->isVisible());

    press(ExecuteButton::CssBuilderCloseBox);
    EXPECT_FALSE(frame->isVisible());
    w().ws.selectPreviewTab(0);
    w().ws.selectSourceTab(0);
    EXPECT_FALSE(frame->isVisible()) << "closed by its button, it stays closed";
}

TEST_F(CssBuilderTest, AMissingDictionaryIsReported)
{
    start();
    // The message is registered before the menu command. The panel still opens, with empty lists.
    dialogs.expectMsg(u("css.txtが読めません"));
    menu(stylesheet_menu::ShowCssBuilder);
    EXPECT_TRUE(panel(css_builder::Panel)->isVisible());
    EXPECT_EQ(list(css_builder::CategoryList)->count(), 0);
}

TEST_F(CssBuilderTest, EveryEntryOfTheShippedDictionaryIsShownWholeAndTheListsStaySideBySideInThePanel)
{
    start();
    copyResource(u("css.txt"));
    menu(stylesheet_menu::ShowCssBuilder);
    QWidget* frame = panel(css_builder::Panel);
    // For every item, the text must fit the item's width, the item must end inside the viewport,
    // and the list must have no horizontal scroll range.
    const auto whole = [](QListWidget* l) {
        for (int i = 0; i < l->count(); ++i) {
            const QRect item = l->visualItemRect(l->item(i));
            const int text = l->fontMetrics().horizontalAdvance(l->item(i)->text());
            EXPECT_LE(text, item.width()) << l->item(i)->text().toStdString();
            EXPECT_LE(item.right(), l->viewport()->rect().right()) << l->item(i)->text().toStdString() << " is cut";
        }
        EXPECT_EQ(l->horizontalScrollBar()->maximum(), 0);
    };
    whole(list(css_builder::CategoryList));
    ASSERT_GT(list(css_builder::CategoryList)->count(), 3);
    for (int c = 0; c < list(css_builder::CategoryList)->count(); ++c) {
        SCOPED_TRACE(list(css_builder::CategoryList)->item(c)->text().toStdString());
        // Selecting each category refills the property list, which is then checked in turn.
        list(css_builder::CategoryList)->setCurrentRow(c);
        ASSERT_GT(list(css_builder::PropertyList)->count(), 0);
        whole(list(css_builder::PropertyList));
    }
    // Categories, properties and values from left to right, apart, inside the panel.
    EXPECT_LT(list(css_builder::CategoryList)->geometry().right(), list(css_builder::PropertyList)->geometry().left());
    EXPECT_LT(list(css_builder::PropertyList)->geometry().right(), list(css_builder::ValueList)->geometry().left());
    for (ControlId id : {css_builder::CategoryList, css_builder::PropertyList, css_builder::ValueList})
        EXPECT_TRUE(frame->rect().contains(list(id)->geometry())) << id.key;
    // twips::toPixels turns the 2000 twips into the smallest width in pixels that the value list
    // may have.
    EXPECT_GE(list(css_builder::ValueList)->width(), twips::toPixels(2000)) << "the value list keeps room for its values";
}

TEST_F(CssBuilderTest, CtrlZAfterAnInsertTakesItOutWhereverTheFocusIs)
{
    open();
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    // The focus left in the builder's style text, and in the source.
    for (bool inBuilder : {true, false}) {
        SCOPED_TRACE(inBuilder);
        setDocument(0, u("index.html"), u("ab cd"));
        ed()->setSelectionStart(3);
        // Typing into the style box leaves the focus there, and the first pass undoes from that
        // box.
        auto* styleBox = control<QPlainTextEdit>(css_builder::StyleTextBox);
        styleBox->setFocus();
        QTest::keyClicks(styleBox, u("P{color:red;}"));
        press(ExecuteButton::InsertStyleText);
        ASSERT_EQ(ed()->text(), u("ab P{color:red;}cd"));
        QWidget* target = inBuilder ? static_cast<QWidget*>(styleBox) : ed();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z undoes the source insert even when the focus is in the style box.
        EXPECT_EQ(ed()->text(), u("ab cd"));
        EXPECT_EQ(styleBox->toPlainText(), u("P{color:red;}")) << "the builder's text stays";
        // Emptied, so the next pass types into an empty box.
        styleBox->clear();
    }
}

TEST_F(CssBuilderTest, EachInsertIntoANewStylesheetIsOneStepBackTheFirstToo)
{
    open();
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    struct Case {
        ExecuteButton button;
        const char* first;
        const char* second;
    } cases[] = {
        {ExecuteButton::InsertStyleText, "P{color:red;}", "H1{color:blue;}"},
        {ExecuteButton::InsertStyleText, "color:red;", "margin:0;"},
        {ExecuteButton::InsertStyleTextInBraces, "color:red;", "margin:0;"},
        {ExecuteButton::InsertStyleTextInline, "color:red;", "margin:0;"},
    };
    // Counts new sheets so each gets its own name: four cases times two ways of undoing give
    // style1.css to style8.css.
    int made = 0;
    for (const Case& c : cases) {
        for (bool byKey : {true, false}) {
            SCOPED_TRACE(std::to_string(buttonNumber(c.button)) + " " + c.first + (byKey ? " Ctrl+Z" : " 編集 → 元に戻す"));
            // A new stylesheet through its name panel, empty.
            line(stylesheet_name_panel::NameBox)->setText(u("style%1.css").arg(++made));
            // The new empty stylesheet becomes the document that ed() returns.
            press(ExecuteButton::CreateStylesheet);
            ASSERT_TRUE(ed()->text().isEmpty());
            builder().setStyleText(u(c.first));
            press(c.button);
            const QString afterFirst = ed()->text();
            ASSERT_FALSE(afterFirst.isEmpty());
            builder().setStyleText(u(c.second));
            press(c.button);
            ASSERT_NE(ed()->text(), afterFirst);
            const auto stepBack = [&] {
                if (byKey) {
                    ed()->setFocus();
                    QTest::keyClick(ed(), Qt::Key_Z, Qt::ControlModifier);
                } else {
                    menu(edit_menu::Undo);
                }
            };
            // Three steps back: the second insert goes, then the first, and the third step must
            // leave the new sheet empty.
            stepBack();
            EXPECT_EQ(ed()->text(), afterFirst) << "the second insert goes";
            stepBack();
            EXPECT_EQ(ed()->text(), QString()) << "the first insert goes";
            stepBack();
            EXPECT_EQ(ed()->text(), QString()) << "and nothing comes back";
        }
    }
}
