/*
 * Tests of the simple running card. They cover how typed times are normalised for storage, how a
 * stored time becomes hundredths, and how SorterOgPlasserTestLop orders classes and runners and
 * gives places. They also follow TestLopEngine as it steps runner by runner through the rounds,
 * saves each entry, resumes from a loaded table and asks before making a result list. Tables come
 * from lopsTabell, each runner's series from serie.
 */
#include "events/running/simple_card.h"
#include "store/folder_grid.h"
#include "tools/fakes.h"

#include <QTest>

namespace {

// Runners given as {class, series}; start numbers 1, 2, ….
Table lopsTabell(const QList<QStringList> &rader) {
    Table t(FieldColumn::Count);
    for (const QStringList &r : rader) {
        QStringList celler(FieldColumn::Count);
        // The start number is the row count before the insert, so with row 0 not a runner the
        // first runner gets 1.
        celler[FieldColumn::Stnr] = QString::number(t.rowCount());
        celler[FieldColumn::Klasse] = r.value(0);
        celler[FieldColumn::Lister] = r.value(1);
        t.insertRow(t.rowCount(), celler);
    }
    return t;
}

QStringList kolonne(const Table &t, int k) {
    QStringList s;
    for (int r = 1; r < t.rowCount(); ++r)
        s << t.cell(r, k);
    return s;
}

// Each of the AntalLop runs is its time followed by "()", empty where no time is given, so {"-"}
// gives "-()" and then empty "()" pairs.
QString serie(const QStringList &tider) {
    QString s;
    for (int i = 0; i < AntalLop; ++i)
        s += tider.value(i) + "()";
    return s;
}

} // namespace

