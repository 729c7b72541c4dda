/*
 * Shows help pages either in a panel laid over the tab strip's display area or, while
 * inBrowserWindow_ holds true, in separate windows of their own. Every control of the panel is
 * built once and then reached by id through the panel kit. Layout runs in a fixed order:
 * layOutPane sizes the frame and the explanation text, and placeBrowser then copies the text's
 * geometry onto the browser, so the browser exactly covers it. While the pane is visible, focus
 * that moves to a widget under it is sent to the pane's browser. Separate windows delete
 * themselves on close and are tracked by guarded pointers.
 */
#include "preview/HelpPane.h"

#include "platform/RichEdit.h"
#include "platform/StateValue.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WebBrowser.h"
#include "preview/HelpPages.h"
#include "preview/PreviewControls.h"
#include "wizards/Dispatcher.h"
#include "workspace/PanelKit.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A help page in a window of its own, named after the page it shows.
class HelpWindow : public QWidget {
public:
    // The window deletes itself when closed, which nulls the QPointer HelpPane keeps for it; its
    // title starts fixed and, after each finished load, becomes the browser's location name unless
    // that name is empty.
    explicit HelpWindow(const QUrl& page)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("HTMLペルモア ヘルプ"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = new WebBrowser(this);
        layout->addWidget(browser_);
        QObject::connect(browser_, &WebBrowser::loadFinished, this, [this] {
            const QString name = browser_->locationName();
            if (!name.isEmpty())
                setWindowTitle(name);
        });
        browser_->navigate(page.toString());
    }

private:
    WebBrowser* browser_;
};

QWidget* control(PanelKit& panels, ControlId id)
{
    return panels.controls.get<QWidget>(id);
}

} // namespace

HelpPane::HelpPane(Workspace& workspace, PanelKit& panelKit, Dispatcher& dispatcher, const BoolState& inBrowserWindow)
    : ws(workspace)
    , panels(panelKit)
    , inBrowserWindow_(inBrowserWindow)
{
    build();
    dispatcher.setAction(ExecuteButton::ShowHelpContents, [this] { showHelpPage(HelpPage::Contents); });
    dispatcher.setAction(ExecuteButton::HelpPaneCloseBox, [this] {
        control(panels, help_pane::Panel)->hide();
        // The source under the pane shows again and takes the keys.
        if (ws.tabStrip().currentIndex() == Workspace::sourceTab(ws.currentIndex()))
            ws.currentEditor()->setFocus();
        Q_EMIT closed();
    });
    // Keys reach what the user sees: while the pane lies over the documents, the focus that
    // goes to a control under it goes to the pane's page instead.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        QWidget* frame = control(panels, help_pane::Panel);
        // Focus landing inside the pane itself is left there, and focus going to anything outside
        // the display area is left alone.
        if (now && frame->isVisible() && ws.tabStrip().displayArea()->isAncestorOf(now) && !frame->isAncestorOf(now))
            control(panels, help_pane::Browser)->setFocus();
    });
}

HelpPane::~HelpPane()
{
    // Only help windows still open are deleted here; a closed one has already deleted itself, so
    // its QPointer gives null, which delete ignores.
    for (const QPointer<QWidget>& w : windows_)
        delete w.data();
}

// The explanation text and the browser are made in the same frame; the browser is later given the
// text's exact geometry, so it lies on top of it.
void HelpPane::build()
{
    QGroupBox* frame = panels.addPanel(help_pane::Panel, QStringLiteral("説明"));
    panels.addTitle(frame, help_pane::Title, QStringLiteral("説明"));
    auto* text = new QPlainTextEdit(frame);
    text->setReadOnly(true);
    panels.controls.add(help_pane::Explanation, text);
    auto* browser = new WebBrowser(frame);
    panels.controls.add(help_pane::Browser, browser);
    // The buttons lie on the title, in front of it.
    panels.addExecuteButton(frame, ExecuteButton::ShowHelpContents, QStringLiteral("目次に戻る"))->raise();
    QPushButton* close = panels.addExecuteButton(frame, ExecuteButton::HelpPaneCloseBox, QStringLiteral("×"));
    // This is the only width the close box gets: layOutPane keeps it and right-aligns the box to
    // the title's end by it.
    twips::SetWidth(close, 330);
    close->raise();
}

