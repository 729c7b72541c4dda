#pragma once

#include "platform/Dialogs.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;

// The installed font families that hold Japanese and whose letters and digits all take the same
// width (Japanese characters take twice that): the fonts a source is written in. Sorted.
QStringList japaneseMonospaceFamilies();

// The font dialog of the editor fonts: the Japanese monospace families, the chosen family's
// styles and a size. It starts with the font it is given: that family (or the first one when it
// is not installed), the style of the same weight and slant, and the size.
class EditorFontDialog : public QDialog {
    Q_OBJECT

public:
    explicit EditorFontDialog(const FontChoice& initial, QWidget* parent = nullptr);

    // What the dialog shows as chosen now.
    FontChoice choice() const;
    const QStringList& families() const { return families_; }
    QString chosenStyle() const;

private:
    void showStyles(bool bold, bool italic);
    void showSample();

    QStringList families_;
    QListWidget* familyList_ = nullptr;
    QListWidget* styleList_ = nullptr;
    QLineEdit* sizeBox_ = nullptr;
    QLabel* sample_ = nullptr;
};
