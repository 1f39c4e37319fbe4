#include "events/card/card_sheet_painter.h"
#include "store/folder_grid.h"
#include "tools/files.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"
#include "ui/common/elided_label.h"
#include "ui/common/modal_helper.h"
#include "ui/common/spin_button.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// `antal` boys of "G-15" waiting at 120 under the plan "120,125,130 +3";
// the first `hoppa` of them have cleared 120.
QList<QStringList> venter(int antal, int hoppa = 0) {
    return hopparar(antal, QStringList(hoppa, "120(o)125()") + QStringList(antal - hoppa, "120()"));
}
const QString Plan = QStringLiteral("120,125,130 +3");

// A finished competition: Ola cleared 120, Per failed his three attempts there.
QList<QStringList> ferdig() {
    return {{"Ola", "Nordmann", "G-15", "120(o)125(xxx)", "120"},
            {"Per", "Hansen", "G-15", "120(xxx)", "NM"}};
}

QLabel *status(HoppVindauge &h) {
    return kontroll<QLabel>(&h.vindauge, "Label_startkort");
}

QRect rektangel(const TFelt &f) {
    return {f.left, f.top, f.width + 1, f.hight + 1};
}

QColor midtAv(const QImage &bilete, const TFelt &f) {
    return bilete.pixelColor(f.left + f.width / 2, f.top + 2);
}