// Example: a frame 6000 twips wide and 4000 high gives a title from left 50 to 5950, a close box
// from 5620 to 5950, and the text at top 505 (200 + 285 + 20) with height 3415 (4000 - 285 - 300).
void HelpPane::layOutPane()
{
    QWidget* frame = control(panels, help_pane::Panel);
    QWidget* label = control(panels, help_pane::Title);
    QWidget* close = panels.controls.get<QWidget>(executeButton(ExecuteButton::HelpPaneCloseBox));
    QWidget* text = control(panels, help_pane::Explanation);
    QWidget* contents = panels.controls.get<QWidget>(executeButton(ExecuteButton::ShowHelpContents));

    frame->raise();
    // Over the tab strip's display area, in the coordinates of the panel's own parent.
    QWidget* area = ws.tabStrip().displayArea();
    frame->setGeometry(QRect(area->mapTo(frame->parentWidget(), QPoint(0, 0)), area->size()));

    twips::SetHeight(label, 285);
    twips::SetTop(label, 200);
    twips::SetLeft(label, 50);
    twips::SetWidth(label, std::abs(twips::Width(frame) - 100));
    twips::SetLeft(close, twips::Left(label) + twips::Width(label) - twips::Width(close));
    twips::SetTop(close, twips::Top(label));
    twips::SetHeight(close, twips::Height(label));
    twips::SetTop(text, twips::Top(label) + twips::Height(label) + 20);
    twips::SetWidth(text, twips::Width(label));
    twips::SetLeft(text, twips::Left(label));
    twips::SetHeight(text, std::abs(twips::Height(frame) - twips::Height(label) - 300));
    twips::SetTop(contents, twips::Top(label));
    twips::SetLeft(contents, twips::Left(label));
    twips::SetWidth(contents, 1185);
    twips::SetHeight(contents, twips::Height(label));
}

void HelpPane::placeBrowser()
{
    // Must run after layOutPane, whose geometry for the explanation text this copies.
    panels.controls.get<QWidget>(help_pane::Browser)->setGeometry(control(panels, help_pane::Explanation)->geometry());
}

void HelpPane::showHelpPage(HelpPage page)
{
    layOutPane();
    showPage(helpPagePath(ws.state.programFolder, helpPageFile(page)));
}

void HelpPane::showHelpIndex()
{
    layOutPane();
    showPage(helpPagePath(ws.state.programFolder, HelpIndexPage));
}

void HelpPane::showPage(const QString& path)
{
    placeBrowser();
    const QUrl page = QUrl::fromLocalFile(path);
    // With the separate-window setting on, the pane is not navigated or shown, and each call opens
    // one more window.
    if (inBrowserWindow_.value()) {
        openWindow(page);
        return;
    }
    panels.controls.get<WebBrowser>(help_pane::Browser)->navigate(page.toString());
    QWidget* frame = control(panels, help_pane::Panel);
    frame->show();
    frame->raise();
    control(panels, help_pane::Browser)->setFocus();
}

void HelpPane::openWindow(const QUrl& page)
{
    auto* window = new HelpWindow(page);
    window->move(0, 0);
    window->resize(800, 600);
    window->show();
    // Windows that closed themselves leave null pointers behind; pruning them on each open keeps
    // the list from growing with every window ever opened.
    windows_.removeAll(QPointer<QWidget>());
    windows_.append(window);
}

void HelpPane::layoutOnResize()
{
    layOutPane();
    QWidget* frame = control(panels, help_pane::Panel);
    // The browser is re-placed only while the pane is visible; a hidden pane gets it placed again
    // when showPage runs.
    if (frame->isVisible()) {
        frame->raise();
        placeBrowser();
    }
}

QList<QWidget*> HelpPane::helpWindows() const
{
    QList<QWidget*> open;
    for (const QPointer<QWidget>& w : windows_) {
        if (w)
            open << w.data();
    }
    return open;
}
