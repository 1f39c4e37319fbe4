#pragma once

#include "store/folder_file.h"
#include "store/status.h"
#include "store/user_dialogs.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Splitting a start-card folder into several: the athletes that stay, and for
// every new folder (in the order made) the athletes moved to it, each list in the
// order the user arranged it. Nothing is written until save().
class FolderSplit {
  public:
    // `folder` is the folder being split, `directory` the meet or day folder its
    // file lies in, `path` that file.
    FolderSplit(const Folder &folder, const QString &directory, const QString &path);

    const QStringList &newFolders() const { return newFolders_; }
    // The athletes of a new folder, or those that stay for the empty name.
    const QList<TDeltakar> &athletesOf(const QString &target) const;
    // Whether any athlete has been moved since the dialog opened.
    bool changed() const { return changed_; }

    // Adds a new folder. A name holding a forbidden character is ignored; a name
    // taken by a file of the directory or by another new folder is refused with
    // "Mappa "<name>" eksisterer alt!". Returns whether it was added.
    bool addFolder(const QString &name, UserDialogs &dialogs);

    // Moves the rows `rows` of list `from` to list `to`, before row `beforeRow` of
    // `to` as it is at that moment (each one, so the last ends first), or at the end
    // in their order when `beforeRow` is -1. Within one list it reorders.
    void move(const QString &from, QList<int> rows, const QString &to, int beforeRow);

    // Writes every new folder with the header of the folder being split, then the
    // folder itself with the athletes that stay.
    Status save() const;

  private:
    Folder folder_;
    QString directory_;
    QString path_;
    QStringList newFolders_;
    QMap<QString, QList<TDeltakar>> lists_; // "" holds the athletes that stay
    bool changed_ = false;
};
