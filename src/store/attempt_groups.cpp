#include "store/attempt_groups.h"

QList<AttemptGroup> attemptGroups(const QString &field) {
    QList<AttemptGroup> groups;
    qsizetype start = 0;
    for (qsizetype close = field.indexOf(u')'); close >= 0; close = field.indexOf(u')', start)) {
        const QString group = field.mid(start, close - start);
        const qsizetype open = group.indexOf(u'(');
        groups << (open < 0 ? AttemptGroup{group, {}}
                            : AttemptGroup{group.left(open), group.mid(open + 1)});
        start = close + 1;
    }
    return groups;
}
