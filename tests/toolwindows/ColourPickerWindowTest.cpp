/*
 * Tests the colour picker tool window through the main window fixture. A panel's colour button
 * files a request, and the picker fulfils it into that panel's box only; with no request pending,
 * the colour goes into the editor's selection. The tests also cover how the names, basic and
 * extended modes lay out their swatches, fill them from the resource files, and react to damaged
 * files. Most tests write a thirteen-colour color.txt and copy color2.txt before starting, and the
 * pc helpers fetch the picker's own controls by id, by array id and index, or by array element.
 * Dialogs are answered from the scripted queue, so an unexpected message fails the test.
 */
#include "ToolWindowFixture.h"

#include "editor/EditorMenus.h"
#include "platform/RichEdit.h"
#include "platform/Twips.h"
#include "autocreate/AutoCreateControls.h"
#include "toolwindows/ColourPickerControls.h"
#include "toolwindows/ColourPickerWindow.h"
#include "toolwindows/MouseRelay.h"
#include "wizards/AdvancedMenu.h"
#include "wizards/AdvancedPanelInputs.h"
#include "wizards/EasyPanelInputs.h"
#include "wizards/FramesWizardControls.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int NoIndex = ControlRegistry::NoIndex;

// Thirteen colours: the eleventh starts the second row; one name is 11 characters long.
const QString ColourNames = QStringLiteral(
    "色の名前,コード,赤,緑,青\n"
    "navy,000080,0,0,128\n"
    "Red,FF0000,255,0,0\n"
    "lime,00FF00,0,255,0\n"
    "blue,0000FF,0,0,255\n"
    "lightyellow,FFFFE0,255,255,224\n"
    "darkorange,FF8C00,255,140,0\n"
    "gold,FFD700,255,215,0\n"
    "teal,008080,0,128,128\n"
    "white,FFFFFF,255,255,255\n"
    "black,000000,0,0,0\n"
    "tomato,FF6347,255,99,71\n"
    "indigo,4B0082,75,0,130\n"
    "salmon,FA8072,250,128,114\n");

// Each test begins with start() or startWithColours(); the helpers below all reach the picker and
// the panels through w(), the started main window.
class ColourPickerWindowTest : public ToolWindowTest {
protected:
    MainWindow& startWithColours()
    {
        // color.txt is written from ColourNames so the swatch counts, names and codes are known;
        // color2.txt, which extended mode reads, is copied unchanged.
        writeResource(QStringLiteral("color.txt"), ColourNames);
        copyResource(QStringLiteral("color2.txt"));
        return start();
    }
    ColourPickerWindow& picker() { return w().colourPicker; }
    // The three pc overloads mirror the registry's get: by control id, by array id and index, or
    // by an array element. T defaults to QLineEdit, the type the picker's boxes and swatches are
    // used as here.
    template <typename T = QLineEdit>
    T* pc(ControlId id)
    {
        return picker().controls.get<T>(id);
    }
    template <typename T = QLineEdit>
    T* pc(ControlArrayId id, int index)
    {
        return picker().controls.get<T>(id, index);
    }
    template <typename T = QLineEdit>
    T* pc(ControlInArray control)
    {
        return picker().controls.get<T>(control);
    }
    QString value() { return pc(colour_picker::ValueBox)->text(); }
    // A panel's colour button, which asks the picker for its box's colour.
    void clickColourButton(ControlId button) { w().controls.get<QPushButton>(button)->click(); }
    QString name() { return pc(colour_picker::NameBox)->text(); }
};

} // namespace

