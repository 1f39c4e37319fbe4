#include "import/meet_import.h"

#include "admin/new_folder.h"
#include "import/entry_table.h"
#include "store/class_update.h"
#include "store/day_names.h"
#include "store/meet_ops.h"
#include "store/meet_tree.h"
#include "store/name_check.h"
#include "store/text_file.h"
#include "store/user_dialogs.h"

#include <QDir>
#include <QFile>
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

Status removeFilesIn(const QString &meetFolder) {
    const QDir dir(meetFolder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!QFile::remove(dir.filePath(name)))
            return Status::failure(QStringLiteral("Kan ikke slette \"%1\".")
                                       .arg(QDir::toNativeSeparators(dir.filePath(name))));
    return Status::success();
}

Status makeDayFolders(const QString &meetFolder, QDate first, QDate last) {
    for (const QString &day : dayFolderNames(first, last))
        if (!QDir(meetFolder).mkpath(day))
            return Status::failure(QStringLiteral("Kan ikke opprette dagmappa \"%1\".").arg(day));
    return Status::success();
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

// Makes or empties the meet folder; false when the user declined or it failed.
ImportUtfall prepareMeetFolder(const Pameldingar &p, const ImportOppsett &oppsett,
                               UserDialogs &dialogs) {
    const int year = p.firstDate.year();
    const QString folder = meetPath(oppsett.progkat, year, p.meetName);
    if (QDir(folder).exists()) {
        if (!dialogs.confirm(
                QStringLiteral("Stevnet du prøver å opprette eksisterer alt. Vil du forsette?"))) {
            dialogs.information(Avbrote);
            return ImportUtfall::Avbrote;
        }
        const Status removed = removeFilesIn(folder);
        if (!removed.ok()) {
            dialogs.error(removed.message);
            return ImportUtfall::Feil;
        }
        return ImportUtfall::Oppretta;
    }
    if (!createMeet(oppsett.progkat, year, p.meetName, dialogs))
        return ImportUtfall::Feil;
    if (p.firstDate != p.lastDate) {
        const Status days = makeDayFolders(folder, p.firstDate, p.lastDate);
        if (!days.ok()) {
            dialogs.error(days.message);
            return ImportUtfall::Feil;
        }
    }
    return ImportUtfall::Oppretta;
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
    const Status names = checkNames(p, oppsett.progkat);
    if (!names.ok()) {
        dialogs.error(names.message);
        return out;
    }
    const bool existed = QDir(meetPath(oppsett.progkat, p.firstDate.year(), p.meetName)).exists();
    out.utfall = prepareMeetFolder(p, oppsett, dialogs);
    if (out.utfall != ImportUtfall::Oppretta)
        return out;
    out.utfall = ImportUtfall::Feil;
    out.meetFolder = meetPath(oppsett.progkat, p.firstDate.year(), p.meetName);
    sortEntriesByClub(p.entries);
    Result<AthleteRegister> reg =
        Lag_startnummer(p.entries, oppsett.mode, oppsett.numbers, registerPath(out.meetFolder));
    if (!reg.ok()) {
        dialogs.error(reg.status.message);
        return out;
    }
    out.register_ = reg.value;
    out.info = defaultMeetInfo(p.meetName, oppsett.klubbNamn, clock.today());
    out.info.place = p.place;
    out.info.firstDate = p.firstDate;
    out.info.lastDate = p.lastDate;
    stadfesting.stadfest(out.info);
    Status status = writeMeetInfo(meetInfoPath(out.meetFolder), out.info);
    Result<Startmapper> folders;
    if (status.ok()) {
        folders = Opprett_Startmapper_Xml(p.entries, out.meetFolder, out.info);
        status = folders.status;
    }
    if (status.ok() && (existed || out.info.Eindagstemne())) {
        status = updateClasses(folders.value.paths, out.register_, clock, oppsett.nySesong);
    }
    if (!status.ok()) {
        dialogs.error(status.message);
        return out;
    }
    out.folders = folders.value.names;
    out.utfall = ImportUtfall::Oppretta;
    return out;
}
