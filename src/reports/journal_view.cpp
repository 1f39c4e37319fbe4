/*
 * Reads the change journals of every station, either in a meet folder and its day folders or
 * beside one folder file, and merges their entries into one list sorted by time. Entries read from
 * a day folder get the day name prepended to their folder, so folder names take the "dd-MM/name"
 * form. Entries of the folder field also get the prefix on their old and new values, so histories
 * can be followed across renames. The merged list can then be narrowed to one folder or one
 * athlete. journalRow turns each entry into display texts, and journalText pads those texts into
 * aligned columns under journalHeadings.
 */
#include "reports/journal_view.h"

#include "events/card/card_texts.h"
#include "store/attempt_groups.h"
#include "store/folder_changes.h"
#include "store/folder_journal.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

using AttemptField::attempts;
using AttemptField::jumps;
using AttemptField::runs;

// Matches only two digits, a dash and two digits, such as "05-06"; any other subfolder of the meet
// is skipped.
bool isDayFolder(const QString &name) {
    static const QRegularExpression day(QStringLiteral("^\\d\\d-\\d\\d$"));
    return day.match(name).hasMatch();
}

// Only the first failed read sets the status. The entries and damaged-line counts of every file
// are still added.
void addJournalsOf(const QString &directory, const QString &prefix, MeetJournal &journal) {
    for (const QString &path : journalFiles(directory)) {
        Result<JournalContents> read = readJournal(path);
        if (!read.ok() && journal.status.ok())
            journal.status = read.status;
        journal.damagedLines += read.value.damagedLines;
        for (JournalEntry &e : read.value.entries) {
            e.folder.prepend(prefix);
            // Entries of the folder field carry folder names as their values, so those names get
            // the day prefix too and historyOf can match them. An empty new value stays empty and
            // is never turned into a bare prefix.
            if (e.field == folderField && !prefix.isEmpty()) {
                e.oldValue.prepend(prefix);
                if (!e.newValue.isEmpty())
                    e.newValue.prepend(prefix);
            }
            journal.entries << std::move(e);
        }
    }
}

// The sort is stable, so entries with equal times keep their read order. One station's entries of
// one moment therefore stay in file order.
void sortByTime(QList<JournalEntry> &entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const JournalEntry &a, const JournalEntry &b) { return a.time < b.time; });
}

// An attempt field as read: vertical jumps "1,45 o  1,50 xo", the others "5,23 (+1,2)  x".
QString shownSeries(const QString &field, const QString &value) {
    if (field != jumps && field != attempts && field != runs)
        return value;
    QStringList groups;
    for (const AttemptGroup &g : attemptGroups(value)) {
        // For jumps, the group's height goes through metres() and is followed by its marks;
        // trimming drops the space when there are no marks. For other fields, the inside part is
        // put in brackets after the mark, as in "5,23 (+1,2)".
        if (field == jumps)
            groups << (metres(g.before) + u' ' + g.inside).trimmed();
        else
            groups << (g.inside.isEmpty() ? g.before
                                          : g.before + QStringLiteral(" (") + g.inside + u')');
    }
    return groups.join(QStringLiteral("  "));
}

QString shownWhat(const JournalEntry &e) {
    // A jump entry with a `where` names its height. An attempt or run entry shows `where`, then ".
    // ", then the lower-cased field name. Every other entry shows its field name unchanged.
    if (e.field == jumps && !e.where.isEmpty())
        return jumps + u' ' + metres(e.where);
    if ((e.field == attempts || e.field == runs) && !e.where.isEmpty())
        return e.where + QStringLiteral(". ") + e.field.toLower();
    return e.field;
}

} // namespace

MeetJournal readMeetJournal(const QString &meetFolder) {
    MeetJournal journal;
    // A missing meet folder fails at once, with no entries and no damaged lines.
    if (!QFileInfo(meetFolder).isDir()) {
        journal.status =
            Status::failure(QStringLiteral("Finner ikke stevnemappen %1.").arg(meetFolder));
        return journal;
    }
    // The meet folder's own journals are read without a prefix. The day folders follow in name
    // order, each with "day/" in front of its folder names.
    addJournalsOf(meetFolder, QString(), journal);
    const QDir meet(meetFolder);
    for (const QString &day : meet.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (isDayFolder(day))
            addJournalsOf(meet.filePath(day), day + u'/', journal);
    // Sorting after all folders are read interleaves the days' entries by time.
    sortByTime(journal.entries);
    return journal;
}

MeetJournal readFolderJournal(const QString &folderFile) {
    MeetJournal journal;
    addJournalsOf(QFileInfo(folderFile).absolutePath(), QString(), journal);
    sortByTime(journal.entries);
    // Filtering after the sort keeps the result in time order. folderNameOf gives the folder's
    // name as it appears in the entries.
    journal.entries = entriesOfFolder(journal.entries, folderNameOf(folderFile));
    return journal;
}

QList<JournalEntry> entriesOfFolder(const QList<JournalEntry> &entries, const QString &folder) {
    // A name with a slash names one day's folder, so only that history is looked up.
    if (folder.contains(u'/'))
        return historyOf(entries, folder);
    // For a bare name such as "Lengde", every "05-06/Lengde"-style folder found in the entries is
    // added once. Each name's history is then collected on its own.
    QStringList names{folder}; // and the folder of that name in every day
    for (const JournalEntry &e : entries)
        if (e.folder.endsWith(u'/' + folder) && !names.contains(e.folder))
            names << e.folder;
    QList<JournalEntry> found;
    for (const QString &name : names)
        found += historyOf(entries, name);
    // Each history is in time order, but joined together they are not, so the result is sorted
    // again.
    sortByTime(found);
    return found;
}

QList<JournalEntry> entriesOfAthlete(const QList<JournalEntry> &entries, const QString &folder,
                                     const QString &startNumber) {
    QList<JournalEntry> found;
    for (const JournalEntry &e : entriesOfFolder(entries, folder))
        if (e.startNumber == startNumber)
            found << e;
    return found;
}

JournalRow journalRow(const JournalEntry &e) {
    // The time is shown in the local zone. Trimming leaves only the name when there is no start
    // number, and only the number when there is no name.
    return {e.time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
            e.station,
            e.folder,
            (e.startNumber + u' ' + e.name).trimmed(),
            shownWhat(e),
            shownSeries(e.field, e.oldValue),
            shownSeries(e.field, e.newValue),
            e.how};
}

QStringList journalHeadings() {
    return {QStringLiteral("Tid"),    QStringLiteral("Stasjon"), QStringLiteral("Mappe"),
            QStringLiteral("Utøvar"), QStringLiteral("Kva"),     QStringLiteral("Før"),
            QStringLiteral("Etter"),  QStringLiteral("Korleis")};
}

QStringList journalRowTexts(const JournalRow &r) {
    return {r.time, r.station, r.folder, r.athlete, r.what, r.oldValue, r.newValue, r.how};
}

QStringList journalText(const QList<JournalEntry> &entries) {
    QList<QStringList> rows{journalHeadings()};
    for (const JournalEntry &e : entries)
        rows << journalRowTexts(journalRow(e));
    // Each column is as wide as its longest text, counting the heading row.
    QList<qsizetype> widths(rows.first().size(), 0);
    for (const QStringList &row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    QStringList lines;
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c)
            line += (c + 1 < row.size() ? row[c].leftJustified(widths[c]) : row[c]) +
                    QStringLiteral("  ");
        lines << line.trimmed();
    }
    return lines;
}
