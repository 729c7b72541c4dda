#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

// Work that waits until a window is on the screen: it runs once, from the event loop, after the
// window's first expose has painted it, or a second after it was shown where the window system
// does not expose it (a window that opens minimised), so that long work at start-up is done
// under a window the user already sees. It never runs while a dialog is open.
class AfterFirstPaint : public QObject {
    Q_OBJECT

public:
    AfterFirstPaint(QWidget* window, std::function<void()> work);

    // True until the work has run.
    bool pending() const { return static_cast<bool>(work_); }

Q_SIGNALS:
    // The work has run.
    void workDone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // From the event loop, once the event that painted the window has been handled.
    void runSoon();
    void run();
    QPointer<QWidget> window_;
    std::function<void()> work_;
    // For a window that is never exposed, and while a dialog is open.
    QTimer later_;
};
