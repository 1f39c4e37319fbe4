/*
 * Holds one station's settings and state for its work on the club's FTP account, and turns each
 * remote call into a named step. steg announces a step and stops on cancellation. feil rewrites a
 * failure so that it names the step under way, with the service's text as detail, and gjer joins
 * the two. forklart inserts the failure's meaning before that detail. The step's text stays in
 * `current`, so feil describes whichever step steg started last.
 */
#include "net/share/share_station.h"

#include "net/remote_files.h"
#include "store/meet_tree.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

namespace {

// The service's text for the detail, without the paths of this station's working files,
// which tell the user nothing.
QString utanArbeidsfiler(QString text) {
    // The pattern is built once, at first use, from the system temp path. It matches any
    // double-quoted path that starts there and replaces the whole quoted text.
    static const QRegularExpression working(u'"' + QRegularExpression::escape(QDir::tempPath()) +
                                            QStringLiteral("/[^\"]*\""));
    return text.replace(working, QStringLiteral("ei arbeidsfil"));
}

} // namespace

QString ShareStation::nyStasjonsId() {
    QString host = QSysInfo::machineHostName();
    // Every character other than ASCII letters, digits and "-" becomes "-". The name is cut to 24
    // characters, and a random 32-bit number is appended as eight zero-padded hex digits.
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
        return Status::failure(QStringLiteral("Du avbraut før steget «%1».").arg(tekst));
    current = tekst;
    if (onStep)
        onStep(tekst);
    return Status::success();
}

Status ShareStation::feil(const Status &status) const {
    if (status.ok())
        return status;
    const QString detail = detaljar + utanArbeidsfiler(status.message);
    // A cancelled step reports only the cancellation; the service's detail is dropped.
    if (avbrote())
        return Status::failure(QStringLiteral("Du avbraut under steget «%1».").arg(current));
    if (current.isEmpty())
        return Status::failure(QStringLiteral("Arbeidet på nettet stoppa.") + detail);
    return Status::failure(QStringLiteral("Steget «%1» gjekk ikkje.").arg(current) + detail);
}

Status forklart(const Status &failure, const QString &context) {
    if (failure.ok())
        return failure;
    // The context goes just before the first "\n\nDetaljar: ". A message without a detail gets it
    // at its end.
    qsizetype end = failure.message.indexOf(detaljar);
    if (end < 0)
        end = failure.message.size();
    QString message = failure.message;
    return Status::failure(message.insert(end, u'\n' + context));
}

Status ShareStation::gjer(const QString &tekst, const std::function<Status()> &call) {
    const Status started = steg(tekst);
    return started.ok() ? feil(call()) : started;
}

Status ShareStation::nett(const QString &utanNett) {
    const Status started = steg(QStringLiteral("Koplar til nettet"));
    // Even when the network check fails, a cancellation during it is reported as a cancellation
    // rather than as `utanNett`.
    if (started.ok() && !remote.NettilgangOK())
        return avbrote()
                   ? Status::failure(QStringLiteral("Du avbraut under steget «%1».").arg(current))
                   : Status::failure(utanNett);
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
