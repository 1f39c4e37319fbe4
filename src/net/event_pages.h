#pragma once

#include "net/web_index.h"
#include "store/table.h"

class Clock;

// What every event page shows besides its athletes.
struct EventPage {
    QString folderName; // the page name: the start-card folder's name
    QString event;      // the folder's event name
    QString comment;    // the folder's comment, may be empty
    FolderListHeader header;
    bool finished = false; // no more marks: browsers need not reload the page
};

// Shared blocks of the event pages.
// The folder header: folder name, event title and a closing cell, then the comment.
QStringList folderHeader(const QString &folderName, const QString &title, const QString &comment,
                         bool jumpPage);
// "Åse Ås (11)": first and last name and the birth year's last two digits.
QString nameCell(const QString &first, const QString &last, const QString &birthYear);
// A heading cell "<th …>" of the given width and alignment.
QString headingCell(int width, const QString &text, bool left = false);
// A centred body cell of font size 5; `text` is escaped, "&nbsp;" for an empty one.
QString bodyCell(const QString &text, bool left = false);
// Tyrving points of a result, or empty when none are shown.
QString pointsText(const QString &result, const QString &birthYear, const QString &klasse,
                   const QString &event, bool running, const Clock &clock);
// The spacer row and column headings that open an athlete table (left open).
QStringList athleteTableHead(const QStringList &cells);
// The row of a vertical-jump series: per height its marks, and a spacer cell.
QStringList verticalSeriesRow(const QString &field);
// The rows of a horizontal series: a wind row when any attempt has a wind, then the marks.
QStringList horizontalSeriesRows(const QString &field);
// The detail row under an athlete: its leading cells, then the series rows in a "det"
// table; with `spacer` a spacer row follows.
QStringList detailRow(const QStringList &leadCells, const QStringList &seriesRows, bool spacer);
// Whether any athlete's class differs from the first one's.
bool mixedClasses(const Table &grid);

// The live page of a vertical-jump folder from its table (field layout).
QStringList verticalJumpPage(const EventPage &page, const Table &grid, const Clock &clock);
// The live page of a horizontal-jump or throw folder from its table (field layout).
QStringList horizontalPage(const EventPage &page, const Table &grid, const Clock &clock);
