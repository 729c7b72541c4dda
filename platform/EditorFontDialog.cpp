/*
 * Builds a font dialog that offers only families with Japanese support whose sampled characters
 * all share one width, and keeps a sample line in step with the chosen family, style and size. The
 * constructor fills the family list once and selects the starting family and style. Only after
 * that does it connect the change signals, so setting the starting rows does not run the handlers.
 * A new family refills the styles through showStyles, which keeps the weight and slant read back
 * from choice(). Every change redraws the sample from choice().
 */
#include "platform/EditorFontDialog.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

QStringList japaneseMonospaceFamilies()
{
    QStringList found;
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& family : families) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        // Each family is measured at 12 points. The advance of 'M' is the reference, and every
        // character of "il.W0m" must match it exactly as a floating-point value. A zero reference
        // width rejects the family.
        const QFontMetricsF metrics(QFont(family, 12));
        const qreal width = metrics.horizontalAdvance(QLatin1Char('M'));
        bool fixed = width > 0;
        for (const QChar c : QStringLiteral("il.W0m")) {
            if (metrics.horizontalAdvance(c) != width) {
                fixed = false;
                break;
            }
        }
        if (fixed)
            found << family;
    }
    found.sort(Qt::CaseInsensitive);
    // Names that differ only in case both stay, since removeDuplicates compares exactly.
    found.removeDuplicates();
    return found;
}

EditorFontDialog::EditorFontDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent)
    , families_(japaneseMonospaceFamilies())
{
    setWindowTitle(QStringLiteral("フォント"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("フォント名"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("スタイル"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("サイズ"), this), 0, 2);
    familyList_ = new QListWidget(this);
    familyList_->addItems(families_);
    styleList_ = new QListWidget(this);
    sizeBox_ = new QLineEdit(this);
    sizeBox_->setValidator(new QDoubleValidator(1, 400, 1, sizeBox_));
    grid->addWidget(familyList_, 1, 0);
    grid->addWidget(styleList_, 1, 1);
    grid->addWidget(sizeBox_, 1, 2, Qt::AlignTop);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz 0123 あいうアイウ漢字"), this);
    sample_->setMinimumHeight(60);
    grid->addWidget(sample_, 2, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    grid->addWidget(buttons, 3, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Row 0 is used when no family matches the given name case-insensitively. When several match,
    // the last one wins.
    int row = 0;
    for (int i = 0; i < families_.size(); ++i) {
        if (families_[i].compare(initial.name, Qt::CaseInsensitive) == 0)
            row = i;
    }
    // With no families, no row is selected. showStyles then finds no current item and leaves the
    // styles empty, and choice() reports an empty name.
    if (!families_.isEmpty())
        familyList_->setCurrentRow(row);
    showStyles(initial.bold, initial.italic);
    // A starting size of 0 or less becomes 12. The validator only guards typed text; choice()
    // still falls back to 12 for text that does not parse, such as an empty box.
    sizeBox_->setText(QString::number(initial.size > 0 ? initial.size : 12));
    showSample();

    // Another family keeps the weight and slant that are chosen.
    connect(familyList_, &QListWidget::currentRowChanged, this, [this] {
        const FontChoice now = choice();
        showStyles(now.bold, now.italic);
        showSample();
    });
    connect(styleList_, &QListWidget::currentRowChanged, this, [this] { showSample(); });
    connect(sizeBox_, &QLineEdit::textChanged, this, [this] { showSample(); });
}

void EditorFontDialog::showStyles(bool bold, bool italic)
{
    // The blocker keeps clear() and setCurrentRow from emitting currentRowChanged while the list
    // is refilled. Callers redraw the sample themselves afterwards.
    const QSignalBlocker block(styleList_);
    styleList_->clear();
    const QString family = familyList_->currentItem() ? familyList_->currentItem()->text() : QString();
    if (family.isEmpty())
        return;
    const QStringList styles = QFontDatabase::styles(family);
    styleList_->addItems(styles);
    // The style of the same weight and slant; else the first upright one; else the first.
    int best = -1;
    for (int i = 0; i < styles.size(); ++i) {
        const bool b = QFontDatabase::bold(family, styles[i]);
        const bool it = QFontDatabase::italic(family, styles[i]);
        if (b == bold && it == italic) {
            best = i;
            break;
        }
        if (best < 0 && !it && !b)
            best = i;
    }
    styleList_->setCurrentRow(std::max(best, 0));
}

QString EditorFontDialog::chosenStyle() const
{
    return styleList_->currentItem() ? styleList_->currentItem()->text() : QString();
}

FontChoice EditorFontDialog::choice() const
{
    FontChoice c;
    c.name = familyList_->currentItem() ? familyList_->currentItem()->text() : QString();
    bool ok = false;
    c.size = sizeBox_->text().toDouble(&ok);
    if (!ok || c.size <= 0)
        c.size = 12;
    const QString style = chosenStyle();
    // Without a family or a style, bold and italic stay false.
    if (!c.name.isEmpty() && !style.isEmpty()) {
        c.bold = QFontDatabase::bold(c.name, style);
        c.italic = QFontDatabase::italic(c.name, style);
    }
    return c;
}

void EditorFontDialog::showSample()
{
    // The sample is built from the same choice() the caller reads, so it shows what the dialog
    // returns.
    const FontChoice c = choice();
    QFont font(c.name);
    font.setPointSizeF(c.size);
    font.setBold(c.bold);
    font.setItalic(c.italic);
    sample_->setFont(font);
}
