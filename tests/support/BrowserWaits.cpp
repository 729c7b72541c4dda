/*
 * Turns the browser's callback answers into plain return values for tests. Each helper asks the
 * browser and runs the event loop in 5 ms steps until an answer arrives or the timeout passes.
 * When no answer comes, it returns a bracketed text.
 */
#include "support/BrowserWaits.h"

#include "platform/WebBrowser.h"

#include <QElapsedTimer>
#include <QTest>
#include <QVariant>
#include <memory>
#include <optional>

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // done() is checked before the clock, so a condition that already holds returns true without
    // waiting.
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

namespace {

// The answer is shared so that one arriving after a failed wait still has somewhere to go.
template <typename T, typename Ask>
std::optional<T> answer(Ask ask)
{
    // The callback keeps its own reference to the result, so a late answer writes into live memory
    // after this function has returned.
    auto result = std::make_shared<std::optional<T>>();
    ask([result](const T& value) { *result = value; });
    // A timeout leaves the optional empty, and each caller turns that into its bracketed text.
    waitUntil([&] { return result->has_value(); });
    return *result;
}

} // namespace

QString pageText(WebBrowser* browser)
{
    return answer<QString>([browser](auto done) { browser->pageText(done); })
        .value_or(QStringLiteral("(the page did not answer)"));
}

QString pageSource(WebBrowser* browser)
{
    return answer<QString>([browser](auto done) { browser->pageSource(done); })
        .value_or(QStringLiteral("(the page did not answer)"));
}

QStringList pageLinks(WebBrowser* browser)
{
    return answer<QStringList>([browser](auto done) { browser->pageLinks(done); })
        .value_or(QStringList{QStringLiteral("(the page did not answer)")});
}

QString pageScript(WebBrowser* browser, const QString& script)
{
    return answer<QString>([browser, script](auto done) {
               // The script's QVariant result is passed on as a string.
               browser->runScript(script, [done](const QVariant& v) { done(v.toString()); });
           })
        .value_or(QStringLiteral("(the page did not answer)"));
}
