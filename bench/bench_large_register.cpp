// Large registers: importing 20,000 athletes into a meet register of 20,000,
// exporting that register to an athlete database of 20,000, and renumbering a meet
// of 20,000 athletes with 6,000 folder rows. Each is measured beside its floor:
// reading and writing the same files without the work (the register loaded and
// written, every folder file read and written). Prints the medians of five runs,
// work, floor and their ratio.
#include "admin/athlete_transfer.h"
#include "admin/register_edit.h"
#include "store/athlete_register.h"
#include "store/start_numbers.h"
#include "store/text_file.h"
#include "tools/fakes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int athletes = 20000;
constexpr int folderRows = 6000;
constexpr int folderCount = 60;
constexpr int runs = 5;

QStringList registerFile(int first, int count, const QString &club) {
    QStringList lines{registerHeaderLine()};
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1;Fornamn%2;Etternamn%3;%4 %5;2012;G")
                     .arg(first + i)
                     .arg(i)
                     .arg(i % 997)
                     .arg(club)
                     .arg(i % 50);
    return lines;
}

// Folder files holding every third athlete of the register until `folderRows`.
QStringList folderFiles(const QString &directory) {
    QStringList paths;
    for (int f = 0; f < folderCount; ++f) {
        QStringList lines{QStringLiteral("Kule"), QString(), QStringLiteral("Startkorttype=2"),
                          QStringLiteral("Noterevind=0")};
        for (int i = f; i < folderRows * 3; i += folderCount * 3)
            lines << QStringLiteral("%1;Fornamn%2;Etternamn%3;Klubb %4;2012;G-14;;;;")
                         .arg(i + 1)
                         .arg(i)
                         .arg(i % 997)
                         .arg(i % 50);
        paths << QDir(directory).filePath(QStringLiteral("Mappe %1.txt").arg(f));
        writeTextLines(paths.last(), lines);
    }
    return paths;
}

// Median of `runs` timings of `work`, each after `prepare`.
double medianMs(const std::function<void()> &prepare, const std::function<void()> &work) {
    QList<double> times;
    for (int r = 0; r < runs; ++r) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}

void report(const char *what, double work, double floor) {
    std::printf("%-34s work %9.1f ms   floor %9.1f ms   ratio %6.2f\n", what, work, floor,
                work / floor);
}

// Loading and writing a register of `count` athletes: the file work of every step.
double registerFloor(const QString &path) {
    return medianMs([] {}, [&] {
        const Result<AthleteRegister> reg = loadRegister(path);
        writeRegister(reg.value.StringGrid_Deltaktar_arkiv, path + ".kopi");
    });
}

} // namespace

int main() {
    QTemporaryDir dir;
    const QString meetRegister = dir.filePath("utoverliste.csv");
    const QString source = dir.filePath("kjelde.csv");
    const QString database = dir.filePath("database.csv");
    ScriptedDialogs dialogs;
    writeTextLines(source, registerFile(1, athletes, QStringLiteral("Ny")));

    AthleteRegister reg;
    RegisterWork work{reg, meetRegister, dialogs};
    auto freshMeet = [&] {
        writeTextLines(meetRegister, registerFile(1, athletes, QStringLiteral("Klubb")));
        reg = loadRegister(meetRegister).value;
    };
    const double import = medianMs(freshMeet, [&] { importAthletes(work, source); });
    freshMeet();
    const double registerIo = registerFloor(meetRegister);
    report("import 20,000 into 20,000", import, 2 * registerIo);

    const double exported = medianMs(
        [&] {
            freshMeet();
            writeTextLines(database, registerFile(1, athletes, QStringLiteral("Database")));
        },
        [&] { exportToDatabase(work, database); });
    report("export 20,000 to a database of 20,000", exported, 3 * registerIo);

    const QStringList folders = folderFiles(dir.path());
    const double renumbered =
        medianMs(freshMeet, [&] { renumberMeet(meetRegister, QStringLiteral("1"), folders); });
    const double folderIo = medianMs([] {}, [&] {
        for (const QString &path : folders)
            writeTextLines(path + ".kopi", readTextLines(path).value);
    });
    report("renumber 20,000 and 6,000 folder rows", renumbered, 2 * registerIo + folderIo);
    return 0;
}
