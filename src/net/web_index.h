#pragma once

#include "store/status.h"

#include <QDate>
#include <QStringList>

// The HTML pages of the web tree: the index pages of the root, year, organiser, meet and
// day folders, and the blocks every page shares. Pages are written as UTF-8 with CR LF and
// say so in their head. Every value put into a page is HTML-escaped. The list entries of
// an index page lie between its marker lines; a page is rewritten by keeping those entry
// lines that have the form this program writes and writing its own lines around them.

// `text` with &, <, >, " and ' written as entities, so it shows as typed and adds no markup.
QString html(const QString &text);

// The blocks shared by index pages and result pages.
QStringList pageHead(bool refresh);
QStringList titleBlock(const QString &first, const QString &second);
QStringList headerTable(const QStringList &cells);
QString leftHeaderCell(const QString &text);  // "    <td><font size=\"6\"><b>…</b></font></td>"
QString rightHeaderCell(const QString &text); // the same, aligned right
QStringList divider(bool closed);
QStringList pageFooter(int spacerRows, bool folderList);

// A date as the pages show it: "12.06.2024".
QString shortDate(QDate date);

// What a start-card folder list page shows above its list.
struct FolderListHeader {
    QString meetName = {};  // S
    QString organiser = {}; // A
    QString place = {};
    QString date = {}; // as shown: "12.06.2024"
};

// One entry of a start-card folder list page.
struct FolderListEntry {
    QString pageName; // the page's file name without ".html"
    QString event;
    QString time; // "12:03"
};

// The entry lines of an index page as this program writes them; other lines between the
// markers are dropped, so a downloaded page can never carry markup of someone else's in.
QStringList keptEntryLines(const QStringList &pageLines);
// Reads a page's lines: UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
QStringList readPageLines(const QString &path);
Status writePageLines(const QString &path, const QStringList &lines);

// The root, year and organiser pages: each written anew with its kept
// entries and one entry more.
Status Opprett_Index_html_fil_aar(const QString &folder, const QString &year);
Status Opprett_Index_html_fil_arrangoer(const QString &folder, const QString &year,
                                        const QString &organiser);
Status Opprett_Index_html_fil_stemnenamn(const QString &folder, const QString &year,
                                         const QString &place, const QString &meetName,
                                         const QString &organiser, QDate first, QDate last);
// The day list of a meet of several days; the page's entries are replaced.
Status Opprett_Index_html_fil_Dato(const QString &folder, const QString &year, QDate last,
                                   QDate first, const QString &meetName, const QString &organiser);
// A new, empty start-card folder list page.
Status LagStemneIndeks(const QString &folder, const FolderListHeader &header);
// The start-card folder list page `indexFile` written anew with its kept entries, the
// header from the current values, and the entry appended.
Status Opprett_Index_html_mappe_fil(const QString &indexFile, const FolderListHeader &header,
                                    const FolderListEntry &entry);
