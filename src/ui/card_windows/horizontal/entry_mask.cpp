/*
 * Converts an event's entry mask to a Qt input mask, one character at a time.
 */
#include "ui/card_windows/horizontal/entry_mask.h"

QString qtInputMask(const QString &maske) {
    QString qt;
    for (qsizetype i = 0; i < maske.size(); ++i) {
        const QChar c = maske[i];
        if (c == u';')
            break;
        if (c == u'\\' && i + 1 < maske.size()) {
            qt += c;
            qt += maske[++i];
        } else if (c == u'9') {
            qt += u'0';
        } else if (c == u'0') {
            qt += u'9';
        } else if (c != u'!') {
            qt += c;
        }
    }
    // For example, "9,99;4" stops at the semicolon as "0,00" and then becomes "0,00; ".
    return qt.isEmpty() ? qt : qt + QStringLiteral("; ");
}
