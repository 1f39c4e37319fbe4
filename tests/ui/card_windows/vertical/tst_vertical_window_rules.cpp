#include "ui/card_windows/vertical/vertical_window_fixture.h"
#include "ui/common/modal_helper.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

QString hopparLinje(HoppVindauge &h) {
    return kontroll<QLabel>(&h.vindauge, "Label_hoppar")->text();
}

// While it lives, answers every dialog of the window it knows by name.
struct Svarar {
    QTimer timer;
    explicit Svarar(const QHash<QString, std::function<void(QWidget *)>> &svar) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [svar] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (svar.contains(w->objectName()) && w->isVisible())
                    svar[w->objectName()](w);
        });
        timer.start();
    }
};

void avbryt(QWidget *dialog) {
    kontroll<QPushButton>(dialog, "Button_Avbryt")->click();
}

} // namespace

// The high-jump window after corrections: Esc, "Endre hopphøyde" and a
// correction in a folder whose jump-off is decided, typed as an official does.
class TstVerticalWindowRules : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // At 1,35 an athlete is due; the cursor goes down
    // two cards onto a failure, turns it into a clearance, and Esc brings it
    // back to the athlete the rules call. `foer` is typed first ("<" Left,
    // "^" Up, other characters as keys).
    void escapeReturnsToTheAthleteDue_data() {
        QTest::addColumn<QList<QStringList>>("utovarar");
        QTest::addColumn<QString>("foer");
        QTest::addColumn<int>("hogde"); // window height: fewer cards on a page
        const QStringList a{"Ola", "Nordmann", "G-15", "130(o)135(x)"};
        const QStringList b{"Per", "Hansen", "G-15", "130(xo)135(x)"};
        const QStringList c{"Jon", "Berg", "G-15", "130(o)135(x)"};
        QTest::newRow("all on one page") << QList<QStringList>{a, b, c} << "" << 760;
        QTest::newRow("the corrected card on the next page")
            << QList<QStringList>{a, b, c, b, b} << "" << 330;
        // A correction at 1,30 first, then the first athlete clears 1,35.
        const QStringList venter{"G-15", "130()"};
        QTest::newRow("after an earlier correction")
            << QList<QStringList>{QStringList{"Ola", "Nordmann"} + venter,
                                  QStringList{"Per", "Hansen"} + venter,
                                  QStringList{"Jon", "Berg"} + venter,
                                  QStringList{"Kari", "Lie"} + venter}
            << "oxoo<o^oxxx" << 760;
        // As an earlier version could write it: the first athlete met 1,35 twice.
        QTest::newRow("a height twice in the first series")
            << QList<QStringList>{{"Ola", "Nordmann", "G-15", "130(o)135(o)135(x)"}, b, c} << ""
            << 760;
    }

    void escapeReturnsToTheAthleteDue() {
        QFETCH(QList<QStringList>, utovarar);
        QFETCH(QString, foer);
        QFETCH(int, hogde);
        HoppVindauge h(utovarar, "130,135,140 +5");
        QVERIFY(h.opne({1100, hogde}));
        for (QChar k : foer)
            if (k == QLatin1Char('<'))
                h.pil(Qt::Key_Left);
            else if (k == QLatin1Char('^'))
                h.pil(Qt::Key_Up);
            else
                h.tast(k);
        const int rad = h.vindauge.motor().SkalHoppeNr();
        QVERIFY(rad > 0);
        h.pil(Qt::Key_Down);
        h.pil(Qt::Key_Down);
        QCOMPARE(h.vindauge.motor().modus(), Modus::Redigeringsmodus);
        const int retta = h.vindauge.motor().SkalHoppeNr();
        QVERIFY(retta != rad);
        h.tast("o");
        QVERIFY(h.serier()[retta - 1].endsWith("135(o)140()"));
        h.pil(Qt::Key_Escape);
        QVERIFY(h.vindauge.isVisible());
        HoppVindauge fersk({}, {}, "Fersk");
        QVERIFY(fersk.vindauge.opneMappe(h.fil).ok());
        const int due = fersk.vindauge.motor().SkalHoppeNr();
        QVERIFY(due > 0);
        QCOMPARE(h.vindauge.motor().modus(), Modus::Inntastingsmodus);
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), due);
        QCOMPARE(h.vindauge.motor().Forsok(), fersk.vindauge.motor().Forsok());
        QCOMPARE(h.vindauge.motor().HoydenViHopperPaa(), 135);
        QVERIFY(h.vindauge.ark()->view().page.cardOf(due) > 0);
        const TDeltakar d = h.paaDisk().athletes[due - 1];
        QCOMPARE(hopparLinje(h), d.Fornamn + " " + d.Etternamn + " hoppar");
    }

    // Before the heights are set, Ctrl+E asks for them; afterwards it never
    // offers a bar below the plan.
    void changingTheHeightBeforeTheHeightsAreSet() {
        HoppVindauge h({{"Ola", "Nordmann", "G-15"}, {"Per", "Hansen", "G-15"}});
        {
            // Should the window ask for the heights as it opens: not yet.
            Svarar svar({{"Form_Sett_Hopphoyder", avbryt}});
            QVERIFY(h.opne());
            QTest::qWait(100);
        }
        QVERIFY(!h.vindauge.motor().Alle_Opp_hoyder_satt());
        QVERIFY(kontroll<QAction>(&h.vindauge, "Endrehopphyder1")->isEnabled());
        bool spurt = false;
        {
            Svarar svar({{"Form_Sett_Hopphoyder",
                          [&spurt](QWidget *d) {
                              spurt = true;
                              kontroll<QSpinBox>(d, "SpinEdit_Starthoyde")->setValue(120);
                              kontroll<QPushButton>(d, "Button_OK")->click();
                          }},
                         {"Form_Endre_Hopphoyde", avbryt}});
            h.pil(Qt::Key_E, Qt::ControlModifier);
        }
        QVERIFY(spurt);
        QCOMPARE(h.serier(), QStringList({"120()", "120()"}));
        QCOMPARE(h.paaDisk().header.Oppflytting, QString("120,125,130,135 +5"));
        int minst = 0;
        naarVist("Form_Endre_Hopphoyde", [&minst](QWidget *d) {
            auto *hoyde = kontroll<QSpinBox>(d, "SpinEdit_Hoyde");
            minst = hoyde->minimum();
            QCOMPARE(hoyde->value(), 120);
            hoyde->setValue(1);
            kontroll<QPushButton>(d, "Button_OK")->click();
        });
        h.pil(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(minst, 120);
        QCOMPARE(h.serier(), QStringList({"120()", "120()"}));
        h.tast("o");
        QCOMPARE(h.serier(), QStringList({"120(o)125()", "120()"}));
    }

    // A jump-off decided in the window, then "Rediger startmappe" and the last
    // failure of the third athlete deleted: he is due for his third attempt,
    // and the jump-off stays as it was.
    void aCorrectionAfterADecidedJumpOff() {
        HoppVindauge h({{"Ola", "Nordmann", "G-15", "120(o)125(xx)"},
                        {"Per", "Hansen", "G-15", "120(o)125(xx)"},
                        {"Jon", "Berg", "G-15", "120(xo)125(xx)"}},
                       "120,125 +5");
        QVERIFY(h.opne());
        h.tast("xxx");
        QCOMPARE(h.plasser(), QStringList({"1", "1", "3"}));
        auto *omhopp = kontroll<QAction>(&h.vindauge, "Omhopp2");
        QVERIFY(omhopp->isEnabled());
        omhopp->trigger();
        h.tast("ox");
        QCOMPARE(h.plasser(), QStringList({"1", "2", "3"}));
        const QStringList omhoppet = h.serier().mid(0, 2);
        QCOMPARE(omhoppet, QStringList({"120(o)125(xxx)125(o)", "120(o)125(xxx)125(x)"}));

        kontroll<QAction>(&h.vindauge, "Redigerstartmappe1")->trigger();
        h.klikkForsok(3, 2, 2);
        h.pil(Qt::Key_Delete);
        h.pil(Qt::Key_Escape);
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 3);
        QCOMPARE(h.vindauge.motor().Forsok(), 2);
        QCOMPARE(hopparLinje(h), QString("Jon Berg hoppar"));
        h.tast("x");
        QCOMPARE(h.serier(), QStringList(omhoppet) << "120(xo)125(xxx)");
        QCOMPARE(h.plasser(), QStringList({"1", "2", "3"}));
        QCOMPARE(h.resultat(), QStringList({"125", "120", "120"}));
        QVERIFY(!kontroll<QAction>(&h.vindauge, "Omhopp2")->isEnabled());
    }
};

QTEST_MAIN(TstVerticalWindowRules)
#include "tst_vertical_window_rules.moc"
