/*
 * Builds and runs the colour picker tool window. The constructor creates the frames, the bottom
 * bar and the explanation panel, and registers the window with the main controls. The first
 * ensureLoaded, which showing the window and most handlers call, places the window and switches it
 * to basic mode. A request from pickColour is held in request_, with this window filtering its
 * asker's events, until takeRequest empties it: before a delivery, on closing, or when the asker
 * is hidden. The mode radios swap the visible frames and size the window around the bottom bar,
 * and the mixing palette takes drags from extended swatches through eventFilter.
 */
#include "toolwindows/ColourPickerWindow.h"

#include "editor/ColourLookup.h"
#include "editor/HelpViewer.h"
#include "platform/Twips.h"
#include "platform/TextRules.h"
#include "toolwindows/ColourPickerControls.h"
#include "toolwindows/MouseRelay.h"
#include "toolwindows/ScreenPlacement.h"
#include "toolwindows/ToolWindowTexts.h"
#include "workspace/Workspace.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Sets a control's geometry through twips::SetGeometry and hands the same pointer back, so a
// control can be created, placed and stored in one expression.
template <typename T>
T* placeAt(T* control, int left, int top, int width, int height)
{
    twips::SetGeometry(control, left, top, width, height);
    return control;
}

} // namespace

ColourPickerWindow::ColourPickerWindow(Workspace& workspace, ColourLookup& colourLookup, HelpViewer& help,
                                       ControlRegistry& mainControls, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool)
    , ws(workspace)
    , colourLookup_(colourLookup)
    , help_(help)
    , mainWindow_(mainWindow)
{
    setWindowTitle(QStringLiteral("カラーペルモア"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    explanationItem_ = menuBar_->addAction(QStringLiteral("説明"));
    // The menu's explanation item runs showExplanation, which shows the overlay frame inside the
    // client area.
    connect(explanationItem_, &QAction::triggered, this, [this] { showExplanation(); });
    layout->setMenuBar(menuBar_);
    client_ = new QWidget(this);
    layout->addWidget(client_, 1);

    // The frames are built before the bottom bar; the mode handlers later move the bar below
    // whichever frame is shown.
    buildNamesFrame();
    buildBasicFrame();
    buildExtendedFrame();
    buildBottomBar();
    buildExplanationFrame();

    // Only the window itself goes into the main registry; its own controls go into the controls
    // member.
    mainControls.add(colour_picker::Window, this);
}

ColourPickerWindow::~ColourPickerWindow() = default;

// ---- building ----

void ColourPickerWindow::buildBottomBar()
{
    // The bar's top and width here are overwritten by placeBarBelow, but its height of 960 is kept
    // whenever placeBarBelow is given a negative height.
    bottomBar_ = placeAt(new QGroupBox(client_), 0, 4290, 6045, 960);
    controls.add(colour_picker::BottomBar, bottomBar_);

    valueLabel_ = placeAt(new QLabel(QStringLiteral("数値"), bottomBar_), 90, 135, 405, 300);
    controls.add(colour_picker::ValueLabel, valueLabel_);
    valueBox_ = placeAt(new QLineEdit(bottomBar_), 495, 135, 1005, 330);
    controls.add(colour_picker::ValueBox, valueBox_);

    mixingPalette_ = placeAt(new QFrame(bottomBar_), 1530, 135, 2220, 420);
    mixingPalette_->setFrameShape(QFrame::Panel);
    mixingPalette_->setFrameShadow(QFrame::Sunken);
    mixingPalette_->setAcceptDrops(true);
    mixingPalette_->installEventFilter(this);
    controls.add(colour_picker::MixingPalette, mixingPalette_);
    clearMixButton_ = placeAt(new QPushButton(QStringLiteral("CL"), mixingPalette_), 45, 45, 375, 285);
    clearMixButton_->setAutoDefault(false);
    connect(clearMixButton_, &QPushButton::clicked, this, [this] { clearMixingPalette(); });
    controls.add(colour_picker::ClearMixButton, clearMixButton_);
    mixedColour_ = placeAt(new QFrame(mixingPalette_), 450, 45, 735, 285);
    mixedColour_->setFrameShape(QFrame::Box);
    // The mixed colour starts out white.
    setBackColour(mixedColour_, QColor(255, 255, 255));
    controls.add(colour_picker::MixedColour, mixedColour_);
    mixingPaletteLabel_ = placeAt(new QLabel(QStringLiteral("混合パレット"), mixingPalette_), 1260, 90, 945, 255);
    setFontPoints(mixingPaletteLabel_, 8);
    controls.add(colour_picker::MixingPaletteLabel, mixingPaletteLabel_);

    nameLabel_ = placeAt(new QLabel(QStringLiteral("名前"), bottomBar_), 1575, 225, 360, 255);
    controls.add(colour_picker::NameLabel, nameLabel_);
    nameBox_ = placeAt(new QLineEdit(bottomBar_), 1935, 135, 1815, 375);
    controls.add(colour_picker::NameBox, nameBox_);
    insertByName_ = placeAt(new QCheckBox(QStringLiteral("名前で挿入する"), bottomBar_), 4140, 180, 1860, 300);
    controls.add(colour_picker::InsertByName, insertByName_);

    modes_ = new QButtonGroup(this);
    basicMode_ = placeAt(new QRadioButton(QStringLiteral("基本色と合成"), bottomBar_), 90, 540, 1425, 270);
    namesMode_ = placeAt(new QRadioButton(QStringLiteral("色の名前"), bottomBar_), 1530, 540, 1065, 270);
    extendedMode_ = placeAt(new QRadioButton(QStringLiteral("拡張表示"), bottomBar_), 2610, 540, 1200, 270);
    // The group makes the three radios exclusive, so checking one unchecks the others.
    for (QRadioButton* option : {basicMode_, namesMode_, extendedMode_})
        modes_->addButton(option);
    basicMode_->setChecked(true);
    controls.add(colour_picker::NamesMode, namesMode_);
    controls.add(colour_picker::BasicMode, basicMode_);
    controls.add(colour_picker::ExtendedMode, extendedMode_);
    // Each handler runs only on the toggle to true; the radio being unchecked also emits toggled,
    // with false, and does nothing.
    connect(namesMode_, &QRadioButton::toggled, this, [this](bool on) { if (on) chooseNamesMode(); });
    connect(basicMode_, &QRadioButton::toggled, this, [this](bool on) { if (on) chooseBasicMode(); });
    connect(extendedMode_, &QRadioButton::toggled, this, [this](bool on) { if (on) chooseExtendedMode(); });

    // Every button of the row sits at the same top and height; only its caption, left edge, width
    // and handler differ, and the member pointer is called on this window when it is clicked.
    auto button = [this](ControlId id, const QString& caption, int left, int width, void (ColourPickerWindow::*handler)()) {
        auto* b = placeAt(new QPushButton(caption, bottomBar_), left, 510, width, 300);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        controls.add(id, b);
        return b;
    };
    insertButton_ = button(colour_picker::InsertButton, QStringLiteral("挿入"), 3840, 690, &ColourPickerWindow::insertChosenColour);
    helpButton_ = button(colour_picker::HelpButton, QStringLiteral("説明"), 4560, 630, &ColourPickerWindow::showHelpPage);
    closeButton_ = button(colour_picker::CloseButton, QStringLiteral("閉じる"), 5220, 735, &ColourPickerWindow::closeWindow);
}

void ColourPickerWindow::buildExplanationFrame()
{
    explanationFrame_ = new QGroupBox(QStringLiteral("説明"), client_);
    explanationFrame_->setAutoFillBackground(true);
    explanationFrame_->hide();
    controls.add(colour_picker::ExplanationFrame, explanationFrame_);
    explanationText_ = placeAt(new QLabel(explanationFrame_), 90, 240, 5820, 3930);
    explanationText_->setWordWrap(true);
    explanationText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    explanationText_->setTextFormat(Qt::PlainText);
    controls.add(colour_picker::ExplanationText, explanationText_);
    explanationCloseButton_ = placeAt(new QPushButton(QStringLiteral("閉じる"), explanationFrame_), 5040, 4275, 825, 285);
    explanationCloseButton_->setAutoDefault(false);
    connect(explanationCloseButton_, &QPushButton::clicked, this, [this] { hideExplanation(); });
    controls.add(colour_picker::ExplanationCloseButton, explanationCloseButton_);
}

// The new swatch's index is the array's size before the append, so the first swatch gets 0, the
// third gets 2, and each captured handler receives that position.
QLineEdit* ColourPickerWindow::addSwatch(QWidget* frame, QList<QLineEdit*>& array, ControlArrayId id, const SwatchEvents& events)
{
    const int index = int(array.size());
    auto* swatch = new QLineEdit(frame);
    swatch->setReadOnly(true);
    swatch->setFrame(false);
    swatch->setCursor(Qt::PointingHandCursor);
    swatch->setContextMenuPolicy(Qt::NoContextMenu);
    controls.add(id, index, swatch);
    array.append(swatch);
    MouseRelay* relay = MouseRelay::watch(swatch);
    // Each mouse event is wired only when its handler is not null, so an extended swatch's click
    // and mouse down both run chooseExtendedColour, while its double click does nothing.
    if (events.click)
        relay->click = [this, index, h = events.click] { (this->*h)(index); };
    if (events.doubleClick)
        relay->doubleClick = [this, index, h = events.doubleClick] { (this->*h)(index); };
    if (events.mouseDown)
        relay->mouseDown = [this, index, h = events.mouseDown](int, int, int, int) { (this->*h)(index); };
    if (events.drags)
        relay->dragStart = [this, index] { startSwatchDrag(index); };
    if (index > 0)
        swatch->show();
    return swatch;
}

void ColourPickerWindow::placeBarBelow(QWidget* frame, int height, int width)
{
    // A negative height keeps the bar's current height. Example: basic mode passes -1 with the
    // basic frame at 0, 0, 6000, 4290, so the bar moves to left 0, top 4290, width 6000 and keeps
    // its height of 960.
    twips::SetGeometry(bottomBar_, twips::Left(frame), twips::Top(frame) + twips::Height(frame), width,
                       height < 0 ? twips::Height(bottomBar_) : height);
}

void ColourPickerWindow::setWindowSize(int width, int height)
{
    // A mode that makes the window wider or taller than the room left of it on the screen moves
    // it back onto the screen.
    const QPoint place = screen_placement::keptOnScreen(this, twips::WindowLeft(this), twips::WindowTop(this), width, height);
    // The size is the one asked for; only the position may change.
    twips::SetWindowGeometry(this, place.x(), place.y(), width, height);
}

void ColourPickerWindow::showOnly(const QList<QWidget*>& hide, const QList<QWidget*>& show)
{
    for (QWidget* w : hide)
        w->hide();
    for (QWidget* w : show)
        w->show();
}

// ---- showing and loading ----

void ColourPickerWindow::ensureLoaded()
{
    if (!loaded_)
        loadPicker();
}

void ColourPickerWindow::loadPicker()
{
    // loaded_ is set before chooseBasicMode runs, because that handler calls ensureLoaded and
    // would otherwise come back into this method.
    if (loaded_)
        return;
    loaded_ = true;
    twips::SetWindowGeometry(this, 3000, 2000, 9750, 10000);
    {
        // Blocking the radio stops a toggled signal from also running chooseBasicMode, so the call
        // below is the only one.
        const QSignalBlocker block(basicMode_);
        basicMode_->setChecked(true);
    }
    chooseBasicMode();
}

void ColourPickerWindow::pickColour(ColourRequest request)
{
    ensureLoaded();
    show();
    raise();
    // A previous request is dropped undelivered, and its asker stops being filtered, before the
    // new one is stored.
    takeRequest();
    request_ = std::move(request);
    // Watching the asker lets eventFilter notice when it is hidden.
    if (request_->asker)
        request_->asker->installEventFilter(this);
}

std::optional<ColourRequest> ColourPickerWindow::takeRequest()
{
    // request_ is left empty whether or not it held a request; with none, nothing is removed and
    // an empty optional comes back.
    std::optional<ColourRequest> request = std::exchange(request_, std::nullopt);
    if (request && request->asker)
        request->asker->removeEventFilter(this);
    return request;
}

void ColourPickerWindow::showPicker()
{
    ensureLoaded();
    show();
    raise();
    activateWindow();
}

void ColourPickerWindow::showPickerForEditor()
{
    // With no request left, the next insertion goes to colourLookup_, and from there into the
    // editor's selection.
    takeRequest();
    showPicker();
}

void ColourPickerWindow::focusMainWindow()
{
    if (mainWindow_)
        mainWindow_->activateWindow();
}

void ColourPickerWindow::raiseIfShown()
{
    // Raising only a visible window keeps a hidden picker hidden.
    if (isVisible())
        raise();
}

// ---- mode buttons ----

namespace {

// The mode's own button shows as chosen also when its handler is called directly.
void choose(QRadioButton* option)
{
    // Blocked, setChecked does not emit toggled, so the handler that called choose is not called
    // again through its own radio.
    const QSignalBlocker block(option);
    option->setChecked(true);
}

} // namespace

void ColourPickerWindow::chooseNamesMode()
{
    ensureLoaded();
    choose(namesMode_);
    showOnly({extendedFrame_, basicFrame_, clearMixButton_, mixingPalette_}, {namesFrame_, insertByName_, nameLabel_, nameBox_});
    loadColourNames();
}

void ColourPickerWindow::chooseBasicMode()
{
    ensureLoaded();
    choose(basicMode_);
    showOnly({namesFrame_, extendedFrame_, clearMixButton_, mixingPalette_}, {basicFrame_, insertByName_, nameLabel_, nameBox_});
    twips::SetGeometry(basicFrame_, 0, 0, 6000, 4290);
    placeBarBelow(basicFrame_, -1, twips::Width(basicFrame_));
    // The window is the frame plus 200 in width, and the bar plus the frame plus 800 in height.
    // Example: 6000 + 200 = 6200 wide, and 960 + 4290 + 800 = 6050 tall.
    setWindowSize(twips::Width(basicFrame_) + 200, twips::Height(bottomBar_) + twips::Height(basicFrame_) + 800);
    showBasicColours();
}

void ColourPickerWindow::chooseExtendedMode()
{
    ensureLoaded();
    choose(extendedMode_);
    // Hiding the checkbox for insertion by name makes insertChosenColour deliver the value box
    // even when the box is checked.
    showOnly({namesFrame_, basicFrame_, insertByName_, nameLabel_, nameBox_}, {extendedFrame_, clearMixButton_, mixingPalette_});
    showExtendedPalette();
    nameBox_->clear();
    valueBox_->setText(QStringLiteral("#000000"));
}

// ---- delivery ----

void ColourPickerWindow::insertChosenColour()
{
    ensureLoaded();
    // The first field is left empty here and is filled below with either the name or the value.
    PickedColour colour{QString(), valueBox_->text(), nameBox_->text()};
    // The name wins only when its checkbox is visible and checked and the name is not blank;
    // otherwise a value that is not blank is used. With both blank, nothing happens: the request
    // keeps waiting and the window stays open.
    if (!insertByName_->isHidden() && insertByName_->isChecked() && !textrules::trimBlanks(nameBox_->text()).isEmpty())
        colour.chosen = nameBox_->text();
    else if (!textrules::trimBlanks(valueBox_->text()).isEmpty())
        colour.chosen = valueBox_->text();
    else
        return;

    // The request is done with before its delivery runs, which may ask for the next colour.
    const std::optional<ColourRequest> request = takeRequest();
    if (request)
        request->deliver(colour);
    else
        colourLookup_.applyPickedColour(colour.chosen);
    // With no request, the lesson window is left where it is.
    const ColourRequest::LessonWindow lesson = request ? request->lessonWindow : ColourRequest::LessonWindow::Stays;
    if (lesson == ColourRequest::LessonWindow::ToFrontBeforeHiding)
        Q_EMIT lessonWindowToFront();
    focusMainWindow();
    // Checking the basic radio only emits toggled when another mode was chosen, and in that case
    // the window returns to its basic layout.
    basicMode_->setChecked(true);
    hide();
    if (lesson == ColourRequest::LessonWindow::ToFrontAfterHiding)
        Q_EMIT lessonWindowToFront();
}

// ---- buttons and menu ----

void ColourPickerWindow::closeWindow()
{
    ensureLoaded();
    // The request is given up, so the asker gets nothing.
    takeRequest();
    basicMode_->setChecked(true);
    hide();
}

void ColourPickerWindow::closeEvent(QCloseEvent* event)
{
    // The title bar's close box gives up the request as 閉じる does.
    takeRequest();
    // Unlike closeWindow, this leaves the current mode chosen.
    QWidget::closeEvent(event);
}

void ColourPickerWindow::showHelpPage()
{
    help_.showHelpPage(HelpPage::ColourPicker);
    // The main window is raised and made active after the help page is shown.
    if (mainWindow_) {
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
}

void ColourPickerWindow::showExplanation()
{
    ensureLoaded();
    // The frame is set to nearly the whole client area and raised above the mode frames and the
    // bottom bar.
    twips::SetGeometry(explanationFrame_, 0, 0, 5955, 4695);
    explanationFrame_->show();
    explanationFrame_->raise();
    explanationText_->setText(toolwindow_texts::colourPickerExplanation());
}

void ColourPickerWindow::hideExplanation()
{
    explanationFrame_->hide();
}

// ---- dropping on the mixing palette ----

bool ColourPickerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The asker's panel closed (a hide the program made, not the window system's minimising): its
    // colour would go nowhere the user can see.
    if (request_ && watched == request_->asker.data() && event->type() == QEvent::Hide && !event->spontaneous()) {
        // Returning false lets the asker's hide go on as usual.
        closeWindow();
        return false;
    }
    if (watched != mixingPalette_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* e = static_cast<QDropEvent*>(event);
        // Only drags whose source is one of the extended swatches are accepted. A source that is
        // not a line edit casts to null and is turned away.
        if (extendedSwatches_.contains(qobject_cast<QLineEdit*>(e->source()))) {
            e->acceptProposedAction();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        auto* source = qobject_cast<QLineEdit*>(e->source());
        // The drop's source is checked again, so a drop can only hand dropOnMixingPalette one of
        // the extended swatches.
        if (!extendedSwatches_.contains(source))
            return false;
        e->acceptProposedAction();
        dropOnMixingPalette(source);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
