/*
 * Turns a text into a QrCode grid with libqrencode, keeping the lowest bit of each module byte as
 * dark.
 */
#include "net/local_server/qr_code.h"

#include <qrencode.h>

#include <memory>

QrCode qrCode(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library choose the smallest symbol that fits; a null result leaves size
    // 0.
    const std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), QRcode_free);
    QrCode result;
    if (!code)
        return result;
    result.size = code->width;
    result.dark.reserve(code->width * code->width);
    for (int i = 0; i < code->width * code->width; ++i)
        result.dark << bool(code->data[i] & 1);
    return result;
}
