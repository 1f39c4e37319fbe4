#pragma once

#include "store/file_access.h"
#include "store/status.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>

// Every data file of the program is a text file of lines. Files are written in
// Windows-1252 with CR LF after every line, rewritten whole through a temporary
// file (SavedFile) so that a crash or a full disk leaves the old or the new file and a
// failed save says why. A file holding a
// character that Windows-1252 cannot represent is written as UTF-8 with a
// byte-order mark instead, so nothing is lost; the reader takes a BOM as UTF-8
// and anything else as Windows-1252, and accepts LF as well as CR LF.

Result<QStringList> readTextLines(const QString &path);
Status writeTextLines(const QString &path, const QStringList &lines,
                      FileAccess access = FileAccess::Shared);

// Encoding and decoding of whole file contents (exposed for tests and for
// files that travel by other means than the local disk).
QByteArray encodeTextLines(const QStringList &lines);
// The same for text already made of lines, each ended by CR LF.
QByteArray encodeText(const QString &text);
QStringList decodeTextLines(const QByteArray &bytes);

// Splits a line at ";" into exactly `count` fields: double quotes removed,
// missing fields empty, fields beyond `count` dropped. Blanks are trimmed when asked.
enum class Trim { No, Yes };
QStringList splitFields(const QString &line, int count, Trim trim = Trim::No);

// Splitting without copies: the parts are views into `text`.
// The first `c` in `text` at or after `from` (at most the size), or -1. A plain scan:
// the texts of the files are short.
inline qsizetype findChar(QStringView text, QChar c, qsizetype from = 0) {
    const QChar *const at = std::find(text.begin() + from, text.end(), c);
    return at == text.end() ? -1 : at - text.begin();
}
// The part before the first `separator` (all of `text` without one), and the part
// after it (empty without one).
QStringView partBefore(QStringView text, QChar separator);
QStringView partAfter(QStringView text, QChar separator);
// The first N parts of `text` split at `separator`; missing parts are empty.
template <std::size_t N> std::array<QStringView, N> firstParts(QStringView text, QChar separator) {
    std::array<QStringView, N> parts;
    qsizetype start = 0;
    for (QStringView &part : parts) {
        if (start > text.size())
            break;
        const qsizetype at = findChar(text, separator, start);
        const qsizetype end = at < 0 ? text.size() : at;
        part = text.sliced(start, end - start);
        start = end + 1;
    }
    return parts;
}
