#pragma once

#include <QList>
#include <QString>

// A QR code: a square of modules, dark or light, without its quiet zone.
struct QrCode {
    int size = 0;     // modules per side; 0 when the text could not be encoded
    QList<bool> dark; // size * size modules, row by row

    bool isDark(int x, int y) const { return dark.at(y * size + x); }
};

// The QR code of a text (an address), with medium error correction.
QrCode qrCode(const QString &text);
