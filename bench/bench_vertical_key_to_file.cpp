// Key -> mark on disk in the high-jump window: folders of 20, 40 and 80 athletes
// played to their end with random marks. Every key is timed until it returns with
// the folder file renamed into place, in turns with the floor: the same bytes
// written through a bare QSaveFile to the same path.
#include "rename_clock.h"
#include "store/folder_grid.h"
#include "ui/vertical_window_fixture.h"

#include <QRandomGenerator>

namespace {

bench::KeyTimes play(int athletes) {
    HoppVindauge h(hopparar(athletes, QStringList(athletes, "120()")), "120,125,130 +3");
    if (!h.opne())
        qFatal("the window did not open");
    bench::KeyTimes times;
    QRandomGenerator draw(1234);
    const auto &engine = h.vindauge.motor();
    while (!engine.KonkuranseErFerdig() && times.toDisk.work.wall.ms.size() < 5000) {
        const int t = int(draw.bounded(100));
        const char mark = t < 55 ? 'o' : (t < 97 || engine.OmhoppMode()) ? 'x' : '-';
        times.key([&] { QTest::keyClick(h.ark(), mark); }, h.fil);
        if (h.paaDisk().athletes != Overfor_Startmappeliste_til_Deltakarliste(engine.tabell()))
            qFatal("the file is not the table");
        QApplication::processEvents(); // the sheet is drawn between keys, as for a user
    }
    return times;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Growth growth;
    for (const int athletes : {20, 40, 80}) {
        const bench::KeyTimes times = play(athletes);
        const QByteArray what = QByteArray("high jump key -> on disk, ") +
                                QByteArray::number(athletes) + " athletes (" +
                                QByteArray::number(times.toDisk.work.wall.ms.size()) + " keys)";
        bench::printKeys(what.constData(), times);
        growth.add(athletes, times.toDisk);
    }
    growth.print("high jump key -> on disk");
    return 0;
}
