#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QWebSocket>

#include <optional>

// Debian's Chromium without a window, driven through its DevTools protocol over a
// WebSocket of the test's own: one page of the given viewport, opened at an address,
// asked to evaluate expressions and to take screenshots. The browser and its profile
// go when the object goes.
class HeadlessChromium {
  public:
    explicit HeadlessChromium(QSize viewport = {1280, 800}, bool mobile = false);
    ~HeadlessChromium();

    // Whether the browser runs and its page answers.
    bool ready() const { return ready_; }
    // Opens the address and waits until the document is loaded.
    bool open(const QString &url, int ms = 15000);
    // The value of a JavaScript expression; with `awaitPromise` the value the promise
    // resolves to. Invalid on an error or when `ms` ran out.
    QJsonValue evaluate(const QString &expression, bool awaitPromise = false, int ms = 10000);
    // Starts an evaluation without waiting; `finished(id)` tells when it has answered.
    int evaluateLater(const QString &expression, bool awaitPromise);
    bool finished(int id) const { return answers_.contains(id); }
    QJsonObject answer(int id) const { return answers_.value(id); }
    // The page as a PNG file.
    bool screenshot(const QString &path);

    // A call of the protocol; its result, or none on an error or time-out.
    std::optional<QJsonObject> call(const QString &method, const QJsonObject &params = {},
                                    int ms = 10000);

  private:
    int send(const QString &method, const QJsonObject &params);
    bool waitFor(int id, int ms);

    QTemporaryDir profile_;
    QProcess process_;
    QWebSocket page_;
    int nextId_ = 1;
    QHash<int, QJsonObject> answers_;
    int loads_ = 0; // pages loaded ("Page.loadEventFired")
    bool ready_ = false;
};
