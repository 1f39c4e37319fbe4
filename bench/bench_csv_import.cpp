// A large comma-separated entry file made into a meet, as the new-meet panel does it:
// the file read and checked, the athletes numbered, the start-card folders written.
// The floor reads the same file with plain Qt (readAll, the codec, split into lines and
// fields) and writes the same folder files with a bare QSaveFile each. Each turn runs in
// a process of its own, so that its peak memory is its own; the turns of work and floor
// alternate. Sizes grow to about 50 MB (845,000 rows).
//
//   bench_csv_import [turns [rows ...]]     (default 3 turns of 100000, 400000, 845000 rows)

#include "bench_common.h"
#include "import/meet_import.h"
#include "import/sheet_entries.h"
#include "tools/fakes.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

class TakeColumns : public SjekkFormat {
  public:
    std::optional<Formatval> sjekk(const QStringList &, const QString &,
                                   const Kolonnar &found) override {
        return Formatval{found, QStringLiteral("Storstemne"), QStringLiteral("Bø"),
                         QDate(2026, 6, 14)};
    }
};

class NoUnknownEvents : public UkjendtOvelseSporsmal {
  public:
    UkjendtVal velgOvelse(const QString &) override { return {}; }
};

class Onwards : public Framdrift {
  public:
    bool vidare(int, int) override { return true; }
};

class Keep : public StevneinfoStadfesting {
  public:
    bool stadfest(TMeetInfo &) override { return true; }
};

const char *const events[][2] = {{"60 meter", "Gutter 13"},  {"Høyde", "Jenter 14"},
                                 {"Lengde", "Gutter 15"},    {"Kule", "Jenter 13"},
                                 {"600 meter", "Gutter 14"}, {"Spyd", "Jenter 15"}};

void writeEntryFile(const QString &path, int rows) {
    QByteArray bytes = "Fornavn;Etternavn;Fødselsdato;Kjønn;Klubb;Øvelse;Klasse\r\n";
    bytes.reserve(qsizetype(rows) * 62);
    for (int i = 0; i < rows; ++i) {
        const auto &event = events[i % 6];
        bytes += QStringLiteral("Utøvar%1;Etternamn%2;0%3.05.2012;%4;Idrettslaget %5;%6;%7\r\n")
                     .arg(i)
                     .arg(i % 977)
                     .arg(1 + i % 9)
                     .arg(event[1][0] == 'G' ? u'M' : u'K')
                     .arg(i % 300)
                     .arg(QString::fromUtf8(event[0]), QString::fromUtf8(event[1]))
                     .toUtf8();
    }
    writeBytes(path, bytes);
}

rusage usageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double cpuMs(const rusage &u) {
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The work: read the file and make the meet below `progkat`.
bool importFile(const QString &file, const QString &progkat) {
    TakeColumns format;
    NoUnknownEvents unknown;
    Onwards onwards;
    Result<Pameldingar> read = Les_gjennom_cvs_fila(file, {format, unknown, onwards});
    if (!read.ok())
        return false;
    ImportOppsett oppsett;
    oppsett.progkat = progkat;
    oppsett.klubbNamn = QStringLiteral("IL Krim");
    Keep keep;
    ScriptedDialogs dialogs;
    const ImportResultat made = Opprett_stevne_fra_pameldingar(
        std::move(read.value), oppsett, keep, dialogs, FixedClock(QDate(2026, 5, 1)));
    return made.utfall == ImportUtfall::Oppretta;
}

// The floor: the file read and split with plain Qt, and the bytes of the files the work
// made (in `made`) written again with a bare QSaveFile each into `out`.
bool floorOf(const QString &file, const QString &made, const QString &out) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString text = QStringDecoder(QStringDecoder::Utf8).decode(in.readAll());
    qsizetype fields = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        fields += line.split(u';').size();
    if (fields == 0)
        return false;
    QDirIterator it(made, QDir::Files, QDirIterator::Subdirectories);
    int n = 0;
    while (it.hasNext()) {
        QFile source(it.next());
        if (!source.open(QIODevice::ReadOnly))
            return false;
        QSaveFile target(QDir(out).filePath(QString::number(n++)));
        if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 ||
            !target.commit())
            return false;
    }
    return true;
}

