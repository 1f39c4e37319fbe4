/*
 * Plans the merge of a numbered entry table into an existing meet, then applies that plan.
 * Merger::run reads the folder files, numbers the entries against the register, gives each row its
 * folder file, merges the named folders, brings the classes of the other folders up to date and
 * renders the register. Each step runs only while the status is still ok. Planning writes nothing:
 * changed files gather in out_.files with the register first. applyMerge makes the missing day
 * directories and writes the files through one FileTransaction, and mergeQuestion turns the counts
 * into the confirmation text.
 */
#include "import/meet_merge.h"

#include "import/entry_folders.h"
#include "import/entry_table.h"
#include "store/class_update.h"
#include "store/file_transaction.h"
#include "store/folder_file.h"
#include "store/journal_hook.h"
#include "store/meet_tree.h"
#include "store/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Folder files start with four header lines, and athlete lines follow one per line.
constexpr int headerLineCount = 4;
// At most this many lines are listed under each heading of the question; the rest are only
// counted.
constexpr int listedLines = 15;

// The fields are joined with ';' into one key. It is also built with a register row's club, so
// that two keys differ only by club.
QString athleteKey(const QString &first, const QString &last, const QString &year,
                   const QString &club) {
    return QStringList{first, last, year, club}.join(u';');
}

QString summaryLine(const TDeltakar &a, const QString &folder) {
    return QStringLiteral("%1 %2 %3 (%4)").arg(a.Starnr, a.Fornamn, a.Etternamn, folder);
}

// Every failure of the plan carries the note that the meet was left unchanged.
Status refusal(const QString &what) {
    return Status::failure(what + QStringLiteral(" Stevnet er ikke endra."));
}

// One folder the entry file names: its file and the entry rows that go into it.
struct NamedFolder {
    QString name;
    QString path;
    QList<int> rows;
};

// Holds the state that passes between steps, so the steps must run in run's order. nameFolders and
// mergeFolder rely on folderLines_, on the numbers written into entries_ and on kjonn_, which are
// all set earlier. entries_ is the caller's table, so the caller sees the start numbers.
class Merger {
  public:
    Merger(Table &entries, const MergeSetup &setup) : entries_(entries), setup_(setup) {}

    Result<MeetMerge> run();

  private:
    Status readFolderFiles();
    Status readRegister();
    int registerRowOf(int row, const QSet<QString> &fileKeys) const;
    Status numberEntries();
    Status nameFolders();
    Status mergeFolder(const NamedFolder &folder);
    Status updateOtherFolders();
    Status mergeRegister();
    QString classedLine(TDeltakar athlete, const QString &path, int lineNumber, Status &status);
    void change(const QString &path, const QStringList &lines);

    Table &entries_;
    const MergeSetup &setup_;
    MeetMerge out_;
    // Holds only the files that passed isFolderFileLines.
    QHash<QString, QStringList> folderLines_; // every folder file of the meet, read
    // Paths in the order the directories and files were listed, which gives a steady order where
    // the hash would not.
    QStringList folderOrder_;
    QList<NamedFolder> named_;
    Table register_{registerColumnCount};
    QStringList registerFileLines_;
    // The highest start number in the register's Siste_startnr or in any folder line. New numbers
    // count up from it.
    int highest_ = 0;
    QMultiHash<QString, int> byName_; // register rows by first name, last name and year
    KjonnOppslag kjonn_;
};

// A file is queued only when its lines differ from those read. A new folder compares with an empty
// list, so its header alone makes it queued.
void Merger::change(const QString &path, const QStringList &lines) {
    if (lines != folderLines_.value(path))
        out_.files.append({path, lines});
}

// Every file with a folder header in the meet's folder directories. Links are not
// followed; other files are none of the import's business.
Status Merger::readFolderFiles() {
    // Files that cannot be read or lack the header are skipped without failing. This step never
    // fails.
    for (const QString &directory : startCardDirectories(setup_.meetFolder, setup_.info)) {
        if (directory != setup_.meetFolder && isLinkedFolder(directory))
            continue;
        for (const QString &folder : listFolderFiles(directory)) {
            const QString path = folderFilePath(directory, folder);
            const Result<QStringList> lines = readTextLines(path);
            if (lines.ok() && isFolderFileLines(lines.value)) {
                folderLines_.insert(path, lines.value);
                folderOrder_ << path;
            }
        }
    }
    return Status::success();
}

