#include "events/card/card_sheet_painter.h"
#include "ui/card_windows/horizontal/horizontal_window_fixture.h"
#include "ui/common/modal_helper.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QWheelEvent>

namespace {

const QString Tom = "()()()()()()";

QRect rektangel(const TFelt &f) {
    return {f.left, f.top, f.width + 1, f.hight + 1};
}

QLabel *status(LengdeVindauge &h) {
    return kontroll<QLabel>(&h.vindauge, "Label_startkort");
}

void hjul(QWidget *w, int steg) {
    QWheelEvent e(QPointF(100, 100), w->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, steg),
                  Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Answers the start-number search with `nummer`.
void sokMed(const QString &nummer) {
    naarVist("Form_Sok_startnummer", [nummer](QWidget *d) {
        auto *felt = kontroll<QLineEdit>(d, "Edit_Startnummer");
        QTest::keyClicks(felt, nummer);
        QTest::keyClick(felt, Qt::Key_Return);
    });
}

} // namespace

// The horizontal window at the sector: the entry fields on the attempt due,
// the keys of the mark and wind fields, the mouse, the pop-up and the pages.
class TstHorizontalWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // What is typed into the mark field, and what the folder file then holds
    // for the first attempt of the first athlete.
    void typedMarksAreStoredAndSaved_data() {
        QTest::addColumn<QString>("ovelse");
        QTest::addColumn<QString>("tastar");
        QTest::addColumn<QString>("lagra");
        QTest::newRow("one digit before the comma") << "Lengde"
                                                    << "523"
                                                    << "5,23()";
        QTest::newRow("a short mark is padded") << "Lengde"
                                                << "52"
                                                << "5,20()";
        QTest::newRow("over 10 metres by default in shot put") << "Kule"
                                                               << "1207"
                                                               << "12,07()";
        QTest::newRow("a leading zero is dropped") << "Kule"
                                                   << "0523"
                                                   << "5,23()";
        QTest::newRow("x is a foul") << "Lengde"
                                     << "x"
                                     << "x()";
        QTest::newRow("D is a foul") << "Spyd"
                                     << "D"
                                     << "x()";
        QTest::newRow("minus is a pass") << "Diskos"
                                         << "-"
                                         << "-()";
    }
    void typedMarksAreStoredAndSaved() {
        QFETCH(QString, ovelse);
        QFETCH(QString, tastar);
        QFETCH(QString, lagra);
        LengdeVindauge h(hopparar(3), ovelse);
        QVERIFY(h.opne());
        QVERIFY(h.merke()->isVisible());
        QVERIFY(h.merke()->hasFocus());
        h.tast(tastar);
        if (tastar[0].isDigit())
            h.tast(Qt::Key_Return);
        QCOMPARE(h.serier(), QStringList({lagra + "()()()()()", "", ""}));
        QCOMPARE(h.due(), QList<int>({2, 1}));
        // The field stands empty on the next athlete's first attempt box.
        QCOMPARE(h.merke()->text().trimmed().remove(u','), QString());
        const TFelt boks = resultBox(h.layout(), 2, 0, false);
        QCOMPARE(h.merke()->geometry(), QRect(boks.left + 1, boks.top + 1, boks.width - 1, 30));
    }

