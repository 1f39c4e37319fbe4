#include "ui/card_windows/vertical/sett_hopphoyder_dialog.h"
#include "ui/common/modal_helper.h"
#include "ui/common/spin_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

// The plan dialog's controls follow the model: stages shown and hidden,
// steps offered, and the plan text rebuilt after every change.
class TstSettHopphoyderDialog : public QObject {
    Q_OBJECT

    static QString plan(TForm_Sett_Hopphoyder &d) {
        return kontroll<QLabel>(&d, "Label_Hopphoyder")->text();
    }
    static void velgSteg(TForm_Sett_Hopphoyder &d, const char *boks, const QString &steg) {
        auto *c = kontroll<QComboBox>(&d, boks);
        c->setCurrentText(steg);
        Q_EMIT c->activated(c->currentIndex());
    }

    // The plan the rows show: the start, every height up to each stage's end,
    // and the open stage's raise (three heights when the first stage is open).
    // Fails when a stage does not start where the one before ends or when an
    // end is not a whole number of steps above its start.
    static QString planFraRadene(TForm_Sett_Hopphoyder &d) {
        const int start = kontroll<QSpinBox>(&d, "SpinEdit_Starthoyde")->value();
        QStringList hoyder{QString::number(start)};
        int h = start;
        for (int s = 1; s <= HoydeplanDialog::AntalSteg; ++s) {
            const QByteArray nr = QByteArray::number(s);
            auto *steg = kontroll<QComboBox>(&d, "ComboBox_Steg" + nr);
            if (!steg->isVisible())
                break;
            const int raise = steg->currentText().toInt();
            if (kontroll<QLabel>(&d, "Label_Fra" + nr)->text().toInt() != h)
                return QStringLiteral("stage %1 does not start at %2").arg(s).arg(h);
            auto *til = d.findChild<QLineEdit *>("Edit_Til" + nr);
            if (!til || !til->isVisible()) {
                for (int k = s == 1 ? 3 : 0; k > 0; --k)
                    hoyder << QString::number(h += raise);
                return hoyder.join(',') + " +" + QString::number(raise);
            }
            const int slutt = til->text().toInt();
            if (slutt < h + raise || (slutt - h) % raise != 0)
                return QStringLiteral("stage %1: Fra %2 Til %3 step %4")
                    .arg(s)
                    .arg(h)
                    .arg(slutt)
                    .arg(raise);
            while (h < slutt)
                hoyder << QString::number(h += raise);
        }
        return QStringLiteral("no open stage");
    }

    // One action as in the table: "t2" clicks stage 2's check box, "s2=4"
    // chooses step 4 for stage 2, "u1"/"d1" presses stage 1's end up/down,
    // "h+"/"h-" the start height.
    static void handling(TForm_Sett_Hopphoyder &d, const QString &h) {
        const QByteArray nr = h.mid(1, 1).toLatin1();
        switch (h.at(0).toLatin1()) {
        case 't':
            kontroll<QCheckBox>(&d, "CheckBox_Steg" + nr)->click();
            break;
        case 's':
            velgSteg(d, "ComboBox_Steg" + nr, h.mid(3));
            break;
        case 'u':
            kontroll<SpinButton>(&d, "SpinButton_Til" + nr)->oppKnapp()->click();
            break;
        case 'd':
            kontroll<SpinButton>(&d, "SpinButton_Til" + nr)->nedKnapp()->click();
            break;
        case 'h':
            if (h.at(1) == '+')
                kontroll<QSpinBox>(&d, "SpinEdit_Starthoyde")->stepUp();
            else
                kontroll<QSpinBox>(&d, "SpinEdit_Starthoyde")->stepDown();
            break;
        default:
            QFAIL(qPrintable("unknown action " + h));
        }
    }

    // Shows the dialog on a stored plan; false when the plan cannot be read.
    static bool visPlan(TForm_Sett_Hopphoyder &d, const QString &lagret) {
        HoydeplanDialog modell;
        if (!modell.Les_inn_hopphoeyder_fra_fil(lagret))
            return false;
        d.settModell(modell);
        d.show();
        return true;
    }

    // Types an end into a "Til" field and leaves it, as a user does with Tab.
    static void skrivTil(TForm_Sett_Hopphoyder &d, const char *felt, const QString &tekst) {
        auto *til = kontroll<QLineEdit>(&d, felt);
        til->setFocus();
        til->selectAll();
        QTest::keyClicks(til, tekst);
        QTest::keyClick(til, Qt::Key_Tab);
    }

  private Q_SLOTS:
    void stagesFollowOneAnotherWhateverIsTicked_data() {
        QTest::addColumn<QString>("lagret");
        QTest::addColumn<QString>("handlingar");
        QTest::addColumn<QString>("resultat");
        QTest::newRow("second stage, step 4, third stage") << "110,115,120,125 +5"
                                                           << "t2 s2=4 t3"
                                                           << "110,115,119 +2";
        QTest::newRow("all four stages ticked one after another") << "110,115,120,125 +5"
                                                                  << "t2 s2=4 t3 s3=3 t4"
                                                                  << "110,115,119,122 +2";
        QTest::newRow("stages off and on again") << "120,125,130,133,136 +2"
                                                 << "t2 t2 t3 s3=3 t3 t3"
                                                 << "120,125,128 +2";
        QTest::newRow("ends pressed down to their starts, then up") << "120,125,130,133,136 +2"
                                                                    << "d1 d1 d1 d2 d2 u1 u2 u2"
                                                                    << "120,125,130,133,136,139 +2";
        QTest::newRow("a smaller first step takes the later stages' steps down")
            << "100,105,110,115 +5"
            << "t2 s2=4 t3 s1=3 u1"
            << "100,103,106 +2";
        QTest::newRow("start height moves every stage") << "100,105,110,115 +5"
                                                        << "t2 s2=3 t3 h+ h+ h-"
                                                        << "101,106,109 +2";
        QTest::newRow("no stage after a step of two") << "140,143,146,149 +3"
                                                      << "t2 u1 u1 t3"
                                                      << "140,143,146,149 +2";
    }
    void stagesFollowOneAnotherWhateverIsTicked() {
        QFETCH(QString, lagret);
        QFETCH(QString, handlingar);
        QFETCH(QString, resultat);
        TForm_Sett_Hopphoyder d;
        QVERIFY(visPlan(d, lagret));
        QCOMPARE(planFraRadene(d), plan(d));
        for (const QString &h : handlingar.split(' ')) {
            handling(d, h);
            QCOMPARE(planFraRadene(d), plan(d));
        }
        QCOMPARE(plan(d), resultat);
    }