// The register row of the entry's athlete: the same first name, last name, birth
// year and club; or, when the file has no athlete of that club, the one athlete of
// that name and year (he changed clubs). -1 for a new athlete.
int Merger::registerRowOf(int row, const QSet<QString> &fileKeys) const {
    // Register rows are walked from last to first, so the latest row with the exact key wins. A
    // namesake counts only when no athlete in the file has the namesake's club; a second such
    // namesake sets -2, which max turns into -1. For example, with the register holding the name
    // in clubs A and B and the file holding it in C, the result is -1 and a new number.
    const QString first = entries_.cell(row, EntFornavn), last = entries_.cell(row, EntEtternavn),
                  year = entries_.cell(row, EntAar);
    const QString key = athleteKey(first, last, year, entries_.cell(row, EntKlubb));
    int namesake = -1;
    const QList<int> rows = byName_.values(QStringList{first, last, year}.join(u';'));
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const int r = *it;
        const QString theirs = athleteKey(first, last, year, register_.cell(r, ColKlubb));
        if (theirs == key)
            return r;
        if (!fileKeys.contains(theirs))
            namesake = namesake == -1 ? r : -2;
    }
    return std::max(namesake, -1);
}

Status Merger::readRegister() {
    const QString path = registerPath(setup_.meetFolder);
    // The title row is set first, so a meet with no register file still gets a register with
    // titles.
    register_.setRow(0, splitFields(registerHeaderLine(), registerColumnCount));
    if (!QFileInfo::exists(path))
        return Status::success();
    const Result<AthleteRegister> reg = loadRegister(path);
    if (!reg.ok())
        return reg.status;
    register_ = reg.value.StringGrid_Deltaktar_arkiv;
    highest_ = reg.value.Siste_startnr;
    // Kept so that mergeRegister can leave an unchanged register unwritten.
    registerFileLines_ = readTextLines(path).value;
    // The index leaves out the club, so registerRowOf can find athletes who changed clubs.
    for (int r = 1; r < register_.rowCount(); ++r)
        byName_.insert(QStringList{register_.cell(r, ColFornavn), register_.cell(r, ColEtternavn),
                                   register_.cell(r, ColFaar)}
                           .join(u';'),
                       r);
    return Status::success();
}

// Athletes already in the register keep their numbers (a changed club or sex is
// taken into the register); new ones follow the highest number in the register or
// in any folder.
Status Merger::numberEntries() {
    const Status read = readRegister();
    if (!read.ok())
        return read;
    // Every line after the header is read as an athlete. A number that does not parse counts as 0.
    for (const QString &file : folderOrder_)
        for (const QString &line : folderLines_.value(file).mid(headerLineCount))
            highest_ = std::max(highest_, TDeltakar::fromLine(line).Starnr.toInt());
    // Every athlete of the file with his club. registerRowOf uses it so as not to take a namesake
    // whose club the file also holds, since that is another athlete.
    QSet<QString> fileKeys;
    for (int row = 1; row < entries_.rowCount(); ++row)
        fileKeys.insert(athleteKey(entries_.cell(row, EntFornavn), entries_.cell(row, EntEtternavn),
                                   entries_.cell(row, EntAar), entries_.cell(row, EntKlubb)));
    QHash<QString, int> rowOf; // of athletes met in the file
    for (int row = 1; row < entries_.rowCount(); ++row) {
        const QString key =
            athleteKey(entries_.cell(row, EntFornavn), entries_.cell(row, EntEtternavn),
                       entries_.cell(row, EntAar), entries_.cell(row, EntKlubb));
        // An athlete met earlier in the file reuses his row. 0 means not met yet, since row 0
        // holds the titles.
        int r = rowOf.value(key, 0);
        if (r == 0)
            r = registerRowOf(row, fileKeys);
        if (r < 0) {
            // The check comes before the increment, so the last number given is maxStartNumber.
            if (highest_ >= maxStartNumber)
                return refusal(QStringLiteral("Det er ikkje fleire startnummer å gi."));
            r = register_.rowCount();
            register_.insertRow(r, {QString::number(++highest_), entries_.cell(row, EntFornavn),
                                    entries_.cell(row, EntEtternavn), QString(),
                                    entries_.cell(row, EntAar), QString()});
        }
        // The club and sex are set here for new and known athletes alike.
        register_.setCell(r, ColKlubb, entries_.cell(row, EntKlubb));
        // An empty sex in the file keeps the one in the register.
        if (!entries_.cell(row, EntKjonn).isEmpty())
            register_.setCell(r, ColKjonn, entries_.cell(row, EntKjonn));
        rowOf.insert(key, r);
        entries_.setCell(row, EntStartnr, register_.cell(r, ColStnr));
    }
    out_.register_.StringGrid_Deltaktar_arkiv = register_;
    out_.register_.Siste_startnr = highest_;
    // Built from the updated register, so the class lookups see the sexes just taken in.
    kjonn_ = kjonnFraRegister(register_);
    return Status::success();
}

