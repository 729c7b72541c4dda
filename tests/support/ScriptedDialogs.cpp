/*
 * Each expect call appends an Expected to queue_. Each dialog override records what it was asked
 * and passes its kind and text to take(). take() logs the dialog in shown_ and pops the front
 * expectation only when both the kind and the substring match. A mismatch or an empty queue adds a
 * GoogleTest failure, and the override then returns its cancel answer, so the code under test goes
 * on and the queue stays as it was. Expectations are therefore used in order, one per dialog.
 */
#include "support/ScriptedDialogs.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace {

// These names appear in the shown list and in failure messages; the fallback after the switch
// covers a value outside the enumerators.
const char* kindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Msg: return "message box";
    case ScriptedDialogs::Kind::Input: return "input box";
    case ScriptedDialogs::Kind::Open: return "open dialog";
    case ScriptedDialogs::Kind::Save: return "save dialog";
    case ScriptedDialogs::Kind::Font: return "font dialog";
    case ScriptedDialogs::Kind::Colour: return "colour dialog";
    case ScriptedDialogs::Kind::Printer: return "printer dialog";
    }
    return "dialog";
}

} // namespace

void ScriptedDialogs::expectMsg(const QString& contains, MsgResult answer)
{
    Expected e{Kind::Msg, contains};
    e.msg = answer;
    queue_.push_back(e);
}

void ScriptedDialogs::expectReplaceQuestion(const QString& contains, MsgResult answer)
{
    Expected e{Kind::Msg, contains};
    e.msg = answer;
    // Only this kind of expectation checks the default button: message() fails the test when Enter
    // would give anything other than No.
    e.enterGives = MsgResult::No;
    queue_.push_back(e);
}

void ScriptedDialogs::expectEnter(const QString& contains)
{
    Expected e{Kind::Msg, contains};
    e.pressEnter = true;
    queue_.push_back(e);
}

void ScriptedDialogs::expectInput(const QString& contains, std::optional<QString> answer)
{
    Expected e{Kind::Input, contains};
    e.text = std::move(answer);
    queue_.push_back(e);
}

void ScriptedDialogs::expectOpen(std::optional<QString> path, const QString& contains)
{
    Expected e{Kind::Open, contains};
    e.text = std::move(path);
    queue_.push_back(e);
}

void ScriptedDialogs::expectSave(std::optional<QString> path, const QString& contains)
{
    Expected e{Kind::Save, contains};
    e.text = std::move(path);
    queue_.push_back(e);
}

void ScriptedDialogs::expectFont(std::optional<FontChoice> answer)
{
    Expected e{Kind::Font, QString()};
    e.font = std::move(answer);
    queue_.push_back(e);
}

void ScriptedDialogs::expectColour(std::optional<QColor> answer)
{
    Expected e{Kind::Colour, QString()};
    e.colour = answer;
    queue_.push_back(e);
}

void ScriptedDialogs::expectPrinter(std::optional<QString> pdfPath)
{
    Expected e{Kind::Printer, QString()};
    e.text = std::move(pdfPath);
    queue_.push_back(e);
}

void ScriptedDialogs::clear()
{
    queue_.clear();
    shown_.clear();
}

std::optional<ScriptedDialogs::Expected> ScriptedDialogs::take(Kind kind, const QString& text)
{
    // The dialog is logged before matching, so shown() also lists the dialogs that failed the
    // test.
    shown_ << QString::fromLatin1(kindName(kind)) + QStringLiteral(": ") + text;
    if (queue_.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << text.toStdString();
        return std::nullopt;
    }
    Expected e = queue_.front();
    // An empty contains accepts any text; expectFont, expectColour and expectPrinter always pass
    // an empty one.
    if (e.kind != kind || (!e.contains.isEmpty() && !text.contains(e.contains))) {
        ADD_FAILURE() << "expected " << kindName(e.kind) << " containing \"" << e.contains.toStdString()
                      << "\" but got " << kindName(kind) << ": " << text.toStdString();
        return std::nullopt;
    }
    // The front is popped only on a match, so a mismatched dialog leaves it in place for the next
    // dialog.
    queue_.pop_front();
    return e;
}

MsgResult ScriptedDialogs::message(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon,
                                   MsgDefault defaultButton)
{
    msgButtons_.push_back(buttons);
    // This is the answer Enter would give: OK for a box with only OK, otherwise No when No is the
    // default and Yes for any other default.
    MsgResult enter = MsgResult::OK;
    if (buttons != MsgButtons::OK)
        enter = defaultButton == MsgDefault::No ? MsgResult::No : MsgResult::Yes;
    msgDefaults_.push_back(enter);
    const QString text = title.isEmpty() ? prompt : title + QStringLiteral(" | ") + prompt;
    const auto e = take(Kind::Msg, text);
    if (!e)
        return buttons == MsgButtons::OK ? MsgResult::OK : (buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel);
    if (e->enterGives && *e->enterGives != enter)
        ADD_FAILURE() << "Enter gives " << (enter == MsgResult::No ? "いいえ" : "はい or OK")
                      << " in the message box: " << text.toStdString();
    // An expectation made by expectEnter answers with the computed default; all others give their
    // scripted msg, which is OK unless it was set.
    return e->pressEnter ? enter : e->msg;
}

std::optional<QString> ScriptedDialogs::inputText(const QString& prompt, const QString& title, const QString&)
{
    const auto e = take(Kind::Input, title.isEmpty() ? prompt : title + QStringLiteral(" | ") + prompt);
    if (!e)
        return std::nullopt;
    return e->text;
}

std::optional<QString> ScriptedDialogs::getOpenFileName(const FileDialogRequest& request)
{
    fileRequests_.push_back(request);
    const auto e = take(Kind::Open, request.title);
    if (!e)
        return std::nullopt;
    return e->text;
}

std::optional<QString> ScriptedDialogs::getSaveFileName(const FileDialogRequest& request)
{
    fileRequests_.push_back(request);
    const auto e = take(Kind::Save, request.title);
    if (!e)
        return std::nullopt;
    return e->text;
}

std::optional<FontChoice> ScriptedDialogs::getFont(const FontChoice& initial, bool fixedPitchOnly)
{
    lastFontInitial = initial;
    lastFontFixedPitch = fixedPitchOnly;
    const auto e = take(Kind::Font, initial.name);
    if (!e)
        return std::nullopt;
    return e->font;
}

std::optional<QColor> ScriptedDialogs::getColour(const QColor& initial)
{
    const auto e = take(Kind::Colour, initial.name());
    if (!e)
        return std::nullopt;
    return e->colour;
}

bool ScriptedDialogs::setUpPrinter(QPrinter& printer, const PrinterRequest& request)
{
    printerRequests_.push_back(request);
    const auto e = take(Kind::Printer, request.title);
    // A printer expectation without a path cancels, as a mismatch does, and leaves the printer
    // untouched.
    if (!e || !e->text)
        return false;
    // Output goes to a PDF file at the scripted path; when the request offers a selection, only
    // the selection is printed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*e->text);
    if (request.selectionOption)
        printer.setPrintRange(QPrinter::Selection);
    return true;
}