    // Wind is noted in long jump outdoors: the wind field beside the mark,
    // its sign from "Medvind default (+) " or typed, Tab between them.
    void marksWithWind() {
        LengdeVindauge h(hopparar(3), "Lengde", true);
        QVERIFY(h.opne());
        QVERIFY(h.vind()->isVisible());
        QVERIFY(kontroll<QAction>(&h.vindauge, "Medvind1")->isVisible());
        h.tast("523");
        QVERIFY(h.vind()->hasFocus()); // the complete mark moves on to the wind
        h.tast("1,2");
        h.tast(Qt::Key_Return);
        QVERIFY(h.merke()->hasFocus());
        QCOMPARE(h.serier().value(0), QString("5,23(+1,2)()()()()()"));
        // A minus typed in the wind field turns the sign; Tab goes back and forth.
        h.tast("48");
        h.tast(Qt::Key_Tab);
        QVERIFY(h.vind()->hasFocus());
        h.tast("-0,4");
        h.tast(Qt::Key_Tab);
        QVERIFY(h.merke()->hasFocus());
        h.tast(Qt::Key_Return);
        QCOMPARE(h.serier().value(1), QString("4,80(-0,4)()()()()()"));
        // A foul typed in the wind field: stored and saved at once, no wind.
        h.tast("6");
        h.tast(Qt::Key_Tab);
        h.tast("x");
        QCOMPARE(h.serier().value(2), QString("x()()()()()()"));
        QVERIFY(h.fila_er_tabellen());
        // "Notere vind" off: no wind field, and the next wind is not stored.
        h.tast(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!h.motor().vindNotert());
        QVERIFY(!h.vind()->isVisible());
        QCOMPARE(h.paaDisk().header.Noterevind, false);
        h.merk("5");
        QCOMPARE(h.serier().value(0), QString("5,23(+1,2)5,00()()()()()"));
    }

    // "Notere vind" only for long and triple jump outdoors; the over-10-metre
    // item hidden for long jump and standing long jump; Ins toggles it.
    void optionsByEvent_data() {
        QTest::addColumn<QString>("ovelse");
        QTest::addColumn<bool>("utandors");
        QTest::addColumn<bool>("vind");
        QTest::addColumn<bool>("over10");
        QTest::newRow("long jump outdoors") << "Lengde" << true << true << false;
        QTest::newRow("long jump indoors") << "Lengde" << false << false << false;
        QTest::newRow("triple jump") << "Tresteg" << true << true << true;
        QTest::newRow("standing long jump") << "Lengde uten tilløp" << true << false << false;
        QTest::newRow("shot put") << "Kule" << true << false << true;
    }
    void optionsByEvent() {
        QFETCH(QString, ovelse);
        QFETCH(bool, utandors);
        QFETCH(bool, vind);
        QFETCH(bool, over10);
        LengdeVindauge h(hopparar(2), ovelse, true);
        QVERIFY(h.opne({1040, 760}, utandors));
        QCOMPARE(kontroll<QAction>(&h.vindauge, "Noterevind1")->isVisible(), vind);
        QCOMPARE(h.vind()->isVisible(), vind);
        QAction *over = kontroll<QAction>(&h.vindauge, "Over10meter1");
        QCOMPARE(over->isVisible(), over10);
        QCOMPARE(h.motor().Over10meter(), over10);
        if (!over10)
            return;
        h.tast(Qt::Key_Insert);
        QVERIFY(!h.motor().Over10meter());
        h.merk("523");
        QCOMPARE(h.serier().value(0).left(6), QString("5,23()"));
        QVERIFY(!h.fokus()->inherits("QMenu"));
    }

    // Delete empties the field, Esc goes back to the athlete due with what is
    // stored; Up and Down move between athletes except while a new value is typed.
    void deleteEscapeAndArrows() {
        LengdeVindauge h(hopparar(3, {"5,00()" + Tom.mid(2)}), "Kule");
        QVERIFY(h.opne());
        QCOMPARE(h.due(), QList<int>({2, 1}));
        h.tast(Qt::Key_Up);
        QCOMPARE(h.due(), QList<int>({1, 1}));
        QCOMPARE(h.merke()->text(), QString("5,00"));
        h.tast(Qt::Key_Delete);
        QCOMPARE(h.merke()->text(), QString());
        h.tast(Qt::Key_Down); // typing: nothing moves
        QCOMPARE(h.due(), QList<int>({1, 1}));
        h.tast(Qt::Key_Escape);
        QCOMPARE(h.due(), QList<int>({2, 1}));
        QCOMPARE(h.merke()->text(), QString());
        h.tast("6");
        h.tast(Qt::Key_Escape);
        QCOMPARE(h.merke()->text(), QString());
        h.tast(Qt::Key_Up);
        h.tast(Qt::Key_Down);
        h.tast(Qt::Key_Down);
        QCOMPARE(h.due(), QList<int>({3, 1}));
        // Delete and Enter clear a stored attempt.
        h.tast(Qt::Key_Up);
        h.tast(Qt::Key_Up);
        h.tast(Qt::Key_Delete);
        h.tast(Qt::Key_Return);
        QCOMPARE(h.serier().value(0), Tom);
    }