// Each case clicks one panel button, picks the second named colour, Red, and inserts it. Only that
// button's box may read #FF0000; the listed boxes must be emptied, and every other box keeps
// "old".
TEST_F(ColourPickerWindowTest, EveryColourButtonDeliversIntoItsOwnBoxOnly)
{
    startWithColours();
    struct Case {
        ControlId button;
        ControlId target;
        std::vector<ControlId> emptied;
    };
    // The table's single border colour and its light and dark pair exclude each other.
    const std::vector<Case> cases = {
        {marquee_panel::BackgroundButton, marquee_panel::BackgroundBox, {}},
        {rule_panel::ColourButton, rule_panel::ColourBox, {}},
        {table_panel::CellBackgroundButton, table_panel::CellBackgroundBox, {}},
        {table_panel::BorderColourButton, table_panel::BorderColourBox, {table_panel::LightColourBox, table_panel::DarkColourBox}},
        {table_panel::LightColourButton, table_panel::LightColourBox, {table_panel::BorderColourBox}},
        {table_panel::DarkColourButton, table_panel::DarkColourBox, {table_panel::BorderColourBox}},
        {frames_wizard::BorderColourButton, frames_wizard::BorderColourBox, {}},
        {font_colour_panel::ColourButton, font_colour_panel::ColourBox, {}},
        {body_colours_panel::TextColourButton, body_colours_panel::TextColourBox, {}},
        {body_colours_panel::BackgroundButton, body_colours_panel::BackgroundBox, {}},
        {auto_settings::HeadingColourButton, auto_settings::HeadingColourBox, {}},
        {auto_settings::BodyTextColourButton, auto_settings::BodyTextColourBox, {}},
        {auto_settings::BodyBackgroundButton, auto_settings::BodyBackgroundBox, {}},
        {auto_settings::NavigationBackgroundButton, auto_settings::NavigationBackgroundBox, {}},
        {auto_settings::RuleColourButton, auto_settings::RuleColourBox, {}},
    };
    std::vector<ControlId> boxes;
    for (const Case& c : cases)
        boxes.push_back(c.target);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.key);
        // Every box is reset on each round, so a stray delivery from an earlier case cannot hide
        // behind a value left from before.
        for (ControlId id : boxes)
            setBoxText(box(id), QStringLiteral("old"));
        w().controls.get<QPushButton>(c.button)->click();
        ASSERT_TRUE(picker().isVisible());
        EXPECT_TRUE(picker().hasRequest());
        picker().chooseNamesMode();
        // Index 1 in ColourNames is Red, and its code FF0000 arrives in upper case, as it is
        // written in the file.
        picker().chooseNamedColour(1);
        picker().insertNamedColour(1);
        for (ControlId id : boxes) {
            const QString now = boxText(box(id));
            if (id == c.target)
                EXPECT_EQ(now, QStringLiteral("#FF0000")) << id.key;
            else if (std::find(c.emptied.begin(), c.emptied.end(), id) != c.emptied.end())
                EXPECT_EQ(now, QString()) << id.key;
            else
                EXPECT_EQ(now, QStringLiteral("old")) << id.key;
        }
        // After a delivery the request is spent, and the picker hides and goes back to basic mode
        // with the names frame hidden, although names mode was chosen.
        EXPECT_FALSE(picker().hasRequest());
        EXPECT_FALSE(picker().isVisible());
        EXPECT_TRUE(pc<QRadioButton>(colour_picker::BasicMode)->isChecked());
        EXPECT_FALSE(pc<QGroupBox>(colour_picker::BasicFrame)->isHidden());
        EXPECT_TRUE(pc<QGroupBox>(colour_picker::NamesFrame)->isHidden());
    }
}

// showPicker() files no request, so basic swatch 5, yellow #ffff00, goes into the editor's text
// instead of a panel's box.
TEST_F(ColourPickerWindowTest, WithoutARequestTheColourGoesIntoTheEditorsSelection)
{
    startWithColours();
    RichEdit* ed = w().ws.currentEditor();
    ed->setText(QStringLiteral("abc def"));
    ed->select(4, 3);
    w().colourPicker.showPicker();
    EXPECT_FALSE(picker().hasRequest());
    picker().insertBasicColour(5);
    EXPECT_TRUE(ed->text().contains(QStringLiteral("#ffff00"))) << ed->text().toStdString();
    EXPECT_FALSE(picker().isVisible());
}

