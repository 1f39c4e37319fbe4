// Start-up: the main window made and shown on a program directory with 50 meets of
// the year and an athlete register of 1,000, until it is exposed and drawn, in turns
// with the floor: an empty QMainWindow of the same size, shown and drawn. Run it under
// a real X server (xvfb-run) to see what a user sees; it falls back to offscreen.
#include "bench_common.h"
#include "store/text_file.h"
#include "tools/fakes.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int meets = 50;
constexpr int athletes = 1000;

void writeProgramDirectory(const QString &progkat) {
    for (int m = 0; m < meets; ++m) {
        const QString meet = QStringLiteral("%1/2026/Stevne %2").arg(progkat).arg(m + 1);
        QDir().mkpath(meet);
        writeTextLines(meet + QStringLiteral("/Rapport.ini"),
                       {QStringLiteral("Stevne %1").arg(m + 1), QStringLiteral("Ås"),
                        QStringLiteral("05.06.2026"), QStringLiteral("Min klubb"), QString(),
                        QStringLiteral("J"), QString(), QString(), QStringLiteral("J"),
                        QStringLiteral("N"), QStringLiteral("N"), QString(), QString(),
                        QStringLiteral("N")});
    }
    QStringList reg{QStringLiteral("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn")};
    for (int i = 0; i < athletes; ++i)
        reg << QStringLiteral("%1;Fornamn%2;Etternamn%3;Klubb %4;%5;%6")
                   .arg(i + 1)
                   .arg(i)
                   .arg(i % 397)
                   .arg(i % 40)
                   .arg(2008 + i % 8)
                   .arg(i % 2 ? QLatin1Char('G') : QLatin1Char('J'));
    writeTextLines(progkat + QStringLiteral("/utoverliste.csv"), reg);
}

void showAndDraw(QWidget &window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir progkat;
    writeProgramDirectory(progkat.path());
    FixedClock clock(QDate(2026, 6, 5));
    ScriptedDialogs dialogs;
    SeededRandom random(1);
    QSize size;
    { // once before the timing: the size the main window takes, and warm caches
        TForm_Krimfeld window(progkat.path(), clock, dialogs, random);
        showAndDraw(window);
        size = window.size();
    }
    std::unique_ptr<TForm_Krimfeld> main;
    std::unique_ptr<QMainWindow> empty;
    const bench::Pair pair = bench::timePairs(
        15,
        [&] {
            main = std::make_unique<TForm_Krimfeld>(progkat.path(), clock, dialogs, random);
            showAndDraw(*main);
        },
        [&] {
            empty = std::make_unique<QMainWindow>();
            empty->resize(size);
            showAndDraw(*empty);
        },
        [&] { // the windows of the turn before closed, untimed
            main.reset();
            empty.reset();
            QApplication::processEvents();
        });
    std::printf("platform %s, main window %dx%d, %d meets, %d athletes in the register\n",
                qPrintable(QGuiApplication::platformName()), size.width(), size.height(), meets,
                athletes);
    bench::print("start-up to the main window shown", pair);
    return 0;
}
