// Types marks into a high-jump folder with the journal on, as fast as the engine takes
// them, until it is killed: the journal test kills it at random moments. Arguments: the
// meet folder and the seed of its marks. Prints "typing" once the first mark is saved.
// A folder that is decided is started again with empty attempts.

#include "events/vertical/folder_saver.h"
#include "events/vertical/vertical_engine.h"
#include "store/folder_grid.h"
#include "store/folder_journal.h"
#include "store/journal_hook.h"
#include "tools/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <cstdio>

namespace {

const FolderHeader header{"Høyde", "", HoydeKort, "110,115,120,125,130 +3", false, 0, 6, 0};

// The folder as it stands on disk, or eight athletes with no marks.
Folder start(const QString &file) {
    Folder folder{header, {}};
    if (Opne_mappe(folder, file).ok() && !folder.athletes.isEmpty())
        return folder;
    for (int nr = 1; nr <= 8; ++nr)
        folder.athletes << TDeltakar::fromFields({QString::number(nr),
                                                  QStringLiteral("Fornamn%1").arg(nr), "Etternamn",
                                                  "IL Krim", "2012", "J-14"});
    return folder;
}

Table emptied(Table table) {
    for (int r = 1; r < table.rowCount(); ++r)
        for (const int c :
             {int(FieldColumn::Plassering), int(FieldColumn::Resultat), int(FieldColumn::Lister)})
            table.setCell(r, c, QString());
    return table;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString file = QDir(args[1]).filePath(QStringLiteral("Høyde J14.txt"));
    SystemClock clock;
    FolderJournal journal(QStringLiteral("PC-1"), clock);
    setFolderJournal(&journal);
    ScriptedDialogs dialogs;
    VerticalEngine engine(dialogs, clock, lagreTilMappe(header, file));
    const Folder folder = start(file);
    Table table;
    Overfor_Deltakarliste_til_Startmappeliste(table, folder.athletes);
    engine.lastInn(table, header.Oppflytting, Hoppoevelse::Hoyde);
    if (!engine.KonkuranseErStarta())
        engine.brukHoydeplan(engine.opneHoydeplan());
    QRandomGenerator draw(args[2].toUInt());
    for (bool told = false;; told = true) {
        if (engine.KonkuranseErFerdig()) {
            engine.lastInn(emptied(engine.tabell()), header.Oppflytting, Hoppoevelse::Hoyde);
            engine.brukHoydeplan(engine.opneHoydeplan());
        }
        const int t = int(draw.bounded(100));
        if (t < 5)
            engine.Angre();
        else if (t < 8)
            engine.slettSisteMerke();
        else
            engine.tastetrykk(t < 55 ? u'o' : t < 95 ? u'x' : u'-');
        if (!told) {
            std::puts("typing");
            std::fflush(stdout);
        }
    }
}
