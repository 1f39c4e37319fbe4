// Key -> mark on disk with the journal on, beside the same key without it: two twin
// high-jump folders of 40 athletes get the same random marks through the engine and its
// real saver, in alternating turns; one saves with the journal noting every change
// (appended and synced before the key returns), the other without a journal. Each key is
// timed until it returns, when the folder file is renamed into place (and the journal
// entry synced). Run from a folder on the disk the meets are kept on (the temporary
// folders are made below the current folder).
#include "bench_common.h"
#include "events/vertical/folder_saver.h"
#include "events/vertical/vertical_engine.h"
#include "store/folder_grid.h"
#include "store/folder_journal.h"
#include "store/journal_hook.h"
#include "tools/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

const FolderHeader header{"Høyde", "", HoydeKort, "100,105,110,115,120,125,130,135,140 +3",
                          false,   0,  6,         0};

struct Twin {
    QString file;
    ScriptedDialogs dialogs;
    FixedClock clock{QDate(2026, 6, 13)};
    VerticalEngine engine{dialogs, clock, lagreTilMappe(header, file)};

    Twin(const QString &path, int athletes) : file(path) {
        Table table(FieldColumn::Count, athletes + 1);
        for (int r = 1; r <= athletes; ++r)
            table.setRow(r, {QString::number(r), "J-15", QStringLiteral("Fornamn%1").arg(r),
                             QStringLiteral("Etternamn%1").arg(r), "2011", "IL Krim"});
        engine.lastInn(table, header.Oppflytting, Hoppoevelse::Hoyde);
        engine.brukHoydeplan(engine.opneHoydeplan());
    }
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir meet(QDir::current().filePath(QStringLiteral("journal-bench-XXXXXX")));
    FixedClock clock{QDate(2026, 6, 13)};
    FolderJournal journal(QStringLiteral("Sekretariat"), clock);
    for (const int athletes : {20, 40, 80}) {
        Twin with(meet.filePath(QStringLiteral("Med %1.txt").arg(athletes)), athletes);
        Twin without(meet.filePath(QStringLiteral("Utan %1.txt").arg(athletes)), athletes);
        QRandomGenerator draw(1234);
        bench::Pair pair;
        for (int turn = 0; !with.engine.KonkuranseErFerdig() && turn < 3000; ++turn) {
            const int t = int(draw.bounded(100));
            const QChar mark = t < 55 ? u'o' : (t < 97 || with.engine.OmhoppMode()) ? u'x' : u'-';
            pair.run(
                turn,
                [&] {
                    setFolderJournal(&journal);
                    with.engine.tastetrykk(mark);
                    setFolderJournal(nullptr);
                },
                [&] { without.engine.tastetrykk(mark); });
            if (with.engine.tabell() != without.engine.tabell())
                qFatal("the twins differ");
        }
        const QByteArray what = "high jump key -> on disk, journal/none, " +
                                QByteArray::number(athletes) + " athletes (" +
                                QByteArray::number(pair.work.wall.ms.size()) + " keys)";
        bench::print(what.constData(), pair);
    }
    return 0;
}
