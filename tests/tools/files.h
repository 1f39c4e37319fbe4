#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole-file helpers for tests that check bytes on disk.
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Windows-1252 bytes of a text given in UTF-8 (with \r\n written out by the caller).
QByteArray cp1252(const char *utf8);
QString fixture(const QString &relativePath);
// Every file below the folder (hidden ones too), by path relative to it, sorted.
QStringList filesBelow(const QString &folder);
