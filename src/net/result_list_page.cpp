/*
 * Builds the complete result list of a meet day as the lines of one HTML page from the report
 * table, read in its row order. completeResultListPage writes the page head and meet header, then
 * walks the rows and opens a new athlete table whenever the class, the event or, for running rows,
 * the heat changes. groupTitle and heatTitle head those tables, athleteRows writes each athlete,
 * and shownResult, eventForPoints and ownImplement decide the result text and the points.
 * resultListHeader supplies the meet names, place and date the page header shows.
 */
#include "net/result_list_page.h"

#include "events/card/card_texts.h"
#include "net/event_pages.h"
#include "reports/result_grid.h"
#include "store/classes.h"
#include "store/implements.h"

namespace {

namespace K = RapportKolonne;

const QString table = QStringLiteral("<table style=\"width:100%\">");
const QString direkteFinale = QStringLiteral("Direkte finale");

// Type '3' marks a running row: it gets heat titles, a wind or qualification mark on the result,
// and no series row.
bool isRunning(const QStringList &row) {
    return row[K::Type] == u'3';
}

// The class, the event title and an empty right cell that open a group.
QStringList groupTitle(const QStringList &row) {
    QString title = FinnOvelse(row[K::Klasse], row[K::Ovelse]);
    if (!row[K::OvelseInfo].isEmpty())
        title += QStringLiteral(" (") + row[K::OvelseInfo] + u')';
    return {table,
            QStringLiteral("  <tr>"),
            QStringLiteral("    <td style=\"width:30%\"><font size=\"6\"><b>") +
                html(row[K::Klasse]) + QStringLiteral("</b></font></td>"),
            QStringLiteral("    <td align=\"center\" style=\"width:40%\"><font size=\"6\"><b>") +
                html(title) + QStringLiteral("</b></font></td>"),
            QStringLiteral("    <td style=\"width:30%\" align=\"right\" valign=\"bottom\" "
                           "class=\"desc\">&nbsp;</td>"),
            QStringLiteral("  </tr>"),
            QStringLiteral("</table>")};
}

// The heat label and its wind, or the combined list of a direct final.
QStringList heatTitle(const QStringList &row) {
    // A "Direkte finale" heat is shown as one combined list named after class and event, with a
    // blank wind cell.
    const bool combined = row[K::Heat] == direkteFinale;
    const QString label =
        combined ? QStringLiteral("Samleliste ") + row[K::Klasse] + u' ' + row[K::Ovelse]
                 : row[K::Heat];
    const QString wind =
        combined ? QStringLiteral("&nbsp;") : QStringLiteral("Vind: ") + html(row[K::Vind]);
    return {table,
            QStringLiteral("  <tr>"),
            QStringLiteral("      <td align=\"left\" style=\"width:82%\"><font "
                           "size=\"5\"><b><b>") +
                html(label) + QStringLiteral("</b></b></font></td>"),
            QStringLiteral("      <td style=\"width:18%\"><font size=\"5\"><b>") + wind +
                QStringLiteral("</b></font></td>"),
            QStringLiteral("  </tr>"),
            QStringLiteral("</table>")};
}

QStringList columnHeadings() {
    return athleteTableHead(
        {headingCell(6, QStringLiteral("Plass:")), headingCell(38, QStringLiteral("Navn:"), true),
         headingCell(38, QStringLiteral("Klubb:"), true),
         headingCell(12, QStringLiteral("Resultat:")), headingCell(6, QStringLiteral("Poeng:"))});
}

QString eventForPoints(const QStringList &row) {
    // Running events whose name contains "hekk" are scored under the event name followed by the
    // Notering column, e.g. "60m hekk - 76,2".
    if (isRunning(row) && row[K::Ovelse].contains(QLatin1String("hekk")))
        return row[K::Ovelse] + QStringLiteral(" - ") + row[K::Notering];
    return row[K::Ovelse];
}

// A throw with another class's implement gives no points: only an athlete whose own age
// class has the group's event title gets them.
bool ownImplement(const QStringList &row, bool nySesong, const Clock &clock) {
    // Without a readable season age the athlete gets no points. Otherwise the class for that age
    // (same first letter as the row's class) must give the same event title as the row's class.
    const std::optional<int> age = sesongAlder(row[K::FAar], clock, nySesong);
    if (!age)
        return false;
    const QString own = FinnKlasse(*age, row[K::Klasse].left(1));
    return FinnOvelse(own, row[K::Ovelse]) == FinnOvelse(row[K::Klasse], row[K::Ovelse]);
}

QString shownResult(const QStringList &row) {
    // Non-running results and empty results are shown as converted. A running heat appends the
    // Kval column, and a direct final appends the wind in parentheses except for DNS, DNF and DQ.
    const QString result = metres(row[K::Tid]);
    if (!isRunning(row) || result.isEmpty())
        return result;
    if (row[K::Heat] != direkteFinale)
        return result + u' ' + row[K::Kval];
    static const QStringList withoutWind = {QStringLiteral("DNS"), QStringLiteral("DNF"),
                                            QStringLiteral("DQ")};
    return withoutWind.contains(result) ? result
                                        : result + QStringLiteral(" (") + row[K::Vind] + u')';
}

QStringList athleteRows(const QStringList &row, bool nySesong, const Clock &clock) {
    const bool running = isRunning(row);
    const bool horizontal = row[K::Type] == u'2';
    // Only horizontal rows (type '2') lose their points to another class's implement; the other
    // row types are always scored.
    const QString points = horizontal && !ownImplement(row, nySesong, clock)
                               ? QString()
                               : pointsText(row[K::Tid], row[K::FAar], row[K::Klasse],
                                            eventForPoints(row), running, clock);
    const QString place =
        running ? QStringLiteral("      <td align=\"center\"><font size=\"5\">&nbsp;") +
                      html(row[K::Plass]) + QStringLiteral("</font></td>")
                : bodyCell(row[K::Plass]);
    QStringList lines = {QStringLiteral("  <tr>"),
                         place,
                         nameCell(row[K::Fornamn], row[K::Etternamn], row[K::FAar]),
                         bodyCell(row[K::Klubb], true),
                         bodyCell(shownResult(row)),
                         bodyCell(points),
                         QStringLiteral("  </tr>")};
    // Running rows stop after the athlete line; the other rows get a detail row of series built
    // from the FellesKlasse column.
    if (running)
        return lines;
    return lines << detailRow({QStringLiteral("     <td>&nbsp;</td>")},
                              horizontal ? horizontalSeriesRows(row[K::FellesKlasse])
                                         : verticalSeriesRow(row[K::FellesKlasse]),
                              false);
}

} // namespace

