/*
 * Builds, inside the work that kjorMedFramdrift runs, the remote file services and the
 * ShareStation that a sharing job uses, and returns the job's status.
 */
#include "ui/net/share_work.h"

#include "net/curl_remote_files.h"
#include "net/share/share_station.h"
#include "ui/common/background_task.h"

CurlLimits lockReleaseLimits() {
    CurlLimits limits;
    limits.connectSeconds = 5;
    limits.responseSeconds = 5;
    limits.stallSeconds = 5;
    limits.requestSeconds = 10;
    return limits;
}

Status kjorDeling(QWidget *parent, const ShareContext &context, const QString &title,
                  const std::function<Status(ShareStation &)> &job, TFramdrift *view) {
    // Captures by reference, so `context` and `job` must stay valid until kjorMedFramdrift
    // returns.
    const auto work = [&](const TaskProgress &progress) {
        progress.step(QStringLiteral("Koplar til nettet ..."));
        CurlLimits limits;
        limits.cancel = &progress.cancel; // a transfer under way stops within about a second
        CurlRemoteFiles remote(context.account, *context.dialogs, limits);
        // A second service with lockReleaseLimits and no cancel flag, so the station's lock can
        // still be freed after Avbryt.
        CurlRemoteFiles release(context.account, *context.dialogs, lockReleaseLimits());
        ShareStation station(remote, context.account.KlubbNamn, context.progkat, context.year,
                             *context.clock, context.stationId);
        station.cancel = &progress.cancel;
        station.frigjering = &release;
        // Each step the station reports shows in the progress window with " ..." added.
        station.onStep = [&progress](const QString &text) {
            progress.step(text + QStringLiteral(" ..."));
        };
        return job(station);
    };
    return kjorMedFramdrift(parent, title, work, view);
}