    // A typed end is taken like the spin button's: on a whole step above the
    // stage's start, the later stages moving along; anything else is put back.
    void typedEndsAreTakenAndChecked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("til1");
        QTest::newRow("on a step") << "140"
                                   << "120,125,130,135,140,143,146 +2"
                                   << "140";
        QTest::newRow("nearest step") << "132"
                                      << "120,125,130,133,136 +2"
                                      << "130";
        QTest::newRow("down to one step") << "125"
                                          << "120,125,128,131 +2"
                                          << "125";
        QTest::newRow("the start") << "120"
                                   << "120,125,130,133,136 +2"
                                   << "130";
        QTest::newRow("below the start") << "90"
                                         << "120,125,130,133,136 +2"
                                         << "130";
    }

    void typedEndsAreTakenAndChecked() {
        QFETCH(QString, typed);
        QFETCH(QString, plan);
        QFETCH(QString, til1);
        TForm_Sett_Hopphoyder d;
        QVERIFY(visPlan(d, "120,125,130,133,136 +2"));
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QApplication::setActiveWindow(&d);
        QVERIFY(!kontroll<QLineEdit>(&d, "Edit_Til1")->isReadOnly());
        for (const char *boks : {"CheckBox_Steg2", "CheckBox_Steg3", "CheckBox_Steg4"})
            QCOMPARE(kontroll<QCheckBox>(&d, boks)->text(), QString("Ny oppflytting frå"));
        skrivTil(d, "Edit_Til1", typed);
        QCOMPARE(kontroll<QLineEdit>(&d, "Edit_Til1")->text(), til1);
        QCOMPARE(this->plan(d), plan);
        QCOMPARE(d.modell().Lag_hopp_hoeydeliste(), plan);
    }

    void aStoredPlanIsShownStageByStage() {
        TForm_Sett_Hopphoyder d;
        QVERIFY(visPlan(d, "120,125,130,133,136 +2"));
        QCOMPARE(plan(d), QString("120,125,130,133,136 +2"));
        QCOMPARE(kontroll<QSpinBox>(&d, "SpinEdit_Starthoyde")->value(), 120);
        QCOMPARE(kontroll<QLineEdit>(&d, "Edit_Til1")->text(), QString("130"));
        QCOMPARE(kontroll<QLineEdit>(&d, "Edit_Til2")->text(), QString("136"));
        QVERIFY(kontroll<QCheckBox>(&d, "CheckBox_Steg3")->isChecked());
        QVERIFY(!kontroll<QCheckBox>(&d, "CheckBox_Steg4")->isChecked());
        QVERIFY(kontroll<QCheckBox>(&d, "CheckBox_Steg4")->isVisible());
        QVERIFY(!kontroll<QLineEdit>(&d, "Edit_Til3")->isVisible()); // stage 3 is open
        QCOMPARE(kontroll<QLabel>(&d, "Label_Fra3")->text(), QString("136"));

        // The start height moves every stage along.
        kontroll<QSpinBox>(&d, "SpinEdit_Starthoyde")->stepUp();
        QCOMPARE(plan(d), QString("121,126,131,134,137 +2"));
        // Another step keeps the number of steps; the later stages follow.
        velgSteg(d, "ComboBox_Steg1", "4");
        QCOMPARE(plan(d), QString("121,125,129,132,135 +2"));
        // A stage end cannot come down to its start.
        auto *ned = kontroll<SpinButton>(&d, "SpinButton_Til2")->nedKnapp();
        ned->click();
        QCOMPARE(plan(d), QString("121,125,129,132 +2"));
        ned->click();
        QCOMPARE(plan(d), QString("121,125,129,132 +2"));
        // Switching stage 2 off switches off stage 3 as well.
        kontroll<QCheckBox>(&d, "CheckBox_Steg2")->click();
        QCOMPARE(plan(d), QString("121,125,129,133 +4"));
        QVERIFY(!kontroll<QCheckBox>(&d, "CheckBox_Steg3")->isVisible());
        QVERIFY(!kontroll<QLineEdit>(&d, "Edit_Til1")->isVisible());
    }

    void aStageAfterAStepOfTwoCannotBeSwitchedOn() {
        TForm_Sett_Hopphoyder d;
        HoydeplanDialog modell;
        modell.settStandard(100);
        d.settModell(modell);
        d.show();
        QCOMPARE(plan(d), QString("100,105,110,115 +5"));
        velgSteg(d, "ComboBox_Steg1", "2");
        QCOMPARE(plan(d), QString("100,102,104,106 +2"));
        auto *steg2 = kontroll<QCheckBox>(&d, "CheckBox_Steg2");
        steg2->click();
        QVERIFY(!steg2->isChecked());
        QCOMPARE(plan(d), QString("100,102,104,106 +2"));
    }
};

QTEST_MAIN(TstSettHopphoyderDialog)
#include "tst_sett_hopphoyder_dialog.moc"
