#pragma once

#include "store/task_progress.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The window shown while long work runs on a worker thread: the step under way, a busy
// bar and "Avbryt"; with a log, the log's lines as they come. "Avbryt" and Escape ask
// the work to stop; the window stays until the work has ended, so nothing else can touch
// the files meanwhile. After `done` the button reads "Lukk" and closes the window.
class TFramdrift : public QDialog {
    Q_OBJECT

  public:
    TFramdrift(const QString &title, bool withLog, QWidget *parent);

    // What the work reads and reports through; its steps reach `step` on this thread.
    TaskProgress &progress() { return progress_; }

    void step(const QString &text);
    void logLine(const QString &line);
    // The work is over: the bar stops and the button closes the window.
    void done(const QString &text);

  protected:
    void reject() override;

  private:
    TaskProgress progress_;
    QLabel *Label_Steg;
    QProgressBar *ProgressBar_Framdrift;
    QPlainTextEdit *Memo_Synkroniser = nullptr;
    QPushButton *Button_Avbryt;
    bool finished_ = false;
};
