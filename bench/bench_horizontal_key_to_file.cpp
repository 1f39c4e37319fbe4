// Enter -> attempt on disk in the long-jump window: folders of 20, 40 and 80
// athletes played through six rounds with random marks. Every key is timed until
// it returns with the folder file renamed into place, in turns with the floor: the
// same bytes written through a bare QSaveFile to the same path.
#include "rename_clock.h"
#include "ui/card_windows/horizontal/horizontal_window_fixture.h"

#include <QRandomGenerator>

namespace {

bench::KeyTimes play(int athletes) {
    LengdeVindauge h(hopparar(athletes), "Lengde", true);
    if (!h.opne())
        qFatal("the window did not open");
    bench::KeyTimes times;
    QRandomGenerator draw(1234);
    while (h.motor().harForsokTilgode()) {
        const int t = int(draw.bounded(100));
        const QString mark = t < 70 ? QString::number(400 + draw.bounded(300))
                                    : (t < 95 ? QStringLiteral("x") : QStringLiteral("-"));
        if (mark.size() > 1) {
            h.tast(mark);
            h.tast(QStringLiteral("%1,%2").arg(draw.bounded(1, 3)).arg(draw.bounded(10)));
        }
        QWidget *field = h.fokus();
        times.key(
            [&] {
                if (mark.size() > 1)
                    QTest::keyClick(field, Qt::Key_Return);
                else
                    QTest::keyClick(field, mark[0].toLatin1());
            },
            h.fil);
        if (!h.fila_er_tabellen())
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
        const QByteArray what = QByteArray("long jump Enter -> on disk, ") +
                                QByteArray::number(athletes) + " athletes (" +
                                QByteArray::number(times.toDisk.work.wall.ms.size()) + " keys)";
        bench::printKeys(what.constData(), times);
        growth.add(athletes, times.toDisk);
    }
    growth.print("long jump Enter -> on disk");
    return 0;
}
