/*
 * Drives browser mode: a bar with a URL box and toolbar sits at the top of the display area, and a
 * document in browser mode shows its web browser below it instead of a full-area preview. The bar
 * is one widget shared by all documents, while browserMode and browser are kept per document.
 * Addresses typed or chosen in the box are sent to the current document's browser, and each
 * finished load writes that browser's URL back into the box. The page's source can be copied into
 * the editor asynchronously, with guards so that a late answer never lands in the wrong document.
 */
#include "preview/LiveBrowser.h"
#include "preview/PreviewControls.h"

#include "editor/Colouring.h"
#include "editor/UndoRing.h"
#include "platform/CommandRegistry.h"
#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/WebBrowser.h"
#include "preview/Favourites.h"
#include "preview/FavouritesList.h"
#include "preview/LinkList.h"
#include "preview/PreviewTab.h"
#include "workspace/PanelKit.h"
#include "workspace/PathHelpers.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolBar>

namespace {

// The bar's height, and the gap a live browser leaves below it at the bottom, in twips.
constexpr int BarHeight = 480;
constexpr int BottomGap = 50;

// Each key is at once the action's caption, its object name and the string pressToolbarButton
// compares against, so these must change together.
struct ToolbarButton {
    const char* key;
    const char* tooltip;
};

const ToolbarButton ToolbarButtons[] = {
    {"戻る", "前のURLへ"},
    {"進む", "次のＵＲＬへ"},
    {"更新", "ブラウザーの更新"},
    {"登録", "お気に入りに登録"},
    {"読み込み", "ＨＴＭＬを読み込む"},
    {"終了", "ブラウザーモードを終了します。"},
};

} // namespace

LiveBrowser::LiveBrowser(Workspace& workspace, PanelKit& panels, PreviewTab& previewTab, UndoRing& undoRing,
                         Colouring& colouring)
    : ws(workspace)
    , preview(previewTab)
    , undo(undoRing)
    , colour(colouring)
{
    build(panels);
    preview.setLiveBrowser(this);
}

void LiveBrowser::build(PanelKit& panels)
{
    QWidget* area = ws.tabStrip().displayArea();
    // One bar, parented to the display area, serves every document in browser mode; hiding it
    // hides it for all of them.
    bar_ = panels.addPanel(live_browser::Bar, QString(), area);
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(2, 1, 2, 1);
    combo_ = panels.add<QComboBox>(bar_, live_browser::UrlBox);
    combo_->setEditable(true);
    // NoInsert keeps typed addresses out of the list, which holds only the entries fillUrlBox puts
    // in.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    // The box itself has the focus and hands its keys to its line edit directly, past any filter
    // of the line edit's: Enter is caught on both.
    combo_->lineEdit()->installEventFilter(this);
    combo_->installEventFilter(this);
    connect(combo_, &QComboBox::activated, this, [this] { showChosenEntry(); });
    row->addWidget(combo_, 1);
    toolbar_ = panels.add<QToolBar>(bar_, live_browser::Toolbar);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ToolbarButton& b : ToolbarButtons) {
        const QString key = QString::fromUtf8(b.key);
        QAction* a = toolbar_->addAction(key);
        a->setObjectName(key);
        a->setToolTip(QString::fromUtf8(b.tooltip));
        connect(a, &QAction::triggered, this, [this, key] { pressToolbarButton(key); });
    }
    row->addWidget(toolbar_);
    layout();
}

void LiveBrowser::declareMenu(CommandRegistry& commands, FavouritesList& favourites, LinkList& links)
{
    commands.addMenuBarMenu(browser_menu::Menu, QStringLiteral("ﾌﾞﾗｳｻﾞｰ(&O)"));
    favourites_ = &favourites;
    links_ = &links;
    // When the current document is already in browser mode the command does nothing, rather than
    // reopening and navigating to the first favourite.
    const auto switchToBrowser = [this] {
        if (!ws.current().browserMode)
            openBrowserMode();
    };
    const auto loadAll = [this] {
        if (favourites_)
            favourites_->loadEveryFavourite();
    };
    const auto organiseFavourites = [this] {
        if (favourites_)
            favourites_->showPanel();
    };
    const auto listLinks = [this] {
        if (links_)
            links_->showPanel();
    };
    const auto item = [](int index, const char* caption, CommandId id, std::function<void()> handler) {
        CommandItem c{index, QString::fromUtf8(caption)};
        c.handler = std::move(handler);
        c.id = id;
        return c;
    };
    commands.define(browser_menu::Menu, {
                                            item(0, "プリビュアーをブラウザーに変更", browser_menu::SwitchToBrowser, switchToBrowser),
                                            item(1, "ブラウザーの一斉読み込み", browser_menu::LoadAllBrowsers, loadAll),
                                            item(2, "ブラウザーの一斉解除", browser_menu::ReleaseAllBrowsers, [this] { releaseAllBrowsers(); }),
                                            {3, QStringLiteral("-")},
                                            item(4, "お気に入りの整理", browser_menu::OrganiseFavourites, organiseFavourites),
                                            {5, QStringLiteral("-")},
                                            item(6, "リンク先の列記", browser_menu::ListLinks, listLinks),
                                        });
}