// The rules of the simple running card: times as stored, their durations, the
// ranking per class and the order of the runs.
class TstSimpleCard : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A leading zero is dropped, blanks are trimmed and one decimal is padded to two; minute and
    // hour times stay as typed; empty, mask-only or negative input becomes "-".
    void typedTimesAreStoredNormalised_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("seconds") << "12,34"
                                 << "12,34";
        QTest::newRow("leading zero dropped") << "05,23"
                                              << "5,23";
        QTest::newRow("blanks of the mask") << " 9,8 "
                                            << "9,80";
        QTest::newRow("leading comma") << ",5"
                                       << "0,50";
        QTest::newRow("minutes kept") << "1:05.20"
                                      << "1:05.20";
        QTest::newRow("hours kept") << "1:02:03.45"
                                    << "1:02:03.45";
        QTest::newRow("empty field") << ""
                                     << "-";
        QTest::newRow("only the mask") << " ,  "
                                       << "-";
        QTest::newRow("minus") << "-12"
                               << "-";
    }
    void typedTimesAreStoredNormalised() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(NormaliserTid(typed), stored);
    }

    void durations_data() {
        QTest::addColumn<QString>("tid");
        QTest::addColumn<qlonglong>("hundredths"); // -1: no valid time
        QTest::newRow("seconds") << "59,99" << 5999LL;
        QTest::newRow("a minute") << "1:00.00" << 6000LL;
        // 1 hour, 2 minutes and 3 seconds are 3723 seconds, so 372300 hundredths plus 45 gives
        // 372345.
        QTest::newRow("hours") << "1:02:03.45" << 372345LL;
        // Without a separator the digits count as hundredths; an empty part, "-" or "" gives no
        // value, shown as -1 through value_or.
        QTest::newRow("no separator is all fraction") << "12" << 12LL;
        QTest::newRow("number part empty") << "1:." << -1LL;
        QTest::newRow("seconds empty") << ",12" << -1LL;
        QTest::newRow("no time") << "-" << -1LL;
        QTest::newRow("not run") << "" << -1LL;
    }
    void durations() {
        QFETCH(QString, tid);
        QFETCH(qlonglong, hundredths);
        const auto v = Varigheit(tid);
        QCOMPARE(v.value_or(-1), hundredths);
    }

    // Classes in descending order; best time first, then the second best;
    // places from the best time alone; no places for the children's classes.
    void rankingPerClass() {
        // J-15 sorts before G-15 and G-10. Runners 4 and 1 share place 1 at 12,34, with 4 above on
        // its second time of 12,40. Runner 8's 59,99 beats its own 1:00.10 and places it fourth
        // behind 13,00. Runner 6 has no valid time, and the G-10 runners keep table order without
        // places.
        Table t = lopsTabell({{"G-15", serie({"12,34", "12,50"})},
                              {"G-15", serie({"13,00"})},
                              {"J-15", serie({"14,00"})},
                              {"G-15", serie({"12,34", "12,40"})},
                              {"G-10", serie({"15,00"})},
                              {"G-15", serie({"1:.", "-"})},
                              {"G-10", serie({"14,00"})},
                              {"G-15", serie({"1:00.10", "59,99"})}});
        SorterOgPlasserTestLop(t);
        QCOMPARE(kolonne(t, FieldColumn::Stnr),
                 QStringList({"3", "4", "1", "2", "8", "6", "5", "7"}));
        QCOMPARE(kolonne(t, FieldColumn::Resultat),
                 QStringList({"14,00", "12,34", "12,34", "13,00", "59,99", "-", "15,00", "14,00"}));
        QCOMPARE(kolonne(t, FieldColumn::Plassering),
                 QStringList({"1", "1", "1", "3", "4", "", "", ""}));
    }

    // Runner by runner, round by round; Enter on an empty field stores "-";
    // a correction returns to the first run still missing; after round 6 the
    // event finishes by itself.
    void runsInOrderAndTheEnd() {
        ScriptedDialogs dialogs;
        int lagringar = 0;
        TestLopEngine motor(dialogs, [&](const Table &) {
            ++lagringar;
            return Status::success();
        });
        motor.lastInn(lopsTabell({{"G-15", ""}, {"G-15", ""}, {"J-15", ""}}), false);
        QCOMPARE(motor.SkalLoepeNummer(), 1);
        QCOMPARE(motor.Omgangnummer(), 1);
        motor.Register_loep_og_gaa_til_neste("12,34");
        // An empty entry is stored as "-" in the runner's series.
        motor.Register_loep_og_gaa_til_neste("");
        QCOMPARE(motor.tabell().cell(2, FieldColumn::Lister), serie({"-"}));
        motor.Register_loep_og_gaa_til_neste("13,10");
        motor.Register_loep_og_gaa_til_neste("12,00");
        QCOMPARE(motor.SkalLoepeNummer(), 2);
        QCOMPARE(motor.Omgangnummer(), 2);
        // Runner 1's first run is reopened and corrected; entry then returns to runner 2 in round
        // 2, the first run still missing, and each of the five entries saved once.
        QVERIFY(motor.klikkLoep(1, 1));
        motor.Register_loep_og_gaa_til_neste("12,30");
        QCOMPARE(motor.SkalLoepeNummer(), 2);
        QCOMPARE(motor.Omgangnummer(), 2);
        QCOMPARE(lagringar, 5);
        // Reopened: the start position is found from the table.
        TestLopEngine igjen(dialogs, {});
        igjen.lastInn(motor.tabell(), false);
        QCOMPARE(igjen.SkalLoepeNummer(), 2);
        QCOMPARE(igjen.Omgangnummer(), 2);
        while (motor.harLopTilgode())
            motor.Register_loep_og_gaa_til_neste("11,11");
        QVERIFY(motor.OvelseErFerdig());
        // Runner 2 has five 11,11 to runner 1's four: he is above, on the same place.
        QCOMPARE(kolonne(motor.tabell(), FieldColumn::Stnr), QStringList({"3", "2", "1"}));
        QCOMPARE(kolonne(motor.tabell(), FieldColumn::Plassering), QStringList({"1", "1", "1"}));
        QVERIFY(dialogs.texts().isEmpty());
        // Editing the result list clears every result.
        QVERIFY(motor.Redigerresultatliste1Click());
        QCOMPARE(kolonne(motor.tabell(), FieldColumn::Resultat), QStringList({"", "", ""}));
        // The first question is answered no and the call returns false; the second call succeeds,
        // and both ask the same question.
        dialogs.answers = {false};
        QVERIFY(!motor.Finnplassering1Click());
        QVERIFY(motor.Finnplassering1Click());
        QCOMPARE(dialogs.texts(),
                 QStringList({"Vil du lage resultatliste?", "Vil du lage resultatliste?"}));
    }
};

QTEST_MAIN(TstSimpleCard)
#include "tst_simple_card.moc"
