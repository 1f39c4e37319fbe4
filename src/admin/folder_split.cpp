/*
 * Holds a start-card folder being split as athlete lists in memory, keyed by target folder name,
 * with the empty name for the athletes that stay. addFolder checks a new target and gives it an
 * empty list. move shifts chosen rows between lists or within one. save writes each new folder
 * with the split folder's header before rewriting the original file. Taken names are checked when
 * a folder is added and again when it is saved.
 */
#include "admin/folder_split.h"

#include "store/journal_hook.h"
#include "store/meet_tree.h"
#include "store/name_check.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Sorts the rows, drops duplicates and drops rows outside 0..count-1, so callers can remove from
// the back without indices shifting. For example, {3,1,3,9} with count 4 gives {1,3}.
QList<int> validRows(QList<int> rows, qsizetype count) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([count](int r) { return r < 0 || r >= count; });
    return rows;
}

} // namespace

FolderSplit::FolderSplit(const Folder &folder, const QString &directory, const QString &path)
    : folder_(folder), directory_(directory), path_(path) {
    // Until addFolder is called, the only list is that of the athletes that stay, under the empty
    // key.
    lists_.insert(QString(), folder.athletes);
}

const QList<TDeltakar> &FolderSplit::athletesOf(const QString &target) const {
    // A name with no list gets this shared empty list, so a reference can always be returned.
    static const QList<TDeltakar> none;
    const auto found = lists_.constFind(target);
    return found == lists_.cend() ? none : *found;
}

bool FolderSplit::addFolder(const QString &typed, UserDialogs &dialogs) {
    const QString name = trimmedName(typed);
    // Blank names and names with forbidden characters are refused without a message, unlike the
    // refusals below.
    if (isBlankName(name) || !isValidName(name))
        return false;
    const QString refusal = nameRefusal(name, NameKind::Folder);
    if (!refusal.isEmpty()) {
        dialogs.warning(refusal);
        return false;
    }
    // Names of other new folders are compared without case; the directory is checked for an
    // existing file of that name.
    if (newFolders_.contains(name, Qt::CaseInsensitive) ||
        QFileInfo::exists(folderFilePath(directory_, name))) {
        dialogs.information(QStringLiteral("Mappa \"%1\" eksisterer alt!").arg(name));
        return false;
    }
    newFolders_ << name;
    lists_.insert(name, {});
    return true;
}

void FolderSplit::move(const QString &from, QList<int> rows, const QString &to, int beforeRow) {
    if (!lists_.contains(from) || !lists_.contains(to))
        return;
    QList<TDeltakar> &source = lists_[from];
    rows = validRows(rows, source.size());
    if (rows.isEmpty())
        return;
    QList<TDeltakar> moved;
    for (int r : rows)
        moved << source[r];
    // Example: rows {1,2}, beforeRow 4, size 5. The anchor is row 4, and 2 moved rows lie before
    // it. After the removals the list is [0,3,4]; inserting at 4-2=2 gives [0,3,1,2,4]. With
    // beforeRow -1 the search is skipped and the rows are appended.
    if (from == to) {
        // The rows go, in their order, before the first row at or after the drop
        // row that is not itself moved.
        int anchor = int(source.size());
        for (int r = std::max(beforeRow, 0); beforeRow >= 0 && r < source.size(); ++r)
            if (!rows.contains(r)) {
                anchor = r;
                break;
            }
        const int before =
            int(std::count_if(rows.begin(), rows.end(), [anchor](int r) { return r < anchor; }));
        for (auto r = rows.crbegin(); r != rows.crend(); ++r)
            source.removeAt(*r);
        for (int i = 0; i < moved.size(); ++i)
            source.insert(anchor - before + i, moved[i]);
    } else {
        // Rows are removed from the back so the earlier indices stay valid.
        for (auto r = rows.crbegin(); r != rows.crend(); ++r)
            source.removeAt(*r);
        QList<TDeltakar> &target = lists_[to];
        const bool atEnd = beforeRow < 0 || beforeRow >= target.size();
        for (const TDeltakar &athlete : moved)
            target.insert(atEnd ? target.size() : beforeRow, athlete);
    }
    // Set only when at least one valid row was moved.
    changed_ = true;
}

Status FolderSplit::save() const {
    // One journal cause covers every write of this save.
    const JournalCause cause(JournalHow::folderWork);
    for (const QString &name : newFolders_) {
        const QString path = folderFilePath(directory_, name);
        // The name may have been taken since addFolder. The first taken name stops the save: new
        // folders written before it remain, and the original file is not rewritten.
        if (QFileInfo::exists(path))
            return Status::failure(QStringLiteral("Mappa \"%1\" eksisterer alt!").arg(name));
        const Status written = Lagre_mappe({folder_.header, lists_.value(name)}, path);
        if (!written.ok())
            return written;
    }
    // The original is written last, with only the athletes that stay.
    return Lagre_mappe({folder_.header, lists_.value(QString())}, path_);
}
