/*
 * Holds the fixed event vocabulary and hurdle heights as function-local statics built on first
 * call. Also converts sex letters between the junior pair G/J and the senior pair M/K. The string
 * overloads map only one-character texts, and kjonnFraKlasse uses them to turn a class into its
 * junior letter.
 */
#include "store/catalogue.h"

const QList<EventList> &eventLists() {
    // Built once on first use and returned by reference, so every caller shares one list for the
    // life of the program.
    static const QList<EventList> lists{
        {QStringLiteral("Vertikale hopp"),
         QStringLiteral("Høyde/Stav"),
         HoydeKort,
         {QStringLiteral("Høyde"), QStringLiteral("Høyde uten tilløp"), QStringLiteral("Stav")}},
        {QStringLiteral("Horisontale hopp og kule"),
         QStringLiteral("Lengde/Tresteg/Kast"),
         LengdeKort,
         {QStringLiteral("Lengde"), QStringLiteral("Lengde uten tilløp"), QStringLiteral("Tresteg"),
          QStringLiteral("Tresteg uten tilløp"), QStringLiteral("Kule"), QStringLiteral("Diskos"),
          QStringLiteral("Slegge"), QStringLiteral("Spyd"), QStringLiteral("Liten ball"),
          QStringLiteral("Slengball"), QStringLiteral("Vektkast")}},
        {QStringLiteral("Løp"),
         QStringLiteral("Løp"),
         LopsKort,
         {AndreLopsovelser,
          QStringLiteral("40 meter"),
          QStringLiteral("60 meter"),
          QStringLiteral("80 meter"),
          QStringLiteral("100 meter"),
          QStringLiteral("200 meter"),
          QStringLiteral("300 meter"),
          QStringLiteral("400 meter"),
          QStringLiteral("600 meter"),
          QStringLiteral("800 meter"),
          QStringLiteral("1000 meter"),
          QStringLiteral("1500 meter"),
          QStringLiteral("2000 meter"),
          QStringLiteral("3000 meter"),
          QStringLiteral("5000 meter"),
          QStringLiteral("10000 meter"),
          QStringLiteral("60 meter hekk"),
          QStringLiteral("80 meter hekk"),
          QStringLiteral("100 meter hekk"),
          QStringLiteral("110 meter hekk"),
          QStringLiteral("200 meter hekk"),
          QStringLiteral("300 meter hekk"),
          QStringLiteral("400 meter hekk"),
          QStringLiteral("1500 meter hinder"),
          QStringLiteral("2000 meter hinder"),
          QStringLiteral("3000 meter hinder")}},
    };
    return lists;
}

TStartKortType cardTypeFor(const EventList &list, const QString &event) {
    // Only the free-text running entry moves to LopsKort2; every other event, running ones
    // included, keeps the card type of its list.
    return list.cardType == LopsKort && event == AndreLopsovelser ? LopsKort2 : list.cardType;
}

const QStringList &hurdleHeights() {
    static const QStringList heights{QStringLiteral("68,0cm"),  QStringLiteral("76,2cm"),
                                     QStringLiteral("84,0cm"),  QStringLiteral("91,4cm"),
                                     QStringLiteral("100,0cm"), QStringLiteral("106,7cm")};
    return heights;
}

// Letters other than G and J pass through, so a senior letter maps to itself.
QChar TilSeniorBokstav(QChar letter) {
    if (letter == u'G')
        return u'M';
    if (letter == u'J')
        return u'K';
    return letter;
}

// Letters other than M and K pass through unchanged, so a junior letter maps to itself.
QChar TilJuniorBokstav(QChar letter) {
    if (letter == u'M')
        return u'G';
    if (letter == u'K')
        return u'J';
    return letter;
}

QString TilSeniorBokstav(const QString &letter) {
    // An empty text, or one of two or more characters, comes back unchanged.
    return letter.size() == 1 ? QString(TilSeniorBokstav(letter.front())) : letter;
}

QString TilJuniorBokstav(const QString &letter) {
    return letter.size() == 1 ? QString(TilJuniorBokstav(letter.front())) : letter;
}

QString kjonnFraKlasse(const QString &klasse) {
    // Class "KS" gives "K", which becomes "J"; "G-12" gives "G"; an empty class stays empty.
    return TilJuniorBokstav(klasse.left(1));
}
