/*
 * Builds the HTML lines of the live pages for field-event folders (vertical jumps, and horizontal
 * jumps or throws) from a folder's table, where athletes are rows 1 and up. verticalJumpPage and
 * horizontalPage each choose their heading cells and pass a per-row callback to fieldEventPage.
 * fieldEventPage assembles the page top, the open athlete table, each athlete's line and detail
 * row, and the footer. The cell builders escape text with html, and an empty cell gets "&nbsp;".
 * mixedClasses decides whether each athlete's class is shown.
 */
#include "net/event_pages.h"

#include "events/card/card_texts.h"
#include "reports/tyrving_points.h"
#include "store/attempt_groups.h"
#include "store/classes.h"
#include "store/folder_grid.h"
#include "store/implements.h"

#include <algorithm>
#include <functional>

namespace {

namespace F = FieldColumn;

// The opening tag shared by folderHeader and athleteTableHead. The table athleteTableHead opens
// stays open until fieldEventPage closes it.
const QString table = QStringLiteral("<table style=\"width:100%\">");
const QString nbsp = QStringLiteral("&nbsp;");

// Takes text that is already escaped, so "&nbsp;" is never escaped again. An empty value still
// gives the cell some content.
QString orSpace(const QString &escaped) {
    return escaped.isEmpty() ? nbsp : escaped;
}

// With no athletes (fewer than two rows) or mixed classes, the bare event name is the title.
// Otherwise the title is the event text for the first athlete's class, which then applies to every
// athlete.
QString eventTitle(const Table &grid, const QString &event) {
    if (grid.rowCount() < 2 || mixedClasses(grid))
        return event;
    return FinnOvelse(grid.cell(1, F::Klasse), event);
}

// The implement or hurdle part of a class's event text ("Kule - 3kg" gives "3kg").
QString implementOf(const QString &klasse, const QString &event) {
    // With no " - " in the title, the result is empty, and horizontalPage shows "&nbsp;" in its
    // place.
    const QString title = FinnOvelse(klasse, event);
    // The dash + 3 skips the three characters " - ". For "Kule - 3kg", dash is 4 and mid(7) gives
    // "3kg".
    const qsizetype dash = title.indexOf(QStringLiteral(" - "));
    return dash < 0 ? QString() : title.mid(dash + 3);
}

// The page head, title block, header row and divider of a folder's page, then its
// folder header.
QStringList jumpPageTop(const EventPage &page, const Table &grid) {
    // Place sits in the left header cell and date in the right one. The folder header is built in
    // its jump-page form.
    return QStringList(pageHead(!page.finished))
           << titleBlock(page.header.meetName, page.header.organiser)
           << headerTable({leftHeaderCell(page.header.place), rightHeaderCell(page.header.date)})
           << divider(true)
           << folderHeader(page.folderName, eventTitle(grid, page.event), page.comment, true);
}

// Name, club, result and points of a field-event athlete.
QStringList resultCells(const Table &grid, int row, const QString &event, const Clock &clock) {
    const auto cell = [&](int column) { return grid.cell(row, column); };
    // Read once, because the same raw result feeds both the displayed metres and the points
    // lookup.
    const QString result = cell(F::Resultat);
    return {nameCell(cell(F::Fornamn), cell(F::Etternamn), cell(F::FAar)),
            bodyCell(cell(F::Klubb), true), bodyCell(metres(result)),
            bodyCell(pointsText(result, cell(F::FAar), cell(F::Klasse), event, false, clock))};
}

// A placeholder lead cell that keeps the detail row's columns lined up with the athlete line above
// it.
const QString emptyCell = QStringLiteral("     <td>&nbsp;</td>");

// A cell of the lead of a detail row: `escaped` at the top, centred.
QString detailCell(const QString &escaped) {
    return QStringLiteral("    <td valign=\"top\" align=\"center\"><font size=\"4\">") + escaped +
           QStringLiteral("</font></td>");
}

// What a page shows of one athlete beyond the common line: `cells` between his
// start number and his name, and the `lead` cells and `series` of his detail row.
struct AthleteRows {
    // Cells between start number and name; horizontal pages put the class cell here.
    QStringList cells;
    // Cells before the series table in the detail row. Their count plus the series table's colspan
    // of 4 must equal the number of headings.
    QStringList lead;
    // Rows placed inside the detail row's "det" table.
    QStringList series;
};

// A jump or throw page: the heading row `heads`, then per athlete his line
// (place, start number, his own cells, name to points) and his detail row.
QStringList fieldEventPage(const EventPage &page, const Table &grid, const Clock &clock,
                           const QStringList &heads,
                           const std::function<AthleteRows(int row)> &athlete) {
    QStringList lines = jumpPageTop(page, grid);
    lines << athleteTableHead(heads);
    // Row 0 is never printed; each later row is one athlete, in table order.
    for (int row = 1; row < grid.rowCount(); ++row) {
        const AthleteRows own = athlete(row);
        lines << QStringLiteral("  <tr>") << bodyCell(grid.cell(row, F::Plassering))
              << bodyCell(grid.cell(row, F::Stnr)) << own.cells
              << resultCells(grid, row, page.event, clock) << QStringLiteral("  </tr>")
              << detailRow(own.lead, own.series, true);
    }
    // Closes the table that athleteTableHead left open.
    return lines << QStringLiteral("</table>") << pageFooter(2, false);
}

} // namespace

