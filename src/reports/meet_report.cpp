/*
 * Builds a meet's result list in three steps. It finds the club of the installation that owns the
 * meet folder and reads the meet information with it. It then checks the requested day and dates
 * the facts for that day. Finally it makes the report from the folder files of that day, or of the
 * whole meet when the day is empty.
 */
#include "reports/meet_report.h"

#include "store/day_names.h"
#include "store/install_settings.h"
#include "store/meet_tree.h"
#include "store/text_file.h"

#include <QDir>
#include <QFileInfo>

QString klubbAvStemnemappe(const QString &meetFolder) {
    // The installation folder is two levels above the meet (Progkat/<year>/<meet>): the meet's
    // parent directory plus "..", which cleanPath then resolves.
    const QString progkat =
        QFileInfo(meetFolder).absoluteDir().absolutePath() + QStringLiteral("/..");
    const Result<QStringList> lines = readTextLines(installSettingsPath(QDir::cleanPath(progkat)));
    // An unreadable settings file gives the default club. Problems found while parsing are
    // collected and then ignored.
    if (!lines.ok())
        return InstallSettings().KlubbNamn;
    QStringList problems;
    return parseInstallSettings(lines.value, problems).KlubbNamn;
}

TStemnefakta stemnefaktaForDag(const TMeetInfo &info, const QString &dag) {
    TStemnefakta fakta = stemnefakta(info);
    // The day's index among the meet's day names is counted on from the first date. For a meet of
    // three days, the second day name has index 1 and is dated first date + 1. An empty or unknown
    // day keeps the first date.
    const qsizetype i = dayFolderNames(info.firstDate, info.lastDate).indexOf(dag);
    if (!dag.isEmpty() && i >= 0)
        fakta.Dato = info.firstDate.addDays(i);
    return fakta;
}

Result<TStemneliste> lesStemneliste(const QString &meetFolder, const QString &dag,
                                    const Clock &clock) {
    Result<TStemneliste> result;
    const QString dir = QDir::toNativeSeparators(meetFolder);
    if (!QFileInfo(meetFolder).isDir()) {
        result.status = Status::failure(QStringLiteral("Finner ikke stevnemappen %1.").arg(dir));
        return result;
    }
    const Result<TMeetInfo> info =
        readMeetInfo(meetInfoPath(meetFolder), klubbAvStemnemappe(meetFolder), clock);
    if (!info.ok()) {
        result.status = info.status;
        return result;
    }
    result.value.info = info.value;
    result.value.fakta = stemnefakta(info.value);
    // A one-day meet ignores `dag`, so the facts keep the first date.
    if (!dag.isEmpty() && !info.value.Eindagstemne()) {
        const QStringList days = dayFolderNames(info.value.firstDate, info.value.lastDate);
        if (!days.contains(dag)) {
            result.status =
                Status::failure(QStringLiteral("Stevnet i %1 har ingen dag %2. Dagene er %3.")
                                    .arg(dir, dag, days.join(QStringLiteral(", "))));
            return result;
        }
        result.value.fakta = stemnefaktaForDag(info.value, dag);
    }
    result.value.rapport = Lag_stemnerapport(rapportMappefiler(meetFolder, info.value, dag));
    return result;
}
