#pragma once

#include <QByteArray>
#include <QString>

// Whole-file helpers for tests that check bytes on disk.
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Windows-1252 bytes of a text given in UTF-8 (with \r\n written out by the caller).
QByteArray cp1252(const char *utf8);
QString fixture(const QString &relativePath);
