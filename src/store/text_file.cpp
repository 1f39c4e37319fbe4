/*
 * Turns lines into file bytes and back. Lines are joined with CR LF and encoded as Latin-1 when
 * every character has the same byte in Windows-1252, else through the Windows-1252 converter, else
 * as UTF-8 behind a BOM. Decoding checks for the BOM first and then applies the same Latin-1 test
 * to each byte. The file functions wrap these, and the field helpers split a line at separators.
 */
#include "store/text_file.h"

#include "store/saved_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

QString joinLines(const QStringList &lines) {
    // Each line adds two characters for CR and LF, so the reserve covers the whole text and the
    // appends do not reallocate.
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines)
        text.append(line).append(u'\r').append(u'\n');
    return text;
}

// Windows-1252 and Latin-1 give the same bytes for every character below 0x80 and from
// 0xA0 to 0xFF; only 0x80 to 0x9F differ (the Euro sign, curved quotes, ...).
bool sameInLatin1(char16_t c) {
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

} // namespace

QByteArray encodeTextLines(const QStringList &lines) {
    return encodeText(joinLines(lines));
}

QByteArray encodeText(const QString &text) {
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return sameInLatin1(c.unicode()); }))
        return text.toLatin1(); // the common case, without the converter
    QStringEncoder windows1252("windows-1252");
    QByteArray bytes = windows1252.encode(text);
    // A character Windows-1252 lacks sets the error; the text then goes out as UTF-8 with the BOM
    // that decodeTextLines checks for.
    if (!windows1252.hasError())
        return bytes;
    return utf8Bom + text.toUtf8();
}

QStringList decodeTextLines(const QByteArray &bytes) {
    QString text;
    if (bytes.startsWith(utf8Bom)) {
        text = QString::fromUtf8(bytes.mid(utf8Bom.size()));
    } else if (std::all_of(bytes.cbegin(), bytes.cend(),
                           [](char b) { return sameInLatin1(uchar(b)); })) {
        text = QString::fromLatin1(bytes); // the common case, without the converter
    } else {
        QStringDecoder windows1252("windows-1252");
        text = windows1252.decode(bytes);
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    // For x CR LF y CR LF the split gives x CR, y CR and an empty part; empty input gives a single
    // empty part, so an empty file reads as no lines.
    if (lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

Result<QStringList> readTextLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Status::failure(QStringLiteral("Kunne ikkje lese fila \"%1\".").arg(path))};
    return {decodeTextLines(file.readAll()), {}};
}

Status writeTextLines(const QString &path, const QStringList &lines, FileAccess access) {
    return writeFileBytes(path, encodeTextLines(lines), access);
}

QStringList splitFields(const QString &line, int count, Trim trim) {
    QStringList fields = line.split(QLatin1Char(';'));
    // resize pads with empty fields or drops extra ones: "a;b" with count 3 gives a, b and an
    // empty field.
    fields.resize(count);
    for (QString &field : fields) {
        field.remove(QLatin1Char('"'));
        if (trim == Trim::Yes)
            field = field.trimmed();
    }
    return fields;
}

QStringView partBefore(QStringView text, QChar separator) {
    const qsizetype at = findChar(text, separator);
    return at < 0 ? text : text.first(at);
}

QStringView partAfter(QStringView text, QChar separator) {
    const qsizetype at = findChar(text, separator);
    // at + 1 skips the separator itself; a separator at the very end gives an empty view.
    return at < 0 ? QStringView() : text.sliced(at + 1);
}