// Two requests are delivered. The first is composed from the sliders with green at 16 and gives
// #001000 with no name. The second, navy in names mode with insertion by name, gets "navy" as
// chosen while value still carries #000080.
TEST_F(ColourPickerWindowTest, ARequestGetsTheChosenTextAndBothBoxes)
{
    startWithColours();
    std::vector<PickedColour> delivered;
    const auto request = [&] {
        ColourRequest r;
        r.deliver = [&](const PickedColour& colour) { delivered.push_back(colour); };
        picker().pickColour(std::move(r));
    };

    // The name box counts only for what is chosen: the request gets both boxes.
    request();
    picker().composeFromSliders(0);
    // Slider 1 is green: 16 is 0x10, so the composed colour becomes #001000.
    picker().controls.get<QScrollBar>(colour_picker::ChannelSlider, 1)->setValue(16);
    picker().insertChosenColour();
    request();
    picker().chooseNamesMode();
    picker().chooseNamedColour(0);
    // The check box decides only what goes into chosen; value always holds the code, as the
    // expectations below show.
    pc<QCheckBox>(colour_picker::InsertByName)->setChecked(true);
    picker().insertChosenColour();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].chosen, QStringLiteral("#001000"));
    EXPECT_EQ(delivered[0].value, QStringLiteral("#001000"));
    EXPECT_EQ(delivered[0].name, QString());
    EXPECT_EQ(delivered[1].chosen, QStringLiteral("navy"));
    EXPECT_EQ(delivered[1].value, QStringLiteral("#000080"));
    EXPECT_EQ(delivered[1].name, QStringLiteral("navy"));
    EXPECT_FALSE(picker().hasRequest());
    EXPECT_FALSE(picker().isVisible());
}

// Every case delivers into the font colour box. Extended mode has no name to give, so even with
// by-name checked it yields the code.
TEST_F(ColourPickerWindowTest, NameOrValueIsDeliveredAsTheCheckBoxSays)
{
    startWithColours();
    QObject* target = box(font_colour_panel::ColourBox);
    struct Case {
        const char* what;
        int mode; // 1 names, 2 basic, 3 extended
        bool byName;
        const char* expected;
    } cases[] = {
        {"names, by name", 1, true, "navy"},
        {"names, by value", 1, false, "#000080"},
        {"basic, by name", 2, true, "yellow"},
        {"basic, by value", 2, false, "#ffff00"},
        {"extended hides the check box", 3, true, "#003399"},
    };
    for (const Case& c : cases) {
        // Each round opens a new request from the font colour button, because each delivery ends
        // the previous one.
        clickColourButton(font_colour_panel::ColourButton);
        pc<QCheckBox>(colour_picker::InsertByName)->setChecked(c.byName);
        if (c.mode == 1) {
            pc<QRadioButton>(colour_picker::NamesMode)->setChecked(true);
            picker().chooseNamedColour(0);
            picker().insertNamedColour(0);
        } else if (c.mode == 2) {
            picker().insertBasicColour(5);
        } else {
            pc<QRadioButton>(colour_picker::ExtendedMode)->setChecked(true);
            // The assert confirms that this swatch of the copied palette is #003399 before it is
            // inserted.
            picker().chooseExtendedColour(6 + 3); // second row, fourth column

            ASSERT_EQ(value(), QStringLiteral("#003399"));
            picker().insertChosenColour();
        }
        EXPECT_EQ(boxText(target), QLatin1String(c.expected)) << c.what;
    }
}

// Inserting with nothing chosen, or with only spaces in the name box while inserting by name, must
// deliver nothing and must leave the picker open with its request.
TEST_F(ColourPickerWindowTest, NothingToDeliverKeepsTheWindowAndItsTarget)
{
    startWithColours();
    QObject* target = box(body_colours_panel::TextColourBox);
    setBoxText(target, QStringLiteral("old"));
    clickColourButton(body_colours_panel::TextColourButton);
    picker().insertChosenColour();
    // A blank name does not count, even with insertion by name.
    pc<QCheckBox>(colour_picker::InsertByName)->setChecked(true);
    pc(colour_picker::NameBox)->setText(QStringLiteral("  "));
    picker().insertChosenColour();
    EXPECT_TRUE(picker().isVisible());
    EXPECT_TRUE(picker().hasRequest());
    EXPECT_EQ(boxText(target), QStringLiteral("old"));
}

