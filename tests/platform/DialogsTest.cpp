/*
 * Drives the Qt dialog layer through real modal windows. Each test starts a QTimer before the
 * blocking call, and the timer's slot runs inside the dialog's own event loop. There it finds the
 * active modal widget, records what it shows, and then answers or closes it. The Shown struct
 * carries what the open dialog displayed out of that slot, so it can be checked after
 * getOpenFileName returns. The checks cover Japanese captions, sizes and dates, the cursor over a
 * question asked under a BusyCursor, which button Enter presses, and the fonts the font dialog
 * offers.
 */
#include "platform/Dialogs.h"
#include "platform/BusyCursor.h"
#include "support/CursorWatch.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QListView>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the open dialog showed of a folder holding a page and a subfolder.
struct Shown {
    // Set only on the tick that finds both entries filled and every column fitted. Every other
    // field is meaningful only when this is true.
    bool found = false;
    QString cancel;
    QStringList headers;
    QString pageSize;
    QString pageDate;
    QString folderKind;
    QString folderDate;
    // Per column, the widest text it holds (header included) against its width.
    std::vector<std::pair<int, int>> needAndWidth;
};

// Display text of one cell under parent. An index outside the model is invalid, and its data
// converts to an empty string.
QString cell(QAbstractItemModel* model, const QModelIndex& parent, int row, int column)
{
    return model->index(row, column, parent).data().toString();
}

} // namespace

