#include "ui/running/running_window_fixture.h"

#include <QComboBox>
#include <QMenu>

namespace {

// A seeded 60 m folder of eight boys, two heats typed, on disk.
Folder seeda() {
    Folder m = Lopsmappe::ny("60 meter", "G-14", 8);
    m.header.Heatoppsett = 0;
    m.header.AntalBanar = 4;
    const QStringList tider{"8.50", "8.40", "DNS", "8.70", "8.45", "8.30", "8.60", "8.55"};
    const QStringList plass{"2", "1", "", "3", "2", "1", "4", "3"};
    for (int k = 0; k < 8; ++k) {
        const int heat = k < 4 ? 2 : 1; // heat 2 first in the table
        QStringList l{QString("%1. heat").arg(heat), QString("Bane %1").arg(k % 4 + 1), tider[k],
                      plass[k], "+0,5"};
        while (l.size() < 17)
            l << QString();
        l << "8.00";
        m.athletes[k].Lister = l.join('/');
    }
    return m;
}

bool visarForhandsvisning(const std::function<void()> &gjer) {
    bool vist = false;
    naarVist("Forhandsvisning", [&](QWidget *) { vist = true; });
    gjer();
    return vist;
}

} // namespace

// The print buttons of the heat organiser and the main window's start-card
// print of a running folder open the print preview; a results print leaves the
// table in heat order, saved.
class TstRunningPrintsWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void printButtons() {
        MainWindowFixture f;
        const QString fil = stemneMedLopsmappe(f, seeda(), "60 meter G-14");
        opneLopsmappe(f, "60 meter G-14", [&](TForm_StartkortMappe_Lop *w) {
            QVERIFY(w->motor().OvelseErFerdig());
            for (const char *knapp :
                 {"Button_Skriv_ut_avkryssningsliste", "Button_Skriv_ut_heatfordeling_runde_1",
                  "Button_Skriv_ut_startkortlister", "Button_Skriv_ut_forsksheat"}) {
                auto *b = kontroll<QPushButton>(w, knapp);
                QVERIFY2(b->isEnabled(), knapp);
                QVERIFY2(visarForhandsvisning([b] { b->click(); }), knapp);
            }
            QVERIFY(!kontroll<QPushButton>(w, "Button_Skriv_ut_finaleheat")->isEnabled());
        });
        const Table t = lesLopstabell(fil);
        QStringList heat;
        for (int r = 1; r < t.rowCount(); ++r)
            heat << t.cell(r, runde(1).heat).left(1) + t.cell(r, runde(1).bane).mid(5);
        QCOMPARE(heat, (QStringList{"11", "12", "13", "14", "21", "22", "23", "24"}));
        // Every runner kept his own season best and result.
        QCOMPARE(celleFor(t, "6", runde(1).tid), QString("8.30"));
        QCOMPARE(celleFor(t, "6", LopKolonne::Plass), QString("1"));

        f.click("ListBox_startmapper", "60 meter G-14");
        QVERIFY(visarForhandsvisning([&] { f.control<QAction>("Skriv_ut_startkort")->trigger(); }));
        QVERIFY(f.dialogs.texts().isEmpty());
    }
};

QTEST_MAIN(TstRunningPrintsWindow)
#include "tst_running_prints_window.moc"