// This test tries both ways of closing with each of the three ways of reopening. Closing drops the
// request, so the reopened picker sends blue into the editor's selection and the panel's box stays
// "old". Only the 閉じる button puts the mode back to basic.
TEST_F(ColourPickerWindowTest, ClosingGivesUpTheRequestAndTheEditorsColourCommandsDeliverToTheEditor)
{
    startWithColours();
    RichEdit* ed = w().ws.currentEditor();
    QObject* target = box(auto_settings::BodyBackgroundBox);
    const struct Closing {
        const char* what;
        std::function<void()> close;
        bool backToBasicColours;
    } closings[] = {
        {"閉じる", [this] { QTest::mouseClick(pc<QPushButton>(colour_picker::CloseButton), Qt::LeftButton); }, true},
        {"the title bar's close box", [this] { picker().close(); }, false},
    };
    const struct Opening {
        const char* what;
        std::function<void()> open;
    } openings[] = {
        {"編集2's 色パレット表示", [this] { w().commands.action(edit2_menu::ShowColourPicker)->trigger(); }},
        {"F8",
         [this, ed] {
             w().activateWindow();
             // The main window is made active and the editor is given focus before F8 is clicked,
             // so that the key goes to the editor.
             ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
             ed->setFocus();
             QTest::keyClick(ed, Qt::Key_F8);
         }},
        {"the toolbar", [this] { w().commands.invoke(toolbar::ColourPicker); }},
    };
    for (const Closing& closing : closings) {
        for (const Opening& opening : openings) {
            SCOPED_TRACE(std::string(closing.what) + ", then " + opening.what);
            setBoxText(target, QStringLiteral("old"));
            ed->setText(QStringLiteral("<P>x</P>"));
            ed->select(3, 1);
            clickColourButton(auto_settings::BodyBackgroundButton);
            ASSERT_TRUE(picker().isVisible());
            // Extended mode is set before closing, so the BasicMode check afterwards shows whether
            // closing reset it.
            pc<QRadioButton>(colour_picker::ExtendedMode)->setChecked(true);
            closing.close();
            EXPECT_FALSE(picker().isVisible());
            EXPECT_EQ(pc<QRadioButton>(colour_picker::BasicMode)->isChecked(), closing.backToBasicColours);
            EXPECT_FALSE(picker().hasRequest());

            opening.open();
            ASSERT_TRUE(picker().isVisible());
            pc<QRadioButton>(colour_picker::BasicMode)->click();
            // Basic swatch 1 is blue, #0000ff; the assert confirms this before Insert is clicked.
            QTest::mouseClick(pc(colour_picker::BasicSwatch, 1), Qt::LeftButton);
            ASSERT_EQ(value(), QStringLiteral("#0000ff"));
            QTest::mouseClick(pc<QPushButton>(colour_picker::InsertButton), Qt::LeftButton);
            EXPECT_TRUE(ed->text().contains(QStringLiteral("#0000ff"))) << ed->text().toStdString();
            EXPECT_EQ(boxText(target), QStringLiteral("old"));
            EXPECT_FALSE(picker().isVisible());
        }
    }

    // A request that is not given up waits while the picker is shown again by its caller.
    clickColourButton(table_panel::CellBackgroundButton);
    // Basic swatch 0 is navy, so the pending request puts #000080 into the cell background box.
    EXPECT_TRUE(picker().hasRequest());
    picker().insertBasicColour(0);
    EXPECT_EQ(boxText(box(table_panel::CellBackgroundBox)), QStringLiteral("#000080"));
}

TEST_F(ColourPickerWindowTest, NamesModeShowsASwatchPerRecord)
{
    startWithColours();
    w().colourPicker.showPicker();
    picker().chooseNamesMode();
    // One swatch per colour record: the heading line gives none, and the thirteen colours give
    // thirteen.
    EXPECT_EQ(picker().controls.indexes(colour_picker::NameSwatch).size(), 13u);
    QLineEdit* navy = pc(colour_picker::NameSwatch, 0);
    EXPECT_EQ(navy->text(), QStringLiteral("navy"));
    EXPECT_EQ(backColour(navy), QColor(0, 0, 128));
    // The column is 900 twips or what the widest name needs in its size; the first swatch grew
    // by 4 x 3 once filled, and the rows and columns step by its size, every swatch as large.
    const int column = twips::Width(navy) - 4;
    EXPECT_GE(column, 900);
    EXPECT_EQ(twips::Height(navy), 353);
    QLineEdit* eleventh = pc(colour_picker::NameSwatch, 10);
    EXPECT_EQ(twips::Left(eleventh), 0);
    EXPECT_EQ(twips::Top(eleventh), 353);
    EXPECT_EQ(twips::Width(eleventh), column + 4);
    EXPECT_EQ(twips::Left(pc(colour_picker::NameSwatch, 3)), 3 * (column + 4));
    // A name of 11 characters drops to 8 point and one of 10 characters to 9 point.
    EXPECT_EQ(pc(colour_picker::NameSwatch, 4)->font().pointSize(), 8); // lightyellow, 11 characters
    EXPECT_EQ(pc(colour_picker::NameSwatch, 5)->font().pointSize(), 9); // darkorange, 10 characters
    // 11 columns less a half less 500, or the ten columns when they need more; 200 around.
    // The frame: 11 columns less a half less 500, or more to hold the swatches; 200 around.
    const QWidget* frame = pc<QWidget>(colour_picker::NamesFrame);
    // With a 900-twip column this floor is 9900 − 450 − 500 = 8950 twips.
    EXPECT_GE(twips::Width(frame), 11 * column - column / 2 - 500);
    EXPECT_EQ(twips::WindowWidth(&picker()), twips::Width(frame) + 200);
    // The height is fixed at 825 + 4900 + 800 = 6525 twips whatever the column width.
    EXPECT_EQ(twips::WindowHeight(&picker()), 825 + 4900 + 800) << "two rows need no more than fourteen";

    // Choosing a swatch fills the value box from the record's code and the name box from its name,
    // and paints the name box in that colour.
    picker().chooseNamedColour(1);
    EXPECT_EQ(value(), QStringLiteral("#FF0000"));
    EXPECT_EQ(name(), QStringLiteral("Red"));
    picker().chooseNamedColour(0);
    EXPECT_EQ(value(), QStringLiteral("#000080"));
    EXPECT_EQ(backColour(pc(colour_picker::NameBox)), QColor(0, 0, 128));

    // Entering the mode again reads nothing and makes nothing; the first swatch is laid out anew.
    writeResource(QStringLiteral("color.txt"), QStringLiteral("h,h,h,h,h\nonly,000000,0,0,0\n"));
    picker().chooseBasicMode();
    picker().chooseNamesMode();
    EXPECT_EQ(picker().controls.indexes(colour_picker::NameSwatch).size(), 13u);
    EXPECT_EQ(twips::Width(navy), column);
    EXPECT_EQ(navy->text(), QStringLiteral("navy"));
}

