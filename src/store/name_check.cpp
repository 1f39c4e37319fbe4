#include "store/name_check.h"

bool isValidName(const QString &name) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : name)
        if (forbidden.contains(c))
            return false;
    return true;
}

QString trimmedName(const QString &name) {
    return name.trimmed();
}

bool isBlankName(const QString &name) {
    return trimmedName(name).isEmpty();
}
