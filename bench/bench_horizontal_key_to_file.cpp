// Enter -> attempt on disk in the horizontal-jump and throw window, for a
// folder of 40 athletes played through six rounds with random marks, side by
// side with a bare QSaveFile write of the same bytes after every key.
#include "bench_common.h"
#include "ui/card_windows/horizontal/horizontal_window_fixture.h"

#include <QRandomGenerator>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LengdeVindauge h(hopparar(40), "Lengde", true);
    if (!h.opne())
        qFatal("the window did not open");
    Tastetider tider{h.dir.filePath("golv.txt")};
    QRandomGenerator tilfeldig(1234);
    while (h.motor().harForsokTilgode()) {
        const int t = int(tilfeldig.bounded(100));
        const QString merke = t < 70 ? QString::number(400 + tilfeldig.bounded(300))
                                     : (t < 95 ? QStringLiteral("x") : QStringLiteral("-"));
        if (merke.size() > 1) {
            h.tast(merke);
            h.tast(QString::number(tilfeldig.bounded(10, 30)));
        }
        QWidget *felt = h.fokus();
        tider.maal(
            [&] {
                if (merke.size() > 1)
                    QTest::keyClick(felt, Qt::Key_Return);
                else
                    QTest::keyClick(felt, merke[0].toLatin1());
            },
            h.fil);
        if (!h.fila_er_tabellen())
            qFatal("the file is not the table");
    }
    tider.skrivUt("Enter", "attempt on disk (40 athletes, six rounds)",
                  h.ark()->wholePageDrawings());
    return 0;
}