// ---- geometry ----

void LiveBrowser::layout()
{
    const QWidget* area = ws.tabStrip().displayArea();
    // Sizes are in twips: the bar spans the area's width, BarHeight tall, and each browser of a
    // document in browser mode is fitted again below it.
    twips::SetGeometry(bar_, 0, 0, twips::fromPixels(area->width()), BarHeight);
    for (int i = 0; i < ws.documentCount(); ++i) {
        const Document& d = ws.doc(i);
        if (d.browserMode && d.browser)
            placeForBrowserMode(d.browser);
    }
}

void LiveBrowser::placeForBrowserMode(WebBrowser* browser)
{
    const QWidget* area = ws.tabStrip().displayArea();
    // Example: an area 6000 twips tall gives 6000 - 530 = 5470, so the browser runs from 480 to
    // 5950; an area under 530 twips gives height 0 rather than a negative one.
    const int height = twips::fromPixels(area->height()) - (BarHeight + BottomGap);
    twips::SetGeometry(browser, 0, BarHeight, twips::fromPixels(area->width()), std::max(0, height));
}

void LiveBrowser::placeForPreview(WebBrowser* browser)
{
    browser->setGeometry(ws.tabStrip().displayArea()->rect());
}

void LiveBrowser::showBar()
{
    layout();
    bar_->show();
    bar_->raise();
}

void LiveBrowser::hideBar()
{
    bar_->hide();
}

void LiveBrowser::showLivePage(int n)
{
    WebBrowser* b = preview.ensureBrowser(n);
    placeForBrowserMode(b);
    b->show();
    b->raise();
    showBar();
}

// ---- the URL box ----

void LiveBrowser::fillUrlBox(const QStringList& entries)
{
    combo_->clear();
    combo_->addItems(entries);
    combo_->setEditText(entries.isEmpty() ? QString() : entries.first());
}

void LiveBrowser::showEntryOf(int n)
{
    // An index out of range, negative ones included, empties the box.
    combo_->setEditText(n >= 0 && n < combo_->count() ? combo_->itemText(n) : QString());
}

void LiveBrowser::navigate(WebBrowser* browser, const QString& address)
{
    browser->navigate(addressUrl(address, ws.state.programFolder).toString());
}

