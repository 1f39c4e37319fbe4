/*
 * Converts the meet information between TMeetInfo and its line file. readMeetInfo starts from
 * defaultMeetInfo (the folder's name, the club, today for both dates) and lets readLines overwrite
 * only the fields whose lines exist, so a short file keeps the defaults for the rest; only the
 * date line can make the status fail. writeMeetInfo always writes all 14 lines, and dateLine picks
 * one date or "first/last" so that the file reads back to the same dates and dayFolders.
 */
#include "store/meet_info.h"

#include "store/text_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

// flagOr compares a line with "J" exactly, so "j", "Ja" or a "J" with blanks around it reads as
// false.
const QString yes = QStringLiteral("J");
const QString no = QStringLiteral("N");

QString flag(bool on) {
    return on ? yes : no;
}

QDate parseDate(const QString &text) {
    // "d.M.yyyy" also accepts the two-digit day and month that the file holds.
    return QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
}

QString badDateLine(const QString &path, const QString &fault) {
    return QStringLiteral("Linje 3 (stevnedato) i fila \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), fault);
}

// Line 3: one date for a one-day meet, else first + "/" + last.
Status readDateLine(TMeetInfo &info, const QString &line, const QString &path) {
    // Examples: "01.06.2025/03.06.2025" gives 1 to 3 June with dayFolders false. "05.06.2025/"
    // gives 5 June for both dates with dayFolders true. "xx/03.06.2025" fails naming "xx" and
    // takes 3 June for both dates. Without "/" the one text is checked twice, but only the first
    // fault is reported.
    const qsizetype slash = line.indexOf(QLatin1Char('/'));
    const QString firstText = slash < 0 ? line : line.left(slash);
    const QString lastText = slash < 0 ? firstText : line.mid(slash + 1);
    QDate first = parseDate(firstText);
    QDate last = lastText.trimmed().isEmpty() ? first : parseDate(lastText);
    Status status;
    for (const QString &text : {firstText, lastText})
        if (status.ok() && !text.trimmed().isEmpty() && !parseDate(text).isValid())
            status = Status::failure(
                badDateLine(path, QStringLiteral("\"%1\" er ikkje ein gyldig dato.").arg(text)));
    // A date that could not be read borrows the other one. When both fail, first stays invalid and
    // the info keeps the dates it had, which are today's from the defaults.
    if (!first.isValid())
        first = last;
    if (!last.isValid())
        last = first;
    // e.g. 1 June to 1 July is 30 days apart and is kept; 1 June to 2 July is 31 days apart and is
    // refused, and the meet is cut to its first date.
    if (status.ok() && !meetLengthRefusal(first, last).isEmpty()) {
        status = Status::failure(badDateLine(path, meetLengthRefusal(first, last)));
        last = first;
    }
    if (first.isValid()) {
        info.firstDate = first;
        info.lastDate = last;
    }
    // This is set from the dates finally kept, so a refused long meet that had "/" and is cut to
    // one day also gets day folders.
    info.dayFolders = slash >= 0 && info.firstDate == info.lastDate;
    return status;
}

// A meet with dayFolders has equal dates but still writes "d/d", which readDateLine reads back as
// dayFolders; only a true one-day meet writes a single date.
QString dateLine(const TMeetInfo &info) {
    if (info.Eindagstemne() || !info.lastDate.isValid())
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

Status readLines(TMeetInfo &info, const QStringList &lines, const QString &path) {
    Status status;
    info.meetName = lineOr(lines, 1, info.meetName);
    info.place = lineOr(lines, 2, info.place);
    if (lines.size() >= 3)
        status = readDateLine(info, lines.at(2), path);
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
    return status;
}

} // namespace

QString meetDateText(QDate date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString meetLengthRefusal(QDate first, QDate last) {
    if (!first.isValid() || !last.isValid() || first.daysTo(last) < maxMeetDays)
        return {};
    return QStringLiteral("Eit stevne kan ikkje vare meir enn %1 dagar (%2 til %3).")
        .arg(maxMeetDays)
        .arg(meetDateText(first), meetDateText(last));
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
    const Status read = readLines(result.value, lines.value, path);
    // When the file exists but cannot be read, that read error becomes the status instead of any
    // date message.
    result.status = lines.ok() ? read : lines.status;
    return result;
}

Status writeMeetInfo(const QString &path, const TMeetInfo &info) {
    return writeTextLines(path, {info.meetName, info.place, dateLine(info), info.organiser,
                                 info.contactPerson, flag(info.declaration), info.telephone,
                                 info.email, flag(info.outdoor), flag(info.usbDistribution),
                                 flag(info.autoWebPublishing), info.webOrganiser, info.webMeetName,
                                 flag(info.webMode)});
}
