#pragma once

#include "store/folder_file.h"

#include <QChar>
#include <QList>
#include <QStringList>

// The fixed vocabulary of events: three lists, each run on one card type.
struct EventList {
    QString title;       // heading of the list, e.g. "Vertikale hopp"
    QString panelChoice; // the choice in the new-folder panel, e.g. "Høyde/Stav"
    TStartKortType cardType;
    QStringList events;
};

// The running entry that asks for a free-text event name on the simple running card.
inline const QString AndreLopsovelser = QStringLiteral("Andre løpsøvelser");
inline const QString OppgiLopsovelse = QStringLiteral("Oppgi løpsøvelse");

// Vertical jumps, horizontal jumps and throws, running — in that order.
const QList<EventList> &eventLists();
// The card type a folder gets for `event` chosen from `list`.
TStartKortType cardTypeFor(const EventList &list, const QString &event);

// The hurdle heights offered for a hurdle athlete's note field, lowest first.
const QStringList &hurdleHeights();

// Sex letters: "G"/"J" for boys and girls, "M"/"K" for men and women.
QString TilSeniorBokstav(const QString &letter);
QChar TilSeniorBokstav(QChar letter);
QString TilJuniorBokstav(const QString &letter);
QChar TilJuniorBokstav(QChar letter);
// The sex letter "G"/"J" behind a class, from its first character; empty for an empty class.
QString kjonnFraKlasse(const QString &klasse);