    // "S" finds an athlete by start number, with a message when it cannot.
    void startNumberSearch() {
        LengdeVindauge h({{"Ola", "Nordmann", "G-15", ""},
                          {"Per", "Hansen", "G-15", "", "DNS"},
                          {"Kari", "Li", "G-15", "5,00()x()" + Tom.mid(4)},
                          {"Siv", "Ås", "G-15", ""}},
                         "Kule");
        QVERIFY(h.opne());
        QCOMPARE(h.due(), QList<int>({1, 2}));
        sokMed("9");
        h.tast("s");
        sokMed("2");
        h.tast("S");
        QCOMPARE(h.dialogs.texts(),
                 QStringList({"Startnummer 9 eksisterer ikkje.",
                              "Startnummer 2 \"Per Hansen\" er registrert som ikkje møtt (DNS)."}));
        QCOMPARE(h.due(), QList<int>({1, 2}));
        sokMed("3");
        h.tast("s");
        QCOMPARE(h.due(), QList<int>({3, 3}));
        QVERIFY(h.merke()->isVisible());
        h.merk("0612");
        QCOMPARE(h.serier().value(2), QString("5,00()x()6,12()()()()"));
    }

    // The pop-up of a card that has not begun: "… ikke møtt." marks "DNS" and
    // the athlete is skipped; "Opphev ikke møtt" brings him back. The Menu
    // key opens it for the athlete due.
    void didNotStartFromThePopUp() {
        LengdeVindauge h({{"Ola", "Nordmann", "G-15", ""},
                          {"Per", "Hansen", "G-15", ""},
                          {"Kari", "Li", "G-15", ""}},
                         "Kule");
        QVERIFY(h.opne());
        h.merk("8");
        velFyrstePunkt(QString("\"Per Hansen\" ikke møtt."));
        h.tast(Qt::Key_Menu);
        QCOMPARE(h.resultat(), QStringList({"", "DNS", ""}));
        QCOMPARE(h.due(), QList<int>({3, 1}));
        h.merk("7");
        QCOMPARE(h.due(), QList<int>({1, 2}));
        h.merk("9");
        QCOMPARE(h.due(), QList<int>({3, 2})); // skipped in every attempt
        velFyrstePunkt(QString("Opphev ikke møtt"));
        h.klikk(h.layout().onCard(2, h.layout().Startkort.Navn), Qt::RightButton);
        QCOMPARE(h.resultat(), QStringList({"", "", ""}));
        QVERIFY(h.fila_er_tabellen());
        // A card that has begun has no pop-up.
        QCOMPARE(h.motor().cardMenu(1), CardMenu::None);
    }

    // A click on an earlier attempt makes it due: a correction, saved at once.
    void correctionByClickingAnAttempt() {
        LengdeVindauge h(hopparar(3), "Kule");
        QVERIFY(h.opne());
        h.merk("8");
        h.merk("7");
        h.klikkForsok(1, 1);
        QCOMPARE(h.due(), QList<int>({1, 1}));
        QCOMPARE(h.merke()->text(), QString("8,00"));
        h.merk("0812"); // two digits before the comma in shot put
        QCOMPARE(h.serier().value(0), QString("8,12()()()()()()"));
        QCOMPARE(h.due(), QList<int>({3, 1})); // the next without a mark, not over 7,00
    }

    // The note dialog on a click in the note field: ";" is taken out, so the
    // folder line keeps its ten fields.
    void theNoteKeepsTheFolderLineWhole() {
        LengdeVindauge h(hopparar(2), "Kule");
        QVERIFY(h.opne());
        naarVist("Form_Info_tekst", [](QWidget *d) {
            auto *felt = kontroll<QLineEdit>(d, "Edit_Info");
            felt->setText("Hekk;68cm");
            qobject_cast<QDialog *>(d)->accept();
        });
        h.klikk(h.layout().onCard(2, h.layout().Startkort.Notat));
        QCOMPARE(h.kolonne(&TDeltakar::Notering), QStringList({"", "Hekk68cm"}));
        QCOMPARE(h.fokus(), h.merke());
    }

