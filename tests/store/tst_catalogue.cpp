/*
 * Checks the fixed event catalogue and the small lookups built on it. It covers the three event
 * lists with their titles, panel choices, card types and event order, and which card type a single
 * event gets. It also covers the hurdle heights, the mapping between senior and junior sex
 * letters, and the sex read from a class name. Finally it checks when the new-season option is
 * visible and what its texts say. No slot keeps state, and each reads only the catalogue functions
 * or a NySesong built from the date it is given, so the slots can run in any order.
 */
#include "store/catalogue.h"
#include "store/season_option.h"

#include <QTest>

class TstCatalogue : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void listsComeInOrderWithTheirCardTypes() {
        const QList<EventList> &lists = eventLists();
        // The position of each list matters: the other slots pick the running list as
        // eventLists()[2] and the two jump lists as [0] and [1].
        QCOMPARE(lists.size(), 3);
        QCOMPARE(lists[0].title, QString("Vertikale hopp"));
        QCOMPARE(lists[0].panelChoice, QString("Høyde/Stav"));
        QCOMPARE(lists[0].cardType, HoydeKort);
        QCOMPARE(lists[0].events, QStringList({"Høyde", "Høyde uten tilløp", "Stav"}));
        QCOMPARE(lists[1].title, QString("Horisontale hopp og kule"));
        QCOMPARE(lists[1].panelChoice, QString("Lengde/Tresteg/Kast"));
        QCOMPARE(lists[1].cardType, LengdeKort);
        QCOMPARE(lists[1].events, QStringList({"Lengde", "Lengde uten tilløp", "Tresteg",
                                               "Tresteg uten tilløp", "Kule", "Diskos", "Slegge",
                                               "Spyd", "Liten ball", "Slengball", "Vektkast"}));
        QCOMPARE(lists[2].title, QString("Løp"));
        QCOMPARE(lists[2].cardType, LopsKort);
        const QStringList &running = lists[2].events;
        // Only some of the 26 running events are checked: the first one, positions 1 to 3, the
        // hurdle block at positions 16 to 22 (which starts right after position 15, "10000 meter")
        // and the last one.
        QCOMPARE(running.size(), 26);
        QCOMPARE(running.first(), QString("Andre løpsøvelser"));
        QCOMPARE(running.mid(1, 3), QStringList({"40 meter", "60 meter", "80 meter"}));
        QCOMPARE(
            running.mid(15, 8),
            QStringList({"10000 meter", "60 meter hekk", "80 meter hekk", "100 meter hekk",
                         "110 meter hekk", "200 meter hekk", "300 meter hekk", "400 meter hekk"}));
        QCOMPARE(running.last(), QString("3000 meter hinder"));
    }

    void otherRunningEventsUseTheSimpleCard() {
        const EventList &running = eventLists()[2];
        // Only inside the running list does "Andre løpsøvelser" get its own card, LopsKort2, while
        // every other running event keeps LopsKort. In the two jump lists the list's own card type
        // wins even for that name.
        QCOMPARE(cardTypeFor(running, "Andre løpsøvelser"), LopsKort2);
        QCOMPARE(cardTypeFor(running, "100 meter"), LopsKort);
        QCOMPARE(cardTypeFor(eventLists()[0], "Andre løpsøvelser"), HoydeKort);
        QCOMPARE(cardTypeFor(eventLists()[1], "Kule"), LengdeKort);
    }

    void hurdleHeightsLowestFirst() {
        // Heights are text with a comma decimal and a "cm" suffix, and they are sorted from lowest
        // to highest.
        QCOMPARE(hurdleHeights(),
                 QStringList({"68,0cm", "76,2cm", "84,0cm", "91,4cm", "100,0cm", "106,7cm"}));
    }

    void sexLetters_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("senior");
        QTest::addColumn<QString>("junior");
        // G and M both map to M as senior and to G as junior. J and K both map to K and J.
        QTest::newRow("G") << "G"
                           << "M"
                           << "G";
        QTest::newRow("J") << "J"
                           << "K"
                           << "J";
        QTest::newRow("M") << "M"
                           << "M"
                           << "G";
        QTest::newRow("K") << "K"
                           << "K"
                           << "J";
        // Any text that is not exactly one of the four upper-case letters passes through unchanged
        // both ways, including lower case, empty text and two letters.
        QTest::newRow("other letter") << "X"
                                      << "X"
                                      << "X";
        QTest::newRow("lower case") << "g"
                                    << "g"
                                    << "g";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("longer text") << "GJ"
                                     << "GJ"
                                     << "GJ";
    }

    void sexLetters() {
        QFETCH(QString, letter);
        QFETCH(QString, senior);
        QFETCH(QString, junior);
        QCOMPARE(TilSeniorBokstav(letter), senior);
        QCOMPARE(TilJuniorBokstav(letter), junior);
        // The QChar overloads are called only when the text has exactly one letter, because only
        // then does front() stand for the whole text.
        if (letter.size() == 1) {
            QCOMPARE(TilSeniorBokstav(letter.front()), senior.front());
            QCOMPARE(TilJuniorBokstav(letter.front()), junior.front());
        }
    }

    void sexFromClass_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("sex");
        // The sex is the junior form of the class's first letter, so "M35-39" gives G and "KS"
        // gives J. An empty class gives empty text.
        QTest::newRow("boy") << "G-14"
                             << "G";
        QTest::newRow("man") << "M35-39"
                             << "G";
        QTest::newRow("woman") << "KS"
                               << "J";
        QTest::newRow("girl") << "J-Rekr."
                              << "J";
        QTest::newRow("none") << ""
                              << "";
    }

    void sexFromClass() {
        QFETCH(QString, klasse);
        QFETCH(QString, sex);
        QCOMPARE(kjonnFraKlasse(klasse), sex);
    }

    void seasonOptionShownInNovemberAndDecember_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("visible");
        // These are the edge days: the option shows from the first of November to the end of the
        // year, and it is hidden on the last day of October and on the first day of the year.
        QTest::newRow("1 January") << QDate(2026, 1, 1) << false;
        QTest::newRow("31 October") << QDate(2026, 10, 31) << false;
        QTest::newRow("1 November") << QDate(2026, 11, 1) << true;
        QTest::newRow("31 December") << QDate(2026, 12, 31) << true;
    }

    void seasonOptionShownInNovemberAndDecember() {
        QFETCH(QDate, today);
        QFETCH(bool, visible);
        QCOMPARE(NySesong(today).visible(), visible);
    }

    void seasonOptionTexts() {
        // The date is inside the visible window. The label names the season start in the date's
        // own year, and the caption names the following year, the year that ages are computed
        // against.
        const NySesong option(QDate(2026, 11, 14));
        QCOMPARE(option.labelText(), QString("Fra 1/11-2026 er det ny sesong !!"));
        QCOMPARE(option.caption(), QString("Beregn alder utfra at det er 2027."));
    }
};

QTEST_GUILESS_MAIN(TstCatalogue)
#include "tst_catalogue.moc"
