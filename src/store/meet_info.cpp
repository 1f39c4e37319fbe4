#include "store/meet_info.h"

#include "store/text_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString yes = QStringLiteral("J");
const QString no = QStringLiteral("N");

QString flag(bool on) {
    return on ? yes : no;
}

QDate parseDate(const QString &text) {
    // "d.M.yyyy" also accepts the two-digit day and month that the file holds.
    return QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
}

// Line 3: one date for a one-day meet, else first + "/" + last.
void readDateLine(TMeetInfo &info, const QString &line) {
    const qsizetype slash = line.indexOf(QLatin1Char('/'));
    QDate first = parseDate(slash < 0 ? line : line.left(slash));
    QDate last = slash < 0 ? first : parseDate(line.mid(slash + 1));
    if (!first.isValid())
        first = last;
    if (!last.isValid())
        last = first;
    if (first.isValid()) {
        info.firstDate = first;
        info.lastDate = last;
    }
}

QString dateLine(const TMeetInfo &info) {
    if (info.Eindagstemne())
        return meetDateText(info.firstDate);
    return meetDateText(info.firstDate) + QLatin1Char('/') + meetDateText(info.lastDate);
}

// Line `number` (from 1) of the file, or `fallback` when the file is shorter.
QString lineOr(const QStringList &lines, int number, const QString &fallback) {
    return number <= lines.size() ? lines.at(number - 1) : fallback;
}

bool flagOr(const QStringList &lines, int number, bool fallback) {
    return number <= lines.size() ? lines.at(number - 1) == yes : fallback;
}

void readLines(TMeetInfo &info, const QStringList &lines) {
    info.meetName = lineOr(lines, 1, info.meetName);
    info.place = lineOr(lines, 2, info.place);
    if (lines.size() >= 3)
        readDateLine(info, lines.at(2));
    // Line 4 is not read: the organiser is always the club of this installation.
    info.contactPerson = lineOr(lines, 5, info.contactPerson);
    info.declaration = flagOr(lines, 6, info.declaration);
    info.telephone = lineOr(lines, 7, info.telephone);
    info.email = lineOr(lines, 8, info.email);
    info.outdoor = flagOr(lines, 9, info.outdoor);
    info.usbDistribution = flagOr(lines, 10, info.usbDistribution);
    info.autoWebPublishing = flagOr(lines, 11, info.autoWebPublishing);
    info.webOrganiser = lineOr(lines, 12, info.webOrganiser);
    info.webMeetName = lineOr(lines, 13, info.webMeetName);
    info.webMode = flagOr(lines, 14, info.webMode);
}

} // namespace

QString meetDateText(QDate date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

TMeetInfo defaultMeetInfo(const QString &meetFolderName, const QString &klubbNamn, QDate today) {
    TMeetInfo info;
    info.meetName = meetFolderName;
    info.firstDate = today;
    info.lastDate = today;
    info.organiser = klubbNamn;
    return info;
}

Result<TMeetInfo> readMeetInfo(const QString &path, const QString &klubbNamn, const Clock &clock) {
    const QFileInfo file(path);
    Result<TMeetInfo> result{
        defaultMeetInfo(file.absoluteDir().dirName(), klubbNamn, clock.today()), {}};
    if (!file.exists())
        return result;
    const Result<QStringList> lines = readTextLines(path);
    result.status = lines.status;
    readLines(result.value, lines.value);
    return result;
}

Status writeMeetInfo(const QString &path, const TMeetInfo &info) {
    return writeTextLines(path, {info.meetName, info.place, dateLine(info), info.organiser,
                                 info.contactPerson, flag(info.declaration), info.telephone,
                                 info.email, flag(info.outdoor), flag(info.usbDistribution),
                                 flag(info.autoWebPublishing), info.webOrganiser, info.webMeetName,
                                 flag(info.webMode)});
}
