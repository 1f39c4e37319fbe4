#include "reports/result_grid.h"

#include "reports/result_order.h"
#include "store/meet_tree.h"
#include "store/text_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace K = RapportKolonne;

namespace {

const QString direkteFinale = QStringLiteral("Direkte finale");

// "Bane 3" gives "3": everything up to and including the first blank is dropped.
QString lane(QStringView value) {
    return value.sliced(findChar(value, u' ') + 1).toString();
}

// The values of a running athlete's attempt field; missing values are empty.
using Lopsverdiar = std::array<QStringView, 12>;
Lopsverdiar runningValues(const QString &lister) {
    return firstParts<12>(lister, u'/');
}

// The cells of the event and the person; the athlete's texts are moved into the
// row when `a` is passed as an rvalue (the athlete gives a single row).
template <class Deltakar>
QStringList personRow(const FolderHeader &h, Deltakar &&a, const QString &type) {
    QStringList row(K::Count);
    row[K::Ovelse] = h.oevelse;
    row[K::Fornamn] = std::forward<Deltakar>(a).Fornamn;
    row[K::Etternamn] = std::forward<Deltakar>(a).Etternamn;
    row[K::Klubb] = std::forward<Deltakar>(a).Klubb;
    row[K::FAar] = std::forward<Deltakar>(a).FAar;
    row[K::Type] = type;
    row[K::Notering] = std::forward<Deltakar>(a).Notering;
    row[K::OvelseInfo] = h.oevelseinfo;
    return row;
}

void appendRow(Table &grid, const QStringList &row) {
    grid.insertRow(grid.rowCount(), row);
}

void setRound(QStringList &row, const QString &place, const QString &time, const QString &heat,
              QStringView laneValue, const QString &wind) {
    row[K::Plass] = place;
    row[K::Tid] = time;
    row[K::Heat] = heat;
    row[K::Bane] = lane(laneValue);
    row[K::Vind] = wind;
}

// One row per athlete, the athletes' texts moved into the rows.
void appendFieldRows(Table &grid, Folder &&folder) {
    const QString type = QString::number(int(folder.header.StartKortType) + 1);
    for (TDeltakar &a : folder.athletes) {
        QStringList row = personRow(folder.header, std::move(a), type);
        row[K::Klasse] = std::move(a.Klasse); // the texts personRow did not take
        row[K::Plass] = std::move(a.Plassering);
        row[K::Tid] = std::move(a.Resultat);
        row[K::FellesKlasse] = std::move(a.Lister);
        appendRow(grid, row);
    }
}

// The round-1 row of a running athlete (values `v` of his attempt field), appended
// to the grid and returned so that a further row can be built from it.
QStringList appendRoundOneRow(Table &grid, const FolderHeader &h, const TDeltakar &a,
                              const Lopsverdiar &v, const QString &felles, const QString &klasse,
                              const QString &finale) {
    QStringList row = personRow(h, a, QStringLiteral("3"));
    row[K::FellesKlasse] = felles;
    row[K::Klasse] = klasse;
    row[K::Finale] = finale;
    setRound(row, v[3].toString(), v[2].toString(), v[0].toString(), v[1], v[4].toString());
    row[K::Kval] = v[5].toString();
    appendRow(grid, row);
    return row;
}

// Heats and a final: the round-1 row, and a "Finaleheat" row when the athlete has a
// round-2 time.
void appendHeatRows(Table &grid, const FolderHeader &h, const TDeltakar &a, const QString &felles) {
    const Lopsverdiar v = runningValues(a.Lister);
    QStringList row = appendRoundOneRow(grid, h, a, v, felles, a.Klasse, QStringLiteral("1"));
    if (v[8].isEmpty())
        return;
    setRound(row, v[9].toString(), v[8].toString(), QStringLiteral("Finaleheat"), v[7],
             v[10].toString());
    row[K::Kval] = v[11].toString();
    appendRow(grid, row);
}

// A direct final: the heat row under the folder's classes and, when one class ran in
// several heats, a "Direkte finale" row for the combined list of all heats.
void appendDirectFinalRows(Table &grid, const FolderHeader &h, const TDeltakar &a,
                           const QString &felles, const TKlassesamandrag &klassar,
                           bool ErBerreEitHeat) {
    const Lopsverdiar v = runningValues(a.Lister);
    QStringList row =
        appendRoundOneRow(grid, h, a, v, felles, klassar.klassestr, QStringLiteral("0"));
    const bool samleliste = klassar.KlasseErFelles && !ErBerreEitHeat &&
                            klassar.klassestr != QLatin1String("G-Rekr.") &&
                            klassar.klassestr != QLatin1String("J-Rekr.");
    if (!samleliste)
        return;
    row[K::Klasse] = a.Klasse;
    setRound(row, a.Plassering, a.Resultat, direkteFinale, v[1], v[4].toString());
    appendRow(grid, row);
}

void appendRunningRows(Table &grid, const Folder &folder) {
    const TKlassesamandrag klassar = AlleISammeKlasse(folder.athletes);
    const bool ErBerreEitHeat = BerreEitHeat(folder.athletes);
    const QString felles = klassar.KlasseErFelles ? QStringLiteral("Alle i samme klasse")
                                                  : QStringLiteral("Ulike klasser");
    for (const TDeltakar &a : folder.athletes) {
        if (a.Lister.isEmpty())
            continue;
        if (folder.header.Heatoppsett == 0)
            appendDirectFinalRows(grid, folder.header, a, felles, klassar, ErBerreEitHeat);
        else
            appendHeatRows(grid, folder.header, a, felles);
    }
}

// The existing start-card folder files of a directory, in listing order.
QStringList folderFilesIn(const QString &directory) {
    QStringList paths;
    for (const QString &folder : listFolderFiles(directory)) {
        const QString path = folderFilePath(directory, folder);
        if (!paths.contains(path) && QFileInfo(path).isFile())
            paths << path;
    }
    return paths;
}

} // namespace

