#include "preview/PreviewTab.h"

#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/TextRules.h"
#include "platform/WebBrowser.h"
#include "preview/HeldDocuments.h"
#include "preview/LinkList.h"
#include "preview/LiveBrowser.h"
#include "workspace/PathHelpers.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QFileInfo>

namespace {

QString browserEncoding(TextEncoding encoding)
{
    return encodingDisplayName(encoding);
}

} // namespace

PreviewTab::PreviewTab(Workspace& workspace)
    : ws(workspace)
{
    previewDelay.setInterval(5);
    previewDelay.setSingleShot(true);
    QObject::connect(&previewDelay, &QTimer::timeout, &previewDelay, [this] { showPreviewPage(); });
    WebBrowser::setHeldFiles([this](const QString& path) { return heldDocument(ws, path); });
}

PreviewTab::~PreviewTab()
{
    WebBrowser::setHeldFiles({});
}

void PreviewTab::hideAllViews()
{
    for (int i = 0; i < ws.documentCount(); ++i) {
        Document& d = ws.doc(i);
        d.sourceEditor->hide();
        if (d.browser)
            d.browser->hide();
    }
}

void PreviewTab::showSelectedTab()
{
    TabStrip& strip = ws.tabStrip();
    for (int p = 1; p <= strip.count(); ++p)
        strip.setTabImage(p, Workspace::isPreviewTab(p) ? 13 : 11);
    if (live_)
        live_->hideBar();
    const int tab = strip.currentIndex();
    if (tab < 1)
        return;
    ws.setCurrentIndex(Workspace::documentOfTab(tab));
    Document& d = ws.current();
    // Whichever view is put on show, the status bar names its document.
    ws.refreshStatus();

    if (Workspace::isPreviewTab(tab)) {
        strip.setTabImage(tab, 14);
        hideAllViews();
        if (!d.browserMode) {
            // Clicking a tab leaves the focus in the editor, so its focus loss has not
            // written the page yet.
            ws.writeCurrentTempPage();
            previewDelay.start();
        } else if (live_) {
            live_->showLivePage(ws.currentIndex());
        } else {
            WebBrowser* b = ensureBrowser(ws.currentIndex());
            b->show();
            b->raise();
        }
        afterSwitch(true);
        return;
    }

    previewDelay.stop();
    strip.setTabImage(tab, 12);
    hideAllViews();
    // The live page's source arrives later; the link list is brought up to date with it.
    const bool pullSource = d.browserMode && live_;
    if (pullSource)
        live_->loadBrowserSource([this] {
            if (links_)
                links_->tabSwitched();
        });
    d.sourceEditor->show();
    d.sourceEditor->raise();
    d.sourceEditor->setFocus();
    afterSwitch(!pullSource);
}

void PreviewTab::afterSwitch(bool refreshLinks)
{
    if (live_)
        live_->showEntryOf(ws.currentIndex());
    if (links_ && refreshLinks)
        links_->tabSwitched();
}

void PreviewTab::showPreviewPage()
{
    Document& d = ws.current();
    // A stylesheet has no preview of its own.
    if (isStylesheetFileName(d.fileName))
        return;
    previewDelay.stop();
    const QString text = d.sourceEditor->text();
    // Another open document changed since the page was shown (a stylesheet, a frame's page)
    // shows on loading it again.
    const QString others = heldDocumentsState(ws, ws.currentIndex());
    // Served from memory: the page needs no file on disk.
    const QString path = previewPagePath(ws, ws.currentIndex());
    const QUrl page = QUrl::fromLocalFile(path);
    const bool showsPage = d.browser && d.browser->hasView()
        && QUrl(d.browser->url()).adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery) == page;
    if (text != d.lastPreviewText || others != d.lastPreviewOthers || !showsPage)
        ensureBrowser(ws.currentIndex())->navigate(path, browserEncoding(d.encoding));
    if (!textrules::trimBlanks(text).isEmpty() && d.browser) {
        d.browser->show();
        d.browser->raise();
    }
    d.lastPreviewText = text;
    d.lastPreviewOthers = others;
}

WebBrowser* PreviewTab::ensureBrowser(int n)
{
    Document& d = ws.doc(n);
    if (!d.browser) {
        QWidget* area = ws.tabStrip().displayArea();
        d.browser = new WebBrowser(area);
        d.browser->setGeometry(area->rect());
        d.browser->hide();
        if (live_)
            live_->attachBrowser(d.browser);
    }
    return d.browser;
}