TEST(QtFileDialogs, TheOpenDialogSpeaksJapaneseWithItsSizesKindsAndDatesWhole)
{
    // Without the translations every caption check below would fail, so the test stops here
    // instead.
    ASSERT_TRUE(useJapaneseStandardDialogs()) << "Qt's Japanese translations (qtbase_ja.qm) are installed";
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QFile page(temp.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // Worked example: 3000 bytes is about 2.93 KiB, so the size column shows a fractional figure
    // that must contain 2.9 written in Japanese locale form.
    page.write(QByteArray(3000, 'a'));
    page.close();
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("images")));

    Shown shown;
    int tries = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The limit counts ticks; closing the modal ends the blocking call, so a missing dialog
        // makes the test fail instead of hang.
        if (++tries > 400) {
            // Nothing came in 20 seconds: end the dialog, the test fails on what it did not see.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            poll.stop();
            return;
        }
        // The slot keeps returning and waits for a later tick until the dialog, its tree view and
        // the view's model exist.
        if (!dialog)
            return;
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!view || !view->model())
            return;
        QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        int pageRow = -1;
        int folderRow = -1;
        for (int r = 0; r < model->rowCount(root); ++r) {
            const QString name = cell(model, root, r, 0);
            if (name == QStringLiteral("page.html"))
                pageRow = r;
            if (name == QStringLiteral("images"))
                folderRow = r;
        }
        // The file system model fills in rows and columns later, so the slot waits until the page
        // has a date and the folder has a kind.
        if (pageRow < 0 || folderRow < 0 || cell(model, root, pageRow, 3).isEmpty() || cell(model, root, folderRow, 2).isEmpty())
            return;
        // The list shows every column once the dialog has widened.
        if (view->header()->length() > view->viewport()->width())
            return;
        shown.found = true;
        // Read while the dialog is still open, because its buttons go away once it is rejected.
        shown.cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
        for (int c = 0; c < 4; ++c)
            shown.headers << model->headerData(c, Qt::Horizontal).toString();
        shown.pageSize = cell(model, root, pageRow, 1);
        shown.pageDate = cell(model, root, pageRow, 3);
        shown.folderKind = cell(model, root, folderRow, 2);
        shown.folderDate = cell(model, root, folderRow, 3);
        // Column 0 is not measured. For each of the other columns, the need is the widest of the
        // header text, measured with the header's font, and every cell, measured with the view's
        // font.
        for (int c = 1; c < 4; ++c) {
            int need = view->header()->fontMetrics().horizontalAdvance(shown.headers[c]);
            for (int r = 0; r < model->rowCount(root); ++r)
                need = std::max(need, view->fontMetrics().horizontalAdvance(cell(model, root, r, c)));
            shown.needAndWidth.emplace_back(need, view->header()->sectionSize(c));
        }
        poll.stop();
        // Stopping the timer first keeps the slot from running again once the dialog is gone;
        // rejecting makes getOpenFileName give nullopt.
        dialog->reject();
    });
    poll.start(50);
    QtDialogs dialogs;
    FileDialogRequest request;
    request.title = QStringLiteral("開く");
    request.filter = QStringLiteral("HTML(*.html;*.htm)|*.html;*.htm|(*.*)|*.*");
    request.directory = temp.path();
    EXPECT_EQ(dialogs.getOpenFileName(request), std::nullopt) << "cancelled";

    ASSERT_TRUE(shown.found) << "the dialog showed the folder";
    EXPECT_EQ(shown.cancel, QStringLiteral("キャンセル"));
    EXPECT_EQ(shown.headers.value(0), QStringLiteral("名前"));
    EXPECT_EQ(shown.headers.value(1), QStringLiteral("サイズ"));
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // Dates are compared with the Japanese short format of each entry's own modification time, so
    // the check does not depend on when the test runs.
    EXPECT_EQ(shown.pageDate, japanese.toString(QFileInfo(page.fileName()).lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(shown.folderDate, japanese.toString(QFileInfo(temp.filePath(QStringLiteral("images"))).lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(shown.folderKind, QStringLiteral("フォルダー"));
    EXPECT_TRUE(shown.pageSize.contains(japanese.toString(2.9, 'f', 1))) << shown.pageSize.toStdString();
    for (const auto& [need, width] : shown.needAndWidth)
        EXPECT_LT(need, width) << "a column cuts its text";
}

TEST(QtMessageBoxes, AQuestionAskedUnderTheBusyCursorShowsTheUsualPointer)
{
    QString during;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The cursor name is taken while the box is up; the timer stops before the click so the
        // next box is not answered by this run.
        during = overrideCursorName();
        poll.stop();
        // Clicks whichever of the Yes or OK captions the box carries, which lets the same slot
        // answer the question and the notice.
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("はい(&Y)") || button->text() == QStringLiteral("OK")) {
                button->click();
                break;
            }
        }
    });
    poll.start(10);
    QtDialogs qtDialogs;
    Dialogs& dialogs = qtDialogs;
    {
        const BusyCursor busyCursor;
        EXPECT_EQ(dialogs.message(QStringLiteral("続けますか？"), MsgButtons::YesNo), MsgResult::Yes);
        // The busy cursor comes back once the box closes, because the BusyCursor is still in
        // scope.
        EXPECT_EQ(overrideCursorName(), QStringLiteral("busy")) << "the work goes on afterwards";
    }
    EXPECT_EQ(during, QStringLiteral("arrow"));
    EXPECT_EQ(overrideCursorName(), QStringLiteral("none"));
    // Without work under way the box sets no cursor of its own.
    poll.start(10);
    dialogs.message(QStringLiteral("お知らせ"));
    EXPECT_EQ(during, QStringLiteral("none"));
}