// Each case removes color.txt and starts anew. A missing file shows one empty swatch and a
// message. A heading-only file shows its heading as a swatch and no message. A short line ends the
// reading after the two colours before it, with a message.
TEST_F(ColourPickerWindowTest, DamagedOrMissingColourNamesShowWhatWasRead)
{
    struct Case {
        const char* what;
        std::optional<QString> file;
        bool message;
        QStringList swatches;
        int records;
    } cases[] = {
        {"missing file", std::nullopt, true, {QString()}, 0},
        {"heading only", QStringLiteral("見出し,x,x,x,x\n"), false, {QStringLiteral("見出し")}, 0},
        {"a short line after two colours",
         QStringLiteral("h,h,h,h,h\nnavy,000080,0,0,128\nred,FF0000,255,0,0\nbroken,00FF00,0\nblue,0000FF,0,0,255\n"), true,
         {QStringLiteral("navy"), QStringLiteral("red")}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path(QStringLiteral("resource/color.txt")));
        if (c.file)
            writeResource(QStringLiteral("color.txt"), *c.file);
        start();
        // The message is queued after start(), because the file is read on entering names mode;
        // pending() then confirms that the message was shown.
        if (c.message)
            dialogs.expectMsg(QStringLiteral("color.txtが読めません"));
        picker().chooseNamesMode();
        EXPECT_EQ(dialogs.pending(), 0);
        QStringList shown;
        for (int i : picker().controls.indexes(colour_picker::NameSwatch))
            shown.append(pc(colour_picker::NameSwatch, i)->text());
        EXPECT_EQ(shown, c.swatches);
        // A swatch without a colour record shows nothing in the boxes.
        picker().chooseNamedColour(c.records);
        EXPECT_EQ(value(), QString());
        stop();
    }
}

