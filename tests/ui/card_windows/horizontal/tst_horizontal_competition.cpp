#include "events/field/field_series.h"
#include "tools/files.h"
#include "tools/meet_copy.h"
#include "tools/pdf.h"
#include "ui/card_windows/horizontal/horizontal_window_fixture.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWheelEvent>

namespace {

// One entry at the sector: the keys typed and what the attempt holds after.
struct Hopp {
    QString tastar;
    QString gruppe; // "mark(wind)" stored for the attempt that was due
};

// The window opened from the main window, driven through its entry fields;
// the folder file is checked after every stored attempt.
struct Konkurranse : Sektor {
    Konkurranse(QWidget *w, const QString &sti) {
        vindauge_ = qobject_cast<TForm_StartkortMappe_hopp_og_kast *>(w);
        fil = sti;
    }

    QString gruppeAv(const QString &stnr, int nr) const {
        for (const TDeltakar &a : paaDisk().athletes)
            if (a.Starnr == stnr)
                return merkeAv(a.Lister, nr) + u'(' + vindAv(a.Lister, nr) + u')';
        return "?";
    }

    // Each entry is typed into the attempt due; after it the file holds the
    // window's table and the expected group in that athlete's attempt.
    void spel(const QList<Hopp> &hopp) {
        for (const Hopp &h : hopp) {
            const int rad = motor().SkalHoppeNummer();
            const int nr = motor().Omgangnummer();
            const QString stnr = motor().tabell().cell(rad, FieldColumn::Stnr);
            tast(h.tastar);
            QVERIFY2(fila_er_tabellen(), qPrintable(h.tastar));
            QCOMPARE(gruppeAv(stnr, nr), h.gruppe);
        }
    }

    // Scrolls the sheet until the row's card is shown.
    void visKort(int rad) {
        for (int i = 0; i < 20 && kort(rad) == 0; ++i) {
            const int steg = rad > ark()->view().page.StartKortTil ? -120 : 120;
            QWheelEvent e(QPointF(100, 100), ark()->mapToGlobal(QPointF(100, 100)), {},
                          QPoint(0, steg), Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(ark(), &e);
        }
    }
    int radAv(const QString &stnr) const {
        for (int r = 1; r < motor().tabell().rowCount(); ++r)
            if (motor().tabell().cell(r, FieldColumn::Stnr) == stnr)
                return r;
        return 0;
    }
};

Hopp med(const char *tastar, const char *gruppe) {
    return {QString::fromUtf8(tastar) + u'\r', QString::fromUtf8(gruppe)};
}

void opne(MainWindowFixture &f, const QString &mappe, std::function<void(QWidget *)> gjer) {
    f.click("ListBox_startmapper", mappe);
    bool vist = false;
    naarVist("Form_StartkortMappe_hopp_og_kast", [&](QWidget *w) {
        gjer(w);
        vist = true;
    });
    f.control<QPushButton>("Button_Vis_startkortmappe")->click();
    QVERIFY(vist);
}

// Saves the document shown in the print preview as PDF, taking the file name
// the save dialog suggests; returns that name.
QString lagreForhandsvisningSomPdf(QWidget *forhandsvisning) {
    QString sti;
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &sti] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        sti = dialog->selectedFiles().value(0);
        static_cast<QDialog *>(dialog)->accept();
    });
    timer->start();
    kontroll<QAction>(forhandsvisning, "Action_LagreSomPdf")->trigger();
    return sti;
}

} // namespace

