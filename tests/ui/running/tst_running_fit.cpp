#include "events/running/heat_table.h"
#include "events/running/running_table.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "ui/card_windows/card_folder_fixture.h"
#include "ui/common/modal_helper.h"
#include "ui/common/screen_fit.h"
#include "ui/running/running_entry_window.h"
#include "ui/running/running_window.h"
#include "ui/running/running_window_fixture.h"
#include "ui/running/testlop_window.h"

#include <QCheckBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

// Every running window on a laptop screen of 1280x720, at 100 % and (by the
// same program run again with QT_SCALE_FACTOR=1.5) at 150 %: it lies within
// the screen and asks for no more room than the screen has; ticking "Vis
// status" in the heat organiser does not make it grow.
namespace {

QRect omraade() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString tekst(const QRect &r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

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
        static QTemporaryDir dir;
        const QString fil = dir.filePath(QStringLiteral("skjerm.json"));
        writeBytes(fil, R"({"windowFrameMargins": true, "screens": [{"name": "Laptop",
                        "x": 0, "y": 0, "width": 1280, "height": 720,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + fil.toLocal8Bit());
    }

  private Q_SLOTS:
    // The heat organiser of 16 athletes opens within the screen; "Vis status"
    // shows the state in the room it has (scrolling), and unticked the
    // window is as before.
    void theOrganiserStaysOnTheScreen() {
        QTemporaryDir dir;
        const QString fil = dir.filePath("60 meter G-15.txt");
        QList<QStringList> loeparar;
        for (int k = 1; k <= 16; ++k)
            loeparar << QStringList{QStringLiteral("Løpar%1").arg(k), "Etternamn", "G-15",
                                    QString(17, u'/') + QStringLiteral("8.%1").arg(k + 10)};
        skrivMappe(mappeMed({"60 meter", {}, LopsKort, {}, false, 0, 8, 0}, loeparar), fil);
        ScriptedDialogs dialogs;
        SeededRandom random(3);
        FixedClock klokke(QDate(2026, 6, 5));
        TForm_StartkortMappe_Lop w(dialogs, random, klokke);
        QVERIFY(w.opneMappe(fil).ok());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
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

    // The same windows at 150 %: this program again, scaled.
    void atOneHundredAndFiftyPercent() {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("this run is the scaled one");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", "1.5");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {"theOrganiserStaysOnTheScreen", "theEntryWindowsFit", "theSimpleCardFits"});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 p.readAll().constData());
    }
};

QTEST_MAIN(TstRunningFit)
#include "tst_running_fit.moc"
