#include "events/running/heat_lanes.h"
#include "ui/main_window/athlete_list_view.h"
#include "ui/running/running_window_fixture.h"
#include "ui/running/testlop_window.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QSpinBox>

// Honest key sequences at the secretariat table that once stored a time nobody
// typed, dropped one that was typed, or moved an athlete where no lane is.
namespace {

// A heat table: each entry {lane, stored time}; class G-15, start number = lane × 10.
Table heat(const QList<QStringList> &loeparar) {
    int hoegste = 0;
    for (const QStringList &l : loeparar)
        hoegste = qMax(hoegste, l[0].toInt());
    Table h(HeatKolonne::Count, hoegste + 1);
    for (const QStringList &l : loeparar) {
        const int r = l[0].toInt();
        h.setRow(r, {QString::number(r * 10), "G-15", "Fornamn", "Etternamn", "2011", "IL Krim",
                     baneTekst(r), l.value(1), QString(), QString()});
    }
    return h;
}

Table kjoer(Lopskortvindauge *w, const Table &t, const QString &oevelse,
            std::function<void(Kortskriving &)> gjer, const QString &heatnamn = "1. heat") {
    naarVist(w->objectName(), [w, gjer](QWidget *) {
        Kortskriving k{w};
        gjer(k);
        if (w->isVisible())
            k.lukk();
    });
    return w->registrer(t, {"t - " + heatnamn, heatnamn, oevelse, false, "G-15", false});
}

// Pixels of the red the sheet shows a storing mode in.
int raude(QWidget *ark) {
    const QImage bilete = ark->grab().toImage();
    int n = 0;
    for (int y = 0; y < qMin(bilete.height(), 80); ++y)
        for (int x = 0; x < bilete.width(); ++x)
            n += bilete.pixelColor(x, y) == QColor(190, 0, 0);
    return n;
}

// A running folder on disk: `antal` G-15 athletes of 60 m, those with a lane in
// "1. heat" (lane k+1 for athlete k < `iHeat`) and the times given.
QString heatmappe(QTemporaryDir &dir, int antal, int iHeat, const QStringList &tider = {}) {
    const QString fil = dir.filePath("60 meter G-15.txt");
    Folder mappe = Lopsmappe::ny("60 meter", "G-15", antal);
    for (int k = 0; k < iHeat; ++k) {
        QStringList l(18);
        l[0] = "1. heat";
        l[1] = QStringLiteral("Bane %1").arg(k + 1);
        l[2] = tider.value(k);
        mappe.athletes[k].Lister = l.join(u'/');
    }
    skrivMappe(mappe, fil);
    return fil;
}

// Alt and a letter, as the user presses it in the active window.
void taste(QWidget *vindauge, Qt::Key k) {
    QApplication::setActiveWindow(vindauge);
    QWidget *fokus = QApplication::focusWidget();
    QTest::keyClick(fokus ? fokus : vindauge, k, Qt::AltModifier);
}

struct Organisator : ShownOrganiser {
    bool opne(const QString &fil) {
        w.resize(1366, 740);
        return openFile(fil);
    }
};

} // namespace