// Three columns of 30/40/30 percent. When the comment is empty, only this first table is returned;
// otherwise a second table holds the comment alone.
QStringList folderHeader(const QString &folderName, const QString &title, const QString &comment,
                         bool jumpPage) {
    QStringList lines = {
        table,
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td style=\"width:30%\"><font size=\"6\"><b>") + html(folderName) +
            QStringLiteral("</b></font></td>"),
        QStringLiteral("    <td align=\"center\" style=\"width:40%\"><font size=\"6\"><b>") +
            html(title) + QStringLiteral("</b></font></td>"),
        jumpPage ? QStringLiteral(
                       "    <td style=\"width:30%\"><font size=\"6\"><b>&nbsp;</b></font></td>")
                 : QStringLiteral("    <td style=\"width:30%\">&nbsp;</td>"),
        QStringLiteral("  </tr>"),
        QStringLiteral("</table>")};
    if (comment.isEmpty())
        return lines;
    lines << table << QStringLiteral("  <tr>");
    if (jumpPage)
        lines << QStringLiteral("     <td align=\"center\"><font size=\"5\">")
              << QStringLiteral("       <b>") + html(comment) + QStringLiteral("</b></font></td>")
              << QStringLiteral("     </td>");
    else
        lines << QStringLiteral(
                     "     <td style=\"width:100%\" align=\"center\" class=\"desc\"><font "
                     "size=\"5\"><b>") +
                     html(comment) + QStringLiteral("</b></font></td>");
    return lines << QStringLiteral("  </tr>") << QStringLiteral("</table>");
}

// One pair of cells per attempt group. The first cell shows the group's `before` value in metres
// over its `inside` marks; the second is a spacer. An empty `inside` shows "&nbsp;".
QStringList verticalSeriesRow(const QString &field) {
    QStringList cells{QStringLiteral("           <tr>")};
    for (const AttemptGroup &group : attemptGroups(field))
        cells << QStringLiteral("           <td class=\"d\"><font size=\"4\">") +
                     html(metres(group.before)) + QStringLiteral("<br>") +
                     orSpace(html(group.inside)) + QStringLiteral("</font></td>")
              << QStringLiteral("           <td class=\"d\"><font size=\"4\">&nbsp;</font></td>");
    return cells << QStringLiteral("         </tr>");
}

// The lead cells come first, and the nested series table spans 4 columns. Vertical pages pass 2
// lead cells (2 + 4 = 6 headings), horizontal pages pass 3 (3 + 4 = 7 headings).
QStringList detailRow(const QStringList &leadCells, const QStringList &seriesRows, bool spacer) {
    QStringList lines = QStringList{QStringLiteral("  <tr>")}
                        << leadCells << QStringLiteral("     <td colspan=\"4\">")
                        << QStringLiteral("        <table class=\"det\">") << seriesRows
                        << QStringLiteral("       </table>") << QStringLiteral("      </td>")
                        << QStringLiteral("    </tr>");
    // The spacer is a separate one-pixel-high row that separates athletes.
    if (spacer)
        lines << QStringLiteral("  <tr>") << QStringLiteral("    <td height=\"1\">&nbsp;</td>")
              << QStringLiteral("  </tr>");
    return lines;
}

// Each attempt's `before` value is its mark and its `inside` value its wind. Each value cell is
// followed by a wide spacer cell.
QStringList horizontalSeriesRows(const QString &field) {
    const QList<AttemptGroup> attempts = sixAttempts(field);
    const auto row = [](const QStringList &values) {
        QStringList cells{QStringLiteral("               <tr>")};
        for (const QString &value : values)
            cells << QStringLiteral("                 <td class=\"d\"><font size=\"4\">") +
                         orSpace(html(value)) + QStringLiteral("</font></td>")
                  << QStringLiteral("                 <td class=\"d\"><font "
                                    "size=\"4\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</font></td>");
        return cells << QStringLiteral("               </tr>");
    };
    QStringList marks, winds;
    for (const AttemptGroup &attempt : attempts) {
        marks << attempt.before;
        winds << attempt.inside;
    }
    QStringList lines;
    // When no attempt has a wind, only the marks row is returned.
    if (std::any_of(winds.cbegin(), winds.cend(), [](const QString &w) { return !w.isEmpty(); }))
        lines << row(winds);
    return lines << row(marks);
}

// The result is left open on purpose: callers append athlete rows and add "</table>" themselves.
QStringList athleteTableHead(const QStringList &cells) {
    return QStringList{table, QStringLiteral("  <tr>"),
                       QStringLiteral("      <td height=\"1\">&nbsp;</td>"),
                       QStringLiteral("  </tr>"), QStringLiteral("  <tr>")}
           << cells << QStringLiteral("  </tr>");
}

