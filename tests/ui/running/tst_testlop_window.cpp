#include "events/field/field_series.h"
#include "tools/files.h"
#include "tools/pdf.h"
#include "ui/card_windows/card_folder_fixture.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/running/testlop_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// A simple running folder "60 m" of runners {first name, class, last name
// ("Løpar" when not given)}; start numbers 1, 2, …, born 2011, club "IL Krim".
Folder lopsmappe(const QList<QStringList> &lopar) {
    QList<QStringList> utovarar;
    for (const QStringList &l : lopar)
        utovarar << QStringList{l.value(0), l.value(2, "Løpar"), l.value(1)};
    return mappeMed({"60 m", {}, LopsKort2, {}, false, 0, 6, 0}, utovarar);
}

struct TestLop {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    TForm_StartkortMappe_TestLop vindauge{dialogs};
    QString fil;

    explicit TestLop(const QList<QStringList> &lopar) {
        fil = dir.filePath("60 m G-15.txt");
        skrivMappe(lopsmappe(lopar), fil);
    }
    bool opne() {
        vindauge.resize(1040, 760);
        return vindauge.opneMappe(fil).ok() && visAktiv(vindauge);
    }
    QLineEdit *felt() { return kontroll<QLineEdit>(&vindauge, "Edit1"); }
    void tast(const QString &t) {
        QApplication::setActiveWindow(&vindauge);
        for (QChar c : t)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    Folder paaDisk() const { return lesMappe(fil); }
    QStringList kolonne(QString TDeltakar::*f) const { return feltIFila(fil, f); }
};

} // namespace

// The simple running card: six rounds typed runner by runner, the ranking
// per class at the end, and the cards printed to a PDF file.
class TstTestLopWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void sixRoundsRankedPerClassAndPrinted() {
        TestLop t({{"Ada", "J-15"}, {"Bo", "G-15"}, {"Cato", "G-15"}, {"Dag", "G-10"}});
        QVERIFY(t.opne());
        QVERIFY(t.felt()->isVisible());
        QCOMPARE(t.vindauge.Input_maske_modus(), 0);
        t.tast("\x1b"); // Esc: nothing stored
        QTest::keyClick(t.felt(), Qt::Key_Insert);
        QCOMPARE(t.vindauge.Input_maske_modus(), 1);
        // Times in tenths of hundredths: runner r in round n runs 9,r(n)…
        const QStringList tider[] = {
            {"0912", "0850", "0870", "0860", "0899", "0880"}, // Ada
            {"0800", "0820", "0810", "0805", "0830", "0840"}, // Bo
            {"0800", "0815", "0810", "0805", "0830", "0840"}, // Cato: ties Bo, second best decides
            {"1000", "", "0990", "1010", "1020", "1030"}};    // Dag, one run without time
        for (int omgang = 0; omgang < 6; ++omgang)
            for (int r = 0; r < 4; ++r) {
                QCOMPARE(t.vindauge.motor().SkalLoepeNummer(), r + 1);
                QCOMPARE(t.vindauge.motor().Omgangnummer(), omgang + 1);
                t.tast(tider[r][omgang] + "\r");
                const QString lagra = merkeAv(t.paaDisk().athletes.value(r).Lister, omgang + 1);
                if (omgang < 5 || r < 3)
                    QCOMPARE(lagra, tider[r][omgang].isEmpty()
                                        ? QString("-")
                                        : NormaliserTid(QString(tider[r][omgang]).insert(2, u',')));
            }
        // After the sixth round the list is made by itself, classes from the top.
        QVERIFY(t.vindauge.motor().OvelseErFerdig());
        QVERIFY(!t.felt()->isVisible());
        QCOMPARE(t.kolonne(&TDeltakar::Fornamn), QStringList({"Ada", "Cato", "Bo", "Dag"}));
        QCOMPARE(t.kolonne(&TDeltakar::Resultat), QStringList({"8,50", "8,00", "8,00", "9,90"}));
        QCOMPARE(t.kolonne(&TDeltakar::Plassering), QStringList({"1", "1", "1", ""}));
        QCOMPARE(t.paaDisk().athletes.value(3).Lister,
                 QString("10,00()-()9,90()10,10()10,20()10,30()"));

        // Printed to a PDF file, cancelled once.
        naarVist("PrintDialog", [](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
        kontroll<QAction>(&t.vindauge, "SkrivuttilExcel1")->trigger();
        const QString pdf = t.dir.filePath("kort.pdf");
        t.vindauge.printer()->setOutputFormat(QPrinter::PdfFormat);
        t.vindauge.printer()->setOutputFileName(pdf);
        naarVist("PrintDialog", [](QWidget *d) { qobject_cast<QDialog *>(d)->accept(); });
        kontroll<QAction>(&t.vindauge, "SkrivuttilExcel1")->trigger();
        QCOMPARE(t.dialogs.texts(),
                 QStringList({"Printinga vart avbrote!", "Printinga var velykka!"}));
        const QString tekst = pdfText(pdf);
        for (const char *venta : {"Startnummer", "Ada Løpar (11)", "Cato Løpar (11)", "1. løp",
                                  "6. løp", "8,50", "10,30", "J-15", "IL Krim", "Plass"})
            QVERIFY2(tekst.contains(QString::fromUtf8(venta)), venta);
        QCOMPARE(tekst.count("Resultat"), 4);
    }

    // Copied or searched in the printed cards, a name reads as it was typed:
    // "fi" and "fl" are two letters each, never one ligature glyph.
    void printedNamesKeepTheirLetters() {
        TestLop t({{"Sofie", "J-15", "Grefle"}, {"Olaf", "G-15", "Kifle"}});
        QVERIFY(t.opne());
        const QString pdf = t.dir.filePath("kort.pdf");
        t.vindauge.printer()->setOutputFormat(QPrinter::PdfFormat);
        t.vindauge.printer()->setOutputFileName(pdf);
        naarVist("PrintDialog", [](QWidget *d) { qobject_cast<QDialog *>(d)->accept(); });
        kontroll<QAction>(&t.vindauge, "SkrivuttilExcel1")->trigger();
        const QString tekst = pdfText(pdf);
        QVERIFY2(tekst.contains("Sofie Grefle (11)") && tekst.contains("Olaf Kifle (11)"),
                 qPrintable(tekst));
    }

    // Opened from the main window for a simple running folder, closed, and
    // the folder back in the list.
    void openedFromTheMainWindow() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        const QString sti = f.path("2026/Vår/60 m G-15.txt");
        QVERIFY(Lagre_mappe(lopsmappe({{"Bo", "G-15"}}), sti).ok());
        f.openOnFolder("Vår", "60 m G-15");
        bool vist = false;
        naarVist("Form_StartkortMappe_TestLop", [&](QWidget *w) {
            QCOMPARE(w->windowTitle(), QString("60 m G-15"));
            QApplication::setActiveWindow(w);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
            QTest::keyClicks(QApplication::focusWidget(), "0812");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            kontroll<QAction>(w, "Lukk1")->trigger();
            vist = true;
        });
        f.control<QPushButton>("Button_Vis_startkortmappe")->click();
        QVERIFY(vist);
        Folder m;
        QVERIFY(Opne_mappe(m, sti).ok());
        QCOMPARE(m.athletes.value(0).Lister, QString("8,12()()()()()()"));
        QCOMPARE(m.header.StartKortType, LopsKort2);
    }
};

QTEST_MAIN(TstTestLopWindow)
#include "tst_testlop_window.moc"
