/*
 * Builds the site's static index pages: the root lists years, a year page lists organisers, an
 * organiser page lists meets, a days page lists a meet's days, and a folder list page lists
 * start-card folders. indexLines generates each page whole around its entry lines. Adding an entry
 * reads the existing page, keeps only the entry lines between the markers that have the exact form
 * written here, appends the new entry and rewrites the page. Pages are written as UTF-8 with CRLF
 * line ends, and read as UTF-8 with a windows-1252 fallback.
 */
#include "net/web_index.h"

#include "store/day_names.h"
#include "store/saved_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QString startMarker = QStringLiteral("<!-- Start -->");
const QString endMarker = QStringLiteral("<!-- Slutt -->");
const QString table = QStringLiteral("<table style=\"width:100%\">");
const QString footerLink = QStringLiteral("https://krimfeld.no/");

// Both the target and the text go through html(), so the line stays well formed and still matches
// the pattern in keptEntryLines.
QString entryLink(const QString &indent, const QString &target, const QString &size,
                  const QString &text) {
    return indent + QStringLiteral("<a href='./") + html(target) +
           QStringLiteral("'><font size=\"") + size + QStringLiteral("\">") + html(text) +
           QStringLiteral("</font></a></td>");
}

QString fontCell(const QString &text) {
    return QStringLiteral("    <td><font size=\"6\">") + html(text) +
           QStringLiteral("</font></td>");
}

QString yearCell(const QString &year) {
    return rightHeaderCell(year);
}

// A one-link entry of the root, year and meet (days) pages.
QStringList centredEntry(const QString &rowIndent, const QString &cellIndent, const QString &target,
                         const QString &text) {
    return {rowIndent + QStringLiteral("<tr>"),
            entryLink(cellIndent + QStringLiteral("<td align=\"center\">"), target,
                      QStringLiteral("10"), text),
            rowIndent + QStringLiteral("</tr>")};
}

// The link target is the page name plus ".html", shown as the page name. The event and time follow
// as size-6 cells, and the time cell is the one withTime in site_editing.cpp finds by its colon.
QStringList folderEntry(const FolderListEntry &entry) {
    return {QStringLiteral("  <tr>"),
            entryLink(QStringLiteral("    <td>"), entry.pageName + QStringLiteral(".html"),
                      QStringLiteral("6"), entry.pageName),
            fontCell(entry.event), fontCell(entry.time), QStringLiteral("  </tr>")};
}

enum class Kind { Root, Year, Organiser, Days, Folders };

// Filled in member order, so {Kind::Year, year} sets the kind and year and leaves the rest empty.
struct IndexPage {
    Kind kind;
    QString year = {};
    QString organiser = {};
    QString meetName = {};
    FolderListHeader folders = {}; // the folder list's header values
};

// Only organiser and folder list pages have column headings; every other kind gets an empty list.
QStringList listHeadings(Kind kind) {
    const auto heading = [](const QString &indent, const QString &width, const QString &text) {
        return indent + QStringLiteral("<th style=\"width:") + width +
               QStringLiteral("%\" align=\"left\"><font size=\"6\">") + text +
               QStringLiteral("</font></th>");
    };
    if (kind == Kind::Organiser)
        return {QStringLiteral("  <tr>"),
                heading(QStringLiteral("    "), QStringLiteral("40"), QStringLiteral("Stevne")),
                heading(QStringLiteral("    "), QStringLiteral("30"), QStringLiteral("Sted")),
                heading(QStringLiteral("    "), QStringLiteral("30"), QStringLiteral("Dato")),
                QStringLiteral("  </tr>")};
    if (kind == Kind::Folders)
        return {QStringLiteral("   <tr>"),
                heading(QStringLiteral("      "), QStringLiteral("40"),
                        QStringLiteral("Startmappenamn:")),
                heading(QStringLiteral("      "), QStringLiteral("30"), QStringLiteral("Øvelse:")),
                heading(QStringLiteral("      "), QStringLiteral("30"), QStringLiteral("Tid:")),
                QStringLiteral("   </tr>")};
    return {};
}

// The marker indent depends on the kind: none on a days page, three blanks on a folder list and
// two blanks on the rest.
QString markerIndent(Kind kind) {
    if (kind == Kind::Days)
        return {};
    return kind == Kind::Folders ? QStringLiteral("   ") : QStringLiteral("  ");
}