    // Without the mouse: "Startmappe" > "Info tekst ..." (Alt+S, Down, Return)
    // opens the due athlete's note; the keys then go on to the mark field.
    void theNoteByTheKeyboard() {
        LengdeVindauge h(hopparar(2), "Kule");
        QVERIFY(h.opne());
        h.merk("812");
        naarVist("Form_Info_tekst", [](QWidget *d) {
            QTest::keyClicks(d->focusWidget(), "Kjem seint");
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
        h.tast(Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *meny = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (int i = 0;
             i < 12 && !(meny->activeAction() && meny->activeAction()->text() == "Info tekst ...");
             ++i)
            QTest::keyClick(meny, Qt::Key_Down);
        QVERIFY(meny->activeAction() && meny->activeAction()->text() == "Info tekst ...");
        QTest::keyClick(meny, Qt::Key_Return);
        QTRY_COMPARE(h.kolonne(&TDeltakar::Notering), QStringList({"", "Kjem seint"}));
        QCOMPARE(h.fokus(), h.merke());
    }

    // A stored mark redraws its attempt box and nothing else; Ctrl+V (a new
    // look) redraws the page, after the key, once.
    void aStoredMarkDrawsOnlyItsBox() {
        LengdeVindauge h(hopparar(7), "Lengde");
        QVERIFY(h.opne());
        const int heile = h.ark()->wholePageDrawings();
        h.merk("523");
        QCOMPARE(h.ark()->wholePageDrawings(), heile);
        QCOMPARE(h.ark()->lastDrawn(), QRegion(rektangel(resultBox(h.layout(), 1, 0, false))));
        h.tast(Qt::Key_V, Qt::ControlModifier);
        h.tast(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(h.ark()->wholePageDrawings(), heile + 1);
    }

    // Pages follow the due athlete; the wheel moves by one card and takes the
    // entry fields along, hidden while the due card is off the page.
    void pagesAndTheWheel() {
        LengdeVindauge h(hopparar(23), "Kule");
        QVERIFY(h.opne({1040, 700 + 24}));
        QCOMPARE(h.layout().StartkortPerSide, 7);
        QCOMPARE(status(h)->text(), QString("1 - 7 av 23"));
        for (int i = 0; i < 7; ++i)
            h.merk("5");
        QCOMPARE(status(h)->text(), QString("8 - 14 av 23"));
        QVERIFY(h.merke()->isVisible());
        hjul(h.ark(), -120);
        QCOMPARE(status(h)->text(), QString("9 - 15 av 23"));
        QVERIFY(!h.merke()->isVisible());
        hjul(h.ark(), 120);
        QVERIFY(h.merke()->isVisible());
        // Back from row 1 of the second attempt: the last page.
        for (int i = 0; i < 16; ++i)
            h.merk("5");
        QCOMPARE(h.due(), QList<int>({1, 2}));
        QCOMPARE(status(h)->text(), QString("1 - 7 av 23"));
        h.tast(Qt::Key_Up);
        QCOMPARE(status(h)->text(), QString("22 - 23 av 23"));
        QCOMPARE(h.due(), QList<int>({23, 1}));
    }

    void helpAndClose() {
        LengdeVindauge h(hopparar(2), "Kule");
        QVERIFY(h.opne());
        bool vist = false;
        naarVist("Form_Brukarinformasjon_hopp_og_kast", [&vist](QWidget *d) {
            QCOMPARE(d->windowTitle(), QString("Brukarinformasjon"));
            vist = true;
            QTest::keyClick(d, Qt::Key_Escape);
        });
        h.tast(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(vist);
        QCOMPARE(h.fokus(), h.merke());
        h.merk("5");
        kontroll<QAction>(&h.vindauge, "Lukk1")->trigger();
        QVERIFY(!h.vindauge.isVisible());
        QCOMPARE(h.serier().value(0), QString("5,00()()()()()()"));
    }
};

QTEST_MAIN(TstHorizontalWindow)
#include "tst_horizontal_window.moc"
