/*
 * Converts a folder's athletes to and from a map of named values keyed per athlete, and compares
 * two such maps value by value for the journal. folderState flattens each row into the fields of
 * firstFields, one attempt field named by card type, or the eighteen heat values of a LopsKort,
 * plus the note; athletesOf rebuilds rows from that map. folderChanges lists the values that
 * differ, and applyChange and setAthleteValue set one value, dropping an athlete whose values all
 * become empty. Empty values are never stored, so an absent value and an empty one compare equal.
 */
#include "store/folder_changes.h"

#include "store/attempt_groups.h"

#include <QHash>

#include <algorithm>

namespace {

using AttemptField::attempts;
using AttemptField::jumps;
using AttemptField::runs;
const QStringList heatValues{
    QStringLiteral("R1_Heat"),  QStringLiteral("R1_Bane"), QStringLiteral("R1_Tid"),
    QStringLiteral("R1_Plass"), QStringLiteral("R1_Vind"), QStringLiteral("R1_Kvalik"),
    QStringLiteral("R2_Heat"),  QStringLiteral("R2_Bane"), QStringLiteral("R2_Tid"),
    QStringLiteral("R2_Plass"), QStringLiteral("R2_Vind"), QStringLiteral("R2_Kvalik"),
    QStringLiteral("R3_Heat"),  QStringLiteral("R3_Bane"), QStringLiteral("R3_Tid"),
    QStringLiteral("R3_Plass"), QStringLiteral("R3_Vind"), QStringLiteral("Årsbeste")};
const QStringList firstFields{QStringLiteral("St.nr."),     QStringLiteral("Fornavn"),
                              QStringLiteral("Etternavn"),  QStringLiteral("Klubb"),
                              QStringLiteral("Fødd"),       QStringLiteral("Klasse"),
                              QStringLiteral("Plassering"), QStringLiteral("Resultat")};
const QString note = QStringLiteral("Notat");

// Every value's name in the order of the folder line.
const QStringList &allFields() {
    // Built once on first use; folderChanges walks this list, which puts its changes in
    // folder-line order.
    static const QStringList all =
        firstFields + QStringList{jumps, attempts, runs} + heatValues + QStringList{note};
    return all;
}

QString attemptLabel(TStartKortType type) {
    switch (type) {
    case HoydeKort:
        return jumps;
    case LengdeKort:
        return attempts;
    case LopsKort2:
        return runs;
    case LopsKort:
        // LopsKort has no single attempt field name because folderState splits its field into
        // heatValues.
        break;
    }
    return {};
}

QString fullName(const QString &first, const QString &last) {
    // trimmed drops the blank when either name is empty.
    return (first + u' ' + last).trimmed();
}

void put(QMap<QString, QString> &values, const QString &field, const QString &value) {
    // Removing instead of storing empty text keeps every map free of empty values, which
    // folderState and applyChange rely on to spot an athlete with nothing left.
    if (value.isEmpty())
        values.remove(field);
    else
        values.insert(field, value);
}

// Where the attempt fields differ first: the bar height of that group, or its number.
QString whereDiffers(const QString &field, const QString &oldValue, const QString &newValue) {
    if (field != jumps && field != attempts && field != runs)
        return {};
    const QList<AttemptGroup> was = attemptGroups(oldValue);
    const QList<AttemptGroup> is = attemptGroups(newValue);
    qsizetype i = 0;
    // i ends at the first differing group, or at the shorter list's length when one list is a
    // prefix of the other.
    while (i < was.size() && i < is.size() && was[i] == is[i])
        ++i;
    if (field != jumps)
        return QString::number(i + 1);
    // For vertical jumps the bar height comes from the new group when it exists, else from the old
    // one, else nothing.
    return i < is.size() ? is[i].before : i < was.size() ? was[i].before : QString();
}

} // namespace

QStringList athleteKeys(const QList<TDeltakar> &athletes) {
    QStringList keys;
    QHash<QString, int> seen;
    for (const TDeltakar &a : athletes) {
        const int count = ++seen[a.Starnr];
        // The first athlete with 12 keeps "12", the next gets "12#2", then "12#3", so keys depend
        // on the rows' order.
        keys << (count == 1 ? a.Starnr : a.Starnr + u'#' + QString::number(count));
    }
    return keys;
}

