// A start-card folder file of one card type (CARD_TYPE 1 to 4), read as the main
// window and the result list read it, then opened in its event's engine as the
// event window does.
#include "events/field/horizontal_engine.h"
#include "events/running/running_engine.h"
#include "events/running/running_settings.h"
#include "events/vertical/vertical_engine.h"
#include "fuzz/fuzz_support.h"
#include "store/folder_file.h"
#include "store/folder_grid.h"
#include "store/text_file.h"

#include <QFile>

namespace {

void openInEngine(const Folder &folder) {
    QuietDialogs dialogs;
    Table grid;
    switch (folder.header.StartKortType) {
    case HoydeKort: {
        FuzzClock clock;
        VerticalEngine engine(dialogs, clock,
                              [](const Table &, const QString &) { return Status::success(); });
        Overfor_Deltakarliste_til_Startmappeliste(grid, folder.athletes);
        engine.lastInn(grid, folder.header.Oppflytting, Hoppoevelse::Hoyde);
        break;
    }
    case LengdeKort: {
        HorizontalEngine engine(dialogs, [](const Table &, bool) { return Status::success(); });
        Overfor_Deltakarliste_til_Startmappeliste(grid, folder.athletes);
        engine.lastInn(grid, folder.header.Noterevind, folder.header.oevelse, true);
        break;
    }
    case LopsKort: {
        FuzzRandom random;
        RunningEngine engine(dialogs, random, [](const Table &, const Lopsinnstillingar &) {
            return Status::success();
        });
        Overfor_Deltakarliste_til_Startmappeliste_lop(grid, folder.athletes);
        engine.lastInn(grid, Lopsinnstillingar::fraHeader(folder.header));
        break;
    }
    case LopsKort2:
        Overfor_Deltakarliste_til_Startmappeliste(grid, folder.athletes);
        Overfor_Startmappeliste_til_Deltakarliste(grid);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The card type is the target's; the rest of the file is the input's.
    QStringList lines =
        decodeTextLines(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    while (lines.size() < 3)
        lines << QString();
    lines[2] = QStringLiteral("Startkorttype=%1").arg(CARD_TYPE);
    const QString path = fuzzOutputFile(QStringLiteral("Mappe.txt"));
    if (!writeTextLines(path, lines).ok())
        return 0;
    (void)Les_inn_mappe(path);
    Folder folder;
    if (!Opne_mappe(folder, path).ok())
        return 0;
    openInEngine(folder);
    (void)Lagre_mappe(folder, fuzzOutputFile(QStringLiteral("Lagra.txt")));
    return 0;
}
