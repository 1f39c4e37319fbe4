/*
 * The administrator's side of a shared meet, built on the club's list of shared meets
 * (StemneInfo.txt) and each meet's folder list. stemneTilstand reads the meets list without a
 * lock. bliAdministrator and avsluttAdministrasjon rewrite it under its lock through omskrivFil.
 * When a meet is shared for the first time, delStemne runs inside that rewrite, so the meet's
 * files and its folder list are on the account before the list names its code. skrivetilgang reads
 * the folder list to decide whether the administrator may write a folder, and delUtoverliste sends
 * the athlete register up.
 */
#include "net/share/share_admin.h"

#include "net/remote_files.h"
#include "net/share/remote_rewrite.h"
#include "net/share/share_files.h"
#include "net/share/share_station.h"
#include "net/share/shared_meet.h"
#include "net/share/synchronise.h"
#include "store/meet_tree.h"
#include "store/random.h"
#include "store/text_file.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace {

// The list's name in the step and error messages.
const QString stemneliste = QStringLiteral("lista over delte stevne");

// Draws 0 to 9999, zero-padded (7 gives "0007"), until the code is one the list does not yet use.
// The list is capped at flestDelteStemne lines before a draw, so few codes can ever be taken.
QString drawCode(Random &random, const QSet<QString> &taken) {
    QString code;
    do
        code = QString::number(random.bounded(10000)).rightJustified(4, u'0');
    while (taken.contains(code));
    return code;
}

// The first sharing of a meet: its files go up under the new code and its folder list
// is made, every folder free. Nobody knows the code before the list names it.
Status delStemne(ShareStation &station, const QString &meet, const QString &kode) {
    const QString folder = station.lokaltStemne(meet);
    // The meet's files go up before the folder list, so a list on the account always has files
    // behind it.
    Status sent = lastOppStemne(station, folder, station.paths.stemne(kode));
    if (!sent.ok())
        return sent;
    QList<MappeLinje> mapper;
    for (const QString &mappe : delteMapper(folder))
        mapper.append({mappe});
    // The list is written locally and then uploaded, both while this temporary folder exists.
    const QTemporaryDir work;
    const QString list = work.filePath(QStringLiteral("liste.txt"));
    sent = writeTextLines(list, skrivMappeliste(mapper));
    if (!sent.ok())
        return sent;
    sent = station.gjer(QStringLiteral("Lagar mappelista på nettet"), [&] {
        return station.remote.LastOppFil(list, station.paths.mappeliste(kode));
    });
    if (sent.ok())
        merkDelteMapper(station, kode, meet); // without it, the first synchronisation warns less
    return sent;
}

} // namespace

// Returns an empty value when a listing of the club folder succeeds without the list in it. A
// failed listing falls through to reading the file, and that read's status is returned.
Result<QString> stemneTilstand(ShareStation &station, const QString &meet) {
    Result<QString> state;
    const Result<QStringList> names = station.remote.MappeInnhald(station.paths.klubb);
    if (names.ok() && !names.value.contains(QStringLiteral("StemneInfo.txt")))
        return state;
    const Result<QStringList> lines = lesFil(station, station.paths.stemneInfo(), stemneliste);
    state.status = lines.status;
    for (const StemneLinje &line : lesStemneInfo(lines.value))
        if (line.stemne == meet)
            state.value = line.tilstand == u"0" ? line.tilstand : QStringLiteral("1");
    return state;
}

Result<QString> bliAdministrator(ShareStation &station, const QString &meet, Random &random,
                                 bool overta) {
    Result<QString> code;
    // The club folder is made first, because the list lives in it; on failure the code stays
    // empty.
    code.status = station.gjer(QStringLiteral("Lagar mappa til klubben på nettet"),
                               [&] { return station.remote.OpprettWEBMappe(station.paths.klubb); });
    if (!code.ok())
        return code;
    // A missing list is allowed and starts with no lines, so the first sharing creates it.
    code.status = omskrivFil(
        station, station.paths.stemneInfo(), stemneliste, true, {},
        [&](const QStringList &lines) -> Result<QStringList> {
            QList<StemneLinje> stemne = lesStemneInfo(lines);
            QSet<QString> codes;
            for (StemneLinje &line : stemne) {
                codes.insert(line.kode);
                if (line.stemne != meet)
                    continue;
                // A line with a state other than "0" is only taken over with `overta`; the failure
                // leaves the list unchanged.
                if (line.tilstand != u"0" && !overta)
                    return {{},
                            Status::failure(
                                QStringLiteral("Ein annan stasjon har nett teke til å administrere "
                                               "stevnet. Prøv igjen."))};
                line.tilstand = QStringLiteral("1");
                code.value = line.kode;
            }
            // No line names the meet, so it is shared for the first time.
            if (code.value.isEmpty()) {
                // This is checked before drawing, so a list that already holds 20 meets is never
                // uploaded with 21.
                if (stemne.size() >= flestDelteStemne)
                    return {{},
                            Status::failure(QStringLiteral("Klubben har alt %1 delte stevne. "
                                                           "Fleire kan ikkje delast.")
                                                .arg(flestDelteStemne))};
                code.value = drawCode(random, codes);
                // A failed upload of the meet returns before the new line is added, so the list
                // never names a code whose files are not there.
                const Status shared = delStemne(station, meet, code.value);
                if (!shared.ok())
                    return {{}, shared};
                stemne.append({meet, code.value, QStringLiteral("1")});
            }
            return {skrivStemneInfo(stemne), {}};
        });
    return code;
}

// A missing list fails rather than being made; every line of the meet gets state "0" and other
// lines are kept as they are.
Status avsluttAdministrasjon(ShareStation &station, const QString &meet) {
    return omskrivFil(station, station.paths.stemneInfo(), stemneliste, false,
                      QStringLiteral("Lista over delte stevne finst ikkje på nettet."),
                      [&](const QStringList &lines) -> Result<QStringList> {
                          QList<StemneLinje> stemne = lesStemneInfo(lines);
                          for (StemneLinje &line : stemne)
                              if (line.stemne == meet)
                                  line.tilstand = QStringLiteral("0");
                          return {skrivStemneInfo(stemne), {}};
                      });
}

// The answer defaults to true. Only a read that succeeds and names the folder consults fri(), so a
// folder absent from the list, or a failed read, gives true, and a failed read also carries its
// failure status.
Result<bool> skrivetilgang(ShareStation &station, const QString &kode, const QString &mappe) {
    const Result<QStringList> lines =
        lesFil(station, station.paths.mappeliste(kode), QStringLiteral("mappelista"));
    Result<bool> may{true, lines.status};
    const QList<MappeLinje> mapper = lesMappeliste(lines.value);
    const qsizetype line = finnMappe(mapper, mappe);
    if (lines.ok() && line >= 0)
        may.value = mapper[line].fri();
    return may;
}

Status delUtoverliste(ShareStation &station, const QString &kode, const QString &meetFolder) {
    // Nothing is sent, and success is returned, while the local register file is missing.
    if (!QFileInfo::exists(registerPath(meetFolder)))
        return Status::success(); // the meet has not been opened yet: no register to share
    return station.gjer(QStringLiteral("Sender utøverlista"), [&] {
        return station.remote.LastOppFil(registerPath(meetFolder),
                                         station.paths.stemne(kode) +
                                             QStringLiteral("/utoverliste.csv"));
    });
}
