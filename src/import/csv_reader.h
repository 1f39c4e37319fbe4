#pragma once

#include "store/status.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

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

// Reads such a file one row at a time, a piece of the file at a time, so that a
// large file is never held whole.
class KommadeltLesar {
  public:
    // "Filen eksisterer ikke." or "Kan ikke lese påmeldingsfila ..." where the file
    // is missing or cannot be read.
    Status open(const QString &path);
    QChar separator() const { return separator_; }
    // The next row that is not blank; nothing at the end of the file, or where the
    // file could not be read on (status() then says so).
    std::optional<KommadeltLinje> next();
    Status status() const { return status_; }
    // How far the rows read so far reach into the file, in bytes, and its size.
    qint64 position() const;
    qint64 size() const { return file_.size(); }

  private:
    bool readPiece();
    std::optional<KommadeltLinje> take(QChar c);
    void endField();
    std::optional<KommadeltLinje> endRow();
    void findSeparator();

    QFile file_;
    std::optional<QStringDecoder> cp1252_; // set when the file is not UTF-8
    QByteArray carried_;                   // the start of a UTF-8 sequence cut by a piece
    QString piece_;
    qsizetype at_ = 0;
    qint64 pieceStart_ = 0; // bytes of the file before the piece, and in it
    qint64 pieceBytes_ = 0;
    Status status_;
    QChar separator_;
    bool quoted_ = false;
    bool quoteInQuotes_ = false; // a quote in quotes: a doubled quote or the closing one
    bool rowBegun_ = false;
    bool finished_ = false;
    int line_ = 1;
    int rowsKept_ = 0;
    KommadeltLinje row_{1, {}, {}};
    QString field_;
};

// The bytes of an entry file, or "Filen eksisterer ikke." / "Kan ikke lese
// påmeldingsfila ..." where it is missing or cannot be read.
Result<QByteArray> lesPameldingsfil(const QString &path);

// Decodes the bytes of a text file: UTF-8 when they have a byte-order mark or are
// valid UTF-8, otherwise Windows-1252.
QString decodeUtf8OrCp1252(const QByteArray &bytes);

// Replaces the two-character forms of æøåÆØÅöé that UTF-8 text gets when it is
// read as a single-byte code page.
QString reparerTeikn(QString text);
