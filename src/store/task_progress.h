#pragma once

#include <QString>

#include <atomic>
#include <functional>

// What a long piece of work (copies to a stick, transfers to the FTP account) tells the
// user while it runs, and whether the user has asked it to stop. The work may run on a
// worker thread: `onStep` is then called on that thread and must pass the text on safely;
// `cancel` is set from the window's thread.
struct TaskProgress {
    std::function<void(const QString &)> onStep;
    std::atomic<bool> cancel{false};

    // Names the step that starts now, in Norwegian ("Kopierer Rapport.ini ...").
    void step(const QString &text) const {
        if (onStep)
            onStep(text);
    }
    bool cancelled() const { return cancel.load(); }
};
