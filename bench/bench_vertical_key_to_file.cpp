// Key -> mark on disk in the vertical-jump window: a folder of 40 athletes
// played to its end with random marks, side by side with a bare QSaveFile
// write of the same bytes after every key.
#include "bench_common.h"
#include "store/folder_grid.h"
#include "ui/vertical_window_fixture.h"

#include <QRandomGenerator>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<QStringList> utovarar;
    for (int i = 0; i < 40; ++i)
        utovarar << QStringList{QString("Utøvar%1").arg(i + 1), "Hoppar", "G-15", "120()"};
    HoppVindauge h(utovarar, "120,125,130 +3");
    if (!h.opne())
        qFatal("the window did not open");
    const QString golvfil = h.dir.filePath("golv.txt");
    QRandomGenerator tilfeldig(1234);
    Maalingar tilFil, golv, tilSkjerm;
    QElapsedTimer klokke;
    while (!h.vindauge.motor().KonkuranseErFerdig() && tilFil.ns.size() < 5000) {
        const int t = int(tilfeldig.bounded(100));
        const char merke = t < 55 ? 'o' : (t < 97 || h.vindauge.motor().OmhoppMode()) ? 'x' : '-';
        klokke.start();
        QTest::keyClick(h.ark(), merke);
        tilFil.ns << klokke.nsecsElapsed();
        QApplication::processEvents();
        tilSkjerm.ns << klokke.nsecsElapsed();
        golv.ns << berrSkriving(golvfil, readBytes(h.fil));
        if (h.paaDisk().athletes !=
            Overfor_Startmappeliste_til_Deltakarliste(h.vindauge.motor().tabell()))
            qFatal("the file is not the table");
    }
    skrivUt(QStringLiteral("key -> mark on disk (40 athletes)"), tilFil, golv);
    QTextStream(stdout) << "key -> screen (pages drawn on the event loop): " << tilSkjerm.tekst()
                        << "\nwhole pages drawn: " << h.ark()->heileTeikningar() << " for "
                        << tilFil.ns.size() << " keys\n";
    return 0;
}
