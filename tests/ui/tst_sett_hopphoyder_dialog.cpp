#include "ui/modal_helper.h"
#include "ui/sett_hopphoyder_dialog.h"
#include "ui/spin_button.h"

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

  private Q_SLOTS:
    void aStoredPlanIsShownStageByStage() {
        TForm_Sett_Hopphoyder d;
        HoydeplanDialog modell;
        QVERIFY(modell.Les_inn_hopphoeyder_fra_fil("120,125,130,133,136 +2"));
        d.settModell(modell);
        d.show();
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