TEST(QtMessageBoxes, EnterPressesTheDefaultButtonAndAReplacingQuestionKeepsTheFile)
{
    struct Case {
        const char* what;
        std::function<MsgResult(Dialogs&)> ask;
        QString defaultCaption;
        MsgResult enterGives;
    };
    const Case cases[] = {
        {"a plain question", [](Dialogs& d) { return d.message(QStringLiteral("q"), MsgButtons::YesNo); },
         QStringLiteral("はい(&Y)"), MsgResult::Yes},
        {"yes, no or cancel", [](Dialogs& d) { return d.message(QStringLiteral("q"), MsgButtons::YesNoCancel); },
         QStringLiteral("はい(&Y)"), MsgResult::Yes},
        {"no named as the default",
         [](Dialogs& d) {
             // This case names No as the default; the table's first two cases leave the default to
             // the dialog layer.
             return d.message(QStringLiteral("q"), MsgButtons::YesNoCancel, QString(), MsgIcon::None, MsgDefault::No);
         },
         QStringLiteral("いいえ(&N)"), MsgResult::No},
        {"replacing a file",
         [](Dialogs& d) { return askToReplace(d, QStringLiteral("q")) ? MsgResult::Yes : MsgResult::No; },
         QStringLiteral("いいえ(&N)"), MsgResult::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString shownDefault;
        int tries = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // After 400 ticks the timer stops, so a box that never appears ends the polling
            // instead of leaving it running forever.
            if (++tries > 400 || !box) {
                if (tries > 400)
                    poll.stop();
                return;
            }
            poll.stop();
            if (box->defaultButton())
                shownDefault = box->defaultButton()->text();
            // The default caption is recorded before Return is sent, since the key press closes
            // the box.
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll.start(20);
        QtDialogs dialogs;
        EXPECT_EQ(c.ask(dialogs), c.enterGives);
        EXPECT_EQ(shownDefault, c.defaultCaption);
    }
}

// The editor's font dialog, as the window system shows it: it lists the monospace fonts that hold
// Japanese, and OK without a change gives back the font it started with, style and size included.
TEST(QtFontDialog, StartsWithTheGivenFontAndOffersTheJapaneseMonospaceFonts)
{
    // The family list for the Japanese writing system is the measure every offered family is
    // checked against below.
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    ASSERT_TRUE(japanese.contains(QStringLiteral("IPAGothic"))) << "the setup installs the IPA fonts";
    const struct {
        FontChoice initial;
        FontChoice expected;
    } cases[] = {
        {{QStringLiteral("IPAGothic"), 13, false, false}, {QStringLiteral("IPAGothic"), 13, false, false}},
        {{QStringLiteral("IPAMincho"), 10.5, false, false}, {QStringLiteral("IPAMincho"), 10.5, false, false}},
        // A font that is not installed: the first one offered, upright.
        {{QStringLiteral("ＭＳ ゴシック"), 12, false, false}, {QString(), 12, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.initial.name.toStdString());
        QStringList offered;
        // The single shot fires once the dialog's own event loop is running, so the modal widget
        // is already there.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_TRUE(modal);
            // Every list of names the dialog shows: the first one is the families.
            const auto lists = modal->findChildren<QListView*>();
            if (!lists.isEmpty() && lists.first()->model()) {
                for (int r = 0; r < lists.first()->model()->rowCount(); ++r)
                    offered << lists.first()->model()->index(r, 0).data().toString();
            }
            auto* buttons = modal->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(buttons);
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        QtDialogs dialogs;
        // The second argument asks for the fixed-pitch Japanese list; OK is clicked without any
        // change, so the result has to equal the starting font.
        const std::optional<FontChoice> chosen = dialogs.getFont(c.initial, true);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->name, c.expected.name.isEmpty() ? offered.value(0) : c.expected.name);
        EXPECT_EQ(chosen->size, c.expected.size);
        EXPECT_EQ(chosen->bold, c.expected.bold);
        EXPECT_EQ(chosen->italic, c.expected.italic);

        EXPECT_TRUE(offered.contains(QStringLiteral("IPAGothic")));
        EXPECT_TRUE(offered.contains(QStringLiteral("IPAMincho")));
        // Only fixed-pitch families may appear: the proportional member of the same family set
        // must be absent.
        EXPECT_FALSE(offered.contains(QStringLiteral("IPAPGothic"))) << "a proportional font";
        for (const QString& family : offered)
            EXPECT_TRUE(japanese.contains(family)) << family.toStdString() << " holds no Japanese";
    }
}
