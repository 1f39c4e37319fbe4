#include "net/share/share_station.h"

#include "net/remote_files.h"
#include "store/meet_tree.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

QString ShareStation::nyStasjonsId() {
    QString host = QSysInfo::machineHostName();
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("-"));
    return host.left(24) + u'-' +
           QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
}

ShareStation::ShareStation(RemoteFiles &remote, const QString &klubbNamn, const QString &progkat,
                           int year, const Clock &clock, const QString &id)
    : remote(remote), paths(klubbNamn), progkat(progkat), year(year), clock(clock), id(id) {}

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

Status ShareStation::nett(const QString &utanNett) {
    const Status started = steg(QStringLiteral("Koplar til nettet"));
    if (started.ok() && !remote.NettilgangOK())
        return Status::failure(utanNett);
    return started;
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