// The folder of every entry; a day folder that is a link or a file in the way of
// a folder is refused before anything is written.
Status Merger::nameFolders() {
    // Maps a file path to its place in named_, so the rows of one folder are gathered under the
    // first row that names it.
    QHash<QString, int> index;
    for (int row = 1; row < entries_.rowCount(); ++row) {
        const QString directory =
            entryFolderDirectory(entries_, row, setup_.meetFolder, setup_.info);
        if (directory.isEmpty())
            return refusal(entryOutsideMeet(entries_, row));
        if (directory != setup_.meetFolder && isLinkedFolder(directory))
            return refusal(QStringLiteral("Dagmappa \"%1\" er en lenke til en annen mappe.")
                               .arg(QDir::toNativeSeparators(directory)));
        // A missing directory is listed once for applyMerge to make; nothing is created while
        // planning.
        if (!QFileInfo(directory).isDir() && !out_.newDirectories.contains(directory))
            out_.newDirectories << directory;
        const QString name = entries_.cell(row, EntMappenamn);
        const QString path = folderFilePath(directory, name);
        if (!index.contains(path)) {
            // A path that already exists must be a folder file that readFolderFiles read. A
            // symbolic link or any other file is refused rather than overwritten.
            if (QFileInfo(path).isSymLink() ||
                (QFileInfo::exists(path) && !folderLines_.contains(path)))
                return refusal(
                    QStringLiteral(
                        "Fila \"%1\" er ikkje ei startkortmappe og blir ikkje skriven over.")
                        .arg(QDir::toNativeSeparators(path)));
            index.insert(path, int(named_.size()));
            named_.append({name, path, {}});
            // A folder name is listed once, even when several days hold it.
            if (!out_.folders.contains(name))
                out_.folders << name;
        }
        named_[index.value(path)].rows << row;
    }
    return Status::success();
}

// The line of an untyped athlete with the class of his age.
QString Merger::classedLine(TDeltakar athlete, const QString &path, int lineNumber,
                            Status &status) {
    // When no class can be found, this sets the status and returns an empty line; the callers'
    // loops stop on that status. lineNumber is the 1-based line the athlete would get in the new
    // file.
    const std::optional<QString> klasse =
        updatedClass(athlete, kjonn_, *setup_.clock, setup_.nySesong);
    if (!klasse) {
        status = refusal(birthYearRefusal(athlete, path, lineNumber));
        return {};
    }
    athlete.Klasse = *klasse;
    return athlete.toLine();
}

Status Merger::mergeFolder(const NamedFolder &folder) {
    const bool exists = folderLines_.contains(folder.path);
    const QStringList old = folderLines_.value(folder.path);
    // An existing folder keeps its own header. A new one gets the header for the event of its
    // first row.
    QStringList lines =
        exists ? old.mid(0, headerLineCount)
               : newEntryFolderHeader(entries_, folder.rows.first(), setup_.info.outdoor);
    // Each start number is taken once, from its first row. numbers keeps that order for appending.
    QHash<QString, int> entryRowOf;
    QStringList numbers;
    for (int row : folder.rows) {
        const QString number = entries_.cell(row, EntStartnr);
        if (!entryRowOf.contains(number)) {
            entryRowOf.insert(number, row);
            numbers << number;
        }
    }
    // Of several lines of one athlete the first typed one stands for him.
    QHash<QString, int> standing;
    for (int i = headerLineCount; i < old.size(); ++i) {
        const TDeltakar a = TDeltakar::fromLine(old[i]);
        const int before = standing.value(a.Starnr, -1);
        if (before < 0 || (!hasTyped(TDeltakar::fromLine(old[before])) && hasTyped(a)))
            standing.insert(a.Starnr, i);
    }
    Status status;
    // Typed lines are always kept. The standing untyped line of an athlete still in the file is
    // rebuilt from the file with a fresh class, and any other untyped line is dropped. Only the
    // standing line of an athlete gone from the file counts as kept with results.
    for (int i = headerLineCount; i < old.size() && status.ok(); ++i) {
        if (old[i].isEmpty())
            continue;
        const TDeltakar a = TDeltakar::fromLine(old[i]);
        const bool inFile = entryRowOf.contains(a.Starnr);
        if (hasTyped(a)) {
            lines << old[i];
            if (!inFile && standing.value(a.Starnr) == i) {
                ++out_.counts.keptWithResults;
                out_.counts.keptLines << summaryLine(a, folder.name);
            }
        } else if (inFile && standing.value(a.Starnr) == i) {
            lines << classedLine(entryAthlete(entries_, entryRowOf.value(a.Starnr)), folder.path,
                                 int(lines.size()) + 1, status);
            // An entry counts as changed only when the rebuilt text differs from the old line.
            if (lines.last() != old[i])
                ++out_.counts.changed;
        } else {
            ++out_.counts.removed;
            out_.counts.removedLines << summaryLine(a, folder.name);
        }
    }
    // Athletes with no line in the folder are appended in the order first met in the file.
    for (const QString &number : numbers) {
        if (!status.ok() || standing.contains(number))
            continue;
        lines << classedLine(entryAthlete(entries_, entryRowOf.value(number)), folder.path,
                             int(lines.size()) + 1, status);
        ++out_.counts.added;
    }
    // A folder that failed queues nothing.
    if (status.ok())
        change(folder.path, lines);
    return status;
}

