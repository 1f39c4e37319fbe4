/*
 * Copies each group that forEachAttemptGroup finds into its own strings, so the list outlives the
 * views into the field.
 */
#include "store/attempt_groups.h"

QList<AttemptGroup> attemptGroups(const QString &field) {
    QList<AttemptGroup> groups;
    forEachAttemptGroup(field, [&](QStringView before, QStringView inside) {
        groups << AttemptGroup{before.toString(), inside.toString()};
        return true;
    });
    return groups;
}
