#pragma once

#include "net/web_index.h"
#include "store/status.h"

#include <QDate>
#include <QString>

class RemoteFiles;

// A meet's place in the web tree: root R / year Y / organiser A / meet S, and for a meet of
// several days a folder per day. The local mirror lies below the program folder with the
// same names.
struct WebMeet {
    QString root;      // R
    QString organiser; // A
    QString meetName;  // S
    QString place;
    QDate first;
    QDate last;

    bool oneDay() const { return first == last; }
    QString year() const { return QString::number(first.year()); }
    // "R/Y/A/S", the meet's folder on the server.
    QString remoteMeet() const;
    // The folder holding a day's result pages: the meet's folder of a one-day meet, else
    // that of the day.
    QString remotePages(QDate day) const;
    QString localPages(const QString &progkat, QDate day) const;
    // The date shown on a day's pages: the meet's date, or the day.
    QString pageDate(QDate day) const;
    FolderListHeader folderListHeader(QDate day) const;
    // Empty when R, Y, A and S can each be one folder name; else what is wrong, in Norwegian.
    QString nameProblem() const;
};

// Makes sure the meet's part of the tree exists on the server and in the mirror: the
// folders of every level, each listed once on the index page of the level above, and the
// meet's (or every day's) start-card folder list. Preparing a meet again changes nothing.
Status Klargjer_for_WEB_visning(RemoteFiles &remote, const QString &progkat, const WebMeet &meet);
