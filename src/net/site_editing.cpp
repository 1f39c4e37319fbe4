/*
 * Edits the published index pages as lists of lines, using the layout web_index.cpp writes. split
 * cuts a page at its start and end markers into head, entry groups, loose lines and tail. The
 * editing functions drop, reorder or rewrite groups, finding each by a text it holds, and join
 * puts the page back together. slettHeimeside runs this over the network: it fetches the
 * organiser's page, removes the meet's group, deletes the meet's folder and uploads the page.
 */
#include "net/site_editing.h"

#include "net/remote_files.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

namespace {

const QString startMarker = QStringLiteral("<!-- Start -->");
const QString endMarker = QStringLiteral("<!-- Slutt -->");

// Every input line lands in exactly one member. A page without a start marker goes wholly into
// head, and the other members stay empty.
struct Split {
    QStringList head;          // up to and including the start marker line
    QList<QStringList> groups; // each "<tr>" … "</tr>"
    QStringList loose;         // lines between the markers in no group
    QStringList tail;          // from the end marker line on
};

Split split(const QStringList &lines) {
    Split parts;
    int i = 0;
    for (; i < lines.size(); ++i) {
        parts.head << lines[i];
        if (lines[i].contains(startMarker)) {
            ++i;
            break;
        }
    }
    QStringList group;
    // A "<tr>" line opens a group only when none is open, and lines before it are loose. A group
    // still open at the end marker is added to the loose lines, so no line is lost.
    for (; i < lines.size() && !lines[i].contains(endMarker); ++i) {
        if (group.isEmpty() && !lines[i].contains(QStringLiteral("<tr>"))) {
            parts.loose << lines[i];
            continue;
        }
        group << lines[i];
        if (lines[i].contains(QStringLiteral("</tr>"))) {
            parts.groups << group;
            group.clear();
        }
    }
    parts.loose << group;
    parts.tail = lines.mid(i);
    return parts;
}

// Loose lines come back after all the groups, not at their old places, and the tail follows them.
QStringList join(const Split &parts) {
    QStringList lines = parts.head;
    for (const QStringList &group : parts.groups)
        lines << group;
    return lines << parts.loose << parts.tail;
}

bool groupHas(const QStringList &group, const QString &text) {
    return std::any_of(group.begin(), group.end(),
                       [&](const QString &line) { return line.contains(text); });
}

// The text of a page value as this program escapes it.
QString unescaped(QString text) {
    // "&amp;" is undone last, so "&amp;lt;" reads as the text "&lt;" and not as "<".
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Escapes the url exactly as entryLink in web_index.cpp escapes its target, so a url holding a
// quote or an ampersand is still found.
QString urlMark(const QString &url) {
    return QStringLiteral("href='./") + html(url) + u'\'';
}

} // namespace

QStringList FjernStemneFraIndeks(const QStringList &lines, const QString &meetName) {
    Split parts = split(lines);
    const QString shown =
        QStringLiteral("<font size=\"6\">") + html(meetName) + QStringLiteral("</font></a>");
    parts.groups.removeIf([&](const QStringList &group) { return groupHas(group, shown); });
    return join(parts);
}

QList<SiteEntry> siteEntries(const QStringList &lines) {
    static const QRegularExpression link(
        QStringLiteral(R"(<a href='\./([^']*)'><font size="\d+">([^<]*)</font>)"));
    static const QRegularExpression font(QStringLiteral(R"(<font size="\d+">([^<]*)</font>)"));
    QList<SiteEntry> entries;
    // In each group, the first link line gives the url and the name. After it, the last line that
    // holds a colon and a font cell gives the time, so a time cell such as "12:03" overrides an
    // earlier event cell that happens to hold a colon. Groups without a link are left out.
    for (const QStringList &group : split(lines).groups) {
        SiteEntry entry;
        bool linked = false;
        for (const QString &line : group) {
            const QRegularExpressionMatch m = link.match(line);
            if (!linked && m.hasMatch()) {
                entry.url = unescaped(m.captured(1));
                entry.name = unescaped(m.captured(2));
                linked = true;
            } else if (linked && line.contains(u':') && font.match(line).hasMatch()) {
                entry.time = font.match(line).captured(1);
            }
        }
        if (linked)
            entries << entry;
    }
    return entries;
}

QStringList withTime(QStringList lines, const QString &url, const QString &time) {
    const QString mark = urlMark(url);
    // Only the first entry carrying the mark is changed: its first later line with a colon, before
    // "</tr>", is rebuilt as a fresh cell. If that entry has no such line, the search goes on
    // further down the page.
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(mark))
            continue;
        for (int j = i + 1; j < lines.size() && !lines[j].contains(QStringLiteral("</tr>")); ++j)
            if (lines[j].contains(u':')) {
                lines[j] = QStringLiteral("    <td><font size=\"6\">") + html(time) +
                           QStringLiteral("</font></td>");
                return lines;
            }
    }
    return lines;
}

QStringList withoutEntry(const QStringList &lines, const QString &url) {
    Split parts = split(lines);
    parts.groups.removeIf([&](const QStringList &group) { return groupHas(group, urlMark(url)); });
    return join(parts);
}

// Groups come out in the order of `order`. A group that no entry names is dropped, and an entry
// with no group adds nothing.
QStringList inOrder(const QStringList &lines, const QList<SiteEntry> &order) {
    Split parts = split(lines);
    QList<QStringList> sorted;
    for (const SiteEntry &entry : order)
        for (const QStringList &group : parts.groups)
            if (groupHas(group, urlMark(entry.url))) {
                sorted << group;
                break;
            }
    parts.groups = sorted;
    return join(parts);
}

QString ftpPathOf(const QString &address, const QString &baseAddress) {
    const QUrl shown(address);
    const QUrl base(baseAddress);
    if (!shown.isValid() || shown.host() != base.host())
        return {};
    QString path = shown.path(QUrl::FullyDecoded);
    const QString basePath = base.path(QUrl::FullyDecoded);
    // The prefix is the base path cut after its second-to-last slash, so the base folder's own
    // name stays in the result. A base path of "/a/b/" gives the prefix "/a/", and "/a/b/c.html"
    // then gives "b/c.html".
    const QString prefix = basePath.left(basePath.lastIndexOf(u'/', basePath.size() - 2) + 1);
    if (!path.startsWith(prefix))
        return {};
    return path.mid(prefix.size()).replace(QStringLiteral("%20"), QStringLiteral(" "));
}

// The steps run in order and each needs the one before to succeed: fetch and edit the page
// locally, delete the remote folder, upload the page. A failed deletion therefore leaves the
// published page unchanged, and the work copy is removed in every case.
Status slettHeimeside(RemoteFiles &remote, const QString &workFolder, const WebMeet &meet) {
    if (const QString problem = meet.nameProblem(); !problem.isEmpty())
        return Status::failure(problem);
    const QString organiserPage =
        meet.root + u'/' + meet.year() + u'/' + meet.organiser + QStringLiteral("/index.html");
    const QString work = workFolder + QStringLiteral("/index.html");
    Status status = remote.LastNedFil(organiserPage, work);
    if (status.ok())
        status = writePageLines(work, FjernStemneFraIndeks(readPageLines(work), meet.meetName));
    if (status.ok())
        status = remote.Slett_Dir(meet.remoteMeet(), meet.meetName);
    if (status.ok())
        status = remote.LastOppFil(work, organiserPage);
    QFile::remove(work);
    return status;
}
