/*
 * Maps event names from an entry file to a card type and a known event, using the catalogue's
 * event lists, the answers already given in this read, and otherwise a question to the user.
 */
#include "import/unknown_events.h"

#include "store/catalogue.h"

std::optional<QString> knownCardType(const QString &event) {
    // AndreLopsovelser stands in a catalogue list but is treated as unknown, so the user is asked.
    if (event == AndreLopsovelser)
        return std::nullopt;
    for (const EventList &list : eventLists())
        if (list.events.contains(event))
            return QString::number(int(list.cardType) + 1);
    return std::nullopt;
}

QStringList ukjendtOvelseListe(const QString &startkort) {
    for (const EventList &list : eventLists()) {
        if (QString::number(int(list.cardType) + 1) != startkort)
            continue;
        QStringList events = list.events;
        // The offered events leave out AndreLopsovelser and Vektkast; a card type no list has
        // gives an empty list.
        events.removeAll(AndreLopsovelser);
        events.removeAll(QStringLiteral("Vektkast"));
        return events;
    }
    return {};
}

UkjendtVal UkjendtMinne::map(const QString &event, UkjendtOvelseSporsmal &sporsmal) {
    if (const std::optional<QString> type = knownCardType(event))
        return {*type, event};
    for (const TUkjendt &known : entries_)
        if (known.u_ovelse == event)
            return {known.Startkort, known.ovelse};
    const UkjendtVal val =
        sporsmal.velgOvelse(QStringLiteral("\"%1\" er ein ukjendt øvelse!!").arg(event));
    entries_ << TUkjendt{event, val.Startkort, val.ovelse};
    return val;
}
