/*
 * Owns the Publisher it creates and feeds it work. The constructor gives the publisher a factory
 * that builds a CurlRemoteFiles from the installation account copied at construction, bound to the
 * publisher's cancel flag. nettstad describes the current site from MainState. klargjer and
 * slettHeimeside queue tree jobs keyed on the meet's remote folder, and infoHooks wraps them with
 * log-on for the meet-information window. avslutt stops the publisher when the program closes.
 */
#include "ui/net/program_publisher.h"

#include "admin/main_state.h"
#include "net/curl_remote_files.h"
#include "net/site_editing.h"
#include "store/user_dialogs.h"
#include "ui/net/web_logon_dialog.h"

#include <QApplication>

namespace {

// Milliseconds avslutt lets the publisher spend on waiting pages before it stops.
constexpr int closingWaitMs = 5000;

} // namespace

ProgramPublisher::ProgramPublisher(const MainState &state, UserDialogs &dialogs, QObject *parent)
    : QObject(parent), state_(state), dialogs_(dialogs),
      publisher_(new Publisher(
          [account = state.installation, &dialogs](const std::atomic<bool> *cancel) {
              CurlLimits limits;
              // The publisher hands in its own cancel flag, so stopping it breaks off the transfer
              // this service is making.
              limits.cancel = cancel;
              return std::make_unique<CurlRemoteFiles>(account, dialogs, limits);
          },
          {}, this)) {}

WebSite ProgramPublisher::nettstad() const {
    WebSite site;
    site.publisher = publisher_;
    site.installation = state_.installation;
    site.progkat = state_.Progkat;
    site.meet = webMeet(state_.meetInfo, state_.installation);
    site.day = dayOfFolder(state_.meetInfo, state_.day);
    // Publishing is on only when a meet is chosen and its information asks for automatic web
    // publishing.
    site.on = !state_.meet.isEmpty() && state_.meetInfo.autoWebPublishing;
    return site;
}

void ProgramPublisher::klargjer(const TMeetInfo &info) {
    PageUpload job;
    const WebMeet meet = webMeet(info, state_.installation);
    // The job's remote file is the meet folder with a trailing slash, so a remoteMeet of "abc"
    // gives "abc/".
    job.remoteFile = meet.remoteMeet() + QStringLiteral("/");
    job.task = [meet, progkat = state_.Progkat](RemoteFiles &remote) {
        return Klargjer_for_WEB_visning(remote, progkat, meet);
    };
    publisher_->publish(job);
}

void ProgramPublisher::slettHeimeside(const TMeetInfo &info) {
    PageUpload job;
    const WebMeet meet = webMeet(info, state_.installation);
    job.remoteFile = meet.remoteMeet() + QStringLiteral("/");
    job.task = [meet, progkat = state_.Progkat](RemoteFiles &remote) {
        return ::slettHeimeside(remote, progkat, meet);
    };
    publisher_->publish(job);
}

TForm_Info_Nytt_stemne::WebHooks ProgramPublisher::infoHooks(bool &loggetPaa, QWidget *parent) {
    // A new log-on window is made on each call, parented to `parent`, and the hooks share it.
    auto *logOn = new TForm_log_paa_WEB_visning(dialogs_, parent);
    TForm_Info_Nytt_stemne::WebHooks hooks;
    // Once loggetPaa is true, later calls return at once without showing the window. The bool is
    // held by reference, so it must outlive the hooks.
    hooks.loggPaa = [this, logOn, &loggetPaa] {
        if (loggetPaa)
            return true;
        loggetPaa = logOn->visFor(state_.installation) == QDialog::Accepted;
        if (loggetPaa)
            Q_EMIT paalogga();
        return loggetPaa;
    };
    hooks.loggetPaa = [&loggetPaa] { return loggetPaa; };
    hooks.klargjer = [this](const TMeetInfo &info) { klargjer(info); };
    hooks.slettHeimeside = [this](const TMeetInfo &info) { slettHeimeside(info); };
    return hooks;
}

void ProgramPublisher::avslutt() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // stop blocks for up to closingWaitMs and returns the pages not published; the wait cursor
    // covers that wait.
    const QStringList left = publisher_->stop(closingWaitMs);
    QApplication::restoreOverrideCursor();
    if (!left.isEmpty())
        dialogs_.warning(QStringLiteral("Desse sidene vart ikkje publiserte:\n") +
                         left.join(u'\n'));
}
