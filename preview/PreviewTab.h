#pragma once

#include <QString>
#include <QTimer>

class LinkList;
class LiveBrowser;
class WebBrowser;
class Workspace;

// Switching between a document's source tab and its preview tab. The preview is shown a moment
// after the tab is selected (previewDelay), so that the tab strip repaints first.
class PreviewTab {
public:
    // Local pages are shown the open documents' texts while the preview tab lives.
    explicit PreviewTab(Workspace& workspace);
    ~PreviewTab();
    PreviewTab(const PreviewTab&) = delete;
    PreviewTab& operator=(const PreviewTab&) = delete;

    // The tab strip's click; also runs when code selects a tab. The one place that puts a
    // document's view on show and names it in the status bar.
    void showSelectedTab();
    // Shows the current document's text, from memory, at its temporary page's address.
    void showPreviewPage();
    // The browser of document n, created hidden in the display area when it has none.
    WebBrowser* ensureBrowser(int n);

    QTimer previewDelay;

    // The live browser and the link list follow the tab switch once they exist.
    void setLiveBrowser(LiveBrowser* live) { live_ = live; }
    void setLinkList(LinkList* links) { links_ = links; }

private:
    // The URL box and the link list after either kind of tab was selected.
    void afterSwitch(bool refreshLinks);
    void hideAllViews();
    Workspace& ws;
    LiveBrowser* live_ = nullptr;
    LinkList* links_ = nullptr;
};