TEST_F(ColourPickerWindowTest, BasicColoursSlidersAndTheColourDialogAgree)
{
    startWithColours();
    w().colourPicker.showPicker();
    // In basic mode the window is 6200 twips wide and 960 + 4290 + 800 = 6050 twips high.
    EXPECT_EQ(twips::WindowWidth(&picker()), 6200);
    EXPECT_EQ(twips::WindowHeight(&picker()), 960 + 4290 + 800);
    EXPECT_EQ(picker().controls.indexes(colour_picker::BasicSwatch).size(), 16u);
    EXPECT_EQ(pc(colour_picker::BasicSwatch, 0)->text(), QStringLiteral("000080 navy"));
    EXPECT_EQ(backColour(pc(colour_picker::BasicSwatch, 10)), QColor(192, 192, 192));
    // Basic swatches stand 250 twips apart below 200, so swatch 15 sits at 200 + 3750 = 3950.
    EXPECT_EQ(twips::Top(pc(colour_picker::BasicSwatch, 15)), 200 + 250 * 15);

    picker().chooseBasicColour(2);
    EXPECT_EQ(value(), QStringLiteral("#00ffff"));
    EXPECT_EQ(name(), QStringLiteral("aqua"));

    auto slider = [&](int i) { return picker().controls.get<QScrollBar>(colour_picker::ChannelSlider, i); };
    // Red 5, green left at 0 and blue 255 compose #0500FF; the channel boxes show the non-zero
    // values with a leading space and the zero without one.
    slider(0)->setValue(5);
    slider(2)->setValue(255);
    EXPECT_EQ(pc(colour_picker::ComposedBox)->text(), QStringLiteral("#0500FF"));
    EXPECT_EQ(value(), QStringLiteral("#0500FF"));
    EXPECT_EQ(pc(colour_picker::ChannelBox, 0)->text(), QStringLiteral(" 5"));
    EXPECT_EQ(pc(colour_picker::ChannelBox, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(pc(colour_picker::ChannelBox, 2)->text(), QStringLiteral(" 255"));
    EXPECT_EQ(backColour(pc(colour_picker::ChannelBox, 0)), QColor(5, 0, 0));
    EXPECT_EQ(backColour(pc(colour_picker::ComposedBox)), QColor(5, 0, 255));
    EXPECT_EQ(foreColour(pc<QLabel>(colour_picker::ComposedLabel)), QColor(5, 0, 255));
    // A composed colour carries no name, and the name box turns white.
    EXPECT_EQ(name(), QString());
    EXPECT_EQ(backColour(pc(colour_picker::NameBox)), QColor(255, 255, 255));

    // A cancelled dialog changes nothing; a chosen colour moves the sliders.
    dialogs.expectColour(std::nullopt);
    picker().chooseSystemColour();
    EXPECT_EQ(value(), QStringLiteral("#0500FF"));
    EXPECT_EQ(slider(0)->value(), 5);
    // 0x12, 0x34 and 0x56 put the three sliders at 18, 52 and 86.
    dialogs.expectColour(QColor(0x12, 0x34, 0x56));
    picker().chooseSystemColour();
    EXPECT_EQ(slider(0)->value(), 0x12);
    EXPECT_EQ(slider(1)->value(), 0x34);
    EXPECT_EQ(slider(2)->value(), 0x56);
    EXPECT_EQ(value(), QStringLiteral("#123456"));

    // A double click on the composed colour delivers it; the mode comes back as it was.
    QObject* target = box(body_colours_panel::BackgroundBox);
    clickColourButton(body_colours_panel::BackgroundButton);
    // The composed colour is delivered as it stands; showing the picker again keeps basic mode and
    // the slider values.
    picker().insertComposedColour();
    EXPECT_EQ(boxText(target), QStringLiteral("#123456"));
    w().colourPicker.showPicker();
    EXPECT_EQ(picker().controls.indexes(colour_picker::BasicSwatch).size(), 16u);
    EXPECT_EQ(slider(1)->value(), 0x34);
}

TEST_F(ColourPickerWindowTest, ExtendedPaletteAndTheMixingPalette)
{
    startWithColours();
    w().colourPicker.showPicker();
    picker().chooseBasicColour(0);
    pc<QRadioButton>(colour_picker::ExtendedMode)->setChecked(true);
    // Switching to extended mode sets the value to #000000 and clears the name, although basic
    // swatch 0 was chosen just before.
    EXPECT_EQ(value(), QStringLiteral("#000000"));
    EXPECT_EQ(name(), QString());
    EXPECT_TRUE(pc<QCheckBox>(colour_picker::InsertByName)->isHidden());
    EXPECT_FALSE(pc<QFrame>(colour_picker::MixingPalette)->isHidden());
    EXPECT_EQ(twips::WindowWidth(&picker()), 10700);
    // Extended mode widens the window to 10700 twips and makes it 825 + 7500 + 900 = 9225 twips
    // high.
    EXPECT_EQ(twips::WindowHeight(&picker()), 825 + 7500 + 900);

    // 216 palette swatches, six a row, then seven graded columns of 33.
    ASSERT_EQ(picker().controls.indexes(colour_picker::ExtendedSwatch).size(), 216u + 7 * 33);
    QLineEdit* seventh = pc(colour_picker::ExtendedSwatch, 6);
    // Swatch 6 opens the second row of six, at left 50 and top 300.
    EXPECT_EQ(twips::Left(seventh), 50);
    EXPECT_EQ(twips::Top(seventh), 300);
    // The first graded column follows the 216 palette swatches; its step 1 is #080808 at left
    // 4850, and step 32 of the next column is pure red at top 6500.
    QLineEdit* greyStep1 = pc(colour_picker::ExtendedSwatch, 216 + 1);
    EXPECT_EQ(greyStep1->text(), QStringLiteral("#080808"));
    EXPECT_EQ(backColour(greyStep1), QColor(8, 8, 8));
    EXPECT_EQ(twips::Left(greyStep1), 4850);
    QLineEdit* redStep32 = pc(colour_picker::ExtendedSwatch, 216 + 33 + 32);
    EXPECT_EQ(redStep32->text(), QStringLiteral("#FF0000"));
    EXPECT_EQ(twips::Top(redStep32), 6500);

    // Finds an extended swatch by its text; when none matches, it adds a failure and yields null.
    auto swatch = [&](const QString& text) {
        for (int k : picker().controls.indexes(colour_picker::ExtendedSwatch))
            if (pc(colour_picker::ExtendedSwatch, k)->text() == text)
                return pc(colour_picker::ExtendedSwatch, k);
        ADD_FAILURE() << "no swatch " << text.toStdString();
        return static_cast<QLineEdit*>(nullptr);
    };
    QFrame* shape = pc<QFrame>(colour_picker::MixedColour);
    // 0x80 + 0x90 = 0x110, which is held at FF, so the mix shows #FF0000.
    picker().dropOnMixingPalette(swatch(QStringLiteral("#800000")));
    picker().dropOnMixingPalette(swatch(QStringLiteral("#900000")));
    EXPECT_EQ(value(), QStringLiteral("#FF0000"));
    EXPECT_EQ(backColour(shape), QColor(255, 0, 0));
    // Reaching white clears the mix; the value box keeps what it showed.
    picker().dropOnMixingPalette(swatch(QStringLiteral("#00FFFF")));
    EXPECT_FALSE(picker().mix().hasColour);
    EXPECT_EQ(backColour(shape), QColor(255, 255, 255));
    EXPECT_EQ(value(), QStringLiteral("#FF0000"));
    // A white swatch clears at once.
    picker().dropOnMixingPalette(swatch(QStringLiteral("#336699")));
    picker().dropOnMixingPalette(swatch(QStringLiteral("#FFFFFF")));
    EXPECT_FALSE(picker().mix().hasColour);
    EXPECT_EQ(value(), QStringLiteral("#336699"));
    // The mix survives a change of mode; CL clears it.
    picker().dropOnMixingPalette(swatch(QStringLiteral("#003300")));
    picker().chooseBasicMode();
    picker().chooseExtendedMode();
    EXPECT_TRUE(picker().mix().hasColour);
    picker().clearMixingPalette();
    EXPECT_FALSE(picker().mix().hasColour);
    EXPECT_EQ(backColour(shape), QColor(255, 255, 255));
    // Clearing the mix leaves all the palette's swatches in place.
    EXPECT_EQ(picker().controls.indexes(colour_picker::ExtendedSwatch).size(), 216u + 7 * 33);
}

TEST_F(ColourPickerWindowTest, DamagedPaletteShowsTheRowsBeforeTheFault)
{
    // The third code on the second line has only four digits, so only the six swatches of the
    // first line are kept, and a message names color2.txt.
    writeResource(QStringLiteral("color2.txt"),
                  QStringLiteral("000000 111111 222222 333333 444444 555555 \n666666 777777 8888 999999 AAAAAA BBBBBB \n"));
    start();
    dialogs.expectMsg(QStringLiteral("color2.txtが読めません"));
    picker().chooseExtendedMode();
    EXPECT_EQ(picker().controls.indexes(colour_picker::ExtendedSwatch).size(), 6u);
    EXPECT_EQ(pc(colour_picker::ExtendedSwatch, 5)->text(), QStringLiteral("#555555"));
    // Even after a damaged palette, the value box gets the first swatch's #000000.
    EXPECT_EQ(value(), QStringLiteral("#000000"));

    // A missing file: the message, and the mode still switches.
    stop();
    QFile::remove(path(QStringLiteral("resource/color2.txt")));
    start();
    dialogs.expectMsg(QStringLiteral("color2.txtが読めません"));
    picker().chooseExtendedMode();
    // Without color2.txt a single swatch is left, and the value is #000000.
    EXPECT_EQ(picker().controls.indexes(colour_picker::ExtendedSwatch).size(), 1u);
    EXPECT_EQ(value(), QStringLiteral("#000000"));
}

// The explanation text keeps its CRLF line breaks, which are checked after its first line and
// before a later paragraph.
TEST_F(ColourPickerWindowTest, ExplanationPageOpensFromTheMenuAndCloses)
{
    startWithColours();
    picker().showExplanation();
    QLabel* label = pc<QLabel>(colour_picker::ExplanationText);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("色の説明とパレットの使い方。\r\n")));
    EXPECT_TRUE(label->text().contains(QStringLiteral("０から２５５までの２５６段階")));
    EXPECT_TRUE(label->text().contains(QStringLiteral("256X256X256=16777216色")));
    EXPECT_TRUE(label->text().contains(QStringLiteral("\r\nただし設定は")));
    QGroupBox* frame = pc<QGroupBox>(colour_picker::ExplanationFrame);
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(twips::Width(frame), 5955);
    picker().hideExplanation();
    EXPECT_TRUE(frame->isHidden());
}

