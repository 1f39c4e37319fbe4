/*
 * Builds the web pages of a running event from its runner table. runningHeatsPage shows the first
 * round: an entry list before heats exist, otherwise each heat in heat order with lanes, and for a
 * direct final an overall list per class once it is complete. runningFinalPage shows round two as
 * one final table with places. Both share pageTop for the meet header and event title, runnerRow
 * for a runner's line, and the points function from tyrvingpoeng, which scores each time against
 * the runner's own row.
 */
#include "net/running_pages.h"

#include "events/running/qualification.h"
#include "events/running/running_table.h"
#include "reports/running_print_lists.h"
#include "store/folder_grid.h"
#include "store/implements.h"

namespace {

namespace F = FieldColumn;

const QString table = QStringLiteral("<table style=\"width:100%\">");
const QString nbspCell =
    QStringLiteral("      <td align=\"center\"><font size=\"5\">&nbsp;</font></td>");

// Event, and the first runner's INFO (the hurdle height) when the classes are not mixed.
QString runningTitle(const Table &lop, const QString &event) {
    // Row 1 is the first runner; an empty table or mixed classes leave the title as the bare
    // event.
    const QString info = lop.rowCount() > 1 ? lop.cell(1, RunColumn::Info) : QString();
    return Blanda_klasse(lop) || info.isEmpty() ? event : event + QStringLiteral(" - ") + info;
}

QStringList pageTop(const EventPage &page, const Table &lop) {
    return QStringList(pageHead(false))
           << titleBlock(page.header.meetName, page.header.organiser)
           << headerTable({leftHeaderCell(page.header.place), rightHeaderCell(page.header.date)})
           << divider(true)
           << folderHeader(page.folderName, runningTitle(lop, page.event), page.comment, false);
}

QStringList resultHeadings(const QString &first) {
    return athleteTableHead({headingCell(5, first), headingCell(5, QStringLiteral("St.nr:")),
                             headingCell(32, QStringLiteral("Navn:"), true),
                             headingCell(32, QStringLiteral("Klubb:"), true),
                             headingCell(14, QStringLiteral("Resultat:")),
                             headingCell(11, QStringLiteral("Poeng:"))});
}

// A round's label and wind ("Vind: +0,4", an empty cell without a wind).
QStringList roundTitle(const QString &label, const QString &wind) {
    return {
        table,
        QStringLiteral("  <tr>"),
        QStringLiteral("     <td align=\"left\" style=\"width:74%\"><font size=\"5\"><b>") +
            html(label) + QStringLiteral("</b></font></td>"),
        wind.isEmpty()
            ? QStringLiteral("     <td style=\"width:25%\"><font size=\"5\"><b></b></font></td>")
            : QStringLiteral("     <td style=\"width:25%\"><font size=\"5\"><b>Vind: ") +
                  html(wind) + QStringLiteral("</b></font></td>"),
        QStringLiteral("  </tr>"),
        QStringLiteral("</table>")};
}

// "&nbsp;" and a number: a lane or a place.
QString numberCell(const QString &number) {
    return QStringLiteral("      <td align=\"center\"><font size=\"5\">&nbsp;") + html(number) +
           QStringLiteral("</font></td>");
}

QStringList personCells(const Table &t, int r) {
    return {bodyCell(t.cell(r, F::Stnr)),
            nameCell(t.cell(r, F::Fornamn), t.cell(r, F::Etternamn), t.cell(r, F::FAar)),
            bodyCell(t.cell(r, F::Klubb), true)};
}

// One runner of a round: lane or place, the person, the time with its mark and the points.
QStringList runnerRow(const Table &t, int r, const QString &first, const Runde &k,
                      const Lopspoeng &poeng) {
    const QString tid = t.cell(r, k.tid);
    // A runner without a time gets two blank cells. Otherwise the printed time and the
    // qualification mark are joined, and trimming drops the space when there is no mark.
    QStringList lines = QStringList{QStringLiteral("  <tr>"), numberCell(first)}
                        << personCells(t, r);
    if (tid.isEmpty())
        lines << nbspCell << nbspCell;
    else
        lines << bodyCell((Utskriftstid(tid) + u' ' + t.cell(r, k.kvalik)).trimmed())
              << bodyCell(poeng(tid, t, r));
    return lines << QStringLiteral("  </tr>");
}

// Before any heat is made: the runners as entered.
QStringList startList(const Table &lop) {
    // The first, result and points headings are left empty because the entry list has no lanes,
    // times or points yet.
    QStringList lines =
        athleteTableHead({headingCell(5, {}), headingCell(5, QStringLiteral("St.nr:")),
                          headingCell(32, QStringLiteral("Navn:"), true),
                          headingCell(32, QStringLiteral("Klubb:"), true), headingCell(14, {}),
                          headingCell(11, {})});
    for (int r = 1; r < lop.rowCount(); ++r)
        lines << QStringLiteral("  <tr>") << nbspCell << personCells(lop, r) << nbspCell << nbspCell
              << QStringLiteral("  </tr>");
    return lines << QStringLiteral("</table>");
}

// The table is taken by value so sorting into heat order does not touch the caller's table.
QStringList heats(Table lop, const Lopspoeng &poeng) {
    Sorter_heatrekkefolge(lop);
    const Runde k = runde(1);
    QStringList lines;
    QString heat;
    for (int r = 1; r < lop.rowCount(); ++r) {
        // Runners without a round-one heat are left out of the heat tables.
        if (lop.cell(r, k.heat).isEmpty())
            continue;
        // A change of heat closes the previous table and opens a new one, titled with the wind on
        // the first sorted row of that heat.
        if (lop.cell(r, k.heat) != heat) {
            if (!heat.isEmpty())
                lines << QStringLiteral("</table>");
            heat = lop.cell(r, k.heat);
            lines << roundTitle(heat, lop.cell(r, k.vind))
                  << resultHeadings(QStringLiteral("Bane:"));
        }
        lines << runnerRow(lop, r, QString::number(baneNummer(lop.cell(r, k.bane))), k, poeng);
    }
    if (!heat.isEmpty())
        lines << QStringLiteral("</table>");
    return lines;
}

// The overall list of a direct final, class by class.
QStringList overall(const Table &lop, const QString &event, const Lopspoeng &poeng) {
    // Runners in these youngest classes get an empty place cell instead of their overall place.
    static const QStringList unplaced = {QStringLiteral("J-10"), QStringLiteral("G-10"),
                                         QStringLiteral("J-Rekr."), QStringLiteral("G-Rekr.")};
    const Table totalt = Plassering_totalt(lop, 1);
    QStringList lines;
    for (int i = 1; i < totalt.rowCount(); ++i) {
        const QString klasse = totalt.cell(i, F::Klasse);
        // A new class section starts at the first row and wherever the class differs from the row
        // above, so the overall list is expected to be grouped by class.
        if (i == 1 || klasse != totalt.cell(i - 1, F::Klasse)) {
            if (i > 1)
                lines << QStringLiteral("</table>");
            lines << table << QStringLiteral("  <tr>")
                  << QStringLiteral("     <td align=\"left\" style=\"width:99%\"><font "
                                    "size=\"6\"><b>Plassering total</b></font></td>")
                  << QStringLiteral("  </tr>") << QStringLiteral("</table>")
                  << folderHeader(klasse, FinnOvelse(klasse, event), {}, false)
                  << resultHeadings(QStringLiteral("Plass:"));
        }
        const QString tid = totalt.cell(i, RangKolonne::Tid);
        const QString wind = totalt.cell(i, RangKolonne::Vind);
        QString shown = html(Utskriftstid(tid));
        // The wind is added only to a real time, not to a mark such as DNF, and only when a wind
        // was recorded.
        if (ErTid(tid) && !wind.isEmpty())
            shown += QStringLiteral("&nbsp;&nbsp;&nbsp;(") + html(wind) + u')';
        // Points are computed on the runner's row in the original table, found by start number,
        // because the row order of the overall table differs from it.
        lines << QStringLiteral("  <tr>")
              << (unplaced.contains(klasse) ? QStringLiteral("    <td align=\"left\">&nbsp;</td>")
                                            : numberCell(totalt.cell(i, RangKolonne::Totalplass)))
              << personCells(totalt, i)
              << QStringLiteral("      <td align=\"center\"><font size=\"5\">") + shown +
                     QStringLiteral("</font></td>")
              << bodyCell(poeng(tid, lop, radMedStartnr(lop, totalt.cell(i, F::Stnr))))
              << QStringLiteral("  </tr>");
    }
    if (totalt.rowCount() > 1)
        lines << QStringLiteral("</table>");
    return lines;
}

// A direct final gets its overall list once every runner in a heat has a time, unless its
// one class is of the youngest, who are not placed.
bool showsOverall(const Table &lop, bool direkteFinale) {
    const QString felles = Felles_Klasse(lop);
    // Only direct finals get an overall list. A single unmixed class of "-Rekr." or "-10" gets
    // none, while mixed classes still do.
    if (!direkteFinale || (!Blanda_klasse(lop) && (felles.contains(QLatin1String("-Rekr.")) ||
                                                   felles.contains(QLatin1String("-10")))))
        return false;
    const Runde k = runde(1);
    bool any = false;
    for (int r = 1; r < lop.rowCount(); ++r) {
        if (lop.cell(r, k.heat).isEmpty())
            continue;
        // One runner in a heat without a time holds back the whole overall list. `any` keeps a
        // table in which no one has a heat from showing an empty list.
        if (lop.cell(r, k.tid).isEmpty())
            return false;
        any = true;
    }
    return any;
}

} // namespace

