#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/WebBrowser.h"
#include "support/AppFixture.h"
#include "support/BrowserWaits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

// The preview shows a document's text from memory, at the address of its temporary page in the
// document's folder: it needs no file on disk and writes none there.
class PreviewFromMemoryTest : public AppFixture {
protected:
    void TearDown() override
    {
        if (!lockedFolder.isEmpty()) {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), lockedFolder});
            QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        AppFixture::TearDown();
    }

    // Makes the folder one that no file can be created in, also for a test run as root (where
    // the folder's mode does not count); false when this system cannot.
    bool lockFolder(const QString& folder)
    {
        lockedFolder = folder;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        const auto writable = [&] {
            QFile probe(folder + QStringLiteral("/probe"));
            const bool created = probe.open(QIODevice::WriteOnly);
            if (created)
                probe.remove();
            return created;
        };
        if (writable())
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
        return !writable();
    }
    QString lockedFolder;
};

TEST_F(PreviewFromMemoryTest, ADocumentInAFolderThatTakesNoPageStillPreviewsWhatWasTyped)
{
    const QString site = temp.path() + QStringLiteral("/shared");
    QDir().mkpath(site);
    const QString page = site + QStringLiteral("/page.html");
    writeFile(page, "<HTML><BODY><P id=\"p\">on disk</P><IMG id=\"pic\" src=\"pic.svg\"></BODY></HTML>\r\n");
    writeFile(site + QStringLiteral("/pic.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"7\" height=\"5\"><rect width=\"7\" height=\"5\"/></svg>");
    MainWindow& win = start(page);
    if (!lockFolder(site))
        GTEST_SKIP() << "no folder can be made unwritable here";
    const QStringList before = QDir(site).entryList(QDir::Files | QDir::Hidden);
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setText(QStringLiteral("<HTML><BODY><P id=\"p\">typed 漢字</P><IMG id=\"pic\" src=\"pic.svg\"></BODY></HTML>"));
    // Whatever the program says about its crash copy, the preview shows the text.
    dialogs.expectMsg(QString());
    win.ws.tabStrip().setCurrentIndex(2);
    ASSERT_TRUE(waitUntil([&] { return !win.preview.previewDelay.isActive(); }));
    WebBrowser* b = win.ws.doc(0).browser;
    ASSERT_NE(b, nullptr) << "no preview without a temporary page";
    ASSERT_TRUE(waitUntil([&] { return !b->isLoading() && pageText(b).startsWith(QStringLiteral("typed")); }))
        << pageText(b).toStdString();
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(pageText(b), QStringLiteral("typed 漢字"));
    // Shown as a page of the document's folder: its picture is found beside it.
    EXPECT_EQ(QFileInfo(QUrl(b->url()).toLocalFile()).absolutePath(), site);
    EXPECT_EQ(pageScript(b, QStringLiteral("String(document.getElementById('pic').naturalWidth)")), QStringLiteral("7"));
    EXPECT_EQ(QDir(site).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(readFile(page), QByteArray("<HTML><BODY><P id=\"p\">on disk</P><IMG id=\"pic\" src=\"pic.svg\"></BODY></HTML>\r\n"));
    dialogs.clear();
}
