#pragma once

// The moment a file is on disk: every rename(2) of the program passes through here and
// leaves its time (QSaveFile renames its temporary file onto the real name as the last
// step of a save), so that a key can be timed until its save is renamed into place
// rather than until the key handler returns.

#include "bench_common.h"

#include <QElapsedTimer>

#include <dlfcn.h>

namespace bench {

struct RenameClock {
    QElapsedTimer started;
    qint64 lastNs = -1;
    double lastCpuMs = 0;
};

inline RenameClock &renameClock() {
    static RenameClock clock = [] {
        RenameClock c;
        c.started.start();
        return c;
    }();
    return clock;
}

// Keys typed into a window that saves every mark, each in turn with its floor: the bytes
// the folder file holds at that moment written once more to the same path through a
// bare QSaveFile. Both are timed until the file is renamed into place; the key is also
// timed until its handler returns (the sheet updated).
struct KeyTimes {
    Pair toDisk;
    Timed toReturn;

    void key(const std::function<void()> &press, const QString &file) {
        const auto floor = [&] {
            const QByteArray bytes = readBytes(file);
            toDisk.floor.run([&] { bareSave(file, bytes); });
        };
        if (toDisk.work.wall.ms.size() % 2 == 0) {
            timedKey(press);
            floor();
        } else {
            floor();
            timedKey(press);
        }
    }

  private:
    void timedKey(const std::function<void()> &press) {
        RenameClock &renamed = renameClock();
        const qint64 start = renamed.started.nsecsElapsed();
        const double cpuStart = threadCpuMs();
        toReturn.run(press);
        if (renamed.lastNs < start)
            qFatal("the key saved nothing");
        toDisk.work.wall.ms << double(renamed.lastNs - start) / 1e6;
        toDisk.work.cpu.ms << renamed.lastCpuMs - cpuStart;
    }
};

inline void printKeys(const char *what, const KeyTimes &times) {
    print(what, times.toDisk);
    const QByteArray toReturn = QByteArray(what) + ", until the key returns";
    printClock(toReturn.constData(), "wall", times.toReturn.wall, times.toDisk.floor.wall);
    printClock(toReturn.constData(), "cpu", times.toReturn.cpu, times.toDisk.floor.cpu);
}

} // namespace bench

extern "C" int rename(const char *from, const char *to) {
    using Rename = int (*)(const char *, const char *);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    bench::renameClock().lastNs = bench::renameClock().started.nsecsElapsed();
    bench::renameClock().lastCpuMs = bench::threadCpuMs();
    return result;
}
