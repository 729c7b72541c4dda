#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>

class QMouseEvent;
class QWidget;

// Keeps a click aimed at a panel that has just closed from reaching the editors under it.
//
// A panel over the editors that closes while the mouse is on it (its 閉じる, its ×, an execute
// button that closes it) leaves its place to the editor beneath. The next click there is still
// meant for the panel: the user clicks 閉じる after 実行, or clicks twice. That click, with the
// clicks that make a double click of it, is taken here and does nothing, so that only the user's
// own clicks in the source move the caret. The place stops counting as the panel's once the mouse
// leaves it, a key is pressed, anything else is clicked, or a click comes after the taken one
// later than a double click would.
class ClickThroughGuard : public QObject {
    Q_OBJECT

public:
    // area holds the editors that the clicks must not reach.
    explicit ClickThroughGuard(QWidget* area, QObject* parent = nullptr);

    void watch(QWidget* panel);
    // True while the place of a closed panel still takes the clicks on it.
    bool guarding() const { return !place_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterMouse(QObject* watched, QMouseEvent* event);
    bool takesPress(QWidget* receiver, const QPoint& at);
    void panelHidden(QWidget* panel);
    void stopGuarding();

    QWidget* area_;
    QSet<QWidget*> panels_;
    // Where the mouse was last seen, in global coordinates.
    QPoint pointer_;
    bool pointerSeen_ = false;
    // The closed panel's place over the editors, in global coordinates; null while nothing is
    // guarded.
    QRect place_;
    // The widget whose click is being taken, until its button is released.
    QPointer<QWidget> takingClickOn_;
    // Since the last taken click ended.
    QElapsedTimer sinceTaken_;
};