// The folders the file does not name keep their athletes; their untyped lines get
// the class of their age, as after every import.
Status Merger::updateOtherFolders() {
    // Folders the file names are handled by mergeFolder. The others only get class updates on
    // their untyped lines, since hasTyped is passed as the filter.
    QSet<QString> named;
    for (const NamedFolder &folder : named_)
        named.insert(folder.path);
    for (const QString &path : folderOrder_) {
        if (named.contains(path))
            continue;
        const Result<QStringList> lines = updatedClassLines(
            folderLines_.value(path), path, kjonn_, *setup_.clock, setup_.nySesong, hasTyped);
        if (!lines.ok())
            return refusal(lines.status.message);
        change(path, lines.value);
    }
    return Status::success();
}

Status Merger::mergeRegister() {
    const QString path = registerPath(setup_.meetFolder);
    const Result<QStringList> lines = registerLines(register_, path);
    if (!lines.ok())
        return lines.status;
    if (lines.value != registerFileLines_)
        out_.files.prepend({path, lines.value});
    return Status::success();
}

Result<MeetMerge> Merger::run() {
    Status status = readFolderFiles();
    if (status.ok())
        status = numberEntries();
    if (status.ok())
        status = nameFolders();
    // After a failure the remaining folders are skipped.
    for (const NamedFolder &folder : named_)
        if (status.ok())
            status = mergeFolder(folder);
    if (status.ok())
        status = updateOtherFolders();
    if (status.ok())
        status = mergeRegister();
    if (!status.ok())
        return {{}, status};
    return {out_, {}};
}

// Gives nothing for an empty list. With 20 lines it lists the first 15 and then "… og 5 til".
QString listed(const QString &title, const QStringList &lines) {
    if (lines.isEmpty())
        return {};
    QString text = QStringLiteral("\n\n") + title;
    for (const QString &line : lines.mid(0, listedLines))
        text += QStringLiteral("\n    ") + line;
    if (lines.size() > listedLines)
        text += QStringLiteral("\n    … og %1 til").arg(lines.size() - listedLines);
    return text;
}

} // namespace

Result<MeetMerge> planMerge(Table &entries, const MergeSetup &setup) {
    return Merger(entries, setup).run();
}

Status applyMerge(const MeetMerge &merge, const QString &meetFolder) {
    // Directories come first because the folder files go into them. A failure here returns before
    // any file is written.
    for (const QString &directory : merge.newDirectories)
        if (!QDir().mkpath(directory))
            return Status::failure(QStringLiteral("Kan ikke opprette dagmappa \"%1\".")
                                       .arg(QDir::toNativeSeparators(directory)));
    // The cause lives to the end of the function, so the commit runs under it.
    const JournalCause cause(JournalHow::import);
    FileTransaction change(meetFolder);
    for (const auto &[path, lines] : merge.files)
        change.add(path, lines);
    // When there is no change at all, nothing is committed.
    return change.isEmpty() ? Status::success() : change.commit();
}

QString mergeQuestion(const MergeCounts &counts) {
    return QStringLiteral("Stevnet du prøver å opprette eksisterer alt. Påmeldingane blir lagde "
                          "inn i det: startnummer, resultat, forsøk og oppsett blir ikkje "
                          "endra.\n\n"
                          "Nye påmeldingar: %1\n"
                          "Endra påmeldingar: %2\n"
                          "Fjerna (ikkje lenger i fila): %3\n"
                          "Behaldne fordi dei har resultat: %4")
               .arg(counts.added)
               .arg(counts.changed)
               .arg(counts.removed)
               .arg(counts.keptWithResults) +
           listed(QStringLiteral("Blir fjerna:"), counts.removedLines) +
           listed(QStringLiteral("Blir behaldne fordi dei har resultat:"), counts.keptLines) +
           QStringLiteral("\n\nVil du forsette?");
}