class TstRunningEntryMends : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Ctrl+M in heat 2, the window closed, heat 3 opened: 9.98 is stored as
    // typed. While manual timing is on the sheet says so, and a hundredth
    // typed is refused with a message instead of being cut (8.12 never 8.1).
    void manualTimeBelongsToItsHeat() {
        ScriptedDialogs dialogs;
        TForm_Registrere_resultat_Lop w(dialogs);
        kjoer(
            &w, heat({{"1"}, {"2"}}), "60 meter",
            [](Kortskriving &k) {
                QCOMPARE(raude(k.w->ark()), 0);
                QTest::keyClick(k.w, Qt::Key_M, Qt::ControlModifier);
                QVERIFY(k.w->motor().manuellTid());
                QVERIFY(raude(k.w->ark()) > 20);
                k.klikkTid(1);
                QTest::keyClicks(k.tid(), "8.12");
                QCOMPARE(k.tid()->text(), QString("8.1"));
                QTest::keyClick(k.tid(), Qt::Key_Escape);
            },
            "2. heat");
        QCOMPARE(dialogs.texts().size(), 1);
        QVERIFY2(dialogs.texts().value(0).startsWith("Manuell tid er slått på"),
                 qPrintable(dialogs.texts().value(0)));
        const Table ut = kjoer(
            &w, heat({{"1"}, {"2"}}), "60 meter",
            [](Kortskriving &k) {
                QVERIFY(!k.w->motor().manuellTid());
                QVERIFY(!kontroll<QAction>(k.w, "Manuelltidtaking1")->isChecked());
                QCOMPARE(raude(k.w->ark()), 0);
                k.klikkTid(1);
                k.skriv("9.98");
            },
            "3. heat");
        QCOMPARE(ut.cell(1, HeatKolonne::Tid), QString("9.98"));
    }

    // What typed keys store in a heat or as a season best: every digit where
    // it was typed, or a message and nothing stored.
    void typedDigitsStayWhereTyped_data() {
        QTest::addColumn<bool>("aarsbeste");
        QTest::addColumn<QString>("oevelse");
        QTest::addColumn<QString>("lagraFoer");
        QTest::addColumn<QString>("taster");
        QTest::addColumn<QString>("lagra");
        QTest::addColumn<QString>("melding");
        QTest::newRow("60 m, 10.01") << false << "60 meter"
                                     << ""
                                     << "10.01"
                                     << "10.01"
                                     << "";
        QTest::newRow("60 m, 1001 without the point") << false << "60 meter"
                                                      << ""
                                                      << "1001"
                                                      << "10.01"
                                                      << "";
        QTest::newRow("60 m, 4388 over 1.00") << false << "60 meter"
                                              << "1.00"
                                              << "4388"
                                              << "43.88"
                                              << "";
        QTest::newRow("400 m, 1:.") << false << "400 meter"
                                    << ""
                                    << "1:."
                                    << ""
                                    << "Tida 1:. mangler sekunder.";
        QTest::newRow("400 m, 1.") << false << "400 meter"
                                   << ""
                                   << "1."
                                   << ""
                                   << "Tida 1. mangler hundredeler";
        QTest::newRow("600 m season best, 59.8") << true << "600 meter"
                                                 << ""
                                                 << "59.8"
                                                 << ""
                                                 << "Tida 59.8 mangler hundredeler";
        QTest::newRow("600 m season best, 59.85") << true << "600 meter"
                                                  << ""
                                                  << "59.85"
                                                  << "0:59.85"
                                                  << "";
    }
    void typedDigitsStayWhereTyped() {
        QFETCH(bool, aarsbeste);
        QFETCH(QString, oevelse);
        QFETCH(QString, lagraFoer);
        QFETCH(QString, taster);
        QFETCH(QString, lagra);
        QFETCH(QString, melding);
        ScriptedDialogs dialogs;
        const std::unique_ptr<Lopskortvindauge> w = kortvindauge(aarsbeste, dialogs);
        const Table ut =
            kjoer(w.get(), heat({{"1", lagraFoer}, {"2"}}), oevelse, [&](Kortskriving &k) {
                k.klikkTid(1);
                QTest::keyClicks(k.tid(), taster);
                QTest::keyClick(k.tid(), Qt::Key_Return);
                QTest::keyClick(k.tid(), Qt::Key_Escape);
            });
        QCOMPARE(ut.cell(1, HeatKolonne::Tid), lagra.isEmpty() ? lagraFoer : lagra);
        const QStringList vist = dialogs.texts();
        if (melding.isEmpty())
            for (const ScriptedDialogs::Shown &s : dialogs.shown)
                QVERIFY2(s.kind == ScriptedDialogs::Confirm, qPrintable(s.text));
        else
            QVERIFY2(!vist.isEmpty() && vist.first().startsWith(melding),
                     qPrintable(vist.join(" | ")));
    }

    // A time the event's runners of the class seldom run is asked about before
    // it is stored: "Nei" keeps it in the box, "Ja" stores it.
    void anImplausibleTimeIsAskedAbout() {
        ScriptedDialogs dialogs;
        dialogs.answers = {false, true};
        TForm_Registrere_resultat_Lop w(dialogs);
        const Table ut = kjoer(&w, heat({{"1", "1.00"}, {"2"}}), "60 meter", [](Kortskriving &k) {
            k.klikkTid(1);
            QTest::keyClicks(k.tid(), "4388");
            QTest::keyClick(k.tid(), Qt::Key_Return);
            QCOMPARE(k.w->motor().LoeperNummer(), 1);
            QCOMPARE(k.tid()->text(), QString("43.88"));
            QTest::keyClick(k.tid(), Qt::Key_Return);
        });
        QCOMPARE(ut.cell(1, HeatKolonne::Tid), QString("43.88"));
        QCOMPARE(dialogs.shown.size(), 2);
        for (const ScriptedDialogs::Shown &s : dialogs.shown)
            QVERIFY2(s.kind == ScriptedDialogs::Confirm && s.text.contains("43.88") &&
                         s.text.contains("er du sikker"),
                     qPrintable(s.text));
    }

    // A time typed without Enter is not lost by closing: asked about, and
    // stored on "Ja"; "Nei" leaves the lane as it was.
    void aTimeNotStoredIsAskedAbout() {
        for (const bool ja : {true, false}) {
            ScriptedDialogs dialogs;
            dialogs.answers = {ja};
            TForm_Registrere_resultat_Lop w(dialogs);
            const Table ut = kjoer(&w, heat({{"1"}, {"2"}}), "100 meter", [](Kortskriving &k) {
                k.klikkTid(1);
                QTest::keyClicks(k.tid(), "12.34");
            });
            QCOMPARE(dialogs.texts(),
                     QStringList{"Tida 12.34 for bane 1 er skrevet inn, men ikke lagret. Vil du "
                                 "lagre den?"});
            QCOMPARE(ut.cell(1, HeatKolonne::Tid), ja ? QString("12.34") : QString());
        }
    }

    // A half-entered heat opened again: the first digit typed goes to the
    // runner without a time, never over lane 2's time.
    void aReopenedHeatTypesForTheRunnerDue() {
        ScriptedDialogs dialogs;
        TForm_Registrere_resultat_Lop w(dialogs);
        const Table ut =
            kjoer(&w, heat({{"2", "8.10"}, {"3"}, {"4"}}), "60 meter", [](Kortskriving &k) {
                QVERIFY(k.w->ark()->hasFocus());
                for (const char c : QByteArray("812\r"))
                    QTest::keyClick(QApplication::focusWidget(), c);
            });
        QCOMPARE(ut.cell(2, HeatKolonne::Tid), QString("8.10"));
        QCOMPARE(ut.cell(3, HeatKolonne::Tid), QString("8.12"));
        QVERIFY(dialogs.texts().isEmpty());
    }

    // An athlete dropped on a lane of a full 8-lane heat would push another
    // onto lane 9: refused with a message. Taking out an athlete who has a
    // time asks first; "Nei" keeps him in his lane with his time.
    void dropsStayOnTheTrack() {
        Organisator o;
        QVERIFY(o.opne(heatmappe(o.dir, 9, 8, {"8.10"})));
        auto *utan = kontroll<TAthleteListView>(&o.w, "ListView");
        auto *baner = kontroll<TAthleteListView>(&o.w, "ListView1");
        QCOMPARE(utan->topLevelItemCount(), 1);
        utan->selectRows({0});
        Q_EMIT baner->athletesDropped("ListView", 2);
        QCOMPARE(o.dialogs.texts(),
                 QStringList{"Heatet har 8 baner: flyttinga ville sette en utøver i bane 9. "
                             "Flyttinga er ikke gjort."});
        QCOMPARE(o.w.motor().utanHeat().size(), 1);
        QCOMPARE(BanerIHeat(o.w.motor().tabell(), "1. heat", 8).value.size(), 8);
        o.dialogs.shown.clear();
        o.dialogs.answers = {false};
        baner->selectRows({0});
        Q_EMIT baner->deletePressed();
        QCOMPARE(o.dialogs.texts(),
                 QStringList{"Fornamn1 Etternamn1 (8.10) har tid i 1. heat. Tida blir slettet "
                             "når utøveren tas ut av heatet. Vil du ta utøveren ut?"});
        QCOMPARE(o.w.motor().tabell().cell(1, runde(1).tid), QString("8.10"));
        QCOMPARE(o.w.motor().utanHeat().size(), 1);
    }

    // From the keyboard alone: Alt+R opens the time entry of the selected
    // heat; Enter opens the time field of the runner due; after the places,
    // Up on the sheet chooses a card and Enter opens it for a correction.
    // Alt+Å opens the season bests.
    void timeEntryByKeyboard() {
        Organisator o;
        QVERIFY(o.opne(heatmappe(o.dir, 3, 3)));
        bool vist = false;
        naarVist("Form_Registrere_resultat_Lop", [&](QWidget *w) {
            auto *ark = kontroll<QWidget>(w, "Lopskortark");
            QVERIFY(ark->hasFocus());
            QTest::keyClick(ark, Qt::Key_Return);
            auto *tid = kontroll<QLineEdit>(w, "Edit1");
            for (const char *t : {"8.12", "8.20", "8.30"}) {
                QVERIFY(tid->isVisible());
                QTest::keyClicks(tid, t);
                QTest::keyClick(tid, Qt::Key_Return);
            }
            auto *vind = kontroll<QLineEdit>(w, "Edit2");
            QVERIFY(vind->isVisible());
            QTest::keyClicks(vind, "+05");
            QTest::keyClick(vind, Qt::Key_Return);
            QVERIFY(!tid->isVisible());
            kontroll<QAction>(w, "Rediger_inntasting")->trigger();
            QVERIFY(ark->hasFocus());
            QTest::keyClick(ark, Qt::Key_Up);
            QTest::keyClick(ark, Qt::Key_Return);
            QVERIFY(tid->isVisible());
            QCOMPARE(tid->text(), QString("8.20"));
            QTest::keyClicks(tid, "8.25");
            QTest::keyClick(tid, Qt::Key_Return);
            vist = true;
            kontroll<QAction>(w, "Lukk1")->trigger();
        });
        auto *knapp = kontroll<QPushButton>(&o.w, "Button_Registrere_Runde_1");
        QVERIFY2(knapp->isEnabled() && knapp->isVisible(), qPrintable(knapp->text()));
        taste(&o.w, Qt::Key_R);
        QTRY_VERIFY(vist);
        const Table &t = o.w.motor().tabell();
        QCOMPARE(t.cell(2, runde(1).tid), QString("8.25"));
        vist = false;
        naarVist("Form_Registrere_arsbeste_Lop", [&](QWidget *w) {
            vist = true;
            kontroll<QAction>(w, "Lukk1")->trigger();
        });
        taste(&o.w, Qt::Key_Aring);
        QTRY_VERIFY(vist);
    }

    // Five athletes on eight lanes: "Forsøksheat - Finale" is not offered, and
    // the window says why; with four lanes it is.
    void theHeatsAndFinalSetUpIsExplained() {
        Organisator o;
        QVERIFY(o.opne(heatmappe(o.dir, 5, 0)));
        auto *grunn = kontroll<QLabel>(&o.w, "Label_oppsett");
        QVERIFY(grunn->isVisible());
        QVERIFY2(grunn->text().contains("(8 baner, 5 utøvere)"), qPrintable(grunn->text()));
        kontroll<QSpinBox>(&o.w, "SpinEdit_antal_i_heatet")->setValue(4);
        auto *val = kontroll<QComboBox>(&o.w, "ComboBox_Heatoppsett");
        QCOMPARE(val->count(), 2);
        QVERIFY(!grunn->isVisible());
    }

    // The simple running card of a 60 m: the entry field clicked where it
    // stands and 9,1 typed gives 9,10, not 0,91.
    void theSimpleCardKeepsTheDigits() {
        QTemporaryDir dir;
        const QString fil = dir.filePath("Testløp 60 m.txt");
        skrivMappe(mappeMed({"Testløp 60 m", {}, LopsKort2, {}, false, 0, 6, 0},
                            {{"Ada", "Løpar", "J-15"}, {"Bo", "Løpar", "G-15"}}),
                   fil);
        ScriptedDialogs dialogs;
        TForm_StartkortMappe_TestLop w(dialogs);
        w.resize(1040, 760);
        QVERIFY(w.opneMappe(fil).ok() && visAktiv(w));
        auto *felt = kontroll<QLineEdit>(&w, "Edit1");
        QVERIFY(felt->isVisible());
        QTest::mouseClick(felt, Qt::LeftButton, {}, felt->rect().center());
        QTest::keyClicks(felt, "9,1");
        QTest::keyClick(felt, Qt::Key_Return);
        QCOMPARE(lesMappe(fil).athletes.value(0).Lister, QString("9,10()()()()()()"));
    }

    // Opened from the main window, the simple card prints to a file in the
    // season's "Resultatliste" folder of the program directory, named after
    // the folder, without a backslash in its name.
    void theSimpleCardPrintsToTheResultListFolder() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        skrivMappe(mappeMed({"Testløp 60 m", {}, LopsKort2, {}, false, 0, 6, 0},
                            {{"Bo", "Løpar", "G-15"}}),
                   f.path("2026/Vår/Testløp 60 m.txt"));
        f.openOnFolder("Vår", "Testløp 60 m");
        QString fil, namn;
        naarVist("Form_StartkortMappe_TestLop", [&](QWidget *w) {
            naarVist("PrintDialog", [&](QWidget *d) {
                auto *skrivar = qobject_cast<TForm_StartkortMappe_TestLop *>(w)->printer();
                fil = skrivar->outputFileName();
                namn = skrivar->docName();
                qobject_cast<QDialog *>(d)->reject();
            });
            kontroll<QAction>(w, "SkrivuttilExcel1")->trigger();
            kontroll<QAction>(w, "Lukk1")->trigger();
        });
        f.control<QPushButton>("Button_Vis_startkortmappe")->click();
        QCOMPARE(fil, f.path("2026/Resultatliste/Testløp 60 m - print.pdf"));
        QCOMPARE(namn, QString("Testløp 60 m - print"));
    }
};

QTEST_MAIN(TstRunningEntryMends)
#include "tst_running_entry_mends.moc"