// The whole page around its entry lines.
QStringList indexLines(const IndexPage &page, const QStringList &entries) {
    // The root, year and organiser pages share one fixed title, while meet pages show the meet
    // name above the organiser.
    const bool tree =
        page.kind == Kind::Root || page.kind == Kind::Year || page.kind == Kind::Organiser;
    QStringList lines = pageHead(false);
    lines << (tree ? titleBlock(QStringLiteral("Olvenhus"),
                                QStringLiteral("Resultatservice - friidrett"))
                   : titleBlock(page.meetName, page.organiser));
    switch (page.kind) {
    case Kind::Root:
        break;
    case Kind::Year:
        lines << headerTable({yearCell(page.year)});
        break;
    case Kind::Organiser:
        lines << headerTable({leftHeaderCell(page.organiser), yearCell(page.year)});
        break;
    case Kind::Days:
        lines << headerTable(
            {QStringLiteral("    <td><font size=\"6\"><b> </b></font></td>"), yearCell(page.year)});
        break;
    case Kind::Folders:
        lines << headerTable(
            {leftHeaderCell(page.folders.place), rightHeaderCell(page.folders.date)});
        break;
    }
    const bool folders = page.kind == Kind::Folders;
    // Year and organiser pages get blank lines around the markers and the entries. keptEntryLines
    // drops blank lines, so rebuilding a page does not pile them up.
    const bool spaced = page.kind == Kind::Year || page.kind == Kind::Organiser;
    lines << divider(folders) << table << listHeadings(page.kind);
    if (spaced)
        lines << QString();
    lines << markerIndent(page.kind) + startMarker;
    if (spaced)
        lines << QString();
    lines << entries;
    if (spaced)
        lines << QString();
    lines << markerIndent(page.kind) + endMarker << QStringLiteral("</table>");
    // Folder lists get two spacer rows and a smaller footer heading with an extra cell; the other
    // kinds get three spacer rows.
    lines << pageFooter(folders ? 2 : 3, folders);
    return lines;
}

// The page is rebuilt from the page values, not copied, so only the kept entries survive. Nothing
// checks whether the entry is already listed, so adding the same entry twice lists it twice.
Status appendEntry(const QString &file, const IndexPage &page, const QStringList &entry) {
    return writePageLines(file, indexLines(page, keptEntryLines(readPageLines(file)) + entry));
}

} // namespace