Table nyRapportTabell() {
    Table grid(K::Count);
    grid.setRow(0,
                {QStringLiteral("Øvelse"), QStringLiteral("Fornamn"), QStringLiteral("Etternamn"),
                 QStringLiteral("Klubb"), QStringLiteral("FAar"), QStringLiteral("klasse"),
                 QStringLiteral("Plass"), QStringLiteral("Tid"), QStringLiteral("Felles klasse"),
                 QStringLiteral("Øvelse type 1,2,3"), QStringLiteral("Notering"),
                 QStringLiteral("Øvelse info"), QStringLiteral("0"), QStringLiteral("Heat"),
                 QStringLiteral("Bane"), QStringLiteral("Vind"), QStringLiteral("Kval")});
    return grid;
}

TKlassesamandrag AlleISammeKlasse(const QList<TDeltakar> &athletes) {
    TKlassesamandrag result;
    QStringList classes;
    for (const TDeltakar &a : athletes) {
        if (a.Klasse != athletes.first().Klasse)
            result.KlasseErFelles = false;
        if (!classes.contains(a.Klasse, Qt::CaseInsensitive))
            classes << a.Klasse;
    }
    std::stable_sort(classes.begin(), classes.end(), [](const QString &x, const QString &y) {
        return x.compare(y, Qt::CaseInsensitive) < 0;
    });
    result.klassestr = classes.join(QStringLiteral(" - "));
    return result;
}

bool BerreEitHeat(const QList<TDeltakar> &athletes) {
    if (athletes.isEmpty())
        return true;
    const QStringView first = partBefore(athletes.first().Lister, u'/');
    return std::all_of(athletes.begin(), athletes.end(),
                       [&](const TDeltakar &a) { return partBefore(a.Lister, u'/') == first; });
}

Status Les_inn_mappe(Table &StringGrid, const QString &Filnamn) {
    Result<Folder> read = Les_inn_mappe(Filnamn);
    if (!read.ok())
        return read.status;
    if (read.value.header.StartKortType == LopsKort)
        appendRunningRows(StringGrid, read.value);
    else
        appendFieldRows(StringGrid, std::move(read.value));
    return Status::success();
}

QStringList rapportMappefiler(const QString &meetFolder, const TMeetInfo &info,
                              const QString &dag) {
    if (dag.isEmpty() || info.Eindagstemne())
        return allFolderFilePaths(meetFolder, info);
    return folderFilesIn(QDir(meetFolder).filePath(dag));
}

TStemnerapport Lag_stemnerapport(const QStringList &mappefiler) {
    TStemnerapport rapport{nyRapportTabell(), {}};
    for (const QString &path : mappefiler) {
        const Status read = Les_inn_mappe(rapport.StringGrid_Rapport, path);
        if (!read.ok())
            rapport.feil << read.message;
    }
    SorterOgSettPlassar(rapport.StringGrid_Rapport);
    return rapport;
}