FolderState folderState(const QList<TDeltakar> &athletes, TStartKortType type) {
    FolderState state;
    const QString attemptField = attemptLabel(type);
    const QStringList keys = athleteKeys(athletes);
    for (qsizetype i = 0; i < athletes.size(); ++i) {
        const TDeltakar &a = athletes[i];
        const QString &key = keys[i];
        AthleteValues &athlete = state[key];
        athlete.name = fullName(a.Fornamn, a.Etternamn);
        const QStringList fields = a.fields();
        // The first eight entries of fields() line up with firstFields by position.
        for (int i = 0; i < firstFields.size(); ++i)
            put(athlete.values, firstFields[i], fields[i]);
        if (type == LopsKort) {
            // Slash-separated parts map to heatValues by position; parts.value gives empty for
            // missing parts, which put then leaves out.
            const QStringList parts = a.Lister.split(u'/');
            for (int i = 0; i < heatValues.size(); ++i)
                put(athlete.values, heatValues[i], parts.value(i));
        } else {
            put(athlete.values, attemptField, a.Lister);
        }
        put(athlete.values, note, a.Notering);
        if (athlete.values.isEmpty())
            state.remove(key);
    }
    return state;
}

QList<TDeltakar> athletesOf(const FolderState &state) {
    QList<TDeltakar> athletes;
    for (const AthleteValues &athlete : state) {
        const QMap<QString, QString> &v = athlete.values;
        QStringList fields;
        for (const QString &field : firstFields)
            fields << v.value(field);
        // folderState stores at most one of the three attempt names per athlete, so joining them
        // yields whichever is present.
        QString lister = v.value(jumps) + v.value(attempts) + v.value(runs);
        // When any heat value is present the field is rebuilt from all eighteen, missing ones as
        // empty parts between slashes.
        if (std::any_of(heatValues.begin(), heatValues.end(),
                        [&](const QString &f) { return v.contains(f); })) {
            QStringList parts;
            for (const QString &f : heatValues)
                parts << v.value(f);
            lister = parts.join(u'/');
        }
        // The rebuilt attempt field and the note are appended as the ninth and tenth fields.
        athletes << TDeltakar::fromFields(fields << lister << v.value(note));
    }
    return athletes;
}

QList<FolderChange> folderChanges(const FolderState &was, const FolderState &is) {
    QList<FolderChange> changes;
    const auto compare = [&](const QString &key, const AthleteValues &from,
                             const AthleteValues &to) {
        // A removed athlete has an empty new name, so the old one is shown.
        const QString name = to.name.isEmpty() ? from.name : to.name;
        for (const QString &field : allFields()) {
            const QString oldValue = from.values.value(field);
            const QString newValue = to.values.value(field);
            if (oldValue != newValue)
                changes << FolderChange{
                    key, name, field, whereDiffers(field, oldValue, newValue), oldValue, newValue};
        }
    };
    for (auto it = is.cbegin(); it != is.cend(); ++it)
        compare(it.key(), was.value(it.key()), it.value());
    for (auto it = was.cbegin(); it != was.cend(); ++it)
        if (!is.contains(it.key()))
            compare(it.key(), it.value(), AthleteValues{});
    return changes;
}

void applyChange(FolderState &state, const QString &key, const QString &name, const QString &field,
                 const QString &value) {
    AthleteValues &athlete = state[key];
    if (!name.isEmpty())
        athlete.name = name;
    put(athlete.values, field, value);
    if (athlete.values.isEmpty())
        state.remove(key);
}

bool setAthleteValue(QList<TDeltakar> &athletes, TStartKortType type, const QString &key,
                     const QString &field, const QString &value) {
    // Matching against the keys of the whole list lets "12#2" find the second athlete with number
    // 12.
    const qsizetype i = athleteKeys(athletes).indexOf(key);
    if (i < 0)
        return false;
    FolderState one = folderState({athletes[i]}, type);
    // A one-row state is keyed by the plain start number, because athleteKeys of a single row adds
    // no suffix.
    applyChange(one, athletes[i].Starnr, {}, field, value);
    if (one.isEmpty())
        athletes.removeAt(i);
    else
        athletes[i] = athletesOf(one).first();
    return true;
}
