#include "events/card/card_sheet_painter.h"
#include "tools/files.h"
#include "ui/card_windows/vertical/sett_hopphoyder_dialog.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"
#include "ui/common/modal_helper.h"
#include "ui/common/spin_button.h"
#include "ui/main_window/main_window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

// A whole high-jump competition typed into the window: heights through the
// dialog, a DNS from the pop-up menu, a pass, a correction with the arrow
// keys, an undo and a jump-off; the folder file is checked after each step.
class TstVerticalCompetition : public QObject {
    Q_OBJECT

    // The window asks for the heights as it opens on a folder without them;
    // `deretter` runs once they are set.
    static void settHoyderGjennomDialogen(std::function<void()> deretter) {
        naarVist("Form_Sett_Hopphoyder", [deretter](QWidget *d) {
            auto *plan = kontroll<QLabel>(d, "Label_Hopphoyder");
            // The youngest is 15: a boys' high jump starts at 140.
            QCOMPARE(plan->text(), QString("140,145,150,155 +5"));
            kontroll<QSpinBox>(d, "SpinEdit_Starthoyde")->setValue(120);
            QCOMPARE(plan->text(), QString("120,125,130,135 +5"));
            kontroll<QCheckBox>(d, "CheckBox_Steg2")->click();
            QCOMPARE(plan->text(), QString("120,125 +4"));
            kontroll<SpinButton>(d, "SpinButton_Til1")->oppKnapp()->click();
            QCOMPARE(plan->text(), QString("120,125,130 +4"));
            auto *steg2 = kontroll<QComboBox>(d, "ComboBox_Steg2");
            QCOMPARE(steg2->count(), 3); // the steps below stage 1's 5
            steg2->setCurrentText("3");
            Q_EMIT steg2->activated(steg2->currentIndex());
            QCOMPARE(plan->text(), QString("120,125,130 +3"));
            kontroll<QPushButton>(d, "Button_OK")->click();
            deretter();
        });
    }

    // Everything from the heights to the end of the jump-off.
    static void spelKonkurransen(Styring &h, ScriptedDialogs &dialogs) {
        QCOMPARE(h.paaDisk().header.Oppflytting, QString("120,125,130 +3"));
        QCOMPARE(h.vindauge_->windowTitle(), QString("Høyde G-15"));
        QVERIFY(kontroll<QCheckBox>(h.vindauge_, "ovelse_hoyde")->isChecked());
        QVERIFY(!kontroll<QCheckBox>(h.vindauge_, "ovelse_stav")->isChecked());

        QCOMPARE(h.serier(), QStringList({"120()", "120()", "120()", "120()"}));
        QCOMPARE(kontroll<QLabel>(h.vindauge_, "Label_hoppar")->text(),
                 QString("Ola Nordmann hoppar"));
        QCOMPARE(kontroll<QLabel>(h.vindauge_, "Label_gjer_seg_klar")->text(),
                 QString("Per Hansen gjer seg klar"));
        QCOMPARE(kontroll<QLabel>(h.vindauge_, "Label_startkort")->text(), QString("1 - 4 av 4"));
        QVERIFY(kontroll<QAction>(h.vindauge_, "Setthopphoeyder")->isEnabled());

        // Jon Berg has not come: "ikke møtt" from the card's pop-up menu.
        naarVist("PopupMenu_Startkort", [](QWidget *w) {
            auto *meny = qobject_cast<QMenu *>(w);
            QCOMPARE(meny->actions().size(), 1);
            QCOMPARE(meny->actions()[0]->text(), QString("Sett \"Jon Berg\" til ikke møtt!"));
            meny->setActiveAction(meny->actions()[0]);
            QTest::keyClick(meny, Qt::Key_Return);
        });
        h.klikk(h.layout().card(h.kort(4)), Qt::RightButton);
        QCOMPARE(h.resultat(), QStringList({"", "", "", "DNS"}));

        // 120: two failures, a pass, two clearances at the second attempt.
        h.pil(Qt::Key_V, Qt::ControlModifier); // "Varsle ny høyde"
        QVERIFY(kontroll<QAction>(h.vindauge_, "VarsleNyHoyde1")->isChecked());
        h.tast("xx-");
        QCOMPARE(h.serier(), QStringList({"120(x)", "120(x)", "120(-)125()", "120()"}));
        QVERIFY(!kontroll<QAction>(h.vindauge_, "Setthopphoeyder")->isEnabled());
        h.tast("oO");
        QCOMPARE(h.serier(), QStringList({"120(xo)125()", "120(xo)125()", "120(-)125()", "120()"}));
        QCOMPARE(dialogs.texts(), QStringList({"Ny høyde!! 125"}));

        // 125: Kåre's "x" was meant as "o": back with the arrow key, retype.
        h.tast("oox");
        QCOMPARE(h.serier()[2], QString("120(-)125(x)"));
        QCOMPARE(h.vindauge_->motor().SkalHoppeNr(), 3);
        QCOMPARE(h.vindauge_->motor().Forsok(), 1);
        h.pil(Qt::Key_Left);
        QCOMPARE(h.vindauge_->motor().modus(), Modus::Redigeringsmodus);
        QCOMPARE(h.ark()->view().Kortfarge, correctionCardColour());
        QCOMPARE(kontroll<QLabel>(h.vindauge_, "Label_hoppar")->text(), QString());
        h.tast("o");
        QCOMPARE(h.serier(), QStringList({"120(xo)125(o)130()", "120(xo)125(o)130()",
                                          "120(-)125(o)130()", "120()"}));
        h.pil(Qt::Key_Escape);
        QVERIFY(h.vindauge_->isVisible());
        QCOMPARE(h.vindauge_->motor().modus(), Modus::Inntastingsmodus);
        QCOMPARE(h.ark()->view().Kortfarge, inputCardColour());
        QCOMPARE(h.vindauge_->motor().SkalHoppeNr(), 1);

        // 130: a wrong "x" taken back with Ctrl+Z.
        h.tast("x");
        QCOMPARE(h.serier()[0], QString("120(xo)125(o)130(x)"));
        QVERIFY(kontroll<QAction>(h.vindauge_, "Angre1")->isEnabled());
        h.pil(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.serier()[0], QString("120(xo)125(o)130()"));
        QVERIFY(!kontroll<QAction>(h.vindauge_, "Angre1")->isEnabled());
        h.tast("ooo");
        QCOMPARE(h.serier()[0], QString("120(xo)125(o)130(o)133()"));

        // 133: Kåre fails three times and is out with 130.
        h.tast("ooxxx");
        QCOMPARE(h.resultat(), QStringList({"", "", "130", "DNS"}));
        // 136: both fail three times: first place is shared.
        h.tast("xxxxxx");
        QCOMPARE(h.resultat(), QStringList({"133", "133", "130", "DNS"}));
        QCOMPARE(h.plasser(), QStringList({"1", "1", "3", ""}));
        QCOMPARE(dialogs.texts(),
                 QStringList({"Ny høyde!! 125", "Ny høyde!! 133", "Ny høyde!! 136"}));
        QVERIFY(kontroll<QAction>(h.vindauge_, "Redigerstartmappe1")->isEnabled());
        auto *omhopp = kontroll<QAction>(h.vindauge_, "Omhopp2");
        QVERIFY(omhopp->isEnabled());

        // Jump-off: both fail at 136, the bar goes down 2 cm, Ola clears 134.
        omhopp->trigger();
        QCOMPARE(h.serier()[0], QString("120(xo)125(o)130(o)133(o)136(xxx)136()"));
        QCOMPARE(h.resultat(), QStringList({"", "", "130", "DNS"}));
        // No pass in a jump-off: its own key help.
        bool hjelp = false;
        naarVist("Form_Brukarinformasjon_omhopp", [&hjelp](QWidget *d) {
            hjelp = d->windowTitle() == "Brukarinformasjon ved omhopp";
            kontroll<QPushButton>(d, "Button_Lukk")->click();
        });
        h.tast("-");
        QVERIFY(hjelp);
        QCOMPARE(h.serier()[0], QString("120(xo)125(o)130(o)133(o)136(xxx)136()"));
        h.tast("xx");
        QCOMPARE(h.serier()[1], QString("120(xo)125(o)130(o)133(o)136(xxx)136(x)134()"));
        h.tast("ox");
        QCOMPARE(h.serier(), QStringList({"120(xo)125(o)130(o)133(o)136(xxx)136(x)134(o)",
                                          "120(xo)125(o)130(o)133(o)136(xxx)136(x)134(x)",
                                          "120(-)125(o)130(o)133(xxx)", "120()"}));
        QCOMPARE(h.resultat(), QStringList({"134", "133", "130", "DNS"}));
        QCOMPARE(h.plasser(), QStringList({"1", "2", "3", ""}));
        QVERIFY(h.vindauge_->motor().KonkuranseErFerdig());

        // Keys are ignored now.
        const QByteArray foer = readBytes(h.fil);
        h.tast("o");
        QCOMPARE(readBytes(h.fil), foer);
    }

