#include "import/meet_import.h"

#include "admin/day_reshape.h"
#include "import/entry_folders.h"
#include "import/entry_table.h"
#include "import/meet_merge.h"
#include "import/staged_meet.h"
#include "store/class_update.h"
#include "store/folder_file.h"
#include "store/journal_hook.h"
#include "store/meet_ops.h"
#include "store/meet_tree.h"
#include "store/name_check.h"
#include "store/text_file.h"
#include "store/user_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <cstdlib>

namespace {

const QString Avbrote = QStringLiteral("Oppretting av stevnet ble avbrutt.");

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
    for (int row = 1; row < p.entries.rowCount(); ++row) {
        // Only a name that changes is set, so that a table shared with the caller is
        // not copied row by row.
        const QString name = p.entries.cell(row, EntMappenamn);
        const QString trimmed = trimmedName(name);
        if (trimmed != name)
            p.entries.setCell(row, EntMappenamn, trimmed);
    }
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

// The dates of an entry file are held to what the meet dialog lets a user type: a
// meet of at most maxMeetDays days within one year, near the present season (the
// season folder is the year of its first date, its day folders are named by day
// and month).
Status checkDates(const Pameldingar &p, const Clock &clock) {
    QString refusal = meetLengthRefusal(p.firstDate, p.lastDate);
    const int season = clock.today().year();
    if (refusal.isEmpty() && p.firstDate.year() != p.lastDate.year())
        refusal = QStringLiteral("Alle dagane i eit stevne må liggje i same år (%1 til %2).")
                      .arg(meetDateText(p.firstDate), meetDateText(p.lastDate));
    if (refusal.isEmpty() && std::abs(p.firstDate.year() - season) > 1)
        refusal = QStringLiteral("Stevnedatoen %1 ligg ikkje i sesongen %2 eller eit år "
                                 "før eller etter.")
                      .arg(meetDateText(p.firstDate))
                      .arg(season);
    if (refusal.isEmpty())
        return Status::success();
    return Status::failure(
        QStringLiteral("Datoane i påmeldingsfila kan ikke brukes. %1 %2").arg(refusal, Avbrote));
}

TMeetInfo newMeetInfo(const Pameldingar &p, const ImportOppsett &oppsett, const Clock &clock) {
    TMeetInfo info = defaultMeetInfo(p.meetName, oppsett.klubbNamn, clock.today());
    info.place = p.place;
    info.firstDate = p.firstDate;
    info.lastDate = p.lastDate;
    return info;
}

Status runWork(const ImportOppsett &oppsett, const ImportWork &work) {
    if (oppsett.arbeid)
        return oppsett.arbeid(work);
    const TaskProgress here;
    return work(here);
}

// Writes the whole new meet into the staging folder: register, Rapport.ini, day
// folders and start-card folders, classes brought up to date.
Status writeMeet(Pameldingar &p, const ImportOppsett &oppsett, const Clock &clock,
                 const QString &staged, ImportResultat &out, const TaskProgress &progress) {
    progress.step(QStringLiteral("Gir startnummer …"));
    sortEntriesByClub(p.entries);
    Status status = Lag_startnummer(p.entries, oppsett.mode, oppsett.numbers, registerPath(staged));
    if (status.ok())
        status = writeMeetInfo(meetInfoPath(staged), out.info);
    if (status.ok() && p.firstDate != p.lastDate)
        status = makeDayFolders(staged, p.firstDate, p.lastDate);
    if (!status.ok())
        return status;
    const Result<Startmapper> folders =
        Opprett_Startmapper_Xml(p.entries, staged, out.info, &progress);
    if (!folders.ok())
        return folders.status;
    out.folders = folders.value.names;
    if (progress.cancelled())
        return Status::failure(Avbrote);
    p.entries = Table(); // a large entry file and its register are not held at once
    progress.step(QStringLiteral("Les inn utøvarregisteret …"));
    Result<AthleteRegister> reg = loadRegister(registerPath(staged));
    if (!reg.ok())
        return reg.status;
    out.register_ = std::move(reg.value);
    progress.step(QStringLiteral("Oppdaterer klassane …"));
    if (out.info.Eindagstemne())
        return updateClasses(folders.value.paths, out.register_, clock, oppsett.nySesong);
    return Status::success();
}

// Builds the whole new meet in the staging folder once the user has confirmed its
// meet information.
Status buildMeet(Pameldingar &p, const ImportOppsett &oppsett, StevneinfoStadfesting &stadfesting,
                 const Clock &clock, const QString &staged, ImportResultat &out) {
    out.info = newMeetInfo(p, oppsett, clock);
    if (!stadfesting.stadfest(out.info))
        return Status::failure(Avbrote);
    return runWork(oppsett, [&](const TaskProgress &progress) {
        return writeMeet(p, oppsett, clock, staged, out, progress);
    });
}

// Imports into a meet that exists by merging the entries into it, after the user
// has seen what changes.
void mergeIntoMeet(Pameldingar &p, const ImportOppsett &oppsett, StevneinfoStadfesting &stadfesting,
                   UserDialogs &dialogs, const Clock &clock, ImportResultat &out) {
    const bool infoExisted = QFileInfo::exists(meetInfoPath(out.meetFolder));
    Result<TMeetInfo> info{newMeetInfo(p, oppsett, clock), {}};
    if (infoExisted)
        info = readMeetInfo(meetInfoPath(out.meetFolder), oppsett.klubbNamn, clock);
    if (!info.ok())
        return dialogs.error(info.status.message + QStringLiteral(" ") + Avbrote);
    if (!infoExisted && !stadfesting.stadfest(info.value)) {
        out.utfall = ImportUtfall::Avbrote;
        return dialogs.information(Avbrote);
    }
    Result<MeetMerge> merge;
    const Status planned = runWork(oppsett, [&](const TaskProgress &progress) {
        progress.step(QStringLiteral("Samanliknar påmeldingane med stevnet …"));
        sortEntriesByClub(p.entries);
        merge = planMerge(p.entries, {out.meetFolder, info.value, &clock, oppsett.nySesong});
        return merge.status;
    });
    if (!planned.ok())
        return dialogs.error(planned.message);
    if (!dialogs.confirm(mergeQuestion(merge.value.counts))) {
        out.utfall = ImportUtfall::Avbrote;
        return dialogs.information(Avbrote);
    }
    Status status = runWork(oppsett, [&](const TaskProgress &progress) {
        progress.step(QStringLiteral("Skriv startkortmappene …"));
        return applyMerge(merge.value, out.meetFolder);
    });
    if (status.ok() && !infoExisted)
        status = writeMeetInfo(meetInfoPath(out.meetFolder), info.value);
    if (!status.ok())
        return dialogs.error(status.message);
    out.utfall = ImportUtfall::Oppretta;
    out.info = info.value;
    out.register_ = merge.value.register_;
    out.folders = merge.value.folders;
}

} // namespace