QStringList runningHeatsPage(const EventPage &page, const Table &lop, bool direkteFinale,
                             const Clock &clock) {
    const Lopspoeng poeng = tyrvingpoeng(page.event, clock);
    QStringList lines = pageTop(page, lop);
    // The entry list is shown until at least one runner has a round-one heat; after that only
    // runners with heats appear.
    if (!NokonHar(lop, runde(1).heat))
        lines << startList(lop);
    else
        lines << heats(lop, poeng);
    if (showsOverall(lop, direkteFinale))
        lines << overall(lop, page.event, poeng);
    return lines << pageFooter(2, false);
}

QStringList runningFinalPage(const EventPage &page, const Table &lop, const Clock &clock) {
    const Lopspoeng poeng = tyrvingpoeng(page.event, clock);
    const Runde k = runde(2);
    Table order = lop;
    // Until round two is finished the final keeps the table's own order; once it is, runners are
    // sorted into final order.
    if (Runde_ferdig(order, 2))
        Sorter_finalerekkefolge(order);
    QStringList lines = pageTop(page, order);
    bool started = false;
    for (int r = 1; r < order.rowCount(); ++r) {
        if (order.cell(r, k.heat).isEmpty())
            continue;
        // The "Finale" title and headings are written once, at the first runner with a round-two
        // heat, and take the wind from that row.
        if (!started)
            lines << roundTitle(QStringLiteral("Finale"), order.cell(r, k.vind))
                  << resultHeadings(QStringLiteral("Plass:"));
        started = true;
        lines << runnerRow(order, r, order.cell(r, k.plass), k, poeng);
    }
    // No table is opened when no one is in the final, so the page then holds only its top and
    // footer.
    if (started)
        lines << QStringLiteral("</table>");
    return lines << pageFooter(2, false);
}
