// Large registers: importing N athletes into a meet register of N, exporting that
// register to an athlete database of N, and renumbering a meet of N athletes with
// 0.3 N folder rows, for N = 5,000, 10,000 and 20,000. Each is timed in turns with its
// floor: reading and writing the same files without the work (the register loaded and
// written, every folder file read and written).
#include "admin/athlete_transfer.h"
#include "admin/register_edit.h"
#include "bench_common.h"
#include "store/athlete_register.h"
#include "store/start_numbers.h"
#include "store/text_file.h"
#include "tools/fakes.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int folderCount = 60;
constexpr int turns = 5;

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
QStringList folderFiles(const QString &directory, int folderRows) {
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

// The file work of every step: loading and writing a register.
void registerIo(const QString &path) {
    const Result<AthleteRegister> reg = loadRegister(path);
    writeRegister(reg.value.StringGrid_Deltaktar_arkiv, path + ".kopi");
}

struct Sizes {
    bench::Growth import, exported, renumbered;
};

void measure(int athletes, Sizes &growth) {
    QTemporaryDir dir;
    const QString meetRegister = dir.filePath("utoverliste.csv");
    const QString source = dir.filePath("kjelde.csv");
    const QString database = dir.filePath("database.csv");
    ScriptedDialogs dialogs;
    writeTextLines(source, registerFile(1, athletes, QStringLiteral("Ny")));
    AthleteRegister reg;
    RegisterWork work{reg, meetRegister, dialogs};
    const auto freshMeet = [&] {
        writeTextLines(meetRegister, registerFile(1, athletes, QStringLiteral("Klubb")));
        reg = loadRegister(meetRegister).value;
    };
    std::printf("%d athletes\n", athletes);

    const bench::Pair import = bench::timePairs(
        turns, [&] { importAthletes(work, source); },
        [&] {
            registerIo(meetRegister);
            registerIo(source);
        },
        freshMeet);
    bench::print("import N into N", import);
    growth.import.add(athletes, import);

    const bench::Pair exported = bench::timePairs(
        turns, [&] { exportToDatabase(work, database); },
        [&] {
            for (int i = 0; i < 3; ++i)
                registerIo(i == 0 ? meetRegister : database);
        },
        [&] {
            freshMeet();
            writeTextLines(database, registerFile(1, athletes, QStringLiteral("Database")));
        });
    bench::print("export N to a database of N", exported);
    growth.exported.add(athletes, exported);

    const QStringList folders = folderFiles(dir.path(), athletes * 3 / 10);
    const bench::Pair renumbered = bench::timePairs(
        turns, [&] { renumberMeet(meetRegister, QStringLiteral("1"), folders); },
        [&] {
            registerIo(meetRegister);
            registerIo(meetRegister);
            for (const QString &path : folders)
                writeTextLines(path + ".kopi", readTextLines(path).value);
        },
        freshMeet);
    bench::print("renumber N and 0.3 N folder rows", renumbered);
    growth.renumbered.add(athletes, renumbered);
}

} // namespace

int main() {
    Sizes growth;
    for (const int athletes : {5000, 10000, 20000})
        measure(athletes, growth);
    growth.import.print("import");
    growth.exported.print("export");
    growth.renumbered.print("renumber");
    return 0;
}
