#include "import/meet_import.h"

#include "admin/day_reshape.h"
#include "admin/new_folder.h"
#include "import/entry_table.h"
#include "import/staged_meet.h"
#include "store/class_update.h"
#include "store/day_names.h"
#include "store/meet_ops.h"
#include "store/meet_tree.h"
#include "store/name_check.h"
#include "store/text_file.h"
#include "store/user_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace {

const QString Avbrote = QStringLiteral("Oppretting av stevnet ble avbrutt.");

QString folderDirectory(const Table &entries, int row, const QString &meetFolder,
                        const TMeetInfo &info) {
    if (info.Eindagstemne())
        return meetFolder;
    const QDate date = QDate::fromString(entries.cell(row, EntDato), QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid() || date < info.firstDate || date > info.lastDate)
        return {};
    return QDir(meetFolder).filePath(dayFolderName(date));
}

QStringList newHeader(const Table &entries, int row, bool outdoor) {
    NewFolderChoice choice;
    choice.group = entries.cell(row, EntStartkorttype).toInt() - 1;
    choice.event = entries.cell(row, EntOvelse);
    return newFolderHeaderLines(choice, outdoor);
}

TDeltakar athleteOf(const Table &entries, int row) {
    TDeltakar a;
    a.Starnr = entries.cell(row, EntStartnr);
    a.Fornamn = entries.cell(row, EntFornavn);
    a.Etternamn = entries.cell(row, EntEtternavn);
    a.Klubb = entries.cell(row, EntKlubb);
    a.FAar = entries.cell(row, EntAar);
    a.Klasse = entries.cell(row, EntKlassekode);
    return a;
}

Status updateClasses(const QStringList &paths, const AthleteRegister &reg, const Clock &clock,
                     bool nySesong) {
    const KjonnOppslag kjonn = kjonnFraRegister(reg.StringGrid_Deltaktar_arkiv);
    for (const QString &path : paths) {
        const Status status = Oppdater_klasse(path, kjonn, clock, nySesong);
        if (!status.ok())
            return status;
    }
    return Status::success();
}

// Names are kept without the blanks around them, as typed names are.
void trimNames(Pameldingar &p) {
    p.meetName = trimmedName(p.meetName);
    for (int row = 1; row < p.entries.rowCount(); ++row)
        p.entries.setCell(row, EntMappenamn, trimmedName(p.entries.cell(row, EntMappenamn)));
}

// Names from the entry file become folder and file names below the meet folder;
// a meet folder that is a link would lead the import outside it.
Status checkNames(const Pameldingar &p, const QString &progkat) {
    const QString meetRefusal = nameRefusal(p.meetName, NameKind::Meet);
    if (!meetRefusal.isEmpty())
        return Status::failure(meetRefusal + QLatin1Char(' ') + Avbrote);
    if (!isSafeImportName(p.meetName))
        return Status::failure(
            QStringLiteral("Stevnenavnet \"%1\" kan ikke brukes som mappenavn. %2")
                .arg(p.meetName, Avbrote));
    if (isLinkedFolder(meetPath(progkat, p.firstDate.year(), p.meetName)))
        return Status::failure(
            QStringLiteral("Stevnemappa \"%1\" er en lenke til en annen mappe og kan ikke "
                           "brukes. %2")
                .arg(p.meetName, Avbrote));
    for (int row = 1; row < p.entries.rowCount(); ++row) {
        const QString name = p.entries.cell(row, EntMappenamn);
        const QString refusal = nameRefusal(name, NameKind::Folder);
        if (!refusal.isEmpty())
            return Status::failure(refusal + QLatin1Char(' ') + Avbrote);
        if (!isSafeImportName(name))
            return Status::failure(
                QStringLiteral("Mappenavnet \"%1\" kan ikke brukes som filnavn. %2")
                    .arg(name, Avbrote));
    }
    return Status::success();
}

// The files of the existing meet that the import adds to: every folder file of
// every day folder of a meet of several days, copied into the staging folder.
Status copyDayFolders(const QString &meetFolder, const TMeetInfo &info, const QString &staged) {
    if (info.Eindagstemne())
        return Status::success();
    for (const QString &directory : startCardDirectories(meetFolder, info)) {
        const QString day = QFileInfo(directory).fileName();
        if (!QDir(staged).mkpath(day))
            return Status::failure(QStringLiteral("Kan ikke opprette dagmappa \"%1\".").arg(day));
        for (const QString &name : QDir(directory).entryList(QDir::Files))
            if (!QFile::copy(QDir(directory).filePath(name),
                             QDir(staged).filePath(day + u'/' + name)))
                return Status::failure(
                    QStringLiteral("Kan ikke lese \"%1\".")
                        .arg(QDir::toNativeSeparators(QDir(directory).filePath(name))));
    }
    return Status::success();
}

// Every start-card folder file below the staging folder.
QStringList stagedFolderFiles(const QString &staged) {
    QStringList paths;
    for (const QString &file : relativeFiles(staged)) {
        const QString name = QFileInfo(file).fileName();
        if (name != QLatin1String("Rapport.ini") && name != QLatin1String("utoverliste.csv"))
            paths << QDir(staged).filePath(file);
    }
    return paths;
}

