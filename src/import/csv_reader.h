#pragma once

#include "store/status.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A comma-separated text file as users have it: the separator (";" or ",") is the
// one the title line uses; a field in double quotes may hold the separator, line
// breaks and doubled quotes (""), and is one field; a file that is valid UTF-8 (with
// or without a byte-order mark) is read as UTF-8, any other as Windows-1252. Text
// written as UTF-8 and read back as a single-byte code page ("Ã¸") is repaired.
struct KommadeltLinje {
    int line = 0;       // the file's line number where the row begins
    QString text;       // the row as written, after repair (title and first row only)
    QStringList fields; // its fields, without quotes, trimmed
};

struct Kommadelt {
    QChar separator;
    KommadeltLinje title;
    QList<KommadeltLinje> rows; // every non-blank row after the title line
};

Result<Kommadelt> lesKommadeltFil(const QString &path);

// The bytes of an entry file, or "Filen eksisterer ikke." / "Kan ikke lese
// påmeldingsfila ..." where it is missing or cannot be read.
Result<QByteArray> lesPameldingsfil(const QString &path);

// Decodes the bytes of a text file: UTF-8 when they have a byte-order mark or are
// valid UTF-8, otherwise Windows-1252.
QString decodeUtf8OrCp1252(const QByteArray &bytes);

// Replaces the two-character forms of æøåÆØÅöé that UTF-8 text gets when it is
// read as a single-byte code page.
QString reparerTeikn(QString text);
