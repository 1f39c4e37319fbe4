#include "ui/running/running_window_fixture.h"

#include <QComboBox>
#include <QLabel>

namespace {

// A heat table: each entry {lane, class, stored time, place}; the start
// number is the lane number times ten.
Table heat(const QList<QStringList> &loeparar) {
    int hoegste = 0;
    for (const QStringList &l : loeparar)
        hoegste = qMax(hoegste, l[0].toInt());
    Table h(HeatKolonne::Count, hoegste + 1);
    for (const QStringList &l : loeparar) {
        const int r = l[0].toInt();
        h.setRow(r, {QString::number(r * 10), l[1], "Fornamn", "Etternamn", "2010", "IL Krim",
                     baneTekst(r), l.value(2), l.value(3), QString()});
    }
    return h;
}

// Opens `w` on the table and runs `gjer` while it is shown; returns the table it gave back.
Table kjoer(Lopskortvindauge *w, const Table &t, const Lopskortoppgave &oppgave,
            std::function<void(Kortskriving &)> gjer) {
    naarVist(w->objectName(), [w, gjer](QWidget *) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        Kortskriving k{w};
        gjer(k);
        if (w->isVisible())
            k.lukk();
    });
    return w->registrer(t, oppgave);
}

} // namespace

// The time-entry and season-best windows alone: what typed keys store, the
// masks, the place chooser, re-editing, paging and the help window.
class TstRunningEntryWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // What the masked editor stores for the keys typed, by event and mode.
    void typedTimes_data() {
        QTest::addColumn<QString>("oevelse");
        QTest::addColumn<bool>("manuell");
        QTest::addColumn<QString>("taster");
        QTest::addColumn<QString>("lagra");
        QTest::newRow("100 m, 9.87 in the two-digit mask") << "100 meter" << false << "9.87"
                                                           << "9.87";
        QTest::newRow("100 m, 12.34") << "100 meter" << false << "12.34"
                                      << "12.34";
        QTest::newRow("60 m, manual 7.8") << "60 meter" << true << "7.8"
                                          << "7.8";
        QTest::newRow("800 m, 2:03.45") << "800 meter" << false << "2:03.45"
                                        << "2:03.45";
        QTest::newRow("300 m, 59.43 keeps its minute") << "300 meter" << false << ":59.43"
                                                       << "0:59.43";
        QTest::newRow("400 m, 75.43 becomes minutes") << "400 meter" << false << "75.43"
                                                      << "1:15.43";
    }
    void typedTimes() {
        QFETCH(QString, oevelse);
        QFETCH(bool, manuell);
        QFETCH(QString, taster);
        QFETCH(QString, lagra);
        ScriptedDialogs dialogs;
        TForm_Registrere_resultat_Lop w(dialogs);
        const Table ut = kjoer(&w, heat({{"1", "G-15"}, {"2", "G-15"}}),
                               {"t", "1. heat", oevelse, false, {}}, [&](Kortskriving &k) {
                                   if (manuell)
                                       kontroll<QAction>(k.w, "Manuelltidtaking1")->trigger();
                                   k.klikkTid(1);
                                   QVERIFY(k.tid()->hasFocus());
                                   k.skriv(taster);
                                   if (manuell)
                                       kontroll<QAction>(k.w, "Manuelltidtaking1")->trigger();
                               });
        QCOMPARE(ut.cell(1, HeatKolonne::Tid), lagra);
        for (const ScriptedDialogs::Shown &s : dialogs.shown) // at most a plausibility question
            QVERIFY2(s.kind == ScriptedDialogs::Confirm, qPrintable(s.text));
    }

    // A time typed straight onto the sheet, without a click or Enter first, opens the
    // time field of the card due and goes into it whole: no digit is lost.
    void digitsOnTheSheetGoIntoTheTime_data() {
        QTest::addColumn<bool>("aarsbeste");
        QTest::addColumn<Table>("inn");
        QTest::addColumn<int>("rad");
        QTest::newRow("heat, lane 1 empty") << false << heat({{"2", "G-14"}, {"3", "G-14"}}) << 2;
        QTest::newRow("season bests") << true << heat({{"1", "G-14"}, {"2", "G-14"}}) << 1;
    }
    void digitsOnTheSheetGoIntoTheTime() {
        QFETCH(bool, aarsbeste);
        QFETCH(Table, inn);
        QFETCH(int, rad);
        ScriptedDialogs dialogs;
        const std::unique_ptr<Lopskortvindauge> w = kortvindauge(aarsbeste, dialogs);
        const Table ut =
            kjoer(w.get(), inn, {"t", "1. heat", "60 meter", false, {}}, [](Kortskriving &k) {
                QVERIFY(k.w->ark()->hasFocus());
                for (const char c : QByteArray("790\r"))
                    QTest::keyClick(QApplication::focusWidget(), c);
            });
        QCOMPARE(ut.cell(rad, HeatKolonne::Tid), QString("7.90"));
        QVERIFY(dialogs.texts().isEmpty());
    }

    // The heat's wind is stored as typed: "+99" is ninety-nine, asked about and
    // kept out on "Nei"; a leading zero is followed by the comma; Backspace
    // takes a key back.
    void windsAreStoredAsTyped_data() {
        QTest::addColumn<QString>("tastar");
        QTest::addColumn<QString>("lagra");
        QTest::addColumn<QStringList>("spoersmaal");
        QTest::newRow("+99 asked, Nei")
            << "+99\r" << QString() << QStringList{"Vind +99,0 — er du sikker?"};
        QTest::newRow("a comma typed") << "-1,2\r"
                                       << "-1,2" << QStringList();
        QTest::newRow("a leading zero") << "04\r"
                                        << "+0,4" << QStringList();
        QTest::newRow("a key taken back") << "13\b,5\r"
                                          << "+1,5" << QStringList();
    }
    void windsAreStoredAsTyped() {
        QFETCH(QString, tastar);
        QFETCH(QString, lagra);
        QFETCH(QStringList, spoersmaal);
        ScriptedDialogs dialogs;
        dialogs.answers = {false};
        TForm_Registrere_resultat_Lop w(dialogs);
        const Table ut = kjoer(&w, heat({{"2", "G-15"}}), {"t", "1. heat", "100 meter", false, {}},
                               [&](Kortskriving &k) {
                                   k.klikkTid(2);
                                   k.skriv("12.50");
                                   QVERIFY(k.vind()->isVisible());
                                   for (QChar c : tastar) {
                                       const Qt::Key tast = c == u'\r'   ? Qt::Key_Return
                                                            : c == u'\b' ? Qt::Key_Backspace
                                                                         : Qt::Key_unknown;
                                       if (tast == Qt::Key_unknown)
                                           QTest::keyClicks(k.vind(), QString(c));
                                       else
                                           QTest::keyClick(k.vind(), tast);
                                   }
                                   QCOMPARE(k.vind()->isVisible(), !spoersmaal.isEmpty());
                               });
        QCOMPARE(dialogs.texts(), spoersmaal);
        QCOMPARE(ut.cell(2, HeatKolonne::Vind), lagra);
    }

    // Places after the last time and the wind; a place changed with the
    // chooser; re-editing clears them; a bad time is refused with its message.
    void placesChooserAndReediting() {
        ScriptedDialogs dialogs;
        TForm_Registrere_resultat_Lop w(dialogs);
        const Table ut =
            kjoer(&w, heat({{"2", "G-15"}, {"3", "G-15"}, {"6", "J-10"}}),
                  {"t", "2. heat", "200 meter", false, {}}, [&](Kortskriving &k) {
                      k.klikkTid(2);
                      k.skriv("12.50");
                      // Down from lane 3 goes to lane 6 past the empty lanes.
                      QTest::keyClicks(k.tid(), "12.40");
                      QTest::keyClick(k.tid(), Qt::Key_Down);
                      QCOMPARE(k.w->motor().LoeperNummer(), 6);
                      k.skriv("13.00");
                      QVERIFY(k.vind()->isVisible());
                      QTest::keyClicks(k.vind(), "-04");
                      QTest::keyClick(k.vind(), Qt::Key_Return);
                      const Table &h = k.w->motor().tabell();
                      QCOMPARE(h.cell(2, HeatKolonne::Plass), QString("2"));
                      QCOMPARE(h.cell(3, HeatKolonne::Plass), QString("1"));
                      QCOMPARE(h.cell(6, HeatKolonne::Plass), QString());
                      QCOMPARE(h.cell(6, HeatKolonne::Vind), QString("-0,4"));
                      // A click on a time field does nothing once places exist.
                      k.klikkTid(2);
                      QVERIFY(!k.tid()->isVisible());
                      QTest::mouseClick(k.w->ark(), Qt::LeftButton, {},
                                        k.w->feltRect(2, &TStartkortLop::Plass).center());
                      auto *plass = kontroll<QComboBox>(k.w, "ComboBox_plass");
                      QVERIFY(plass->isVisible());
                      plass->setCurrentIndex(0);
                      Q_EMIT plass->activated(0);
                      QCOMPARE(h.cell(2, HeatKolonne::Plass), QString("1"));
                      kontroll<QAction>(k.w, "Rediger_inntasting")->trigger();
                      QCOMPARE(h.cell(2, HeatKolonne::Plass), QString());
                      k.klikkTid(2);
                      QTest::keyClick(k.w, Qt::Key_Insert);
                      QTest::keyClicks(k.tid(), "1:75.00");
                      QTest::keyClick(k.tid(), Qt::Key_Return);
                      // Esc puts the stored time back: nothing is left unsaved.
                      QTest::keyClick(k.tid(), Qt::Key_Escape);
                  });
        QStringList feil; // besides the plausibility questions
        for (const ScriptedDialogs::Shown &s : dialogs.shown)
            if (s.kind != ScriptedDialogs::Confirm)
                feil << s.text;
        QCOMPARE(feil, QStringList{"Feilt format på tida"});
        QCOMPARE(ut.cell(3, HeatKolonne::Tid), QString("12.40"));
    }

    // Season bests: grouped by class ("G-14" before "J-14"), typed and stored;
    // Esc puts the stored value back; "S" is not a key here.
    void seasonBests() {
        ScriptedDialogs dialogs;
        SeededRandom random(1);
        RunningEngine motor(dialogs, random, {});
        Table t(RunColumn::Count, 4);
        t.setRow(0, runningHeadings());
        const QStringList klassar{"J-14", "G-14", "J-14"};
        for (int r = 1; r <= 3; ++r) {
            t.setCell(r, FieldColumn::Stnr, QString::number(r));
            t.setCell(r, FieldColumn::Klasse, klassar[r - 1]);
        }
        t.setCell(3, LopKolonne::Aarsbeste, "12.90");
        motor.lastInn(t, {});
        const Table inn = motor.aarsbestetabell();
        QCOMPARE(inn.cell(1, HeatKolonne::Stnr), QString("2"));
        TForm_Registrere_arsbeste_Lop w(dialogs);
        const Table ut =
            kjoer(&w, inn, {"t", "Årsbeste", "100 meter", true, {}}, [](Kortskriving &k) {
                k.klikkTid(1);
                k.skriv("S");
                QCOMPARE(k.w->motor().LoeperNummer(), 2);
                k.skriv("12.34");
                QTest::keyClick(k.tid(), Qt::Key_Delete);
                QTest::keyClicks(k.tid(), "11.11");
                QTest::keyClick(k.tid(), Qt::Key_Escape);
                QCOMPARE(k.tid()->text(), QString("12.90"));
                QTest::keyClick(k.tid(), Qt::Key_Return);
            });
        motor.registrerAarsbeste(ut);
        QCOMPARE(motor.tabell().cell(1, LopKolonne::Aarsbeste), QString("12.34"));
        QCOMPARE(motor.tabell().cell(2, LopKolonne::Aarsbeste), QString());
        QCOMPARE(motor.tabell().cell(3, LopKolonne::Aarsbeste), QString("12.90"));
        QVERIFY(motor.seedingPaa() == false); // mixed classes are organised by hand
    }

    // Twenty lanes on a small window: pages of cards, turned by the buttons
    // and followed by the editor; Ctrl+H shows the help window.
    void pagesAndHelp() {
        ScriptedDialogs dialogs;
        TForm_Registrere_resultat_Lop w(dialogs);
        QList<QStringList> l;
        for (int r = 1; r <= 20; ++r)
            l << QStringList{QString::number(r), "G-15"};
        kjoer(&w, heat(l), {"t", "1. heat", "100 meter", false, {}}, [](Kortskriving &k) {
            k.w->resize(900, 420);
            QCoreApplication::processEvents();
            auto *side = kontroll<QLabel>(k.w, "Label_side");
            QVERIFY(side->text().startsWith("Side 1/"));
            QVERIFY(kontroll<QPushButton>(k.w, "SideOpp")->isEnabled());
            const int til = k.w->motor().StartKortTil();
            k.klikkTid(til);
            k.skriv("12.00");
            QCOMPARE(k.w->motor().LoeperNummer(), til + 1);
            QVERIFY(side->text().startsWith("Side 2/"));
            QVERIFY(k.tid()->isVisible());
            bool hjelp = false;
            naarVist("Form_Feilmelding_Lop", [&](QWidget *h) {
                QCOMPARE(h->windowTitle(), QString("Brukarinformasjon"));
                hjelp = true;
            });
            QTest::keyClick(k.w, Qt::Key_H, Qt::ControlModifier);
            QVERIFY(hjelp);
        });
    }
};

QTEST_MAIN(TstRunningEntryWindow)
#include "tst_running_entry_window.moc"