QString nameCell(const QString &first, const QString &last, const QString &birthYear) {
    // The birth year from its third character on, so "2011" shows as "(11)". A two-character year
    // shows as "()".
    return QStringLiteral("      <td><font size=\"5\">") + html(first) + u' ' + html(last) +
           QStringLiteral(" (") + html(birthYear.mid(2)) + QStringLiteral(")</font></td>");
}

QString headingCell(int width, const QString &text, bool left) {
    // The second arg call fills %2 and %3 in a single pass. Escaped text that contains "%" is
    // therefore not taken as a placeholder.
    return QStringLiteral("      <th style=\"width:%1%\" align=\"%2\" class=\"desc\"><font "
                          "size=\"5\">%3</font></th>")
        .arg(width)
        .arg(left ? QStringLiteral("left") : QStringLiteral("center"), html(text));
}

QString bodyCell(const QString &text, bool left) {
    return (left ? QStringLiteral("      <td><font size=\"5\">")
                 : QStringLiteral("      <td align=\"center\"><font size=\"5\">")) +
           orSpace(html(text)) + QStringLiteral("</font></td>");
}

// Returns empty when there is no result, or when the Tyrving lookup fails for this age, sex and
// event. Age comes from the birth year and the clock; sex comes from the class.
QString pointsText(const QString &result, const QString &birthYear, const QString &klasse,
                   const QString &event, bool running, const Clock &clock) {
    int sum = 0;
    if (result.isEmpty() || !Poeng_i_tyrvingtabellen(sum, result, FinnAlder(birthYear, clock),
                                                     TyrvingKjonn(klasse), event, running))
        return {};
    return QString::number(sum);
}

bool mixedClasses(const Table &grid) {
    // Compares every athlete from row 2 against row 1. With zero or one athlete, the classes are
    // never mixed.
    for (int row = 2; row < grid.rowCount(); ++row)
        if (grid.cell(row, F::Klasse) != grid.cell(1, F::Klasse))
            return true;
    return false;
}

QStringList verticalJumpPage(const EventPage &page, const Table &grid, const Clock &clock) {
    // Computed once, before the callback, which captures it by reference for every row.
    const bool mixed = mixedClasses(grid);
    const QStringList heads{headingCell(6, QStringLiteral("Plass:")),
                            headingCell(6, QStringLiteral("St.nr:")),
                            headingCell(35, QStringLiteral("Navn:"), true),
                            headingCell(35, QStringLiteral("Klubb:"), true),
                            headingCell(12, QStringLiteral("Resultat:")),
                            headingCell(6, QStringLiteral("Poeng:"))};
    return fieldEventPage(page, grid, clock, heads, [&](int row) -> AthleteRows {
        // Mixed classes show each athlete's class in the second lead cell. Otherwise both lead
        // cells stay empty.
        const QStringList lead = mixed
                                     ? QStringList{QStringLiteral("    <td align=\"center\"></td>"),
                                                   detailCell(html(grid.cell(row, F::Klasse)))}
                                     : QStringList{emptyCell, emptyCell};
        // There are no own cells, so each line has six cells: place, start number, name, club,
        // result and points. These match the six headings.
        return {{}, lead, verticalSeriesRow(grid.cell(row, F::Lister))};
    });
}

QStringList horizontalPage(const EventPage &page, const Table &grid, const Clock &clock) {
    const bool mixed = mixedClasses(grid);
    const QStringList heads{headingCell(5, QStringLiteral("Plass:")),
                            headingCell(5, QStringLiteral("St.nr:")),
                            headingCell(11, mixed ? QStringLiteral("Klasse:") : QString()),
                            headingCell(32, QStringLiteral("Navn:"), true),
                            headingCell(32, QStringLiteral("Klubb:"), true),
                            headingCell(11, QStringLiteral("Resultat:")),
                            headingCell(5, QStringLiteral("Poeng:"))};
    return fieldEventPage(page, grid, clock, heads, [&](int row) -> AthleteRows {
        const QString klasse = grid.cell(row, F::Klasse);
        // The class cell is always emitted to fill that column, but it shows "(klasse)" only for
        // mixed classes.
        const QString classCell =
            QStringLiteral("      <td valign=\"bottom\" align=\"center\"><font size=\"5\">") +
            (mixed ? u'(' + html(klasse) + u')' : QString()) + QStringLiteral("</font></td>");
        // With mixed classes, the third lead cell, below the class column, shows the class's
        // implement or hurdle text. Otherwise all three lead cells are empty.
        const QStringList lead =
            mixed ? QStringList{emptyCell, emptyCell,
                                detailCell(orSpace(html(implementOf(klasse, page.event))))}
                  : QStringList{emptyCell, emptyCell, emptyCell};
        return {{classCell}, lead, horizontalSeriesRows(grid.cell(row, F::Lister))};
    });
}
