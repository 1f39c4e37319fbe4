#pragma once

#include "store/install_settings.h"
#include "store/status.h"

#include <QDialog>

#include <functional>

class Clock;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class ShareStation;
class UserDialogs;

// What a station needs to reach the club's shared meets.
struct ShareContext {
    InstallSettings account;
    QString progkat;
    int year = 0;
    const Clock *clock = nullptr;
    UserDialogs *dialogs = nullptr;
    QString stationId; // one for the life of the program
};

// The dialog shown while sharing work runs: the step under way, a busy bar and "Avbryt";
// with a log (synchronisation), the log's lines as they come and "Lukk" at the end.
class TShareProgress : public QDialog {
    Q_OBJECT

  public:
    TShareProgress(const QString &title, bool withLog, QWidget *parent);

    void step(const QString &text);
    void logLine(const QString &line);
    // The work is over: the bar stops and the button closes the dialog.
    void done(const QString &text);
    bool cancelled() const { return cancelled_; }

  Q_SIGNALS:
    void cancelRequested();

  protected:
    void reject() override;

  private:
    QLabel *Label_Steg;
    QProgressBar *ProgressBar_Deling;
    QPlainTextEdit *Memo_Synkroniser = nullptr;
    QPushButton *Button_Avbryt;
    bool finished_ = false;
    bool cancelled_ = false;
};

// Runs `job` on a worker thread with its own remote file service while `view` (or a
// progress dialog of its own titled `title`) shows its steps, modal, so the window
// keeps painting but takes no other input. "Avbryt" stops the work before its next
// step. Returns the job's status once the worker has ended.
Status kjorDeling(QWidget *parent, const ShareContext &context, const QString &title,
                  const std::function<Status(ShareStation &)> &job, TShareProgress *view = nullptr);
