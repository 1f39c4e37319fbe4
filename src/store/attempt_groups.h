#pragma once

#include "store/text_file.h"

#include <QList>
#include <QString>
#include <QStringView>

// One group "a(b)" of an attempt field: for vertical jumps the height and its
// marks, for horizontal jumps and throws the mark and its wind.
struct AttemptGroup {
    QString before;
    QString inside;
    bool operator==(const AttemptGroup &) const = default;
};

// Calls `visit(before, inside)` for the groups of an attempt field in order, each
// ending at a ")"; text after the last ")" belongs to no group. Stops early when
// `visit` returns false. The views point into `field`.
template <class Visit> void forEachAttemptGroup(QStringView field, Visit visit) {
    qsizetype start = 0;
    for (qsizetype close = findChar(field, u')'); close >= 0;
         close = findChar(field, u')', start)) {
        const QStringView group = field.sliced(start, close - start);
        const qsizetype open = findChar(group, u'(');
        const bool more = open < 0 ? visit(group, QStringView())
                                   : visit(group.first(open), group.sliced(open + 1));
        if (!more)
            return;
        start = close + 1;
    }
}

// The groups of an attempt field as forEachAttemptGroup reads them.
QList<AttemptGroup> attemptGroups(const QString &field);
