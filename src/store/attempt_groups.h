#pragma once

#include <QList>
#include <QString>

// One group "a(b)" of an attempt field: for vertical jumps the height and its
// marks, for horizontal jumps and throws the mark and its wind.
struct AttemptGroup {
    QString before;
    QString inside;
    bool operator==(const AttemptGroup &) const = default;
};

// The groups of an attempt field, each ending at a ")"; text after the last
// ")" belongs to no group.
QList<AttemptGroup> attemptGroups(const QString &field);
