#include "editor/EditorMenus.h"
#include "platform/RichEdit.h"
#include "support/AppFixture.h"
#include "support/CursorWatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A page of about `bytes` bytes, one short paragraph a line.
QByteArray pageOf(qsizetype bytes)
{
    const QByteArray line = "<P>text of the page</P>\r\n";
    QByteArray page;
    page.reserve(bytes + 64);
    page += "<HTML><BODY>\r\n";
    while (page.size() < bytes)
        page += line;
    return page + "</BODY></HTML>\r\n";
}

// Types `text` at the widget with the keyboard focus, as a user does while long work runs: one
// key at once, the others queued behind the work, the last delivered by the window system as
// soon as the event loop runs again.
void typeWhileBusy(QWidget* fallback, const QString& text)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    QTest::keyClick(target, text.at(0).toLatin1());
    for (QChar c : text.mid(1, text.size() - 2)) {
        const int key = c.toUpper().unicode();
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, c));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, c));
    }
    QWindow* window = target->window()->windowHandle();
    const char last = text.back().toLatin1();
    QMetaObject::invokeMethod(window, [window, last] { QTest::keyClick(window, last); }, Qt::QueuedConnection);
}

// True when any of the letters is in the text.
bool holdsAnyOf(const QString& text, const QString& letters)
{
    for (QChar c : letters) {
        if (text.contains(c, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

class InputWhileBusyTest : public AppFixture {
protected:
    // Keys typed at the window each time the document's text is put in place under the busy
    // cursor.
    void typeWhenTextLoaded(const QString& text)
    {
        QObject::connect(&w().ws, &Workspace::textLoaded, &context, [this, text] {
            seenCursor = overrideCursorName();
            typeWhileBusy(w().ws.currentEditor(), text);
        });
    }
    // Lets the event loop deliver what waited in the queue.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    QObject context;
    QString seenCursor;
};

TEST_F(InputWhileBusyTest, KeysTypedWhileA60MbPageIsReadStayOutOfItsText)
{
    const QString page = temp.path() + QStringLiteral("/big.html");
    writeFile(page, pageOf(60'000'000));
    StartupOptions options;
    options.programFolder = programFolder;
    options.commandLine = page;
    options.dialogs = &dialogs;
    app = Main(options);
    MainWindow& win = *app->window;
    win.ws.currentEditor()->setFocus();
    typeWhenTextLoaded(QStringLiteral("QUICK"));
    QSignalSpy opened(&win.files, &DocumentFiles::fileOpened);
    ASSERT_TRUE(opened.wait(120'000));
    settle();
    EXPECT_EQ(seenCursor, QStringLiteral("busy"));
    const Document& d = win.ws.current();
    EXPECT_EQ(d.fileName, QStringLiteral("big.html"));
    EXPECT_FALSE(d.modified);
    const QString text = win.ws.currentEditor()->text();
    // The page holds none of the letters typed.
    EXPECT_FALSE(holdsAnyOf(text, QStringLiteral("QUICK")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<HTML><BODY>\r\n<P>text")));
    // Once the page shows, keys reach it again.
    QObject::disconnect(&win.ws, nullptr, &context, nullptr);
    RichEdit* ed = win.ws.currentEditor();
    ed->setFocus();
    ed->setSelectionStart(0);
    QTest::keyClicks(ed, QStringLiteral("no"));
    QTest::qWait(200);
    QTest::keyClick(win.windowHandle(), 'w');
    EXPECT_TRUE(ed->text().startsWith(QStringLiteral("now<HTML>")));
}

TEST_F(InputWhileBusyTest, KeysTypedWhileLongWorkRunsAreDropped)
{
    start();
    const QString page = temp.path() + QStringLiteral("/page.html");
    writeFile(page, pageOf(200'000));
    const QString loaded = QString::fromLatin1(pageOf(200'000));

    // 開く: the keys were aimed at the empty page that the user saw.
    typeWhenTextLoaded(QStringLiteral("QUICK"));
    dialogs.expectOpen(page);
    ASSERT_TRUE(w().fileMenu.openFile());
    settle();
    EXPECT_EQ(seenCursor, QStringLiteral("busy"));
    EXPECT_EQ(w().ws.currentEditor()->text(), loaded);
    EXPECT_FALSE(w().ws.current().modified);

    // Re-indenting: the keys were aimed at the text before it changed.
    QObject::disconnect(&w().ws, nullptr, &context, nullptr);
    RichEdit* ed = w().ws.currentEditor();
    ed->setFocus();
    QObject::connect(ed, &RichEdit::textChanged, &context, [&] {
        if (overrideCursorName() == QStringLiteral("busy"))
            typeWhileBusy(ed, QStringLiteral("JUNK"));
    });
    w().commands.invoke(edit2_menu::Indent);
    settle();
    EXPECT_FALSE(holdsAnyOf(ed->text(), QStringLiteral("JUNK")));
    QObject::disconnect(ed, nullptr, &context, nullptr);
    // Keys typed after the work go where they are typed.
    ed->setSelectionStart(0);
    QTest::keyClicks(ed, QStringLiteral("ok"));
    EXPECT_TRUE(ed->text().startsWith(QStringLiteral("ok")));
}