// Builds the whole meet in the staging folder: register, Rapport.ini, day folders
// and start-card folders, classes brought up to date.
Status buildMeet(Pameldingar &p, const ImportOppsett &oppsett, StevneinfoStadfesting &stadfesting,
                 const Clock &clock, bool existed, const QString &staged, ImportResultat &out) {
    sortEntriesByClub(p.entries);
    Result<AthleteRegister> reg =
        Lag_startnummer(p.entries, oppsett.mode, oppsett.numbers, registerPath(staged));
    if (!reg.ok())
        return reg.status;
    out.register_ = reg.value;
    out.info = defaultMeetInfo(p.meetName, oppsett.klubbNamn, clock.today());
    out.info.place = p.place;
    out.info.firstDate = p.firstDate;
    out.info.lastDate = p.lastDate;
    if (!stadfesting.stadfest(out.info))
        return Status::failure(Avbrote);
    Status status = writeMeetInfo(meetInfoPath(staged), out.info);
    if (status.ok() && !existed && p.firstDate != p.lastDate)
        status = makeDayFolders(staged, p.firstDate, p.lastDate);
    if (status.ok() && existed)
        status = copyDayFolders(out.meetFolder, out.info, staged);
    if (!status.ok())
        return status;
    const Result<Startmapper> folders = Opprett_Startmapper_Xml(p.entries, staged, out.info);
    if (!folders.ok())
        return folders.status;
    out.folders = folders.value.names;
    if (existed || out.info.Eindagstemne())
        return updateClasses(stagedFolderFiles(staged), out.register_, clock, oppsett.nySesong);
    return Status::success();
}

} // namespace

Result<Startmapper> Opprett_Startmapper_Xml(const Table &entries, const QString &meetFolder,
                                            const TMeetInfo &info) {
    Startmapper made;
    QMap<QString, QStringList> files;
    for (int row = 1; row < entries.rowCount(); ++row) {
        const QString directory = folderDirectory(entries, row, meetFolder, info);
        if (directory.isEmpty())
            return {{},
                    Status::failure(QStringLiteral("Påmeldinga av %1 %2 til \"%3\" har ingen "
                                                   "dato innenfor stevnet.")
                                        .arg(entries.cell(row, EntFornavn),
                                             entries.cell(row, EntEtternavn),
                                             entries.cell(row, EntMappenamn)))};
        const QString name = entries.cell(row, EntMappenamn);
        if (!isSafeImportName(name))
            return {
                {},
                Status::failure(
                    QStringLiteral("Mappenavnet \"%1\" kan ikke brukes som filnavn.").arg(name))};
        const QString path = folderFilePath(directory, name);
        if (!files.contains(path)) {
            Result<QStringList> existing{newHeader(entries, row, info.outdoor), {}};
            if (QFile::exists(path))
                existing = readTextLines(path);
            if (!existing.ok())
                return {{}, existing.status};
            files.insert(path, existing.value);
            made.paths << path;
            if (!made.names.contains(name))
                made.names << name;
        }
        files[path] << athleteOf(entries, row).toLine();
    }
    for (const QString &path : made.paths) {
        const Status written = writeTextLines(path, files.value(path));
        if (!written.ok())
            return {{}, written};
    }
    return {made, {}};
}

ImportResultat Opprett_stevne_fra_pameldingar(Pameldingar p, const ImportOppsett &oppsett,
                                              StevneinfoStadfesting &stadfesting,
                                              UserDialogs &dialogs, const Clock &clock) {
    ImportResultat out;
    trimNames(p);
    const Status names = checkNames(p, oppsett.progkat);
    if (!names.ok()) {
        dialogs.error(names.message);
        return out;
    }
    const QString season = seasonPath(oppsett.progkat, p.firstDate.year());
    out.meetFolder = meetPath(oppsett.progkat, p.firstDate.year(), p.meetName);
    const bool existed = QDir(out.meetFolder).exists();
    if (existed && !dialogs.confirm(QStringLiteral(
                       "Stevnet du prøver å opprette eksisterer alt. Vil du forsette?"))) {
        dialogs.information(Avbrote);
        out.utfall = ImportUtfall::Avbrote;
        return out;
    }
    const bool seasonExisted = QDir(season).exists();
    Status status = createSeasonFolders(oppsett.progkat, p.firstDate.year());
    Result<StagedMeet> staged;
    if (status.ok()) {
        staged = StagedMeet::begin(season);
        status = staged.status;
    }
    if (status.ok()) {
        status = buildMeet(p, oppsett, stadfesting, clock, existed, staged.value.dir(), out);
        // Messages name the files where the user knows them, not in the staging folder.
        status.message.replace(QDir::toNativeSeparators(staged.value.dir()),
                               QDir::toNativeSeparators(out.meetFolder));
    }
    if (status.ok())
        status = existed ? staged.value.commitInto(out.meetFolder)
                         : staged.value.commitNew(out.meetFolder);
    staged.value.discard();
    if (status.ok()) {
        out.utfall = ImportUtfall::Oppretta;
        return out;
    }
    if (!seasonExisted)
        QDir(season).removeRecursively();
    if (status.message == Avbrote) {
        dialogs.information(Avbrote);
        out.utfall = ImportUtfall::Avbrote;
    } else {
        dialogs.error(status.message);
    }
    return out;
}