  private Q_SLOTS:
    void aWholeCompetitionOpenedFromTheMainWindow() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        const QString fil = f.path("2026/Vår/Høyde G-15.txt");
        QVERIFY(Lagre_mappe(hoppmappe({{"Ola", "Nordmann", "G-15"},
                                       {"Per", "Hansen", "G-15"},
                                       {"Kåre", "Ås", "G-15"},
                                       {"Jon", "Berg", "G-15"}}),
                            fil)
                    .ok());
        f.openOnFolder("Vår", "Høyde G-15");
        bool spela = false;
        settHoyderGjennomDialogen([&] {
            naarVist("Form_StartkortMappe_Vertikale_hopp", [&](QWidget *w) {
                Styring h{qobject_cast<TForm_StartkortMappe_Vertikale_hopp *>(w), fil};
                QVERIFY(h.vindauge_->isModal());
                spelKonkurransen(h, f.dialogs);
                kontroll<QAction>(w, "Avslutt1")->trigger();
                spela = true;
            });
        });
        auto *liste = f.control<QListWidget>("ListBox_startmapper");
        const QRect rad =
            liste->visualItemRect(liste->findItems("Høyde G-15", Qt::MatchExactly)[0]);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, rad.center());
        QVERIFY(spela);
        // The main window took the folder back and saved it.
        QCOMPARE(f.window->state().Aktiv_filnamn, QString("Høyde G-15"));
        QCOMPARE(f.window->state().folder.athletes[0].Plassering, QString("1"));
        QCOMPARE(f.window->state().folder.header.Oppflytting, QString("120,125,130 +3"));
        QCOMPARE(readBytes(fil),
                 cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=120,125,130 +3\r\n"
                        "1;Ola;Nordmann;IL Krim;2011;G-15;1;134;"
                        "120(xo)125(o)130(o)133(o)136(xxx)136(x)134(o);\r\n"
                        "2;Per;Hansen;IL Krim;2011;G-15;2;133;"
                        "120(xo)125(o)130(o)133(o)136(xxx)136(x)134(x);\r\n"
                        "3;Kåre;Ås;IL Krim;2011;G-15;3;130;120(-)125(o)130(o)133(xxx);\r\n"
                        "4;Jon;Berg;IL Krim;2011;G-15;;DNS;120();\r\n"));
    }
};

QTEST_MAIN(TstVerticalCompetition)
#include "tst_vertical_competition.moc"