// Alt+S opens "Startmappe"; Down to the item, Return chooses it.
void startmappeMeny(HoppVindauge &h, const QString &punkt) {
    h.pil(Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto *meny = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    for (int i = 0; i < 12 && !(meny->activeAction() && meny->activeAction()->text() == punkt); ++i)
        QTest::keyClick(meny, Qt::Key_Down);
    QVERIFY2(meny->activeAction() && meny->activeAction()->text() == punkt, qPrintable(punkt));
    QTest::keyClick(meny, Qt::Key_Return);
}

// Opens the card's pop-up menu by `opne`, chooses its first item and gives its text.
QString fyrstePunkt(const std::function<void()> &opne) {
    QString vist;
    naarVist("PopupMenu_Startkort", [&vist](QWidget *w) {
        auto *meny = qobject_cast<QMenu *>(w);
        vist = meny->actions().value(0)->text();
        meny->setActiveAction(meny->actions().value(0));
        QTest::keyClick(meny, Qt::Key_Return);
    });
    opne();
    return vist;
}

void hjul(QWidget *w, int steg) {
    QWheelEvent e(QPointF(100, 100), w->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, steg),
                  Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TstVerticalWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A key press draws the mark, the next height and the cursor, and nothing else.
    void aKeyPressDrawsOnlyTheCellsItChanges() {
        HoppVindauge h(venter(7), Plan);
        QVERIFY(h.opne());
        const CardSheet &ark = h.layout();
        const int heile = h.ark()->wholePageDrawings();
        h.tast("o");
        QCOMPARE(h.ark()->wholePageDrawings(), heile);
        const QRegion teikna = h.ark()->lastDrawn();
        const QRegion venta = QRegion(rektangel(attemptBox(ark, 1, 0, 0))) +
                              rektangel(heightField(ark, 1, 1)) +
                              rektangel(cursorBox(ark, 2, 1, 0));
        QCOMPARE(teikna, venta);
        const QImage &bilete = h.ark()->image();
        QCOMPARE(midtAv(bilete, cursorBox(ark, 2, 1, 0)), cursorColour());
        QCOMPARE(midtAv(bilete, cursorBox(ark, 1, 1, 0)), inputCardColour());

        // The others fail three times; the last failure draws a result field.
        h.tast(QString(18, 'x'));
        QCOMPARE(h.resultat(), QStringList({"", "NM", "NM", "NM", "NM", "NM", "NM"}));
        QCOMPARE(h.ark()->wholePageDrawings(), heile);
        QVERIFY(h.ark()->lastDrawn().intersects(rektangel(ark.onCard(7, ark.Startkort.Resultat))));
        QVERIFY(!h.ark()->lastDrawn().intersects(rektangel(ark.onCard(6, ark.Startkort.Resultat))));

        // Into correction mode: the card colour changes, so the page is drawn.
        h.pil(Qt::Key_Down);
        QCOMPARE(h.ark()->wholePageDrawings(), heile + 1);
        QCOMPARE(h.ark()->view().Kortfarge, correctionCardColour());
    }

    // The page of the due athlete, the wheel one card at a time, and a resize.
    void pagesFollowTheDueAthleteTheWheelAndTheSize() {
        HoppVindauge h(venter(23, 15), Plan);
        QVERIFY(h.opne({1100, 730}));
        QCOMPARE(h.layout().StartkortPerSide, 7);
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 16);
        QCOMPARE(status(h)->text(), QString("15 - 21 av 23"));
        hjul(h.ark(), -120);
        QCOMPARE(status(h)->text(), QString("16 - 22 av 23"));
        hjul(h.ark(), -120);
        hjul(h.ark(), -120);
        QCOMPARE(status(h)->text(), QString("18 - 23 av 23"));
        hjul(h.ark(), 120);
        QCOMPARE(status(h)->text(), QString("17 - 23 av 23"));
        // A key brings the due athlete's page back.
        h.tast("o");
        QCOMPARE(status(h)->text(), QString("15 - 21 av 23"));
        h.vindauge.resize(1100, 400);
        QTRY_COMPARE(h.layout().StartkortPerSide, 4);
        QCOMPARE(status(h)->text(), QString("17 - 20 av 23"));
        QCOMPARE(h.layout().Startkort.Startkort.width, 1080);
    }

    // Arrows and clicks move the cursor; input mode again on the due attempt.
    void theCursorFollowsArrowsAndClicks() {
        HoppVindauge h(venter(3), Plan);
        QVERIFY(h.opne());
        h.tast("ox");
        const TFelt klubb = h.layout().onCard(3, h.layout().Startkort.Klubb);
        QCOMPARE(h.ark()->image().pixelColor(klubb.right() - 3, klubb.bottom() - 3),
                 inputCardColour());
        h.klikkForsok(1, 1, 0);
        QCOMPARE(h.vindauge.motor().modus(), Modus::Redigeringsmodus);
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 1);
        // Correction mode: every card grey, the cursor on the clicked box.
        QCOMPARE(h.ark()->image().pixelColor(klubb.right() - 3, klubb.bottom() - 3),
                 correctionCardColour());
        QCOMPARE(midtAv(h.ark()->image(), cursorBox(h.layout(), 1, 1, 0)), cursorColour());
        h.pil(Qt::Key_Right);
        QCOMPARE(h.vindauge.motor().Forsok(), 1);
        h.klikkForsok(3, 1, 0); // the due attempt
        QCOMPARE(h.vindauge.motor().modus(), Modus::Inntastingsmodus);
        QCOMPARE(kontroll<QLabel>(&h.vindauge, "Label_hoppar")->text(),
                 QString("Utøvar3 Hoppar hoppar"));
        // Delete takes the last mark in correction mode, saved with the next key.
        h.pil(Qt::Key_Up);
        QCOMPARE(h.vindauge.motor().modus(), Modus::Redigeringsmodus);
        h.pil(Qt::Key_Delete);
        QCOMPARE(h.vindauge.motor().tabell().cell(2, FieldColumn::Lister), QString("120()"));
        h.pil(Qt::Key_Escape);
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 2);
    }

    // One athlete's start height with the spin button and the arrow keys.
    void theStartHeightOfOneAthlete() {
        HoppVindauge h(venter(2), Plan);
        QVERIFY(h.opne());
        auto *spin = kontroll<SpinButton>(&h.vindauge, "SpinButton_Starthoyde");
        QVERIFY(!spin->isVisible());
        h.klikk(heightField(h.layout(), 2, 0));
        QCOMPARE(h.vindauge.motor().modus(), Modus::Endre_hoyde_modus);
        QVERIFY(spin->isVisible());
        QVERIFY(spin->geometry().left() > heightField(h.layout(), 2, 0).right());
        spin->oppKnapp()->click();
        QCOMPARE(h.serier(), QStringList({"120()", "125()"}));
        h.pil(Qt::Key_Right);
        QCOMPARE(h.serier(), QStringList({"120()", "130()"}));
        h.pil(Qt::Key_Up); // to the other athlete who has not jumped
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 1);
        QVERIFY(spin->geometry().top() < heightField(h.layout(), 2, 0).top);
        // Nobody has jumped: a height below the plan goes in front of it.
        h.pil(Qt::Key_Left);
        QCOMPARE(h.serier(), QStringList({"115()", "130()"}));
        QCOMPARE(h.paaDisk().header.Oppflytting, QString("115,120,125,130 +3"));
        h.pil(Qt::Key_Escape);
        QVERIFY(!spin->isVisible());
        QCOMPARE(h.vindauge.motor().modus(), Modus::Inntastingsmodus);
    }

    // "Info tekst" edits the note; a ";" cannot break the folder line.
    void theNoteOfACard() {
        HoppVindauge h(venter(2), Plan);
        QVERIFY(h.opne());
        naarVist("Form_Info_tekst", [](QWidget *d) {
            QCOMPARE(d->windowTitle(), QString("Info tekst"));
            kontroll<QLineEdit>(d, "Edit_Info")->setText("Vondt i kne; tek 2 hopp");
            kontroll<QPushButton>(d, "Button_OK")->click();
        });
        h.klikk(h.layout().onCard(2, h.layout().Startkort.Notat));
        QCOMPARE(h.paaDisk().athletes[1].Notering, QString("Vondt i kne tek 2 hopp"));
        QCOMPARE(h.paaDisk().athletes.size(), 2);
        naarVist("Form_Info_tekst", [](QWidget *d) {
            kontroll<QLineEdit>(d, "Edit_Info")->setText("anna");
            kontroll<QPushButton>(d, "Button_Avbryt")->click();
        });
        h.klikk(h.layout().onCard(2, h.layout().Startkort.Notat));
        QCOMPARE(h.paaDisk().athletes[1].Notering, QString("Vondt i kne tek 2 hopp"));
    }

    // Without the mouse: "Endre starthøyde" and "Info tekst ..." of "Startmappe" do
    // for the cursor's athlete what a click on his first height field and on his
    // note field does.
    void theCardsClicksByTheKeyboard() {
        HoppVindauge h(venter(3, 1), Plan);
        QVERIFY(h.opne());
        auto *starthoyde = kontroll<QAction>(&h.vindauge, "Endrestarthoyde1");
        QVERIFY(starthoyde->isEnabled()); // the due athlete, second, has not jumped
        h.pil(Qt::Key_Up);                // the first has jumped
        QVERIFY(!starthoyde->isEnabled());
        h.pil(Qt::Key_Down);
        h.pil(Qt::Key_Down); // the third
        startmappeMeny(h, "Endre starthøyde");
        QCOMPARE(h.vindauge.motor().modus(), Modus::Endre_hoyde_modus);
        QVERIFY(kontroll<SpinButton>(&h.vindauge, "SpinButton_Starthoyde")->isVisible());
        h.pil(Qt::Key_Right);
        QCOMPARE(h.serier(), QStringList({"120(o)125()", "120()", "125()"}));
        h.pil(Qt::Key_Escape);
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 2);

        naarVist("Form_Info_tekst", [](QWidget *d) {
            QTest::keyClicks(d->focusWidget(), "Kjem seint");
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
        startmappeMeny(h, "Info tekst ...");
        QTRY_COMPARE(h.paaDisk().athletes[1].Notering, QString("Kjem seint"));
        h.tast("o"); // the marks go on

        QCOMPARE(h.serier(), QStringList({"120(o)125()", "120(o)125()", "125()"}));
    }

    // "Endre hopphøyde" at a new height, "Hopphøyder" shows plan and heights.
    void changingTheCurrentHeightAndShowingTheHeights() {
        HoppVindauge h(venter(2), Plan);
        QVERIFY(h.opne());
        auto *endre = kontroll<QAction>(&h.vindauge, "Endrehopphyder1");
        h.tast("o");
        QVERIFY(!endre->isEnabled());
        h.tast("o");
        QVERIFY(endre->isEnabled());
        naarVist("Form_Endre_Hopphoyde", [](QWidget *d) {
            auto *hoyde = kontroll<QSpinBox>(d, "SpinEdit_Hoyde");
            QCOMPARE(hoyde->value(), 125);
            QCOMPARE(hoyde->minimum(), 121);
            QCOMPARE(hoyde->maximum(), 700);
            hoyde->setValue(127);
            kontroll<QPushButton>(d, "Button_OK")->click();
        });
        h.pil(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(h.serier(), QStringList({"120(o)127()", "120(o)127()"}));
        naarVist("Form_Vis_Hopphoyder", [](QWidget *d) {
            QCOMPARE(d->windowTitle(), QString("Hopphoyder"));
            QCOMPARE(kontroll<QLineEdit>(d, "Edit_Fastsatte_hopphoyder")->text(), Plan);
            QCOMPARE(kontroll<QLineEdit>(d, "Edit_Hoyder_hoppa_paa")->text(), QString("120,127"));
            kontroll<QPushButton>(d, "Button_Lukk")->click();
        });
        h.pil(Qt::Key_H, Qt::ControlModifier);
    }

    // A key that is no mark opens the key help; nothing is recorded.
    void otherKeysOpenTheKeyHelp() {
        HoppVindauge h(venter(2), Plan);
        QVERIFY(h.opne());
        QString tittel;
        QStringList tekstar;
        naarVist("Form_Brukarinformasjon", [&](QWidget *d) {
            tittel = d->windowTitle();
            for (QLabel *l : d->findChildren<QLabel *>())
                tekstar << l->text();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        h.tast("a");
        QCOMPARE(tittel, QString("Brukarinformasjon"));
        QVERIFY(tekstar.contains("Lovlige tastetrykk er:"));
        QVERIFY(tekstar.contains("Står over"));
        QVERIFY(tekstar.contains("høyreklikker du på utøveren og klikker \"Avbryt\"."));
        QCOMPARE(h.serier(), QStringList({"120()", "120()"}));
        QVERIFY(h.vindauge.isVisible());
        // The same help from the "Hjelp" menu.
        bool vist = false;
        naarVist("Form_Brukarinformasjon", [&vist](QWidget *d) {
            vist = true;
            kontroll<QPushButton>(d, "Button_Lukk")->click();
        });
        kontroll<QAction>(&h.vindauge, "Hjelp1")->trigger();
        QVERIFY(vist);
    }

    // The pop-up menu ends an athlete's competition or takes a DNS back.
    void thePopupMenuOfACard() {
        HoppVindauge h(venter(3), Plan);
        QVERIFY(h.opne());
        h.tast("o");
        const auto velg = [&](int rad, const QString &tekst) {
            QCOMPARE(fyrstePunkt([&] { h.klikk(h.layout().card(h.kort(rad)), Qt::RightButton); }),
                     tekst);
        };
        velg(1, "Avbryt konkuransen til \"Utøvar1 Hoppar\"");
        QCOMPARE(h.resultat(), QStringList({"120", "", ""}));
        velg(2, "Sett \"Utøvar2 Hoppar\" til ikke møtt!");
        QCOMPARE(h.resultat(), QStringList({"120", "DNS", ""}));
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 3);
        velg(2, "Fjern DNS, da \"Utøvar2 Hoppar\" har møtt likevell");
        QCOMPARE(h.resultat(), QStringList({"120", "", ""}));
        // No menu for an athlete whose competition has ended with a height.
        h.klikk(h.layout().card(h.kort(1)), Qt::RightButton);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Without the mouse: the Menu key and Shift+F10 open the pop-up of the
    // cursor's card.
    void theKeysOpenThePopupOfTheCursorsCard() {
        HoppVindauge h(venter(3), Plan);
        QVERIFY(h.opne());
        h.tast("o");
        const auto velg = [&](Qt::Key tast, Qt::KeyboardModifiers mod) {
            return fyrstePunkt([&] { h.pil(tast, mod); });
        };
        QCOMPARE(velg(Qt::Key_Menu, {}), QString("Sett \"Utøvar2 Hoppar\" til ikke møtt!"));
        QCOMPARE(h.resultat(), QStringList({"", "DNS", ""}));
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 3);
        h.pil(Qt::Key_Up);
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 2);
        QCOMPARE(velg(Qt::Key_F10, Qt::ShiftModifier),
                 QString("Fjern DNS, da \"Utøvar2 Hoppar\" har møtt likevell"));
        QCOMPARE(h.resultat(), QStringList({"", "", ""}));
    }

    // Secretariat mode: one athlete's card after the other.
    void secretariatModeTypesOneAthleteAtATime() {
        HoppVindauge h(venter(2), Plan);
        QVERIFY(h.opne());
        h.pil(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(kontroll<QAction>(&h.vindauge, "Registrereenogenutver1")->isChecked());
        h.tast("oxo");
        QCOMPARE(h.serier(), QStringList({"120(o)125(xo)130()", "120()"}));
        h.tast("xxx");
        QCOMPARE(h.resultat(), QStringList({"125", ""}));
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 2);
        h.pil(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!h.vindauge.motor().sekretariatModus());
    }

    // "Rediger startmappe" opens a finished competition for corrections.
    void aFinishedCompetitionIsReopenedForCorrections() {
        HoppVindauge h(ferdig(), Plan);
        QVERIFY(h.opne());
        auto *rediger = kontroll<QAction>(&h.vindauge, "Redigerstartmappe1");
        QVERIFY(rediger->isEnabled());
        QVERIFY(!kontroll<QAction>(&h.vindauge, "Setthopphoeyder")->isEnabled());
        h.klikkForsok(2, 1, 2);
        QCOMPARE(h.vindauge.motor().modus(),
                 Modus::Inntastingsmodus); // finished: clicks do nothing
        rediger->trigger();
        QCOMPARE(h.dialogs.texts(), QStringList({"For å gjera endringar på ein utøvar så må du "
                                                 "først sletta siste riv på utøvaren!"}));
        h.klikkForsok(2, 1, 2);
        QCOMPARE(h.vindauge.motor().modus(), Modus::Redigeringsmodus);
        h.pil(Qt::Key_Delete);
        QCOMPARE(h.vindauge.motor().tabell().cell(2, FieldColumn::Lister), QString("120(xx)"));
    }

    // After "Rediger startmappe" a key that changes nothing finishes the
    // competition again, and the jumper's line says why keys do nothing.
    void aKeyThatChangesNothingAfterReopeningSaysSo() {
        HoppVindauge h(ferdig(), Plan);
        QVERIFY(h.opne());
        auto *rediger = kontroll<QAction>(&h.vindauge, "Redigerstartmappe1");
        rediger->trigger();
        h.tast("o"); // the placings are written on the way
        const QByteArray foer = readBytes(h.fil);
        QVERIFY(foer.contains(";1;120;"));
        rediger->trigger();
        QVERIFY(!h.vindauge.motor().KonkuranseErFerdig());
        h.tast("o");
        QVERIFY(h.vindauge.motor().KonkuranseErFerdig());
        QCOMPARE(readBytes(h.fil), foer);
        auto *linje = kontroll<ElidedLabel>(&h.vindauge, "Label_hoppar");
        // It says the whole way to a corrected mark.
        QCOMPARE(linje->fullText(), QString("Ingen endring: konkurransen er ferdig igjen. For å "
                                            "rette eit merke: vel \"Rediger startmappe\", trykk "
                                            "Delete på siste riv, og skriv så det nye merket."));
        h.pil(Qt::Key_Right);
        QCOMPARE(linje->fullText(), h.vindauge.motor().hopparLinje());
    }

    // Long names in the name lines end with "…" before the tabs and the status line.
    void longNamesStopBeforeTheTabs() {
        const QString lang = "Maximilian Alexander Christoffersen-Bakkevold";
        HoppVindauge h({{lang, "Andersen-Haugland", "G-15", "120()"},
                        {lang, "Kristiansen-Fjellheim", "G-15", "120()"}},
                       Plan);
        QVERIFY(h.opne({700, 500}));
        auto *hoppar = kontroll<ElidedLabel>(&h.vindauge, "Label_hoppar");
        auto *klar = kontroll<ElidedLabel>(&h.vindauge, "Label_gjer_seg_klar");
        QCOMPARE(klar->fullText(), lang + " Kristiansen-Fjellheim gjer seg klar");
        QVERIFY(klar->text().endsWith(QChar(0x2026)));
        QCOMPARE(klar->toolTip(), klar->fullText());
        const TAktivStartMappe &fane = h.vindauge.AktivStartMappe()[0];
        QVERIFY(!fane.ledig());
        QVERIFY2(klar->geometry().right() < fane.x1,
                 qPrintable(QString("%1 %2").arg(klar->geometry().right()).arg(fane.x1)));
        QVERIFY(hoppar->geometry().right() < klar->x());
        const QLabel *status = kontroll<QLabel>(&h.vindauge, "Label_startkort");
        QVERIFY(klar->geometry().right() < status->x());
    }

    // One class into its own folder, then the tabs switch between the two.
    void aClassIntoItsOwnFolderAndTheTabs() {
        HoppVindauge h({{"Ola", "Nordmann", "G-15", "120()"},
                        {"Kari", "Nordmann", "J-15", "120()"},
                        {"Per", "Hansen", "G-15", "120()"}},
                       Plan);
        QVERIFY(h.opne());
        auto *klasse = kontroll<QAction>(&h.vindauge, "Klasse_J-15");
        QCOMPARE(klasse->text(), QString("Legg alle i klasse \"J-15\" i egen startmappe "));
        QVERIFY(h.vindauge.findChild<QAction *>("Klasse_G-15"));
        klasse->trigger();
        QCOMPARE(h.dialogs.texts(),
                 QStringList({"Er du sikker på at vil ha \"J-15\" i eiga mappe?"}));
        const QString ny = h.dir.filePath("Høyde G-15 - J-15.txt");
        QVERIFY(QFile::exists(ny));
        QCOMPARE(h.serier(), QStringList({"120()", "120()"}));
        QCOMPARE(h.vindauge.nyeMapper(), QStringList({"Høyde G-15 - J-15"}));
        QVERIFY(h.vindauge.opneFleireMapper());
        QVERIFY(!h.vindauge.findChild<QAction *>("Klasse_J-15")); // one class left
        const TAktivStartMappe fane = h.vindauge.AktivStartMappe()[1];
        QCOMPARE(fane.namn, QString("Høyde G-15 - J-15"));
        QVERIFY(!fane.aktiv);
        QVERIFY(fane.x2 > fane.x1);

        h.tast("o");
        QTest::mouseClick(h.ark(), Qt::LeftButton, {},
                          QPoint((fane.x1 + fane.x2) / 2, (fane.y1 + fane.y2) / 2));
        QCOMPARE(h.vindauge.windowTitle(), QString("Høyde G-15 - J-15"));
        QCOMPARE(h.vindauge.filnamn(), ny);
        QCOMPARE(h.vindauge.motor().tabell().cell(1, FieldColumn::Fornamn), QString("Kari"));
        QVERIFY(h.vindauge.AktivStartMappe()[1].aktiv);
        QCOMPARE(h.serier(), QStringList({"120(o)125()", "120()"})); // saved on the switch
        const TAktivStartMappe forste = h.vindauge.AktivStartMappe()[0];
        QTest::mouseClick(h.ark(), Qt::LeftButton, {},
                          QPoint((forste.x1 + forste.x2) / 2, (forste.y1 + forste.y2) / 2));
        QCOMPARE(h.vindauge.windowTitle(), QString("Høyde G-15"));
        QCOMPARE(h.vindauge.motor().SkalHoppeNr(), 2);
        // Without the mouse: Ctrl+Tab and Ctrl+Shift+Tab go round the open folders.
        h.pil(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(h.vindauge.windowTitle(), QString("Høyde G-15 - J-15"));
        h.pil(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(h.vindauge.windowTitle(), QString("Høyde G-15"));
        h.pil(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h.vindauge.windowTitle(), QString("Høyde G-15 - J-15"));
    }

    // Before heights are set the window asks for them as it opens, and again at
    // every mark key and click; "Avbryt" changes nothing.
    void beforeHeightsAreSetEveryInputAsksForThem() {
        HoppVindauge h({{"Kari", "Nordmann", "J-15"}}, {}, "Stav J-15", "Stav");
        const QByteArray foer = readBytes(h.fil);
        QStringList planar;
        auto avbryt = [&planar] {
            naarVist("Form_Sett_Hopphoyder", [&planar](QWidget *d) {
                planar << kontroll<QLabel>(d, "Label_Hopphoyder")->text();
                kontroll<QPushButton>(d, "Button_Avbryt")->click();
            });
        };
        avbryt();
        QVERIFY(h.opne());
        QTRY_COMPARE(planar.size(), 1);
        QCOMPARE(planar.first(), QString("225,230,235,240 +5")); // a girl of 15 in pole vault
        for (const char *tast : {"o", "x", "-"}) {
            avbryt();
            h.tast(tast);
            QCOMPARE(planar.size(), 2 + int(QString("ox-").indexOf(tast)));
        }
        avbryt();
        h.klikkForsok(1, 1, 0);
        QCOMPARE(planar.size(), 5);
        QCOMPARE(readBytes(h.fil), foer);
        QVERIFY(!h.vindauge.motor().Alle_Opp_hoyder_satt());
        QVERIFY(h.dialogs.shown.isEmpty());
    }

    // The window has the keyboard as it opens and after each dialog it shows, so
    // that Ctrl+Z works without a click first.
    void theWindowKeepsTheKeyboard() {
        HoppVindauge h(venter(2), Plan);
        h.vindauge.resize(1100, 760);
        QVERIFY(h.vindauge.opneMappe(h.fil).ok());
        h.vindauge.show();
        QTRY_COMPARE(QApplication::focusWidget(), h.ark());
        QTest::keyClick(QApplication::focusWidget(), 'o');
        QCOMPARE(h.serier(), QStringList({"120(o)125()", "120()"}));
        naarVist("Form_Vis_Hopphoyder", [](QWidget *d) { d->close(); });
        kontroll<QAction>(&h.vindauge, "Hopphyder1")->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), &h.vindauge);
        QCOMPARE(QApplication::focusWidget(), h.ark());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.serier(), QStringList({"120()", "120()"}));
    }

    // "Åpne fleire mapper ..." closes with the mark set, "Lukk" clears it.
    void closingTheWindow() {
        HoppVindauge h(venter(1), Plan);
        QVERIFY(h.opne());
        kontroll<QAction>(&h.vindauge, "pnefleiremapper1")->trigger();
        QVERIFY(!h.vindauge.isVisible());
        QVERIFY(h.vindauge.opneFleireMapper());
        QVERIFY(h.opne());
        kontroll<QAction>(&h.vindauge, "Avslutt1")->trigger();
        QVERIFY(!h.vindauge.opneFleireMapper());
        QCOMPARE(h.vindauge.AktivStartMappe()[0].namn, QString("Høyde G-15"));
    }
};

QTEST_MAIN(TstVerticalWindow)
#include "tst_vertical_window.moc"
