/*
 * Writes and reads journal lines. Each line is ten escaped text fields joined by ";" in UTF-8,
 * followed by ";", a CRC-16 of the bytes before it in four lowercase hex digits, and CR LF.
 * Parsing splits the bytes at LF and skips blank lines and "#" lines. A line is accepted only when
 * its check matches, it unescapes into exactly ten fields and its time parses; each other line is
 * counted as damaged.
 */
#include "store/journal_entry.h"

#include <QStringList>

#include <optional>

namespace {

constexpr int fieldCount = 11; // ten values and the check

QString escaped(const QString &value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (c == u';')
            out += QLatin1String("\\;");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

// Splits at every ";" not escaped and undoes the escapes.
QStringList unescapedFields(QStringView line) {
    // Starting with one empty field means n unescaped separators give n+1 fields. A "\" keeps the
    // character after it, with "n" and "r" becoming line breaks, and a lone "\" at the end is kept
    // as it is.
    QStringList fields{QString()};
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u';') {
            fields << QString();
        } else if (c == u'\\' && i + 1 < line.size()) {
            const QChar next = line[++i];
            fields.last() += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

QByteArray check(QByteArrayView bytes) {
    // qChecksum defaults to the ISO 3309 CRC-16. Hex from number() is lowercase and unpadded, so
    // 0x3a is padded to "003a".
    return QByteArray::number(qChecksum(bytes), 16).rightJustified(4, '0');
}

} // namespace

QByteArray journalHeading() {
    return QByteArrayLiteral("#tid;stasjon;mappe;startnr;namn;felt;kvar;gammal verdi;ny verdi;"
                             "korleis;kontroll\r\n");
}

QByteArray journalLine(const JournalEntry &e) {
    const QStringList values{
        e.time.toOffsetFromUtc(e.time.offsetFromUtc()).toString(Qt::ISODateWithMs),
        e.station,
        e.folder,
        e.startNumber,
        e.name,
        e.field,
        e.where,
        e.oldValue,
        e.newValue,
        e.how};
    QString text;
    for (const QString &value : values)
        text += escaped(value) + u';';
    // This removes the separator after the last value, leaving nine separators between ten fields.
    text.chop(1);
    const QByteArray bytes = text.toUtf8();
    // The check covers exactly the UTF-8 bytes of the ten fields, the same span that entryOf
    // recomputes.
    return bytes + ';' + check(bytes) + "\r\n";
}

namespace {

// The entry of one whole line, or none when the line is damaged.
std::optional<JournalEntry> entryOf(QByteArrayView line) {
    // The check is hex and holds no ";", so the last ";" always separates it from the fields, even
    // though fields may contain "\;".
    const qsizetype lastSeparator = line.lastIndexOf(';');
    if (lastSeparator < 0 || line.sliced(lastSeparator + 1) != check(line.first(lastSeparator)))
        return std::nullopt;
    const QStringList f = unescapedFields(QString::fromUtf8(line.first(lastSeparator)));
    // An unescaped ";" inside a field gives more than ten fields, and a missing field gives fewer.
    if (f.size() != fieldCount - 1)
        return std::nullopt;
    JournalEntry e{QDateTime::fromString(f[0], Qt::ISODateWithMs),
                   f[1],
                   f[2],
                   f[3],
                   f[4],
                   f[5],
                   f[6],
                   f[7],
                   f[8],
                   f[9]};
    if (!e.time.isValid())
        return std::nullopt;
    return e;
}

} // namespace

JournalContents parseJournal(const QByteArray &bytes) {
    JournalContents contents;
    qsizetype start = 0;
    // Only bytes up to the last LF are read as lines; anything after it is counted as damaged
    // below.
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', start)) {
        QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        start = end + 1;
        // The CR is dropped only when present, so lines ending in LF alone are read as well.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (const std::optional<JournalEntry> entry = entryOf(line))
            contents.entries << *entry;
        else
            ++contents.damagedLines;
    }
    if (start < bytes.size()) // the last line never got its line end
        ++contents.damagedLines;
    return contents;
}
