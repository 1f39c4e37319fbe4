/*
 * Backs the new-folder panel. It decides when OK may be pressed, builds the header lines of an
 * empty folder, lists the folders that may be merged, and creates the folder file.
 * createStartFolder checks the name and refuses an existing file. It then writes either the merged
 * sources or fresh header lines, and removes the sources only after the new file is written. The
 * group is an index into eventLists(), checked by groupList on each use, so -1 or any out-of-range
 * index means no group.
 */
#include "admin/new_folder.h"

#include "store/catalogue.h"
#include "store/folder_file.h"
#include "store/journal_hook.h"
#include "store/meet_tree.h"
#include "store/name_check.h"
#include "store/text_file.h"
#include "store/user_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const EventList *groupList(int group) {
    return group >= 0 && group < eventLists().size() ? &eventLists().at(group) : nullptr;
}

// Merged sources after the first drop this many leading lines, their header, and keep only their
// athlete lines.
constexpr int headerLineCount = 4;

// The lines of the merged file, and the sources that went into it.
struct Merged {
    QStringList lines;
    QStringList sources;
};

Merged readSources(const QString &directory, const QStringList &merge, UserDialogs &dialogs) {
    Merged merged;
    for (const QString &name : merge) {
        const QString path = folderFilePath(directory, name);
        const Result<QStringList> read = readTextLines(path);
        // An unreadable source, or one that is not a plain file, is reported and skipped. It never
        // enters sources, so it is not deleted later.
        if (!read.ok() || !QFileInfo(path).isFile()) {
            dialogs.error(QStringLiteral("File I/O error."));
            continue;
        }
        // With sources A and B, the result is all of A's lines followed by B's lines from index 4
        // on.
        merged.lines << (merged.sources.isEmpty() ? read.value : read.value.mid(headerLineCount));
        merged.sources << path;
    }
    return merged;
}

} // namespace

bool NewFolderChoice::isFreeTextRunning() const {
    const EventList *list = groupList(group);
    // Free text is used only for the AndreLopsovelser entry of a list with LopsKort cards.
    return list && list->cardType == LopsKort && event == AndreLopsovelser;
}

QString NewFolderChoice::eventName() const {
    return isFreeTextRunning() ? freeText : event;
}

TStartKortType NewFolderChoice::cardType() const {
    const EventList *list = groupList(group);
    // With no group, HoydeKort is the default card type.
    return list ? cardTypeFor(*list, event) : HoydeKort;
}

bool newFolderOkEnabled(const NewFolderChoice &choice) {
    const EventList *list = groupList(choice.group);
    // The event must belong to the chosen group's list. For free-text running, the free text must
    // also be non-empty, because eventName() returns it.
    return !isBlankName(choice.name) && list && list->events.contains(choice.event) &&
           !choice.eventName().isEmpty();
}

QStringList newFolderHeaderLines(const NewFolderChoice &choice, bool outdoor) {
    const bool wind = outdoor && (choice.event == QLatin1String("Lengde") ||
                                  choice.event == QLatin1String("Tresteg"));
    const TStartKortType type = choice.cardType();
    return {choice.eventName(), QString(), QStringLiteral("Startkorttype=%1").arg(int(type) + 1),
            newFolderSettingsLine(type, wind)};
}

QStringList mergeableFolders(const QString &directory, const QString &event) {
    QStringList folders;
    for (const QString &name : listFolderFiles(directory)) {
        const Result<Folder> folder = Les_inn_mappe(folderFilePath(directory, name));
        const QList<TDeltakar> &athletes = folder.value.athletes;
        // A folder that fails to read is left out, as is a folder where any athlete has something
        // in the attempt field.
        if (folder.ok() && folder.value.header.oevelse == event &&
            std::all_of(athletes.begin(), athletes.end(),
                        [](const TDeltakar &a) { return a.Lister.isEmpty(); }))
            folders << name;
    }
    return folders;
}

NewFolderOutcome createStartFolder(const QString &directory, const NewFolderChoice &typed,
                                   bool outdoor, const QStringList &merge, UserDialogs &dialogs) {
    NewFolderChoice choice = typed;
    choice.name = trimmedName(typed.name);
    // A blank name gets the same warning as a name with a forbidden character.
    if (!isValidName(choice.name) || isBlankName(choice.name)) {
        dialogs.warning(QStringLiteral("Navnet på startkortmappa kan ikke inneholde følgende "
                                       "tegn: \\ / : * ? \" < > | @"));
        return NewFolderOutcome::InvalidName;
    }
    const QString refusal = nameRefusal(choice.name, NameKind::Folder);
    if (!refusal.isEmpty()) {
        dialogs.warning(refusal);
        return NewFolderOutcome::InvalidName;
    }
    const QString path = folderFilePath(directory, choice.name);
    if (QFileInfo::exists(path)) {
        dialogs.warning(QStringLiteral("Mappa \"") + choice.name +
                        QStringLiteral("\" eksisterer alt!"));
        return NewFolderOutcome::Exists;
    }
    Merged merged = readSources(directory, merge, dialogs);
    // Without a folder to take the header from, the folder starts empty.
    if (merged.sources.isEmpty())
        merged.lines = newFolderHeaderLines(choice, outdoor);
    const JournalCause cause(JournalHow::folderWork);
    const Status written = writeFolderLines(path, merged.lines);
    if (!written.ok()) {
        dialogs.error(written.message);
        return NewFolderOutcome::Failed;
    }
    // A source that cannot be removed is reported and stays, and the outcome is still Created.
    for (const QString &source : merged.sources)
        if (!QFile::remove(source))
            dialogs.error(QStringLiteral("Kunne ikkje slette startmappa \"%1\" etter at ho er "
                                         "slått saman.")
                              .arg(QDir::toNativeSeparators(source)));
    return NewFolderOutcome::Created;
}
