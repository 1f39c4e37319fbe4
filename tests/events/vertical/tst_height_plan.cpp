/*
 * Qt tests for the vertical-jump height plan. They parse plan text made of listed heights and a
 * trailing "+step", and pick the step up or down at a height, either from a plan or from heights
 * already jumped. They also cover suggested start heights by age, sex and event, and
 * HoydeplanDialog, which edits a plan as stages. The dialog tests first seed it through
 * settStandard or Les_inn_hopphoeyder_fra_fil, then edit stages, then compare the text
 * Lag_hopp_hoeydeliste writes back.
 */
#include "events/vertical/height_plan.h"
#include "events/vertical/height_plan_dialog.h"

#include <QTest>

class TstHeightPlan : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void readsPlanText() {
        // Spaces around the numbers are accepted, and the number after "+" becomes sluttSteg.
        const Hoydeplan plan = lesHoydeplan(" 120, 125,130,133,136 +3");
        QCOMPARE(plan.hoyder, QList<int>({120, 125, 130, 133, 136}));
        QCOMPARE(plan.sluttSteg, 3);
        // Empty text, a list with no "+step", or a height that is not a number all give a plan
        // that is not gyldig.
        QVERIFY(!lesHoydeplan("").gyldig());
        QVERIFY(!lesHoydeplan("120,125").gyldig());
        QVERIFY(!lesHoydeplan("120,abc +5").gyldig());
    }

    // With plan 120,125,130,133,136 +3, a listed height steps by the gap to the next listed one:
    // 125 to 130 is 5, and 130 to 133 is 3. The last listed height and anything above it use the
    // end step 3, and a height below the list uses the first gap, 5.
    void raiseStepByPlan_data() {
        QTest::addColumn<int>("hoyde");
        QTest::addColumn<int>("steg");
        QTest::newRow("listed") << 125 << 5;
        QTest::newRow("into the small steps") << 130 << 3;
        QTest::newRow("last listed") << 136 << 3;
        QTest::newRow("above the list") << 139 << 3;
        QTest::newRow("below the list") << 110 << 5;
    }

    void raiseStepByPlan() {
        QFETCH(int, hoyde);
        QFETCH(int, steg);
        QCOMPARE(planStegEtter(lesHoydeplan("120,125,130,133,136 +3"), hoyde), steg);
    }

    // planStegUnder gives the gap down to the height below: 133 to 130 is 3. At or below the first
    // height it gives the first gap, 5, and above the list it gives the end step, 2.
    void stepDownByPlan() {
        const Hoydeplan plan = lesHoydeplan("120,125,130,133 +2");
        QCOMPARE(planStegUnder(plan, 133), 3);
        QCOMPARE(planStegUnder(plan, 120), 5);
        QCOMPARE(planStegUnder(plan, 110), 5);
        QCOMPARE(planStegUnder(plan, 140), 2);
    }

    // From jumped heights 120,125,128: at 120 the gap to 125 is 5, at 125 the gap to 128 is 3, and
    // the last height repeats the previous gap, 3. A height not in the list, or a list of one
    // height, gives no step.
    void raiseStepByHeightsJumped() {
        const QList<int> hoppa{120, 125, 128};
        QCOMPARE(stegFraHoppaHoyder(hoppa, 120), 5);
        QCOMPARE(stegFraHoppaHoyder(hoppa, 125), 3);
        QCOMPARE(stegFraHoppaHoyder(hoppa, 128), 3);
        QCOMPARE(stegFraHoppaHoyder(hoppa, 130), std::nullopt);
        QCOMPARE(stegFraHoppaHoyder({120}, 120), std::nullopt);
    }

    // The row names say ages below 10 count as 10 and ages above 19 count as 19; sex and event
    // pick the height for that age.
    void suggestedStartHeights_data() {
        QTest::addColumn<int>("alder");
        QTest::addColumn<bool>("jente");
        QTest::addColumn<int>("oevelse");
        QTest::addColumn<int>("hoyde");
        QTest::newRow("boy 15 high jump") << 15 << false << int(Hoppoevelse::Hoyde) << 140;
        QTest::newRow("age 9 as 10") << 9 << false << int(Hoppoevelse::Hoyde) << 90;
        QTest::newRow("age 0 as 10") << 0 << true << int(Hoppoevelse::Stav) << 110;
        QTest::newRow("age 25 as 19") << 25 << true << int(Hoppoevelse::Hoyde) << 135;
        QTest::newRow("girl 14 standing") << 14 << true << int(Hoppoevelse::HoydeUtenTillop) << 100;
        QTest::newRow("boy 17 pole vault") << 17 << false << int(Hoppoevelse::Stav) << 325;
    }

    void suggestedStartHeights() {
        QFETCH(int, alder);
        QFETCH(bool, jente);
        QFETCH(int, oevelse);
        QFETCH(int, hoyde);
        QCOMPARE(foreslaattStarthoyde(alder, jente, Hoppoevelse(oevelse)), hoyde);
    }

    // A 15-year-old boy's high jump start of 140 gives one open stage of step 5, written as four
    // heights and the end step.
    void defaultsGiveOneOpenStage() {
        HoydeplanDialog d;
        d.settStandard(foreslaattStarthoyde(15, false, Hoppoevelse::Hoyde));
        QCOMPARE(d.Lag_hopp_hoeydeliste(), QString("140,145,150,155 +5"));
        QVERIFY(!d.aktiv(1));
    }

    // Moving stage 0's end up one step takes it from 125 to 130. Stage 1 then starts at 130, so
    // step 3 makes the tail "+3". A third stage with step 2 writes stage 1's end, 133, as the last
    // listed height.
    void stagesBuildThePlan() {
        HoydeplanDialog d;
        d.settStandard(120);
        QVERIFY(d.settAktiv(1, true)); // stage 1 120 to 125 step 5, stage 2 open step 4
        QVERIFY(d.flyttSlutt(0, true));
        QCOMPARE(d.til(0), 130);
        d.velgSteg(1, 3);
        QCOMPARE(d.Lag_hopp_hoeydeliste(), QString("120,125,130 +3"));
        QVERIFY(d.settAktiv(2, true));
        d.velgSteg(2, 2);
        QCOMPARE(d.Lag_hopp_hoeydeliste(), QString("120,125,130,133 +2"));
    }

    // The gaps 5,5,3,3 then +2 are grouped by step into three stages. The open last stage reports
    // its end as one step above the last listed height: 136 + 2 = 138.
    void readsBackThreeStages() {
        HoydeplanDialog d;
        QVERIFY(d.Les_inn_hopphoeyder_fra_fil("120,125,130,133,136 +2"));
        QCOMPARE(d.starthoyde(), 120);
        QVERIFY(d.aktiv(1) && d.aktiv(2) && !d.aktiv(3));
        QCOMPARE(QList<int>({d.steg(0), d.steg(1), d.steg(2)}), QList<int>({5, 3, 2}));
        QCOMPARE(QList<int>({d.til(0), d.til(1), d.til(2)}), QList<int>({130, 136, 138}));
        QCOMPARE(d.Lag_hopp_hoeydeliste(), QString("120,125,130,133,136 +2"));
    }

    void readsBackPlans_data() {
        QTest::addColumn<QString>("plan");
        QTest::newRow("one open stage") << "140,145,150,155 +5";
        QTest::newRow("two stages") << "120,125,130 +3";
        QTest::newRow("single height") << "130 +5";
    }

    // The written list must begin with the read list and end with the same "+step" part, so extra
    // listed heights are tolerated.
    void readsBackPlans() {
        QFETCH(QString, plan);
        HoydeplanDialog d;
        QVERIFY(d.Les_inn_hopphoeyder_fra_fil(plan));
        const QString igjen = d.Lag_hopp_hoeydeliste();
        QVERIFY(igjen.startsWith(plan.section(' ', 0, 0)));
        QCOMPARE(igjen.section(' ', 1), plan.section(' ', 1));
    }

    // After stage 0 takes step 2, stage 1 has no step left to choose, so it can't be switched on.
    void stepTwoAllowsNoFurtherStage() {
        HoydeplanDialog d;
        d.settStandard(120);
        d.velgSteg(0, 2);
        QVERIFY(!d.settAktiv(1, true));
        QVERIFY(!d.aktiv(1));
        QVERIFY(d.stegval(1).isEmpty());
    }

    // Here stage 0 with step 3 leaves stage 1 only step 2 and stage 2 none. Switching stage 1 off
    // keeps stage 2 off as well.
    void stepListsShrinkAndDisable() {
        HoydeplanDialog d;
        QVERIFY(d.Les_inn_hopphoeyder_fra_fil("120,125,130,133,136 +2"));
        d.velgSteg(0, 3); // stage 1 is left only step 2, stage 2 no step at all
        QCOMPARE(d.steg(1), 2);
        QVERIFY(!d.aktiv(2));
        QVERIFY(d.settAktiv(1, false));
        QVERIFY(!d.aktiv(1) && !d.aktiv(2));
    }

    // Raising the start by 1 shifts every stage end by 1: 130 to 131, and 136 to 137. Pulling
    // stage 0's end down a step to 126 pulls stage 1's end down with it, to 132.
    void spinButtonsMoveLaterEnds() {
        HoydeplanDialog d;
        QVERIFY(d.Les_inn_hopphoeyder_fra_fil("120,125,130,133,136 +2"));
        d.endreStarthoyde(1);
        QCOMPARE(QList<int>({d.starthoyde(), d.til(0), d.til(1)}), QList<int>({121, 131, 137}));
        QVERIFY(d.flyttSlutt(0, false));
        QCOMPARE(QList<int>({d.til(0), d.til(1)}), QList<int>({126, 132}));
        QVERIFY(!d.flyttSlutt(0, false)); // 121 + 5 reaches the end
        // Stage 0 lists 121 and 126, stage 1 adds 129 and 132 in steps of 3, and the open stage
        // gives "+2".
        QCOMPARE(d.Lag_hopp_hoeydeliste(), QString("121,126,129,132 +2"));
    }

    // Stage 0 keeps its two steps at the new size, so it ends at 120 + 2·4 = 128. Stage 1 keeps
    // its two steps of 3, so it ends at 134.
    void anotherStepKeepsTheNumberOfSteps() {
        HoydeplanDialog d;
        QVERIFY(d.Les_inn_hopphoeyder_fra_fil("120,125,130,133,136 +2"));
        d.velgSteg(0, 4);
        QCOMPARE(QList<int>({d.til(0), d.til(1)}), QList<int>({128, 134}));
        QCOMPARE(d.Lag_hopp_hoeydeliste(), QString("120,124,128,131,134 +2"));
    }
};

QTEST_GUILESS_MAIN(TstHeightPlan)
#include "tst_height_plan.moc"
