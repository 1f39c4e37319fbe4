#include "net/event_pages.h"

#include "events/vertical/card_texts.h"
#include "reports/tyrving_points.h"
#include "store/attempt_groups.h"
#include "store/classes.h"
#include "store/folder_grid.h"
#include "store/implements.h"

namespace {

namespace F = FieldColumn;

const QString table = QStringLiteral("<table style=\"width:100%\">");
const QString nbsp = QStringLiteral("&nbsp;");

QString orSpace(const QString &escaped) {
    return escaped.isEmpty() ? nbsp : escaped;
}

QString eventTitle(const Table &grid, const QString &event) {
    if (grid.rowCount() < 2 || mixedClasses(grid))
        return event;
    return FinnOvelse(grid.cell(1, F::Klasse), event);
}

// The series of a vertical jump: per height its marks, and a spacer cell.
QStringList verticalSeries(const QString &field) {
    QStringList cells;
    for (const AttemptGroup &group : attemptGroups(field))
        cells << QStringLiteral("           <td class=\"d\"><font size=\"4\">") +
                     html(metres(group.before)) + QStringLiteral("<br>") +
                     orSpace(html(group.inside)) + QStringLiteral("</font></td>")
              << QStringLiteral("           <td class=\"d\"><font size=\"4\">&nbsp;</font></td>");
    return cells;
}

} // namespace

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

QString nameCell(const QString &first, const QString &last, const QString &birthYear) {
    return QStringLiteral("      <td><font size=\"5\">") + html(first) + u' ' + html(last) +
           QStringLiteral(" (") + html(birthYear.mid(2)) + QStringLiteral(")</font></td>");
}

QString headingCell(int width, const QString &text, bool left) {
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

QString pointsText(const QString &result, const QString &birthYear, const QString &klasse,
                   const QString &event, bool running, const Clock &clock) {
    int sum = 0;
    if (result.isEmpty() || !Poeng_i_tyrvingtabellen(sum, result, FinnAlder(birthYear, clock),
                                                     TyrvingKjonn(klasse), event, running))
        return {};
    return QString::number(sum);
}

bool mixedClasses(const Table &grid) {
    for (int row = 2; row < grid.rowCount(); ++row)
        if (grid.cell(row, F::Klasse) != grid.cell(1, F::Klasse))
            return true;
    return false;
}

QStringList verticalJumpPage(const EventPage &page, const Table &grid, const Clock &clock) {
    const bool mixed = mixedClasses(grid);
    QStringList lines = pageHead(!page.finished);
    lines << titleBlock(page.header.meetName, page.header.organiser)
          << headerTable({leftHeaderCell(page.header.place), rightHeaderCell(page.header.date)})
          << divider(true)
          << folderHeader(page.folderName, eventTitle(grid, page.event), page.comment, true);
    lines << table << QStringLiteral("  <tr>")
          << QStringLiteral("      <td height=\"1\">&nbsp;</td>") << QStringLiteral("  </tr>")
          << QStringLiteral("  <tr>") << headingCell(6, QStringLiteral("Plass:"))
          << headingCell(6, QStringLiteral("St.nr:"))
          << headingCell(35, QStringLiteral("Navn:"), true)
          << headingCell(35, QStringLiteral("Klubb:"), true)
          << headingCell(12, QStringLiteral("Resultat:"))
          << headingCell(6, QStringLiteral("Poeng:")) << QStringLiteral("  </tr>");
    for (int row = 1; row < grid.rowCount(); ++row) {
        const auto cell = [&](int column) { return grid.cell(row, column); };
        const QString result = cell(F::Resultat);
        lines << QStringLiteral("  <tr>") << bodyCell(cell(F::Plassering))
              << bodyCell(cell(F::Stnr))
              << nameCell(cell(F::Fornamn), cell(F::Etternamn), cell(F::FAar))
              << bodyCell(cell(F::Klubb), true) << bodyCell(metres(result))
              << bodyCell(
                     pointsText(result, cell(F::FAar), cell(F::Klasse), page.event, false, clock))
              << QStringLiteral("  </tr>") << QStringLiteral("  <tr>");
        if (mixed)
            lines << QStringLiteral("    <td align=\"center\"></td>")
                  << QStringLiteral("    <td valign=\"top\" align=\"center\"><font size=\"4\">") +
                         html(cell(F::Klasse)) + QStringLiteral("</font></td>");
        else
            lines << QStringLiteral("     <td>&nbsp;</td>")
                  << QStringLiteral("     <td>&nbsp;</td>");
        lines << QStringLiteral("     <td colspan=\"4\">")
              << QStringLiteral("        <table class=\"det\">")
              << QStringLiteral("           <tr>") << verticalSeries(cell(F::Lister))
              << QStringLiteral("         </tr>") << QStringLiteral("       </table>")
              << QStringLiteral("      </td>") << QStringLiteral("    </tr>")
              << QStringLiteral("  <tr>") << QStringLiteral("    <td height=\"1\">&nbsp;</td>")
              << QStringLiteral("  </tr>");
    }
    lines << QStringLiteral("</table>") << pageFooter(2, false);
    return lines;
}
