#include "net/share/synchronise.h"

#include "net/remote_files.h"
#include "net/share/remote_rewrite.h"
#include "net/share/share_admin.h"
#include "net/share/share_files.h"
#include "net/share/share_station.h"
#include "net/share/shared_meet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

QString column(const QString &text) {
    return text.size() > 30 ? text : text.leftJustified(31);
}

struct Plan {
    QList<MappeLinje> list;    // the new folder list
    QList<MappeLinje> lestFor; // each line of `list` as read from the server (or empty)
    QStringList nye;           // folders new on the server
    QStringList slett;         // free folders the administrator has deleted
};

Plan plan(const QList<MappeLinje> &server, QStringList local) {
    Plan p;
    const QSet<QString> here(local.cbegin(), local.cend());
    QList<MappeLinje> kept;
    for (const MappeLinje &line : server) {
        if (!isSharedFolderName(line.mappe))
            continue;
        if (here.contains(line.mappe)) {
            kept << line;
        } else if (!line.fri()) {
            kept << line;
            local << line.mappe;
        } else {
            p.slett << line.mappe;
        }
    }
    for (const QString &mappe : local) {
        const qsizetype found = finnMappe(kept, mappe);
        p.list << (found >= 0 ? kept[found] : MappeLinje{mappe});
        p.lestFor << (found >= 0 ? kept[found] : MappeLinje{});
        if (found < 0)
            p.nye << mappe;
    }
    return p;
}

// Carries out the plan's transfers; local files change only at the end.
Result<QStringList> transfer(ShareStation &station, const QString &kode, const QString &meet,
                             Plan &p, const std::function<void(const QString &)> &logg) {
    Result<QStringList> henta;
    const QString folder = station.lokaltStemne(meet);
    const QTemporaryDir work;
    auto send = [&](const QString &mappe) {
        return station.gjer(QStringLiteral("Sender startmappa %1").arg(mappe), [&] {
            return station.remote.LastOppFil(sharedFolderFile(folder, mappe),
                                             station.paths.fil(kode, mappe));
        });
    };
    for (const QString &mappe : p.nye) {
        henta.status = send(mappe);
        if (!henta.ok())
            return henta;
        logg(synkLoggLinje(mappe, Retning::TilServer, mappe, QStringLiteral("Ny oppretta")));
    }
    for (qsizetype i = 0; i < p.list.size(); ++i) {
        MappeLinje &line = p.list[i];
        const QString read = p.lestFor[i].linje();
        if (line.fri()) {
            if (!p.nye.contains(line.mappe))
                henta.status = send(line.mappe);
            if (!henta.ok())
                return henta;
            logg(
                synkLoggLinje(read, Retning::TilServer, line.mappe, QStringLiteral("Ikkje aktiv")));
            continue;
        }
        const QString temp = work.filePath(QString::number(i));
        henta.status = station.gjer(QStringLiteral("Hentar startmappa %1").arg(line.mappe), [&] {
            return station.remote.LastNedFil(station.paths.fil(kode, line.mappe), temp);
        });
        if (!henta.ok())
            return henta;
        logg(synkLoggLinje(read, Retning::TilPC, line.mappe,
                           line.utlaant() ? QStringLiteral("Aktiv") : QStringLiteral("Redigert")));
        if (!line.utlaant())
            line.teken = line.levert = QStringLiteral("0");
        henta.value << line.mappe;
    }
    for (qsizetype i = 0; i < p.list.size() && henta.ok(); ++i)
        if (QFileInfo::exists(work.filePath(QString::number(i))))
            henta.status = putInPlace(work.filePath(QString::number(i)),
                                      sharedFolderFile(folder, p.list[i].mappe));
    return henta;
}

} // namespace

QString synkLoggHovud() {
    return column(QStringLiteral("PC")) + QString(14, u' ') + column(QStringLiteral("Server"));
}

QString synkLoggLinje(const QString &pc, Retning retning, const QString &server,
                      const QString &kva) {
    const QString arrow = retning == Retning::TilServer ? QStringLiteral("-------->    ")
                                                        : QStringLiteral("<--------    ");
    return column(pc) + arrow + column(server) + kva;
}

Result<QStringList> synkroniser(ShareStation &station, const QString &kode, const QString &meet,
                                const std::function<void(const QString &)> &logg) {
    Result<QStringList> henta;
    Plan p;
    henta.status =
        omskrivFil(station, station.paths.mappeliste(kode), QStringLiteral("mappelista"), true, {},
                   [&](const QStringList &lines) -> Result<QStringList> {
                       p = plan(lesMappeliste(lines), delteMapper(station.lokaltStemne(meet)));
                       const Result<QStringList> done = transfer(station, kode, meet, p, logg);
                       henta.value = done.value;
                       return {skrivMappeliste(p.list), done.status};
                   });
    for (const QString &mappe : p.slett) {
        if (!henta.ok())
            break;
        henta.status =
            station.gjer(QStringLiteral("Slettar startmappa %1 på nettet").arg(mappe),
                         [&] { return station.remote.Slett_fil(station.paths.fil(kode, mappe)); });
        if (henta.ok())
            logg(synkLoggLinje(QString(), Retning::TilPC, mappe,
                               QStringLiteral("Slett startmappe")));
    }
    if (henta.ok())
        henta.status = delUtoverliste(station, kode, station.lokaltStemne(meet));
    return henta;
}
