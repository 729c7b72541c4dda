/*
 * Builds the panels and their controls, registering each in the ControlRegistry under its id as it
 * is made. A panel without a parent is drawn over the editors, kept in overEditors_, and handed to
 * PanelFitting and ClickThroughGuard. openPanel finds the controls by the ids in a PanelPlace, so
 * they must be added before it runs; it places the panel in twips, shows and raises it, lays it
 * out when a title is given, then grows the panel to hold its visible controls. Each title label
 * stores its panel in a property, and the kit's event filter turns mouse events on it into twip
 * signals, telling PanelFitting when a drag starts and ends.
 */
#include "workspace/PanelKit.h"

#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "workspace/ClickThroughGuard.h"
#include "workspace/PanelFitting.h"
#include "workspace/PanelLayout.h"
#include "workspace/Workspace.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace {

// Dynamic property set on a title label to hold its panel; eventFilter reads it to learn which
// panel the mouse is on.
const char* const PanelProperty = "pelmorPanel";

// A panel over the editors: its frame without the caption, which only names the panel.
class PanelOverEditors : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionGroupBox frame;
        initStyleOption(&frame);
        // With the text cleared and the label and check-box subcontrols taken out, the style draws
        // only the frame, while the group box still keeps its caption.
        frame.text.clear();
        frame.subControls &= ~(QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxCheckBox);
        painter.drawComplexControl(QStyle::CC_GroupBox, frame);
    }
};

} // namespace

// Both helpers are children of the kit and are deleted with it; both watch the tab strip's display
// area.
PanelKit::PanelKit(ControlRegistry& controlRegistry, Workspace& workspace, QWidget* host)
    : controls(controlRegistry)
    , ws_(workspace)
    , host_(host)
    , fitting_(new PanelFitting(host, workspace.tabStrip().displayArea(), this))
    , clickThrough_(new ClickThroughGuard(workspace.tabStrip().displayArea(), this))
{
}

PanelKit::~PanelKit() = default;

QGroupBox* PanelKit::makePanel(const QString& caption, QWidget* parent)
{
    QGroupBox* panel = parent ? new QGroupBox(caption, parent) : new PanelOverEditors(caption, host_);
    // Panels lie over the editors and hide what is behind them.
    panel->setAutoFillBackground(true);
    // Stays hidden until openPanel shows it.
    panel->hide();
    if (!parent) {
        overEditors_.append(panel);
        fitting_->watch(panel);
        clickThrough_->watch(panel);
        // Removes the panel from the list when it is destroyed, so panelsOverEditors never holds a
        // deleted widget.
        connect(panel, &QObject::destroyed, this, [this, panel] { overEditors_.removeAll(panel); });
    }
    return panel;
}

QGroupBox* PanelKit::addPanel(ControlRef id, const QString& caption, QWidget* parent)
{
    QGroupBox* panel = makePanel(caption, parent);
    controls.add(id, panel);
    return panel;
}

QLabel* PanelKit::addTitle(QWidget* panel, ControlRef id, const QString& caption)
{
    QLabel* title = makeTitle(panel, caption);
    controls.add(id, title);
    return title;
}

QLabel* PanelKit::makeTitle(QWidget* panel, const QString& caption)
{
    auto* title = new QLabel(caption, panel);
    // A title bar: the user takes the panel by it.
    title->setAutoFillBackground(true);
    QPalette bar = title->palette();
    bar.setColor(QPalette::Window, QColor(0, 0, 128));
    bar.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(bar);
    title->setIndent(4);
    // Stored as a QObject*, so eventFilter can read it back with value<QObject*> and qobject_cast.
    title->setProperty(PanelProperty, QVariant::fromValue(static_cast<QObject*>(panel)));
    title->setCursor(Qt::SizeAllCursor);
    // The kit sees the label's mouse events first; eventFilter always returns false, so the label
    // still gets them.
    title->installEventFilter(this);
    return title;
}

QPlainTextEdit* PanelKit::makeExplanation(QWidget* panel)
{
    auto* box = new QPlainTextEdit(panel);
    box->setReadOnly(true);
    return box;
}

QPlainTextEdit* PanelKit::addExplanation(QWidget* panel, ControlRef id)
{
    QPlainTextEdit* box = makeExplanation(panel);
    controls.add(id, box);
    return box;
}

QPushButton* PanelKit::addExecuteButton(QWidget* parent, ExecuteButton button, const QString& caption)
{
    auto* control = new QPushButton(caption, parent);
    control->setAutoDefault(false);
    connect(control, &QPushButton::clicked, this, [this, button] { press(button); });
    controls.add(executeButton(button), control);
    return control;
}

void PanelKit::openPanel(const PanelPlace& place)
{
    if (place.selectSourceTab)
        ws_.selectSourceTab(ws_.currentIndex());
    auto* panel = controls.get<QWidget>(place.panel);
    QPlainTextEdit* box = nullptr;
    // With no explanation box set, box stays null: no text is put in and no font is changed.
    if (place.explanationBox.valid())
        box = controls.get<QPlainTextEdit>(place.explanationBox);
    if (box)
        box->setPlainText(place.explanation);
    // The geometry is set in twips before show, so the panel first appears in its place.
    twips::SetGeometry(panel, place.left, place.top, place.width, place.height);
    panel->show();
    panel->raise();
    const bool laidOut = place.title.valid();
    if (laidOut)
        layOutPanel(panel, controls.get<QWidget>(place.title), controls.get<QWidget>(place.closeButton), box);
    // Runs after layOutPanel, so it measures the controls where the layout put them.
    holdControls(panel);
    if ((laidOut || place.font12) && box) {
        QFont font = box->font();
        font.setPointSize(12);
        box->setFont(font);
    }
}

void PanelKit::holdControls(QWidget* panel)
{
    QRect extent;
    // Only direct children that would be visible are measured; hidden ones do not widen the panel.
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(panel))
            extent |= child->geometry();
    }
    const int margin = twips::toPixels(50);
    // QRect's right edge is inclusive, hence +1. For example, a control ending at x 299 in a
    // 280-pixel panel gives 300 plus the 50-twip margin; a panel wide enough keeps its width. With
    // no visible child, right() is -1, so the size never changes.
    const int width = extent.right() + 1 > panel->width() ? extent.right() + 1 + margin : panel->width();
    const int height = extent.bottom() + 1 > panel->height() ? extent.bottom() + 1 + margin : panel->height();
    if (width != panel->width())
        twips::SetWidth(panel, twips::fromPixels(width));
    if (height != panel->height())
        twips::SetHeight(panel, twips::fromPixels(height));
}

bool PanelKit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // An object without the property is not a title and is left alone.
    auto* panel = qobject_cast<QWidget*>(watched->property(PanelProperty).value<QObject*>());
    if (!panel)
        return false;
    // The position is taken relative to the title label and converted to twips before the signals
    // go out.
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    const int x = twips::fromPixels(p.x());
    const int y = twips::fromPixels(p.y());
    if (type == QEvent::MouseButtonPress) {
        fitting_->dragStarted(panel);
        Q_EMIT titlePressed(panel, x, y);
    } else if (type == QEvent::MouseMove) {
        Q_EMIT titleMoved(panel, x, y);
    } else {
        fitting_->dragEnded(panel);
        Q_EMIT titleReleased(panel);
    }
    return false;
}
