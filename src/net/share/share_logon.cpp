/*
 * Checks a station's log-on against the club's files on the FTP account. The administrator's name
 * and password are checked against info.txt, and a client's connection code against the lines of
 * StemneInfo.txt. Both read their file through lesFil on the ShareStation, and each reports a
 * network failure apart from a wrong answer.
 */
#include "net/share/share_logon.h"

#include "net/remote_files.h"
#include "net/share/password_check.h"
#include "net/share/remote_rewrite.h"
#include "net/share/share_files.h"
#include "net/share/share_station.h"

Kontosjekk sjekkAdministrator(ShareStation &station, const QString &brukarnamn,
                              const QString &passord) {
    const Result<QStringList> info =
        lesFil(station, station.paths.info(), QStringLiteral("kontoen til klubben"));
    // A file of fewer than two lines cannot hold both a name and a password, so it is reported as
    // no network.
    if (!info.ok() || info.value.size() < 2)
        return Kontosjekk::IkkjeNett;
    return kontoenStemmer(info.value, brukarnamn, passord) ? Kontosjekk::OK
                                                           : Kontosjekk::FeilNamnEllerPassord;
}

Klientkopling kobleTilSomKlient(ShareStation &station, const QString &kode) {
    const Status started = station.steg(QStringLiteral("Ser etter delte stevne"));
    if (!started.ok())
        return {};
    const Result<QStringList> names = station.remote.MappeInnhald(station.paths.klubb);
    // A failed listing means no network only when the network check fails as well. A reachable
    // account whose club folder cannot be listed is reported as having no shared meets.
    if (!names.ok() && !station.remote.NettilgangOK())
        return {};
    if (!names.ok() || !names.value.contains(QStringLiteral("StemneInfo.txt")))
        return {Kopling::IngenDelteStemne, {}};
    const Result<QStringList> lines =
        lesFil(station, station.paths.stemneInfo(), QStringLiteral("lista over delte stevne"));
    if (!lines.ok())
        return {};
    // The first line with the code wins. The code must be four digits, and the meet name must pass
    // isSharedMeetName.
    for (const StemneLinje &line : lesStemneInfo(lines.value))
        if (line.kode == kode && isConnectionCode(kode) && isSharedMeetName(line.stemne))
            return {Kopling::OK, line.stemne};
    return {Kopling::FeilKode, {}};
}
