#pragma once

#include "store/clock.h"
#include "store/status.h"

#include <QDate>
#include <QString>

// The meet information of one meet, kept in the meet folder as `Rapport.ini`:
// 14 lines in a fixed order, flags "J"/"N", dates as dd.MM.yyyy.
struct TMeetInfo {
    QString meetName;               // line 1
    QString place;                  // line 2
    QDate firstDate;                // line 3, before "/"
    QDate lastDate;                 // line 3, after "/" (equal to firstDate for a one-day meet)
    QString organiser;              // line 4; always the installation's KlubbNamn when read
    QString contactPerson;          // line 5
    bool declaration = true;        // line 6
    QString telephone;              // line 7
    QString email;                  // line 8
    bool outdoor = true;            // line 9: wind is noted in long and triple jump
    bool usbDistribution = false;   // line 10
    bool autoWebPublishing = false; // line 11
    QString webOrganiser;           // line 12
    QString webMeetName;            // line 13
    bool webMode = false;           // line 14
    // Line 3 holds "/" with one date on both sides (or none after it): a meet of
    // several days all the same, with its folder files in its day folder.
    bool dayFolders = false;

    // A one-day meet keeps its folder files in the meet folder, others in day folders.
    bool Eindagstemne() const { return firstDate == lastDate && !dayFolders; }
    bool operator==(const TMeetInfo &) const = default;
};

// What a meet without `Rapport.ini` shows: its folder name, today for both dates,
// the club as organiser, declaration and outdoor ticked.
TMeetInfo defaultMeetInfo(const QString &meetFolderName, const QString &klubbNamn, QDate today);

// The longest meet: its day folders and day list stay small.
constexpr int maxMeetDays = 31;
// The message refusing a meet from `first` to `last` when it lasts more than
// maxMeetDays days; empty when it does not.
QString meetLengthRefusal(QDate first, QDate last);

// Reads `Rapport.ini` at `path`. A missing file gives the defaults for the meet
// folder the path lies in; a shorter file leaves the later fields at their defaults.
// Line 3 with "/" is a meet of several days (an empty last date is the first date).
// A date that cannot be read takes the other date of the line, or today when
// neither can be read, and a meet longer than maxMeetDays ends on its first date;
// both give a message naming the file and the line. The status fails too when an
// existing file cannot be read.
Result<TMeetInfo> readMeetInfo(const QString &path, const QString &klubbNamn, const Clock &clock);
// Rewrites `Rapport.ini` whole with the 14 lines.
Status writeMeetInfo(const QString &path, const TMeetInfo &info);

// A date as the file and the messages write it: "05.06.2025".
QString meetDateText(QDate date);