// The events go through the swatches' own handlers. A left click on swatch 2 chooses aqua, and a
// right click changes nothing and keeps the picker open. A double click on swatch 4 delivers
// #00ff00 into the heading colour box and hides the picker.
TEST_F(ColourPickerWindowTest, MouseClicksReachTheSwatchHandlers)
{
    startWithColours();
    QObject* target = box(auto_settings::HeadingColourBox);
    clickColourButton(auto_settings::HeadingColourButton);
    QLineEdit* aqua = pc(colour_picker::BasicSwatch, 2);
    QTest::mouseClick(aqua, Qt::LeftButton);
    EXPECT_EQ(value(), QStringLiteral("#00ffff"));
    // A right click is no click.
    QTest::mouseClick(pc(colour_picker::BasicSwatch, 3), Qt::RightButton);
    EXPECT_EQ(value(), QStringLiteral("#00ffff"));
    EXPECT_TRUE(picker().isVisible());

    QTest::mouseDClick(pc(colour_picker::BasicSwatch, 4), Qt::LeftButton);
    EXPECT_EQ(boxText(target), QStringLiteral("#00ff00"));
    EXPECT_FALSE(picker().isVisible());
}

// A request ends when the panel that asked closes: the picker left open must not deliver a colour
// into a closed panel's box (nor anywhere else the user did not ask for), so it closes too.
TEST_F(ColourPickerWindowTest, ARequestEndsWhenItsPanelCloses)
{
    startWithColours();
    RichEdit* ed = w().ws.currentEditor();
    const struct Case {
        const char* panel;
        std::function<void()> open;
        ControlId button;
        ControlId target;
        std::function<void()> close;
    } cases[] = {
        {"自動作成設定", [this] { w().commands.invoke(auto_create_menu::ShowSettings); }, auto_settings::BodyTextColourButton,
         auto_settings::BodyTextColourBox, [this] { w().dispatcher.press(ExecuteButton::CloseAutoSettingsPanel); }},
        {"フレーム", [this] { w().commands.invoke(advanced_menu::MakeFrames); }, frames_wizard::BorderColourButton,
         frames_wizard::BorderColourBox, [this] { clickColourButton(frames_wizard::CloseButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        ed->setText(QStringLiteral("<P>x</P>"));
        ed->select(3, 1);
        c.open();
        setBoxText(box(c.target), QStringLiteral("old"));
        clickColourButton(c.button);
        ASSERT_TRUE(picker().isVisible());
        c.close();
        EXPECT_FALSE(picker().hasRequest());
        EXPECT_FALSE(picker().isVisible());
        // Whatever the picker would still hand over goes to no closed panel.
        picker().insertBasicColour(0);
        EXPECT_EQ(boxText(box(c.target)), QStringLiteral("old"));

        // Opened again, the panel asks anew and gets its colour.
        c.open();
        clickColourButton(c.button);
        picker().insertBasicColour(0);
        EXPECT_EQ(boxText(box(c.target)), QStringLiteral("#000080"));
        // Each case closes its panel at the end, so the next case starts with no panel open.
        c.close();
    }
}
