#include "net/share/share_station.h"

#include "store/meet_tree.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

namespace {

// The host's name in letters, digits and "-" only, and a random part, so that two
// programs on one machine are two stations.
QString stationId() {
    QString host = QSysInfo::machineHostName();
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("-"));
    return host.left(24) + u'-' +
           QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
}

} // namespace

ShareStation::ShareStation(RemoteFiles &remote, const QString &klubbNamn, const QString &progkat,
                           int year, const Clock &clock)
    : remote(remote), paths(klubbNamn), progkat(progkat), year(year), clock(clock),
      id(stationId()) {}

bool ShareStation::avbrote() const {
    return cancel && cancel->load();
}

Status ShareStation::steg(const QString &tekst) {
    if (avbrote())
        return Status::failure(QStringLiteral("Avbrote før steget «%1». ").arg(tekst) +
                               QStringLiteral("Det som var gjort før, står."));
    current = tekst;
    if (onStep)
        onStep(tekst);
    return Status::success();
}

Status ShareStation::feil(const Status &status) const {
    if (status.ok())
        return status;
    return Status::failure(
        QStringLiteral("Feil under steget «%1»:\n%2").arg(current, status.message));
}

Status ShareStation::gjer(const QString &tekst, const std::function<Status()> &call) {
    const Status started = steg(tekst);
    return started.ok() ? feil(call()) : started;
}

QString ShareStation::sesong() const {
    return seasonPath(progkat, year);
}

QString ShareStation::lokaltStemne(const QString &meet) const {
    return meetPath(progkat, year, meet);
}

QString ShareStation::klientkopi(const QString &meet) const {
    return meetPath(progkat, year, clientCopyName(meet));
}
