/*
 * Tests the plausibility checks for typed marks. plausibleRange gives an optional lowest and
 * highest value for an event and class. plausibilityQuestion returns a confirmation text when a
 * value falls outside that range, and an empty string otherwise. The caller passes both the
 * integer value and the text as shown, and the question quotes the shown text. Wind has its own
 * pair of checks, isPlausibleWind and windQuestion.
 */
#include "events/card/plausible_marks.h"
#include "store/catalogue.h"

#include <QTest>

class TstPlausibleMarks : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Every event a folder can hold has a range, for every kind of class, and
    // the range is a real one.
    void everyCatalogueEventHasARange() {
        // The empty string stands for "no class". The rest mix youth, adult, veteran and open
        // classes, so every branch that picks a range by class is exercised.
        const QStringList classes{"",        "G-Rekr.", "J-10", "G-12",   "J-14", "G-16",
                                  "J-18/19", "MJ",      "KS",   "M50-54", "K90+", "Åpen"};
        for (const EventList &list : eventLists())
            for (const QString &event : list.events) {
                // AndreLopsovelser is the one catalogue entry exempt from having a range.
                if (event == AndreLopsovelser)
                    continue;
                for (const QString &klasse : classes) {
                    const auto range = plausibleRange(event, klasse);
                    // The message names the event and class, so a failure shows which pair has no
                    // range.
                    QVERIFY2(range, qPrintable(event + " " + klasse));
                    QVERIFY2(range->lowest > 0 && range->lowest < range->highest,
                             qPrintable(event + " " + klasse));
                }
            }
        // An event outside the catalogue gets no range at all.
        QVERIFY(!plausibleRange("Sekkeløp", "G-12"));
    }

    void asksOutsideTheRange_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("question");
        // Values are integers that match their shown text, for example 812 shown as "8,12". Field
        // events read "i <event>", while running events below read "på <event>", and the event
        // name is put in lower case.
        QTest::newRow("8,12 in shot put for a girl of 14") << "Kule"
                                                           << "J-14" << 812 << "8,12"
                                                           << "";
        QTest::newRow("81,20 in shot put for a girl of 14")
            << "Kule"
            << "J-14" << 8120 << "81,20"
            << "81,20 i kule for J-14 — er du sikker?";
        // This row and the next mark the edge of the range: 2356 passes for MS and 2357 asks, so
        // the upper bound is inclusive.
        QTest::newRow("men's world record in shot put") << "Kule"
                                                        << "MS" << 2356 << "23,56"
                                                        << "";
        QTest::newRow("a centimetre over it") << "Kule"
                                              << "MS" << 2357 << "23,57"
                                              << "23,57 i kule for MS — er du sikker?";
        // 890 in long jump is accepted for some classes but asks for KS, so the range depends on
        // the class as well as the event.
        QTest::newRow("a men's mark is too long for women")
            << "Lengde"
            << "KS" << 890 << "8,90"
            << "8,90 i lengde for KS — er du sikker?";
        QTest::newRow("too short a long jump") << "Lengde"
                                               << "G-15" << 12 << "0,12"
                                               << "0,12 i lengde for G-15 — er du sikker?";
        QTest::newRow("a boy of 12 in high jump") << "Høyde"
                                                  << "G-12" << 145 << "1,45"
                                                  << "";
        QTest::newRow("2,30 for a boy of 12") << "Høyde"
                                              << "G-12" << 230 << "2,30"
                                              << "2,30 i høyde for G-12 — er du sikker?";
        // With no class, the widest range is used, and the question leaves out the "for <class>"
        // part.
        QTest::newRow("no class: the widest range") << "Diskos"
                                                    << "" << 8000 << "80,00"
                                                    << "80,00 i diskos — er du sikker?";
        // For running events a value that is too small, here 100 shown as "1.00", also triggers
        // the question.
        QTest::newRow("60 m typed without its leading 1")
            << "60 meter"
            << "G-13" << 100 << "1.00"
            << "1.00 på 60 meter for G-13 — er du sikker?";
        QTest::newRow("a 60 m time") << "60 meter"
                                     << "G-13" << 1001 << "10.01"
                                     << "";
        // A free event name still gets a range and the running-event wording.
        QTest::newRow("a free name on the simple card")
            << "Testløp 60 m"
            << "J-11" << 91 << "0,91"
            << "0,91 på testløp 60 m for J-11 — er du sikker?";
        QTest::newRow("a 600 m read as ten minutes")
            << "600 meter"
            << "G-16" << 50980 << "5:09.80"
            << "5:09.80 på 600 meter for G-16 — er du sikker?";
        // 2800 is inside the 100 m range for M90-94, so slow veteran times do not ask.
        QTest::newRow("a slow veteran is plausible") << "100 meter"
                                                     << "M90-94" << 2800 << "28.00"
                                                     << "";
        // 110 m hurdles has its own range: 1000 asks here even though the name contains "meter".
        QTest::newRow("hurdles are not the flat race")
            << "110 meter hekk"
            << "MS" << 1000 << "10.00"
            << "10.00 på 110 meter hekk for MS — er du sikker?";
        // Without a range, no value asks anything.
        QTest::newRow("an unknown event asks nothing") << "Sekkeløp"
                                                       << "G-12" << 1 << "0,01"
                                                       << "";
    }
    void asksOutsideTheRange() {
        QFETCH(QString, event);
        QFETCH(QString, klasse);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(QString, question);
        QCOMPARE(plausibilityQuestion(event, klasse, value, shown), question);
    }

    // The youngest classes get tighter bounds than the seniors in the same event.
    void classesNarrowTheRange() {
        // The range is dereferenced directly, so this test depends on both events having a range
        // for these classes.
        const auto child = *plausibleRange("Spyd", "J-11");
        const auto senior = *plausibleRange("Spyd", "KS");
        QVERIFY(child.highest < senior.highest);
        const auto boy = *plausibleRange("800 meter", "G-11");
        const auto man = *plausibleRange("800 meter", "MS");
        // In running events, larger values are slower times, so the boy's bounds are both higher
        // than the man's.
        QVERIFY(boy.lowest > man.lowest);
        QVERIFY(boy.highest > man.highest);
    }

    void windFromMinusToPlusNineNine() {
        // isPlausibleWind accepts values from -99 through 99, and 100 is rejected.
        QVERIFY(isPlausibleWind(99));
        QVERIFY(isPlausibleWind(-99));
        QVERIFY(isPlausibleWind(0));
        QVERIFY(!isPlausibleWind(100));
        // windQuestion quotes the shown text after "Vind" and is empty when the wind is plausible.
        QCOMPARE(windQuestion(12, "+1,2"), QString());
        QCOMPARE(windQuestion(990, "+99,0"), QString("Vind +99,0 — er du sikker?"));
    }
};

QTEST_GUILESS_MAIN(TstPlausibleMarks)
#include "tst_plausible_marks.moc"
