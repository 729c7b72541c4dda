#include "workspace/DocumentFiles.h"

#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/TextRules.h"
#include "workspace/CrashCopies.h"
#include "workspace/PathHelpers.h"
#include "workspace/Workspace.h"

void DocumentFiles::closeDocument()
{
    if (ws.tabCount() == 2)
        return;
    for (int i = 0; i < ws.documentCount(); ++i) {
        if (ws.doc(i).browserMode) {
            ws.dlg.message(QStringLiteral("プリビュアーが一つでもブラウザーに設定されているとタブは閉じることが出来ません。"));
            return;
        }
    }
    const int c = ws.selectedDocument();
    ws.setCurrentIndex(c);
    if (needsSaveQuestion(c) && !askSaveFirst(c))
        return;

    // The last document's source is put on show.
    ws.removeDocument(c);
    // The documents behind it move down one place with everything they hold; a moved document
    // counts as changed.
    for (int i = c; i < ws.documentCount(); ++i)
        ws.doc(i).modified = true;
}

bool DocumentFiles::needsSaveQuestion(int n) const
{
    const Document& d = ws.doc(n);
    return d.modified && !textrules::trimBlanks(d.sourceEditor->text()).isEmpty();
}

void DocumentFiles::clearAll()
{
    // While a lesson plays, its commands initialise without a question.
    if (!(clearsWithoutAsking && clearsWithoutAsking())) {
        bool anyText = false;
        for (int i = 0; i < ws.documentCount() && !anyText; ++i)
            anyText = !ws.sourceEditor(i)->text().isEmpty();
        if (anyText && ws.dlg.message(QStringLiteral("全て初期化していいですか？"), MsgButtons::YesNo) != MsgResult::Yes)
            return;
        // Each document's changes are saved or given up as closing it would.
        std::vector<int> unsaved;
        for (int i = 0; i < ws.documentCount(); ++i) {
            if (needsSaveQuestion(i))
                unsaved.push_back(i);
        }
        if (!askSaveEach(unsaved))
            return;
    }
    ws.removeAllButFirst();
    Document& d = ws.doc(0);
    ws.nameDocument(0, ws.folderForNewPage(d.folder), tempPageName(0));
    ws.tabStrip().setTabText(Workspace::previewTab(0), QString());
    d.sourceEditor->setText(QString());
    ws.copies.discard(0);
    d.browserMode = false;
    d.textFromPage.clear();
    ws.selectSourceTab(0);
    d.modified = false;
    d.regions.fill(QString());
    d.header.clear();
    d.footer.clear();
    Q_EMIT cleared();
}
