/*
 * Tests names before they become single path elements and reports the first name that fails.
 */
#include "store/path_name.h"

#include "store/name_check.h"

#include <algorithm>

bool isOnePathName(const QString &name) {
    // A control character is any code below 0x20, such as a tab or a newline.
    return !isBlankName(name) && isValidName(name) && name != u"." && name != u".." &&
           std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; });
}

std::optional<QString> notOnePathName(const QStringList &names) {
    for (const QString &name : names)
        if (!isOnePathName(name))
            return name;
    return std::nullopt;
}
