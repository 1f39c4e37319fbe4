#pragma once

#include "store/status.h"
#include "store/task_progress.h"

#include <functional>

class QWidget;
class TFramdrift;

// Runs `work` on a worker thread while `view` (or a progress window of its own, caption
// `title`) shows its steps, modal, so the program keeps painting but takes no other
// input. Cancelling asks the work to stop. Returns the work's status once the worker has
// ended; a window of its own is gone by then, `view` stays for the caller to finish.
Status kjorMedFramdrift(QWidget *parent, const QString &title,
                        const std::function<Status(const TaskProgress &)> &work,
                        TFramdrift *view = nullptr);