FolderListHeader resultListHeader(const TMeetInfo &info, const QString &place, QDate date) {
    return {info.webMeetName.isEmpty() ? info.meetName : info.webMeetName,
            info.webOrganiser.isEmpty() ? info.organiser : info.webOrganiser, place,
            shortDate(date)};
}

QString completeResultListName(const QString &meetName) {
    return QStringLiteral("Komplett resultatliste ") + meetName;
}

QStringList completeResultListPage(const FolderListHeader &header, const Table &report,
                                   bool nySesong, const Clock &clock) {
    QStringList lines = pageHead(false);
    lines << titleBlock(header.meetName, header.organiser)
          << headerTable({leftHeaderCell(header.place), rightHeaderCell(header.date)}) << table
          << QStringLiteral("  <tr>")
          << QStringLiteral("    <td> <DIV STYLE=\"background-color:#000000; height:3px; "
                            "width:100%;\"></DIV></td>")
          << QStringLiteral("  </tr>") << QStringLiteral("</table>");
    // `open` makes sure an athlete table is closed exactly once, both before each new group or
    // heat and after the last row.
    bool open = false; // an athlete table is open
    // The single-space starting values differ from any real class or event, so the first row
    // always opens a group.
    QString klasse = QStringLiteral(" "), ovelse = QStringLiteral(" "), heat = QStringLiteral(" ");
    // Row 0 is skipped, and rows of type '4' are left out entirely.
    for (int r = 1; r < report.rowCount(); ++r) {
        const QStringList row = report.row(r);
        if (row[K::Type] == u'4')
            continue;
        const bool newGroup = row[K::Klasse] != klasse || row[K::Ovelse] != ovelse;
        // For example, two running rows of G-13 60m in "Heat 1" followed by one in "Heat 2" give
        // one group title, two heat titles and two tables. Non-running rows never start a heat of
        // their own.
        const bool newHeat = isRunning(row) && (newGroup || row[K::Heat] != heat);
        if (newGroup || newHeat) {
            if (open)
                lines << QStringLiteral("</table>");
            if (newGroup)
                lines << groupTitle(row);
            if (newHeat)
                lines << heatTitle(row);
            lines << columnHeadings();
            open = true;
        }
        lines << athleteRows(row, nySesong, clock);
        klasse = row[K::Klasse];
        ovelse = row[K::Ovelse];
        heat = row[K::Heat];
    }
    if (open)
        lines << QStringLiteral("</table>");
    // Called once per page, after every open table has been closed.
    return lines << pageFooter(2, false);
}
