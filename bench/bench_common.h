#pragma once

// What every benchmark shares: timing a piece of work beside its floor in
// alternating turns (so that both meet the same load of a busy machine), and
// printing medians, 95th percentiles and the ratio of work to floor, in wall
// clock and in the CPU time of the timing thread (which leaves out the time
// other programs take from it).

#include "tools/files.h"

#include <QElapsedTimer>
#include <QList>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace bench {

inline double threadCpuMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Times in milliseconds.
struct Samples {
    QList<double> ms;

    double at(double quantile) const {
        if (ms.isEmpty())
            return 0;
        QList<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[qMin(qsizetype(quantile * double(sorted.size())), sorted.size() - 1)];
    }
    double median() const { return at(0.5); }
    double p95() const { return at(0.95); }
};

// Wall and CPU time of one piece of work.
struct Timed {
    Samples wall, cpu;

    void run(const std::function<void()> &work) {
        QElapsedTimer clock;
        const double cpuStart = threadCpuMs();
        clock.start();
        work();
        wall.ms << double(clock.nsecsElapsed()) / 1e6;
        cpu.ms << threadCpuMs() - cpuStart;
    }
};

// A piece of work and its floor, timed in turns.
struct Pair {
    Timed work, floor;

    // Turn `turn` of the pair: the work first on even turns, the floor first on odd ones.
    void run(int turn, const std::function<void()> &doWork, const std::function<void()> &doFloor) {
        if (turn % 2 == 0) {
            work.run(doWork);
            floor.run(doFloor);
        } else {
            floor.run(doFloor);
            work.run(doWork);
        }
    }

    double ratio() const { return work.wall.median() / floor.wall.median(); }
    double cpuRatio() const { return work.cpu.median() / floor.cpu.median(); }
};

// `turns` alternating turns of the work and its floor; `prepare`, untimed, before each turn.
inline Pair timePairs(
    int turns, const std::function<void()> &doWork, const std::function<void()> &doFloor,
    const std::function<void()> &prepare = [] {}) {
    Pair pair;
    for (int turn = 0; turn < turns; ++turn) {
        prepare();
        pair.run(turn, doWork, doFloor);
    }
    return pair;
}

inline void printClock(const char *what, const char *clock, const Samples &work,
                       const Samples &floor) {
    std::printf("%-44s %-4s work median %9.3f p95 %9.3f ms | floor median %9.3f p95 %9.3f ms | "
                "ratio median %.2f p95 %.2f\n",
                what, clock, work.median(), work.p95(), floor.median(), floor.p95(),
                work.median() / floor.median(), work.p95() / floor.p95());
}

// Two lines: wall clock and CPU time, each work against floor.
inline void print(const char *what, const Pair &pair) {
    printClock(what, "wall", pair.work.wall, pair.floor.wall);
    printClock(what, "cpu", pair.work.cpu, pair.floor.cpu);
    std::fflush(stdout);
}

// How a time grows with the size: the median at each size against the first size,
// beside the growth of the size itself.
struct Growth {
    QList<int> sizes;
    QList<double> work, floor;

    void add(int size, const Pair &pair) {
        sizes << size;
        work << pair.work.wall.median();
        floor << pair.floor.wall.median();
    }
    void print(const char *what) const {
        std::printf("growth of %s (wall medians against the smallest size):\n", what);
        for (qsizetype i = 0; i < sizes.size(); ++i)
            std::printf("  size %7d (x%5.2f): work x%5.2f  floor x%5.2f  ratio %.2f\n", sizes[i],
                        double(sizes[i]) / sizes[0], work[i] / work[0], floor[i] / floor[0],
                        work[i] / floor[i]);
        std::fflush(stdout);
    }
};

// The floor of a save: the bytes written through QSaveFile (temp file, write, flush,
// sync, rename), timed until the rename is done.
inline void bareSave(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace bench