namespace {

// A folder file the import writes: the lines it had (or the header of a new folder)
// and the entry rows it gets, each athlete once. The athletes' lines are made only
// when the file is written, so that a large entry file is not held twice.
struct EntryFolder {
    QStringList lines;
    QList<int> rows;
    QSet<QString> numbers;
};

Status writeEntryFolder(const QString &path, EntryFolder folder, const Table &entries) {
    folder.numbers.clear();
    folder.lines.reserve(folder.lines.size() + folder.rows.size());
    for (int row : folder.rows)
        folder.lines << entryAthlete(entries, row).toLine();
    folder.rows.clear();
    const JournalCause cause(JournalHow::import);
    return writeFolderLines(path, folder.lines);
}

} // namespace

Result<Startmapper> Opprett_Startmapper_Xml(const Table &entries, const QString &meetFolder,
                                            const TMeetInfo &info, const TaskProgress *progress) {
    Startmapper made;
    QHash<QString, EntryFolder> files;
    for (int row = 1; row < entries.rowCount(); ++row) {
        if (progress && row % 5000 == 0) {
            progress->step(QStringLiteral("Lagar startkortmappene: %1 av %2 påmeldingar …")
                               .arg(row)
                               .arg(entries.rowCount() - 1));
            if (progress->cancelled())
                return {{}, Status::failure(Avbrote)};
        }
        const QString directory = entryFolderDirectory(entries, row, meetFolder, info);
        if (directory.isEmpty())
            return {{}, Status::failure(entryOutsideMeet(entries, row))};
        const QString name = entries.cell(row, EntMappenamn);
        if (!isSafeImportName(name))
            return {
                {},
                Status::failure(
                    QStringLiteral("Mappenavnet \"%1\" kan ikke brukes som filnavn.").arg(name))};
        const QString path = folderFilePath(directory, name);
        auto file = files.find(path);
        if (file == files.end()) {
            Result<QStringList> existing{newEntryFolderHeader(entries, row, info.outdoor), {}};
            if (QFile::exists(path))
                existing = readTextLines(path);
            if (!existing.ok())
                return {{}, existing.status};
            file = files.insert(path, {existing.value, {}, {}});
            made.paths << path;
            if (!made.names.contains(name))
                made.names << name;
        }
        const QString number = entries.cell(row, EntStartnr);
        if (!file->numbers.contains(number)) {
            file->numbers.insert(number);
            file->rows << row;
        }
    }
    for (int i = 0; i < made.paths.size(); ++i) {
        if (progress)
            progress->step(QStringLiteral("Skriv startkortmappe %1 av %2 …")
                               .arg(i + 1)
                               .arg(made.paths.size()));
        const Status written = writeEntryFolder(made.paths[i], files.take(made.paths[i]), entries);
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
    Status status = checkNames(p, oppsett.progkat);
    if (status.ok())
        status = checkDates(p, clock);
    if (!status.ok()) {
        dialogs.error(status.message);
        return out;
    }
    const QString season = seasonPath(oppsett.progkat, p.firstDate.year());
    out.meetFolder = meetPath(oppsett.progkat, p.firstDate.year(), p.meetName);
    if (QDir(out.meetFolder).exists()) {
        mergeIntoMeet(p, oppsett, stadfesting, dialogs, clock, out);
        return out;
    }
    const bool seasonExisted = QDir(season).exists();
    status = createSeasonFolders(oppsett.progkat, p.firstDate.year());
    Result<StagedMeet> staged;
    if (status.ok()) {
        staged = StagedMeet::begin(season);
        status = staged.status;
    }
    if (status.ok()) {
        status = buildMeet(p, oppsett, stadfesting, clock, staged.value.dir(), out);
        // Messages name the files where the user knows them, not in the staging folder.
        status.message.replace(QDir::toNativeSeparators(staged.value.dir()),
                               QDir::toNativeSeparators(out.meetFolder));
    }
    if (status.ok())
        status = staged.value.commitNew(out.meetFolder);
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
