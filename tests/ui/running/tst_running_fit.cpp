#include "events/running/heat_table.h"
#include "events/running/running_table.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "ui/card_windows/card_folder_fixture.h"
#include "ui/common/modal_helper.h"
#include "ui/common/screen_fit.h"
#include "ui/common/screen_setup.h"
#include "ui/running/running_entry_window.h"
#include "ui/running/running_window.h"
#include "ui/running/running_window_fixture.h"
#include "ui/running/testlop_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

// Every running window on a laptop screen of 1280x720, at 100 % and (by the
// same program run again with QT_SCALE_FACTOR=1.5) at 150 %: it lies within
// the screen and asks for no more room than the screen has; ticking "Vis
// status" in the heat organiser does not make it grow. The heat set-up is
// checked on a screen of 1366x768 as well (the program run again with
// KRIMFELD_SKJERM=1366x768).
namespace {

// Empty when `w` lies on the screen and could be made to fit it; else what is wrong.
QString passar(QWidget *w) {
    QApplication::processEvents();
    const QSize minst = w->minimumSizeHint().expandedTo(w->minimumSize());
    const QSize kant = w->frameGeometry().size() - w->geometry().size();
    if (minst.width() + kant.width() > omraade().width() ||
        minst.height() + kant.height() > omraade().height())
        return QStringLiteral("%1 asks for at least %2x%3 on %4")
            .arg(w->objectName())
            .arg(minst.width())
            .arg(minst.height())
            .arg(tekst(omraade()));
    if (!omraade().contains(w->frameGeometry()))
        return QStringLiteral("%1 at %2 leaves %3")
            .arg(w->objectName(), tekst(w->frameGeometry()), tekst(omraade()));
    return {};
}

// Empty when all of `w` is in view in the organiser's page; else where it is.
QString iSyne(QWidget *w) {
    auto *side = w->window()->findChild<QScrollArea *>("ScrollArea_Side");
    const QRect r(w->mapTo(side->viewport(), QPoint()), w->size());
    if (w->isVisible() && side->viewport()->rect().contains(r))
        return {};
    return QStringLiteral("%1 at %2 in a page of %3")
        .arg(w->objectName(), tekst(r), tekst(side->viewport()->rect()));
}

// A heat table of `baner` lanes of 60 m runners.
Table heat(int baner) {
    Table h(HeatKolonne::Count, baner + 1);
    for (int r = 1; r <= baner; ++r)
        h.setRow(r, {QString::number(r), "G-15", "Fornamn", "Etternamn", "2011", "IL Krim",
                     baneTekst(r), QString(), QString(), QString()});
    return h;
}

} // namespace

class TstRunningFit : public QObject {
    Q_OBJECT

  public:
    static void initMain() {
        const QStringList skjerm = qEnvironmentVariable("KRIMFELD_SKJERM", "1280x720").split('x');
        useOneScreen(skjerm.value(0).toInt(), skjerm.value(1).toInt());
    }

  private Q_SLOTS:
    // The heat organiser of 16 athletes opens within the screen; "Vis status"
    // shows the state in the room it has (scrolling), and unticked the
    // window is as before.
    void theOrganiserStaysOnTheScreen() {
        QList<QStringList> loeparar;
        for (int k = 1; k <= 16; ++k)
            loeparar << QStringList{QStringLiteral("Løpar%1").arg(k), "Etternamn", "G-15",
                                    QString(17, u'/') + QStringLiteral("8.%1").arg(k + 10)};
        ShownOrganiser o;
        QVERIFY(o.open(mappeMed({"60 meter", {}, LopsKort, {}, false, 0, 8, 0}, loeparar)));
        TForm_StartkortMappe_Lop &w = o.w;
        QVERIFY2(passar(&w).isEmpty(), qPrintable(passar(&w)));
        const QRect foer = w.frameGeometry();
        auto *status = kontroll<QCheckBox>(&w, "CheckBox1");
        status->setChecked(true);
        QVERIFY(kontroll<QWidget>(&w, "Ferdig")->isVisible());
        QVERIFY2(passar(&w).isEmpty(), qPrintable(passar(&w)));
        QCOMPARE(w.frameGeometry(), foer);
        status->setChecked(false);
        QVERIFY2(passar(&w).isEmpty(), qPrintable(passar(&w)));
        QCOMPARE(w.frameGeometry(), foer);
    }

