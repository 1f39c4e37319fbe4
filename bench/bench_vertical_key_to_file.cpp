// Key -> mark on disk in the vertical-jump window: a folder of 40 athletes
// played to its end with random marks, side by side with a bare QSaveFile
// write of the same bytes after every key.
#include "bench_common.h"
#include "store/folder_grid.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"

#include <QRandomGenerator>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HoppVindauge h(hopparar(40, QStringList(40, "120()")), "120,125,130 +3");
    if (!h.opne())
        qFatal("the window did not open");
    Tastetider tider{h.dir.filePath("golv.txt")};
    QRandomGenerator tilfeldig(1234);
    while (!h.vindauge.motor().KonkuranseErFerdig() && tider.tilFil.ns.size() < 5000) {
        const int t = int(tilfeldig.bounded(100));
        const char merke = t < 55 ? 'o' : (t < 97 || h.vindauge.motor().OmhoppMode()) ? 'x' : '-';
        tider.maal([&] { QTest::keyClick(h.ark(), merke); }, h.fil);
        if (h.paaDisk().athletes !=
            Overfor_Startmappeliste_til_Deltakarliste(h.vindauge.motor().tabell()))
            qFatal("the file is not the table");
    }
    tider.skrivUt("key", "mark on disk (40 athletes)", h.ark()->wholePageDrawings());
    return 0;
}
