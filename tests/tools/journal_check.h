#pragma once

#include "store/folder_file.h"
#include "store/folder_journal.h"

#include <QMap>
#include <QStringList>

// The folder file's athlete lines in the order the journal's replay gives them (by start
// number), and the lines that replaying every entry of the folder in the journal gives.
struct JournalAndFile {
    QStringList file;
    QStringList replayed;
};

inline JournalAndFile journalAndFile(const QString &folderFile, const QString &journal) {
    QMap<QString, QString> byKey;
    QHash<QString, int> seen;
    for (const TDeltakar &a : Les_inn_mappe(folderFile).value.athletes) {
        const int count = ++seen[a.Starnr];
        byKey.insert(count == 1 ? a.Starnr : a.Starnr + u'#' + QString::number(count), a.toLine());
    }
    QStringList replayed;
    for (const TDeltakar &a :
         athletesOf(replayFolder(readJournal(journal).value.entries, folderNameOf(folderFile))))
        replayed << a.toLine();
    return {byKey.values(), replayed};
}