    // The heat set-up choice shows its whole text, and the row it stands in,
    // the explanation when heats and a final are not offered and the heat
    // buttons are all in view without scrolling sideways.
    void theSetUpIsReadInFull_data() {
        QTest::addColumn<int>("antal");
        QTest::addColumn<QString>("oppsett");
        QTest::newRow("ten athletes, heats and a final") << 10 << "Forsøksheat - Finale";
        QTest::newRow("five athletes on eight lanes") << 5 << "Direkte finale";
    }
    void theSetUpIsReadInFull() {
        QFETCH(int, antal);
        QFETCH(QString, oppsett);
        Folder mappe = Lopsmappe::ny("200 meter", "G-15", antal);
        mappe.header.Heatoppsett = antal >= 8;
        ShownOrganiser o;
        QVERIFY(o.open(mappe));
        TForm_StartkortMappe_Lop &w = o.w;
        QApplication::processEvents();
        auto *val = kontroll<QComboBox>(&w, "ComboBox_Heatoppsett");
        QCOMPARE(val->currentText(), oppsett);
        QVERIFY2(
            val->width() >= val->sizeHint().width(),
            qPrintable(QStringLiteral("%1 < %2").arg(val->width()).arg(val->sizeHint().width())));
        auto *grunn = kontroll<QLabel>(&w, "Label_oppsett");
        QCOMPARE(grunn->isVisible(), antal < 8);
        QList<QWidget *> synlege{val, kontroll<QWidget>(&w, "CheckBox1")};
        if (grunn->isVisible()) {
            synlege << grunn;
            QVERIFY(grunn->height() >= grunn->heightForWidth(grunn->width()));
        }
        for (const char *knapp : {"Button_Seeding_av_heat", "Button_Opprett_nytt_heat", "Button1",
                                  "Button_Registrere_Runde_1", "Button_Skriv_ut_avkryssningsliste",
                                  "Button_Skriv_ut_heatfordeling_runde_1",
                                  "Button_Skriv_ut_startkortlister", "Button_Skriv_ut_forsksheat"})
            synlege << kontroll<QWidget>(&w, knapp);
        for (QWidget *k : synlege)
            QVERIFY2(iSyne(k).isEmpty(), qPrintable(iSyne(k)));
    }

    // Time entry of an 8-lane 60 m heat, and season bests of 16 athletes.
    void theEntryWindowsFit_data() {
        QTest::addColumn<bool>("aarsbeste");
        QTest::newRow("time entry") << false;
        QTest::newRow("season bests") << true;
    }
    void theEntryWindowsFit() {
        QFETCH(bool, aarsbeste);
        ScriptedDialogs dialogs;
        const std::unique_ptr<Lopskortvindauge> w = kortvindauge(aarsbeste, dialogs);
        QString feil = QStringLiteral("not shown");
        naarVist(w->objectName(), [&](QWidget *vindauge) {
            feil = passar(vindauge);
            kontroll<QAction>(vindauge, "Lukk1")->trigger();
        });
        w->registrer(heat(aarsbeste ? 16 : 8),
                     {"60 meter - 1. heat", aarsbeste ? "Årsbeste" : "1. heat", "60 meter", false,
                      "G-15", true});
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }

    // The simple running card placed as the main window places it.
    void theSimpleCardFits() {
        QTemporaryDir dir;
        const QString fil = dir.filePath("Testløp 60 m.txt");
        QList<QStringList> loeparar;
        for (int k = 1; k <= 12; ++k)
            loeparar << QStringList{QStringLiteral("Løpar%1").arg(k), "Etternamn", "G-15"};
        skrivMappe(mappeMed({"Testløp 60 m", {}, LopsKort2, {}, false, 0, 6, 0}, loeparar), fil);
        ScriptedDialogs dialogs;
        TForm_StartkortMappe_TestLop w(dialogs);
        QVERIFY(w.opneMappe(fil).ok());
        plasserPaaSkjerm(&w, QSize(1040, 760));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(passar(&w).isEmpty(), qPrintable(passar(&w)));
    }

    // The same windows at 150 %, and the heat set-up on a screen of 1366x768:
    // this program again, scaled or on the other screen.
    void onOtherScreens_data() {
        QTest::addColumn<QString>("variabel");
        QTest::addColumn<QString>("verdi");
        QTest::addColumn<QStringList>("testar");
        QTest::newRow("1280x720 at 150 %")
            << "QT_SCALE_FACTOR"
            << "1.5"
            << QStringList{"theOrganiserStaysOnTheScreen", "theSetUpIsReadInFull",
                           "theEntryWindowsFit", "theSimpleCardFits"};
        QTest::newRow("1366x768") << "KRIMFELD_SKJERM"
                                  << "1366x768" << QStringList{"theSetUpIsReadInFull"};
    }
    void onOtherScreens() {
        QFETCH(QString, variabel);
        QFETCH(QString, verdi);
        QFETCH(QStringList, testar);
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
            qEnvironmentVariableIsSet("KRIMFELD_SKJERM"))
            QSKIP("this run is the one on another screen");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(variabel, verdi);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), testar);
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 p.readAll().constData());
    }
};

QTEST_MAIN(TstRunningFit)
#include "tst_running_fit.moc"
