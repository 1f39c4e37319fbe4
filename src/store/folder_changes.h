#pragma once

#include "store/folder_file.h"

#include <QList>
#include <QMap>
#include <QString>

// A folder's athletes as values the journal names one by one. An athlete is known by
// his start number (a second athlete with the same number by "12#2", a third "12#3");
// his values are the ten fields of the folder line, except that a running folder
// with heats names the 18 values of its attempt field ("R1_Heat" ... "Årsbeste")
// instead of the field itself. An athlete whose values are all empty is no athlete.
struct AthleteValues {
    QString name; // first and last name, for the journal's readers
    QMap<QString, QString> values;

    bool operator==(const AthleteValues &) const = default;
};
using FolderState = QMap<QString, AthleteValues>;

// The name of the attempt field by card family.
namespace AttemptField {
inline const QString jumps = QStringLiteral("Hopp");      // vertical jumps: heights and marks
inline const QString attempts = QStringLiteral("Forsøk"); // horizontal jumps and throws
inline const QString runs = QStringLiteral("Løp");        // the simple running card
} // namespace AttemptField

// Each athlete's key, in the order of `athletes`.
QStringList athleteKeys(const QList<TDeltakar> &athletes);
// The state of the athletes of a folder of the card type.
FolderState folderState(const QList<TDeltakar> &athletes, TStartKortType type);
// The athletes of a state (in the order of their keys) as the folder file holds them.
QList<TDeltakar> athletesOf(const FolderState &state);

// One value that differs between two states.
struct FolderChange {
    QString key;
    QString name;
    QString field;
    QString where; // the bar height (vertical jumps) or the attempt number of the first
                   // group that differs in an attempt field, else empty
    QString oldValue;
    QString newValue;
};
// The values that differ from `before` to `after`: athletes in the order of `after`'s
// keys, then those that are gone; values in the order of the folder line.
QList<FolderChange> folderChanges(const FolderState &before, const FolderState &after);

// Sets one value, as a journal entry does; an athlete left with no value is dropped.
void applyChange(FolderState &state, const QString &key, const QString &name, const QString &field,
                 const QString &value);

// Sets one value of the athlete `key` among `athletes` (kept in their order); false when
// there is no such athlete. An athlete left with no value is taken out.
bool setAthleteValue(QList<TDeltakar> &athletes, TStartKortType type, const QString &key,
                     const QString &field, const QString &value);
