#pragma once

#include "store/status.h"

#include <QStringList>

// Every data file of the program is a text file of lines. Files are written in
// Windows-1252 with CR LF after every line, rewritten whole through a temporary
// file so that a crash leaves either the old or the new file. A file holding a
// character that Windows-1252 cannot represent is written as UTF-8 with a
// byte-order mark instead, so nothing is lost; the reader takes a BOM as UTF-8
// and anything else as Windows-1252, and accepts LF as well as CR LF.

Result<QStringList> readTextLines(const QString &path);
// Who may read a file that is written. An owner-only file is created readable and
// writable by its owner alone before its first byte is written, and stays so.
enum class FileAccess { Shared, OwnerOnly };
Status writeTextLines(const QString &path, const QStringList &lines,
                      FileAccess access = FileAccess::Shared);

// Encoding and decoding of whole file contents (exposed for tests and for
// files that travel by other means than the local disk).
QByteArray encodeTextLines(const QStringList &lines);
QStringList decodeTextLines(const QByteArray &bytes);

// Splits a line at ";" into exactly `count` fields: double quotes removed,
// missing fields empty, fields beyond `count` dropped. Blanks are trimmed when asked.
enum class Trim { No, Yes };
QStringList splitFields(const QString &line, int count, Trim trim = Trim::No);