// Horizontal folders opened from the main window and typed to their end.
class TstHorizontalCompetition : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each item of "Fil" > "Skriv ut ..." previews its document, which is saved
    // as PDF beside the folder and read back.
    void printsTheFolder_data() {
        QTest::addColumn<QString>("handling");
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QStringList>("tekstar");
        QTest::newRow("start cards")
            << "SkrivutStartkort"
            << "Lengde G-15 Startkort.pdf" << QStringList{"LENGDE +X",
                                                          "Olav Ås +- +Bærum IL",
                                                          "Pål Sæther +- +Tønsberg FIK",
                                                          "5,23",
                                                          "\\+1,2",
                                                          "4,90"};
        QTest::newRow("start list") << "Startliste1"
                                    << "Lengde G-15 Startmappe.pdf"
                                    << QStringList{"Lengde G-15", "Olav Ås \\(11\\) +- +Bærum IL",
                                                   "Pål Sæther \\(11\\) +- +Tønsberg FIK"};
        QTest::newRow("result list") << "Resultatliste1"
                                     << "Lengde G-15 Resultatliste.pdf"
                                     << QStringList{"Vårstemne på Ås", "Resultatliste",
                                                    "1 +Olav Ås \\(11\\) +Bærum IL +5,23",
                                                    "2 +Pål Sæther \\(11\\) +Tønsberg FIK +4,98"};
    }
    void printsTheFolder() {
        QFETCH(QString, handling);
        QFETCH(QString, fil);
        QFETCH(QStringList, tekstar);
        MainWindowFixture f;
        copyFixtureMeet(f.progkat.path(), QStringLiteral("Vårstemne"));
        f.openOn(QStringLiteral("Vårstemne"));
        QString pdf;
        opne(f, "Lengde G-15", [&](QWidget *w) {
            QVERIFY(kontroll<QMenu>(w, "Skrivut1")->menuAction()->isVisible());
            naarVist("Forhandsvisning", [&](QWidget *p) { pdf = lagreForhandsvisningSomPdf(p); });
            kontroll<QAction>(w, qPrintable(handling))->trigger();
        });
        QCOMPARE(pdf, f.path("2026/Vårstemne/" + fil));
        const QString tekst = pdfText(pdf);
        for (const QString &t : tekstar)
            QVERIFY2(tekst.contains(QRegularExpression(t)), qPrintable(t + "\n" + tekst));
    }

    // Long jump with wind, ten athletes: the cut to a final of eight, a
    // correction that changes who is in it, and two athletes on the same best
    // mark whose second best decides.
    void longJumpWithWindAndAFinalOfEight() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        const QString sti = f.path("2026/Vår/Lengde G-15.txt");
        QVERIFY(Lagre_mappe(lengdemappe(hopparar(10), "Lengde", true), sti).ok());
        f.openOn("Vår");
        opne(f, "Lengde G-15", [&](QWidget *w) {
            Konkurranse k(w, sti);
            QVERIFY(k.merke()->isVisible() && k.vind()->isVisible());
            QCOMPARE(k.fokus(), k.merke());
            // Round 1: a complete mark moves on to the wind by itself.
            k.spel({med("5101,0", "5,10(+1,0)"), med("5001,0", "5,00(+1,0)"),
                    med("6001,0", "6,00(+1,0)"), med("5801,0", "5,80(+1,0)"),
                    med("580-0,2", "5,80(-0,2)"), med("5501,0", "5,50(+1,0)"),
                    med("5401,0", "5,40(+1,0)"), med("5301,0", "5,30(+1,0)"),
                    med("4001,0", "4,00(+1,0)"), med("3001,0", "3,00(+1,0)")});
            // Round 2: fouls, a foul typed in the wind field, two second bests.
            k.spel({{"x", "x()"},
                    {"x", "x()"},
                    {"x", "x()"},
                    med("5701,0", "5,70(+1,0)"),
                    med("5601,0", "5,60(+1,0)"),
                    {"x", "x()"},
                    {"D", "x()"},
                    {"x", "x()"},
                    {"4\tx", "x()"},
                    {"x", "x()"}});
            // Round 3: a pass among the fouls.
            k.spel({{"x", "x()"},
                    {"x", "x()"},
                    {"x", "x()"},
                    {"x", "x()"},
                    {"-", "-()"},
                    {"x", "x()"},
                    {"x", "x()"},
                    {"x", "x()"},
                    {"x", "x()"},
                    {"x", "x()"}});
            QCOMPARE(k.due(), QList<int>({1, 4}));

            QAction *klargjer = kontroll<QAction>(w, "Klargjerforfinaleomganger1");
            QVERIFY(klargjer->isEnabled());
            naarVist("Form_Finaleomganger", [](QWidget *d) {
                QVERIFY(kontroll<QRadioButton>(d, "RadioButton_Berrre8TilFinalen")->isChecked());
                auto *boks = kontroll<QCheckBox>(d, "CheckBox_Sorter_Til_Finale");
                QVERIFY(boks->isChecked() && !boks->isEnabled());
                kontroll<QPushButton>(d, "Button_OK")->click();
            });
            klargjer->trigger();
            // The best jump last; 9 and 10 are out with their results.
            QCOMPARE(k.startnr(), QStringList({"2", "1", "8", "7", "6", "5", "4", "3", "9", "10"}));
            QCOMPARE(k.resultat().mid(8), QStringList({"4,00", "3,00"}));
            QCOMPARE(k.plasser().mid(8), QStringList({"9", "10"}));
            QCOMPARE(k.due(), QList<int>({1, 4}));

            // Athlete 10's second jump was 5,05, not a foul: he is among the
            // eight best now and athlete 2 is out.
            const int rad10 = k.radAv("10");
            k.visKort(rad10);
            k.klikkForsok(rad10, 2);
            QCOMPARE(k.due(), QList<int>({rad10, 2}));
            k.spel({med("5051,0", "5,05(+1,0)")});
            QCOMPARE(k.startnr(), QStringList({"10", "1", "8", "7", "6", "5", "4", "3", "2", "9"}));
            QCOMPARE(k.resultat().mid(7), QStringList({"", "5,00", "4,00"}));
            QCOMPARE(k.plasser().mid(8), QStringList({"9", "10"}));
            QCOMPARE(k.due(), QList<int>({1, 4}));
            QVERIFY(k.merke()->isVisible());

            // Three final rounds for the eight; the best jumps last and wins.
            for (int omgang = 4; omgang <= 6; ++omgang) {
                for (int i = 0; i < 7; ++i)
                    k.spel({{"x", "x()"}});
                k.spel({omgang == 6 ? med("6200,5", "6,20(+0,5)") : Hopp{"x", "x()"}});
            }
            QCOMPARE(k.due()[1], 7);
            QVERIFY(!k.merke()->isVisible());
            kontroll<QAction>(w, "Finnplassering1")->trigger();
            QVERIFY(k.motor().OvelseErFerdig());
            QVERIFY(kontroll<QAction>(w, "Redigerresultatliste1")->isEnabled());
            QVERIFY(!kontroll<QAction>(w, "Finnplassering1")->isEnabled());
            kontroll<QAction>(w, "Lukk1")->trigger();
        });
        QCOMPARE(f.dialogs.texts(),
                 QStringList({"Vil du lage resultatliste og avslutte konkuransen?"}));
        // Result order: 4 above 5 on the second best mark.
        const QByteArray venta = cp1252(
            "Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n"
            "3;Utøvar3;Hoppar;IL Krim;2011;G-15;1;6,20;"
            "6,00(+1,0)x()x()x()x()6,20(+0,5);\r\n"
            "4;Utøvar4;Hoppar;IL Krim;2011;G-15;2;5,80;5,80(+1,0)5,70(+1,0)x()x()x()x();\r\n"
            "5;Utøvar5;Hoppar;IL Krim;2011;G-15;3;5,80;5,80(-0,2)5,60(+1,0)-()x()x()x();\r\n"
            "6;Utøvar6;Hoppar;IL Krim;2011;G-15;4;5,50;5,50(+1,0)x()x()x()x()x();\r\n"
            "7;Utøvar7;Hoppar;IL Krim;2011;G-15;5;5,40;5,40(+1,0)x()x()x()x()x();\r\n"
            "8;Utøvar8;Hoppar;IL Krim;2011;G-15;6;5,30;5,30(+1,0)x()x()x()x()x();\r\n"
            "1;Utøvar1;Hoppar;IL Krim;2011;G-15;7;5,10;5,10(+1,0)x()x()x()x()x();\r\n"
            "10;Utøvar10;Hoppar;IL Krim;2011;G-15;8;5,05;3,00(+1,0)5,05(+1,0)x()x()x()x();\r\n"
            "2;Utøvar2;Hoppar;IL Krim;2011;G-15;9;5,00;5,00(+1,0)x()x()()()();\r\n"
            "9;Utøvar9;Hoppar;IL Krim;2011;G-15;10;4,00;4,00(+1,0)x()x()()()();\r\n");
        QCOMPARE(readBytes(sti), venta);
        // The main window has the folder back, finished.
        QVERIFY(f.window->state().OvelseFerdig());
    }

    // Shot put without wind: marks over ten metres, a pass, a foul, an
    // athlete who did not start from the pop-up and the "DNS" lifted again.
    void shotPutWithoutWind() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        const QString sti = f.path("2026/Vår/Kule J-15.txt");
        QList<QStringList> utovarar{{"Ada", "Berg", "J-15", ""},
                                    {"Bo", "Dal", "J-15", ""},
                                    {"Eli", "Fjell", "J-15", ""},
                                    {"Gro", "Hei", "J-15", ""}};
        QVERIFY(Lagre_mappe(lengdemappe(utovarar, "Kule"), sti).ok());
        f.openOn("Vår");
        opne(f, "Kule J-15", [&](QWidget *w) {
            Konkurranse k(w, sti);
            QVERIFY(!k.vind()->isVisible());
            QVERIFY(k.motor().Over10meter());
            QVERIFY(!kontroll<QAction>(w, "Noterevind1")->isVisible());
            k.spel({med("1207", "12,07()")});
            velFyrstePunkt(QString("\"Bo Dal\" ikke møtt."));
            k.tast(Qt::Key_F10, Qt::ShiftModifier);
            QCOMPARE(k.resultat(), QStringList({"", "DNS", "", ""}));
            k.spel({{"-", "-()"},
                    med("0955", "9,55()"),
                    {"D", "x()"},
                    med("1010", "10,10()"),
                    {"x", "x()"}});
            // Bo turned up after all.
            velFyrstePunkt(QString("Opphev ikke møtt"));
            k.klikk(k.layout().onCard(k.kort(2), k.layout().Startkort.Klubb), Qt::RightButton);
            QCOMPARE(k.resultat(), QStringList({"", "", "", ""}));
            QVERIFY(k.fila_er_tabellen());
            k.spel({med("1150", "11,50()"), med("1100", "11,00()"), {"x", "x()"}, {"-", "-()"}});
            QCOMPARE(k.due(), QList<int>({1, 4}));
            kontroll<QAction>(w, "Finnplassering1")->trigger();
            QCOMPARE(k.plasser(), QStringList({"1", "2", "3", "4"}));
        });
        const QByteArray venta =
            cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                   "1;Ada;Berg;IL Krim;2011;J-15;1;12,07;12,07()x()11,50()()()();\r\n"
                   "2;Bo;Dal;IL Krim;2011;J-15;2;11,00;()()11,00()()()();\r\n"
                   "3;Eli;Fjell;IL Krim;2011;J-15;3;10,10;-()10,10()x()()()();\r\n"
                   "4;Gro;Hei;IL Krim;2011;J-15;4;9,55;9,55()x()-()()()();\r\n");
        QCOMPARE(readBytes(sti), venta);
    }
};

QTEST_MAIN(TstHorizontalCompetition)
#include "tst_horizontal_competition.moc"