// One turn in this process: prints its wall and CPU milliseconds and its peak memory
// in KB.
int oneTurn(const QStringList &args) {
    const QString what = args.at(2), file = args.at(3), dir = args.at(4);
    QElapsedTimer clock;
    const double cpuBefore = cpuMs(usageNow());
    clock.start();
    const bool ok =
        what == QLatin1String("work") ? importFile(file, dir) : floorOf(file, args.at(5), dir);
    const rusage after = usageNow();
    std::printf("%.1f %.1f %ld\n", double(clock.nsecsElapsed()) / 1e6, cpuMs(after) - cpuBefore,
                after.ru_maxrss);
    return ok ? 0 : 1;
}

struct TurnResult {
    double ms = 0;
    double cpuMs = 0;
    double peakMb = 0;
};

TurnResult runTurn(const QStringList &args) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--turn")} + args);
    child.waitForFinished(-1);
    const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() != 0 || out.size() != 3) {
        std::fprintf(stderr, "turn failed: %s\n", qPrintable(args.join(u' ')));
        std::exit(1);
    }
    return {out[0].toDouble(), out[1].toDouble(), out[2].toDouble() / 1024};
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String("--turn"))
        return oneTurn(args);
    const int turns = args.size() > 1 ? args.at(1).toInt() : 3;
    std::printf("rows      MB | work median  p95 ms   cpu ms  peak MB | floor median  p95 ms   "
                "cpu ms  peak MB | ratio  cpu ratio\n");
    QList<int> sizes;
    for (const QString &arg : args.mid(2))
        sizes << arg.toInt();
    if (sizes.isEmpty())
        sizes = {100000, 400000, 845000};
    for (const int rows : sizes) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("påmelding.csv"));
        writeEntryFile(file, rows);
        const double mb = double(QFileInfo(file).size()) / 1e6;
        bench::Samples work, floor, workCpu, floorCpu;
        double workPeak = 0, floorPeak = 0;
        // The floor writes the files one import made, made once before the turns.
        const QString reference = dir.filePath(QStringLiteral("reference"));
        QDir().mkpath(reference);
        runTurn({QStringLiteral("work"), file, reference});
        for (int turn = 0; turn < turns; ++turn) {
            const QString made = dir.filePath(QStringLiteral("made%1").arg(turn));
            const QString copy = dir.filePath(QStringLiteral("copy%1").arg(turn));
            QDir().mkpath(made);
            QDir().mkpath(copy);
            const auto doWork = [&] {
                const TurnResult r = runTurn({QStringLiteral("work"), file, made});
                work.ms << r.ms;
                workCpu.ms << r.cpuMs;
                workPeak = qMax(workPeak, r.peakMb);
            };
            const auto doFloor = [&] {
                const TurnResult r = runTurn({QStringLiteral("floor"), file, copy, reference});
                floor.ms << r.ms;
                floorCpu.ms << r.cpuMs;
                floorPeak = qMax(floorPeak, r.peakMb);
            };
            if (turn % 2 == 0)
                doWork(), doFloor();
            else
                doFloor(), doWork();
            QDir(made).removeRecursively();
            QDir(copy).removeRecursively();
        }
        std::printf(
            "%7d %5.1f | %11.0f %7.0f %8.0f %8.0f | %12.0f %7.0f %8.0f %8.0f | %5.2f %10.2f\n",
            rows, mb, work.median(), work.p95(), workCpu.median(), workPeak, floor.median(),
            floor.p95(), floorCpu.median(), floorPeak, work.median() / floor.median(),
            workCpu.median() / floorCpu.median());
        std::fflush(stdout);
    }
    return 0;
}