// toHtmlEscaped does not touch single quotes, but links are written inside single quotes, so a
// quote also becomes "&#39;".
QString html(const QString &text) {
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

QStringList pageHead(bool refresh) {
    QStringList lines = {
        QStringLiteral("<html>"), QStringLiteral("<head>"),
        QStringLiteral(
            "    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"),
        QStringLiteral("    <title>Olvenhus</title>")};
    // Live pages reload every 30 seconds.
    if (refresh)
        lines << QStringLiteral("    <meta http-equiv=\"refresh\" content=\"30\">");
    return lines << QStringLiteral("</head>") << QStringLiteral("<body>");
}

QStringList titleBlock(const QString &first, const QString &second) {
    const auto heading = [](const QString &text) {
        return QStringLiteral("       <h2 align=\"center\"><font size=\"8\">") + html(text) +
               QStringLiteral("</font></h2>");
    };
    return {table,
            QStringLiteral("  <tr>"),
            QStringLiteral("    <td align=\"center\">"),
            heading(first),
            heading(second),
            QStringLiteral("    </td>"),
            QStringLiteral("  </tr>"),
            QStringLiteral("</table>")};
}

QStringList headerTable(const QStringList &cells) {
    return QStringList{table, QStringLiteral("  <tr>")} + cells +
           QStringList{QStringLiteral("  </tr>"), QStringLiteral("</table>")};
}

QString leftHeaderCell(const QString &text) {
    return QStringLiteral("    <td><font size=\"6\"><b>") + html(text) +
           QStringLiteral("</b></font></td>");
}

QString rightHeaderCell(const QString &text) {
    return QStringLiteral("    <td align=\"right\"><font size=\"6\"><b>") + html(text) +
           QStringLiteral("</b></font></td>");
}

QStringList divider(bool closed) {
    return {table, QStringLiteral("  <tr>"),
            QStringLiteral("    <td> <div style=\"border-bottom-style: solid; border-bottom-width: "
                           "1px; padding-bottom: 1px\">&nbsp;</div>") +
                (closed ? QStringLiteral("</td>") : QString()),
            QStringLiteral("  </tr>"), QStringLiteral("</table>")};
}

QStringList pageFooter(int spacerRows, bool folderList) {
    QStringList lines = {table};
    for (int row = 0; row < spacerRows; ++row)
        lines << QStringLiteral("   <tr>") << QStringLiteral("    <td>&nbsp;</td>")
              << QStringLiteral("   </tr>");
    const QString h = folderList ? QStringLiteral("h3") : QStringLiteral("h1");
    lines << QStringLiteral("</table>") << table << QStringLiteral("   <tr>")
          << QStringLiteral("     <td align=\"center\">")
          << QStringLiteral("        <%1 align=\"center\"><a href=\"%2\">Krimfeld</a></%1>")
                 .arg(h, footerLink)
          << QStringLiteral(
                 "        <h4 align=\"center\">Olvenhus<br><font size=\"1\">Aslemork</font></h4>")
          << QStringLiteral("     </td>");
    if (folderList)
        lines << QStringLiteral("     <td class=\"desc\">&nbsp;</td>");
    return lines << QStringLiteral("   </tr>") << QStringLiteral("</table>")
                 << QStringLiteral("</body>") << QStringLiteral("</html>");
}

QString shortDate(QDate date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QStringList keptEntryLines(const QStringList &pageLines) {
    // The pattern is anchored, so only whole lines in the forms written by the row tags, entryLink
    // and fontCell are kept, with any indent; blank lines and every other line are dropped. The
    // character classes exclude exactly what html() escapes, so escaped text passes.
    static const QRegularExpression entryForm(QStringLiteral(
        R"(^ *(<tr>|</tr>|<td( align="center")?><a href='\./[^'"<>]*'><font size="\d{1,2}">[^<>]*</font></a></td>|<td><font size="6">[^<>]*</font></td>)$)"));
    QStringList kept;
    bool inside = false;
    for (const QString &line : pageLines) {
        // Lines up to and including the start marker are skipped, the end marker stops the scan,
        // and a page with no start marker keeps nothing.
        if (!inside) {
            inside = line.contains(startMarker);
            continue;
        }
        if (line.contains(endMarker))
            break;
        if (entryForm.match(line).hasMatch())
            kept << line;
    }
    return kept;
}

QStringList readPageLines(const QString &path) {
    QFile file(path);
    // A file that cannot be opened gives no lines, so a page not yet made is built from the new
    // entry alone.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Bytes that are not valid UTF-8 are decoded again as windows-1252, so a page in that encoding
    // still reads.
    if (utf8.hasError())
        text = QStringDecoder("windows-1252")(bytes);
    // Carriage returns are dropped and the empty piece after a final newline is removed, so
    // "a\r\nb\r\n" gives the two lines "a" and "b".
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

Status writePageLines(const QString &path, const QStringList &lines) {
    // The page's folder is made first. The lines are joined with CRLF, and the text ends with one
    // CRLF.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFileBytes(path,
                          (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

Status Opprett_Index_html_fil_aar(const QString &folder, const QString &year) {
    return appendEntry(folder + QStringLiteral("/index.html"), {Kind::Root},
                       centredEntry(QStringLiteral("   "), QStringLiteral("     "),
                                    year + QStringLiteral("/index.html"), year));
}

Status Opprett_Index_html_fil_arrangoer(const QString &folder, const QString &year,
                                        const QString &organiser) {
    return appendEntry(folder + QStringLiteral("/index.html"), {Kind::Year, year},
                       centredEntry(QStringLiteral("  "), QStringLiteral("    "),
                                    organiser + QStringLiteral("/index.html"), organiser));
}

Status Opprett_Index_html_fil_stemnenamn(const QString &folder, const QString &year,
                                         const QString &place, const QString &meetName,
                                         const QString &organiser, QDate first, QDate last) {
    // A one-day meet shows a single date; otherwise the text is "dd.MM.yyyy - dd.MM.yyyy" from the
    // first day to the last.
    const QString date = first == last ? shortDate(first)
                                       : shortDate(first) + QStringLiteral(" - ") + shortDate(last);
    const QStringList entry = {QStringLiteral("  <tr>"),
                               entryLink(QStringLiteral("    <td>"),
                                         meetName + QStringLiteral("/index.html"),
                                         QStringLiteral("6"), meetName),
                               fontCell(place), fontCell(date), QStringLiteral("  </tr>")};
    return appendEntry(folder + QStringLiteral("/index.html"), {Kind::Organiser, year, organiser},
                       entry);
}

// The last day comes before the first in the parameter list. The page is written anew rather than
// appended to, so calling this again replaces the whole day list.
Status Opprett_Index_html_fil_Dato(const QString &folder, const QString &year, QDate last,
                                   QDate first, const QString &meetName, const QString &organiser) {
    QStringList entries;
    // Each day links to its day folder's index and is shown as its weekday name, four blanks and
    // "dd/MM".
    for (const QDate day : meetDays(first, last))
        entries << centredEntry(QStringLiteral("  "), QStringLiteral("    "),
                                dayFolderName(day) + QStringLiteral("/index.html"),
                                weekdayName(day) + QStringLiteral("    ") +
                                    day.toString(QStringLiteral("dd/MM")));
    return writePageLines(folder + QStringLiteral("/index.html"),
                          indexLines({Kind::Days, year, organiser, meetName}, entries));
}

// Writes the folder list page with no entries, replacing any list already there.
Status LagStemneIndeks(const QString &folder, const FolderListHeader &header) {
    return writePageLines(
        folder + QStringLiteral("/index.html"),
        indexLines({Kind::Folders, {}, header.organiser, header.meetName, header}, {}));
}

Status Opprett_Index_html_mappe_fil(const QString &indexFile, const FolderListHeader &header,
                                    const FolderListEntry &entry) {
    // The header's organiser and meet name title the page, and its place and date fill the header
    // row.
    return appendEntry(indexFile, {Kind::Folders, {}, header.organiser, header.meetName, header},
                       folderEntry(entry));
}