bool LiveBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // Return or Enter is consumed here, so the watched widget never receives it; every other event
    // goes on as usual.
    if ((watched == combo_->lineEdit() || watched == combo_) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            showTypedAddress();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void LiveBrowser::showTypedAddress()
{
    navigate(preview.ensureBrowser(ws.currentIndex()), combo_->currentText());
}

void LiveBrowser::showChosenEntry()
{
    navigate(preview.ensureBrowser(ws.currentIndex()), combo_->currentText());
    // A visible link panel is refreshed and rebuilds its list only if the new address leaves it
    // stale.
    if (links_ && links_->panelVisible())
        links_->showPanel();
}

// ---- the browsers ----

void LiveBrowser::attachBrowser(WebBrowser* browser)
{
    // The browser is captured so that listeners of pageCompleted learn which one finished, while
    // onPageCompleted reads the current document's browser.
    connect(browser, &WebBrowser::loadFinished, this, [this, browser] {
        onPageCompleted();
        Q_EMIT pageCompleted(browser);
    });
}

void LiveBrowser::onPageCompleted()
{
    // The box names the page of the current document's browser, whichever browser finished.
    if (const WebBrowser* b = ws.current().browser)
        combo_->setEditText(b->url());
    // The flag is cleared when any browser finishes, not only the current document's.
    browserLoading = false;
}

void LiveBrowser::openBrowserMode()
{
    Document& d = ws.current();
    const FavouritesRead read = readFavourites(favouritesPath(ws.state.programFolder));
    // Without the file the box starts empty; the user can still type an address.
    if (!read.ok)
        ws.dlg.message(read.error);
    fillUrlBox(read.entries);
    showBar();
    WebBrowser* b = preview.ensureBrowser(ws.currentIndex());
    placeForBrowserMode(b);
    b->show();
    b->raise();
    // Navigates to the first favourite fillUrlBox put in the box, or to an empty text when there
    // were none.
    navigate(b, combo_->currentText());
    // The flag is set only after the browser is shown and navigated; the document's preview tab is
    // then brought forward.
    d.browserMode = true;
    ws.selectPreviewTab(ws.currentIndex());
}

void LiveBrowser::endBrowserMode()
{
    Document& d = ws.current();
    d.browserMode = false;
    // The bar is shared, so ending browser mode for one document also hides it for others whose
    // flags stay set.
    hideBar();
    if (d.browser) {
        placeForPreview(d.browser);
        d.browser->show();
        d.browser->raise();
    }
    ws.selectSourceTab(ws.currentIndex());
}

void LiveBrowser::releaseAllBrowsers()
{
    // -1 while a source tab is on show, so then no browser is shown below.
    const int shown = ws.previewTabSelected() ? ws.selectedDocument() : -1;
    for (int i = 0; i < ws.documentCount(); ++i) {
        Document& d = ws.doc(i);
        if (!d.browserMode)
            continue;
        if (d.browser) {
            placeForPreview(d.browser);
            // Only the page of the tab on show is seen; the others stay behind their tabs.
            if (i == shown)
                d.browser->show();
        }
        d.browserMode = false;
    }
    hideBar();
    TabStrip& strip = ws.tabStrip();
    // Positions run from 1 to count inclusive; preview tabs lose their text, and any other tab
    // left without text gets tempPageName(p / 2), e.g. position 3 gives tempPageName(1) under
    // integer division.
    for (int p = 1; p <= strip.count(); ++p) {
        if (Workspace::isPreviewTab(p))
            strip.setTabText(p, QString());
        else if (strip.tabText(p).isEmpty())
            strip.setTabText(p, tempPageName(p / 2));
    }
}

void LiveBrowser::pressToolbarButton(const QString& key)
{
    // Back, forward and reload need the current document's browser and do nothing without one;
    // adding a favourite does not need it.
    WebBrowser* b = ws.current().browser;
    if (key == QStringLiteral("戻る")) {
        if (b)
            b->back();
    } else if (key == QStringLiteral("進む")) {
        if (b)
            b->forward();
    } else if (key == QStringLiteral("更新")) {
        if (b)
            b->reload();
    } else if (key == QStringLiteral("登録")) {
        addFavourite();
    } else if (key == QStringLiteral("終了")) {
        endBrowserMode();
    }
    // "読み込み" has nothing to do: the source reaches the editor on the source tab.
}

void LiveBrowser::addFavourite()
{
    const QString path = favouritesPath(ws.state.programFolder);
    const FavouritesRead read = readFavourites(path);
    // A missing favourites file is not an error here: the list read is taken as empty and the new
    // entry is written alone.
    if (!read.ok && !read.missing) {
        ws.dlg.message(read.error);
        return;
    }
    // The whole list is written again, so that an entry never joins a last line that had no
    // line end.
    const QString error = writeFavourites(path, read.entries + QStringList{combo_->currentText()});
    if (!error.isEmpty())
        ws.dlg.message(error);
}

void LiveBrowser::loadBrowserSource(std::function<void()> then)
{
    Document& d = ws.current();
    // Without a browser this returns without calling then, so a caller's continuation never runs.
    if (!d.browser)
        return;
    // Guarded pointers let the asynchronous callback notice that the editor or browser was
    // destroyed meanwhile.
    QPointer<RichEdit> editor = d.sourceEditor;
    QPointer<WebBrowser> browser = d.browser;
    // The URL is taken when the source is asked for, not when it arrives.
    const QString page = d.browser->url();
    d.browser->pageSource([this, editor, browser, page, then = std::move(then)](const QString& html) {
        if (!editor || !browser)
            return;
        const int n = ws.indexOf(editor);
        // The source, and then with it, is dropped if the document was closed, is no longer
        // current, left browser mode or was given another browser before the answer came.
        if (n < 0 || n != ws.currentIndex())
            return;
        Document& doc = ws.doc(n);
        if (!doc.browserMode || doc.browser != browser)
            return;
        // The user's own text can be brought back with undo.
        if (!editor->text().isEmpty())
            undo.takeSnapshot();
        editor->setText(toCrLf(html));
        // The document's file is not written over with another page's source unasked.
        doc.textFromPage = page;
        colour.recolour(editor);
        ws.showDocumentName(n);
        if (then)
            then();
    });
}
