/*
 * Checks the panels that open over the editors. Each panel is opened by its command from
 * PanelOpeners, or, if no command showed it, shown as built. A check runs on it while it is
 * visible, and then it is hidden. Every helper measures in the coordinates of the panel host, so
 * panels, their buttons, the editors' display area and the status bar compare directly. One test
 * renders each panel's own background, one checks the first-start layout on the 1280 by 800 test
 * screen, and one scrolls a large panel inside a small stored window.
 */
#include "PanelOpeners.h"
#include "editor/EditorMenus.h"
#include "platform/RichEdit.h"
#include "shell/ShellMenus.h"
#include "stylesheet/StylesheetControls.h"
#include "platform/Twips.h"
#include "support/AppFixture.h"
#include "wizards/EasyMenu.h"
#include "platform/TabStrip.h"
#include "workspace/PanelKit.h"
#include "wizards/AdvancedMenu.h"
#include "wizards/EasyPanelControls.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

namespace {

// Names a panel for test traces. It uses the first child label that has a filled background and
// some text, which is taken as its title bar. Failing that, it uses the group box's own title; the
// cast holds here because openEach passes only group boxes.
std::string nameOf(const QWidget* panel)
{
    for (const QLabel* title : panel->findChildren<QLabel*>()) {
        if (title->autoFillBackground() && !title->text().isEmpty())
            return title->text().toStdString();
    }
    return qobject_cast<const QGroupBox*>(panel)->title().toStdString();
}

// Maps the widget's top-left corner through its parents into the host and keeps the widget's size.
// This lets a nested button and a direct child of the host be compared as rectangles; host must be
// one of w's ancestors.
QRect inHost(const QWidget* w, const QWidget* host)
{
    return QRect(w->mapTo(host, QPoint(0, 0)), w->size());
}

// The primary screen's available geometry, without reserved areas such as task bars.
QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// Every test calls start() before using these helpers, since they all go through the main window
// w().
class PanelsOverEditors : public AppFixture {
protected:
    PanelKit& kit() { return w().panels; }
    QWidget* host() { return kit().host(); }
    // Where the editors lie, in the host's coordinates.
    QRect area() { return inHost(w().ws.tabStrip().displayArea(), host()); }
    // The panels over the editors: the group boxes that lie in the host itself.
    QList<QGroupBox*> panels() { return host()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly); }
    // Lists the host's direct-child scroll bars that are visible. An empty list is read as the
    // open panel fitting without scrolling.
    QList<QScrollBar*> scrollBarsShown()
    {
        QList<QScrollBar*> shown;
        for (QScrollBar* b : host()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (b->isVisible())
                shown.append(b);
        }
        return shown;
    }
    // A click at the middle of the control lands on it.
    bool hitByClick(QWidget* control)
    {
        // childAt gives the deepest visible child under the point. The click counts when that
        // child is the control or lies inside it, and fails when something covers the centre or
        // nothing is there.
        QWidget* hit = host()->childAt(inHost(control, host()).center());
        return hit && (hit == control || control->isAncestorOf(hit));
    }

    // Opens every panel: by its command, or, for the few that only a program opens, as built.
    template <typename Check>
    void openEach(Check check)
    {
        // Holds every panel that checkOpen found visible, so the second pass shows only panels
        // that no command opened.
        std::set<QWidget*> seen;
        // Checks every panel that is visible right now, then hides it, so a panel opened by one
        // command is not checked again after the next one.
        const auto checkOpen = [&](const std::string& how) {
            for (QGroupBox* panel : panels()) {
                if (!panel->isVisible())
                    continue;
                SCOPED_TRACE(how + ": " + nameOf(panel));
                seen.insert(panel);
                check(panel);
                panel->hide();
            }
        };
        // Every opener starts from the same editor text, "abc" plus a line end with its first
        // three characters selected; opener.key names the command in the trace.
        for (CommandId opener : PanelOpeners) {
            w().ws.currentEditor()->setText(QStringLiteral("abc\r\n"));
            w().ws.currentEditor()->select(0, 3);
            w().commands.invoke(opener);
            checkOpen(opener.key);
        }
        // Panels that were never seen are shown and raised one at a time. A panel with empty
        // geometry is skipped.
        for (QGroupBox* panel : panels()) {
            if (seen.count(panel) || panel->geometry().isEmpty())
                continue;
            panel->show();
            panel->raise();
            checkOpen("shown as built");
        }
    }
};

// Renders only the panel's own background into a white image, since the flags leave out
// DrawChildren, and counts pixels whose grey level is below 100. Any such pixel fails the panel,
// so its title may come only from the child label drawn with its controls.
TEST_F(PanelsOverEditors, APanelDrawsItsTitleBarAndControlsButNotItsCaption)
{
    useShippedResource(QStringLiteral("css.txt"));
    start();
    int panels = 0;
    openEach([&](QGroupBox* panel) {
        ++panels;
        // The panel alone, without its controls: a frame on a plain background, no text.
        QImage own(panel->size(), QImage::Format_RGB32);
        own.fill(Qt::white);
        panel->render(&own, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        int dark = 0;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                if (qGray(own.pixel(x, y)) < 100)
                    ++dark;
            }
        }
        EXPECT_EQ(dark, 0) << "the caption \"" << panel->title().toStdString() << "\" is drawn";
    });
    // The total guards against a run that checked almost no panels.
    EXPECT_GT(panels, 30);
}

