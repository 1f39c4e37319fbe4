#pragma once

#include "store/status.h"
#include "store/task_progress.h"

#include <functional>

class QWidget;

// Runs `work` on a worker thread behind a modal window (caption `title`, object name
// "Form_Framdrift") that shows the step under way and has an "Avbryt" button. Cancelling
// asks the work to stop; the window stays until the work has ended, so nothing else can
// touch the files meanwhile. Returns the work's status.
Status kjorMedFramdrift(QWidget *parent, const QString &title,
                        const std::function<Status(const TaskProgress &)> &work);
