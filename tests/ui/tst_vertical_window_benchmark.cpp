#include "store/folder_grid.h"
#include "ui/vertical_window_fixture.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>

// Key-to-file time of the vertical-jump window: a folder of 40 athletes is
// played to its end with random marks; every key press is timed until it
// returns with the folder written, and the file is checked against the
// window's table before the next key. The times are printed, not judged.
class TstVerticalWindowBenchmark : public QObject {
    Q_OBJECT

    static QString median(QList<qint64> ns) {
        std::sort(ns.begin(), ns.end());
        const auto ms = [](qint64 t) { return QString::number(t / 1e6, 'f', 2); };
        return QStringLiteral("min %1 ms, median %2 ms, p95 %3 ms, max %4 ms")
            .arg(ms(ns.first()), ms(ns[ns.size() / 2]), ms(ns[ns.size() * 95 / 100]),
                 ms(ns.last()));
    }

  private Q_SLOTS:
    void keyToFileWithFortyAthletes() {
        QList<QStringList> utovarar;
        for (int i = 0; i < 40; ++i)
            utovarar << QStringList{QString("Utøvar%1").arg(i + 1), "Hoppar", "G-15", "120()"};
        HoppVindauge h(utovarar, "120,125,130 +3");
        QVERIFY(h.opne());
        QRandomGenerator tilfeldig(1234);
        QList<qint64> tilFil, tilSkjerm;
        QElapsedTimer klokke;
        while (!h.vindauge.motor().KonkuranseErFerdig() && tilFil.size() < 5000) {
            const int t = int(tilfeldig.bounded(100));
            const char merke = t < 55                                        ? 'o'
                               : (t < 97 || h.vindauge.motor().OmhoppMode()) ? 'x'
                                                                             : '-';
            klokke.start();
            QTest::keyClick(h.ark(), merke);
            tilFil << klokke.nsecsElapsed();
            QApplication::processEvents(); // the changed cells reach the screen
            tilSkjerm << klokke.nsecsElapsed();
            const QList<TDeltakar> paaDisk = h.paaDisk().athletes;
            QCOMPARE(paaDisk,
                     Overfor_Startmappeliste_til_Deltakarliste(h.vindauge.motor().tabell()));
        }
        QVERIFY(h.vindauge.motor().KonkuranseErFerdig());
        qInfo().noquote() << tilFil.size() << "keys, key to file:" << median(tilFil);
        qInfo().noquote() << "key to screen:" << median(tilSkjerm);
        qInfo().noquote() << "whole pages drawn:" << h.ark()->heileTeikningar();
        // For comparison: writing the folder file alone.
        QList<qint64> skriving;
        const Folder mappe = h.vindauge.mappe();
        for (int i = 0; i < 200; ++i) {
            klokke.start();
            QVERIFY(Lagre_mappe(mappe, h.fil).ok());
            skriving << klokke.nsecsElapsed();
        }
        qInfo().noquote() << "folder file written alone:" << median(skriving);
    }
};

QTEST_MAIN(TstVerticalWindowBenchmark)
#include "tst_vertical_window_benchmark.moc"