TEST_F(PanelsOverEditors, FirstStartOnA1280By800ScreenShowsTheWholeToolbarAndEveryPanelInsideTheEditorArea)
{
    // Every other expectation is written for this screen size, so a different screen stops the
    // test here.
    ASSERT_EQ(screenArea().size(), QSize(1280, 800)) << "the tests' offscreen screen";
    useShippedResource(QStringLiteral("css.txt"));
    start();
    // No placement stored: the window fits the screen, centred on it (give or take its frame).
    const QRect frame = w().frameGeometry();
    EXPECT_TRUE(screenArea().contains(frame)) << frame.width() << "x" << frame.height();
    EXPECT_LE(std::abs(frame.center().x() - screenArea().center().x()), 5);
    EXPECT_LE(std::abs(frame.center().y() - screenArea().center().y()), 5);
    EXPECT_GE(frame.width(), 800);
    EXPECT_GE(frame.height(), 600);

    auto* toolbar = w().findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    // Each toolbar action's button must be visible and inside the toolbar's rectangle. The
    // extension arrow, found by its object name, must stay hidden, so no action may have moved
    // into the overflow menu.
    for (QAction* a : toolbar->actions()) {
        QWidget* button = toolbar->widgetForAction(a);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << a->text().toStdString() << " hides behind the overflow arrow";
        EXPECT_TRUE(toolbar->rect().contains(button->geometry())) << a->text().toStdString();
    }
    for (auto* extension : toolbar->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        EXPECT_FALSE(extension->isVisible());

    const QRect editors = area();
    const QRect status = inHost(w().findChild<QStatusBar*>(), host());
    // The editors must end at or above the status bar, so a panel placed inside them cannot be
    // covered by it.
    EXPECT_LE(editors.bottom(), status.top());
    // For each panel, its rectangle and each visible button must lie in the editor area, no host
    // scroll bar may show, and a click at each button's centre must reach that button.
    openEach([&](QGroupBox* panel) {
        const QRect r = inHost(panel, host());
        EXPECT_TRUE(editors.contains(r)) << "panel at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_TRUE(scrollBarsShown().isEmpty()) << "the whole panel is shown";
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(panel))
                continue;
            EXPECT_TRUE(editors.contains(inHost(b, host()))) << b->text().toStdString();
            EXPECT_TRUE(hitByClick(b)) << b->text().toStdString();
        }
    });
}

TEST_F(PanelsOverEditors, ASmallStoredWindowKeepsItsPlacementAndEveryButtonOfALargePanelScrollsIntoReach)
{
    // The placement is stored in twips, and the helpers read back exactly 300, 450, 6000 and 5000,
    // so a stored window smaller than the screen is kept rather than fitted.
    writeFile(path(QStringLiteral("Pelmor.ini")), "MainLeft,300\r\nMainTop,450\r\nMainWidth,6000\r\nMainHeight,5000\r\n");
    start();
    EXPECT_EQ((std::vector<int>{twips::WindowLeft(&w()), twips::WindowTop(&w()), twips::WindowWidth(&w()), twips::WindowHeight(&w())}),
              (std::vector<int>{300, 450, 6000, 5000}));
    const QRect editors = area();

    // The table panel, 10530 x 8190 twips, in a window of 6000 x 5000.
    w().commands.invoke(advanced_menu::MakeTable);
    QWidget* table = w().controls.get<QWidget>(table_panel::Panel);
    ASSERT_TRUE(table->isVisible());
    // A panel larger than the editor area makes the host show both scroll bars, and both must lie
    // inside the editor area.
    const QList<QScrollBar*> bars = scrollBarsShown();
    ASSERT_EQ(bars.size(), 2);
    for (QScrollBar* b : bars)
        EXPECT_TRUE(editors.contains(inHost(b, host())));
    // Each bar is picked by its orientation, so the order of the two bars in the list does not
    // matter.
    QScrollBar* vertical = bars[0]->orientation() == Qt::Vertical ? bars[0] : bars[1];
    QScrollBar* horizontal = bars[0]->orientation() == Qt::Vertical ? bars[1] : bars[0];

    const QList<QAbstractButton*> buttons = table->findChildren<QAbstractButton*>();
    ASSERT_GT(buttons.size(), 5);
    // For each visible button, both bars step by 10 over their ranges, vertical outer and
    // horizontal inner. The search stops at the first position where the button lies in the editor
    // area and a click reaches it.
    for (QAbstractButton* b : buttons) {
        if (!b->isVisibleTo(table))
            continue;
        bool reached = false;
        for (int v = vertical->minimum(); v <= vertical->maximum() && !reached; v += 10) {
            vertical->setValue(v);
            for (int h = horizontal->minimum(); h <= horizontal->maximum() && !reached; h += 10) {
                horizontal->setValue(h);
                reached = editors.contains(inHost(b, host())) && hitByClick(b);
            }
        }
        EXPECT_TRUE(reached) << b->text().toStdString();
    }
    // Scrolled to its end, the panel's last row lies at the bottom of the editor area.
    vertical->setValue(vertical->maximum());
    // The panel's bottom must lie between the editor area's bottom and one horizontal scroll bar's
    // height above it, which leaves room for that bar under the last row.
    EXPECT_LE(inHost(table, host()).bottom(), editors.bottom());
    EXPECT_GE(inHost(table, host()).bottom(), editors.bottom() - horizontal->height());
}
