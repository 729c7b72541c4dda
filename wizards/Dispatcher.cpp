/*
 * Keeps one branch per execute button in an array indexed by the button's number, and on a press
 * runs that branch inside UndoRing::runStepOrLeave. setAction and setClose wrap plain work into
 * branches through setBranch, which allows only one branch per button.
 */
#include "wizards/Dispatcher.h"

#include "editor/UndoRing.h"
#include "platform/ControlRegistry.h"

#include <QWidget>
#include <stdexcept>
#include <string>

Dispatcher::Dispatcher(UndoRing& undoRing, ControlRegistry& controlRegistry)
    : undo(undoRing)
    , controls(controlRegistry)
{
}

bool Dispatcher::inRange(ExecuteButton button)
{
    return buttonNumber(button) >= 0 && buttonNumber(button) < ButtonCount;
}

void Dispatcher::press(ExecuteButton button)
{
    // A copy: a branch may replace branches while it runs.
    const Branch branch = inRange(button) ? branches_[static_cast<size_t>(buttonNumber(button))] : Branch();
    // A button without a branch, or out of range, makes the step function return true without
    // running anything.
    undo.runStepOrLeave([&branch] { return !branch || branch(); });
}

void Dispatcher::setBranch(ExecuteButton button, Branch branch)
{
    // The number is formed before the check so that the error message names even an out-of-range
    // button.
    const std::string number = std::to_string(buttonNumber(button));
    if (!inRange(button))
        throw std::logic_error("no execute button " + number);
    if (branches_[static_cast<size_t>(buttonNumber(button))])
        throw std::logic_error("execute button " + number + " has a branch already");
    branches_[static_cast<size_t>(buttonNumber(button))] = std::move(branch);
}

void Dispatcher::setAction(ExecuteButton button, std::function<void()> action)
{
    setBranch(button, [action = std::move(action)] {
        action();
        return true;
    });
}

void Dispatcher::setClose(ExecuteButton button, ControlRef panel)
{
    setAction(button, [this, panel] { controls.get<QWidget>(panel)->hide(); });
}

bool Dispatcher::hasBranch(ExecuteButton button) const
{
    return inRange(button) && branches_[static_cast<size_t>(buttonNumber(button))];
}
