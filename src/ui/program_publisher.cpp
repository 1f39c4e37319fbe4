/*
 * Owns the program's single publisher, whose factory makes a curl-based remote file set for each
 * job, handing it the cancel flag the publisher passes in. nettstad builds the web site
 * description from the meet and day chosen at the moment of the call. At closing, the pages still
 * waiting get up to five seconds, and any left unpublished are named in a warning.
 */
#include "ui/program_publisher.h"

#include "admin/main_state.h"
#include "net/curl_remote_files.h"
#include "store/user_dialogs.h"

#include <QApplication>

namespace {

constexpr int closingWaitMs = 5000;

} // namespace

// The installation account is copied into the factory once, here, so later changes to the
// installation settings do not reach the publisher.
ProgramPublisher::ProgramPublisher(const MainState &state, UserDialogs &dialogs, QObject *parent)
    : QObject(parent), state_(state), dialogs_(dialogs),
      publisher_(new Publisher(
          [account = state.installation, &dialogs](const std::atomic<bool> *cancel) {
              CurlLimits limits;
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
    // Automatic publishing is on only when a meet is chosen and its information asks for it.
    site.on = !state_.meet.isEmpty() && state_.meetInfo.autoWebPublishing;
    return site;
}

void ProgramPublisher::avslutt() {
    // The wait cursor shows while stop blocks for up to closingWaitMs.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QStringList left = publisher_->stop(closingWaitMs);
    QApplication::restoreOverrideCursor();
    if (!left.isEmpty())
        dialogs_.warning(QStringLiteral("Desse sidene vart ikkje publiserte:\n") +
                         left.join(u'\n'));
}
