/*
 * Splits one class of a start folder into a folder of its own and keeps the tab list of open start
 * folders. klasserForEigaMappe offers the classes only when the table mixes them, and
 * eigaMappeMenytekst labels each menu entry. Legg_klasse_i_eiga_mappe writes the new folder into a
 * free tab slot after asking the user. aktiverFane and nesteFane move the active tab among the
 * used slots.
 */
#include "events/vertical/class_split.h"

#include "store/folder_grid.h"
#include "store/journal_hook.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QStringList klasserForEigaMappe(const Table &tabell) {
    int skifte = 0;
    QStringList klasser;
    for (int r = 1; r < tabell.rowCount(); ++r) {
        const QString k = tabell.cell(r, FieldColumn::Klasse);
        // skifte counts runs of equal class in table order, comparing case exactly, while the list
        // compares ignoring case. Example: K, M, K gives 3 runs and the list K, M; a table of one
        // class, or an empty one, gives an empty list.
        if (r == 1 || k != tabell.cell(r - 1, FieldColumn::Klasse))
            ++skifte;
        if (!klasser.contains(k, Qt::CaseInsensitive))
            klasser << k;
    }
    if (skifte <= 1)
        return {};
    std::sort(klasser.begin(), klasser.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return klasser;
}

QString eigaMappeMenytekst(const QString &klasse) {
    return QStringLiteral("Legg alle i klasse \"") + klasse +
           QStringLiteral("\" i egen startmappe ");
}

void aktiverFane(AktiveStartMapper &faner, int nr) {
    for (int i = 0; i < int(faner.size()); ++i)
        faner[i].aktiv = i == nr;
}

int nesteFane(const AktiveStartMapper &faner, bool fram) {
    const int antal = int(faner.size());
    const auto aktiv =
        std::find_if(faner.begin(), faner.end(), [](const TAktivStartMappe &f) { return f.aktiv; });
    const int fra = aktiv == faner.end() ? 0 : int(aktiv - faner.begin());
    for (int steg = 1; steg < antal; ++steg) {
        // The search starts at the active tab (tab 0 when none is active) and steps forward or
        // backward in a circle, skipping free slots and the active one. Example: three tabs, tab 0
        // active, backward: step 1 looks at tab 2. It gives -1 when no other used tab exists.
        const int nr = (fra + (fram ? steg : antal - steg)) % antal;
        if (!faner[nr].ledig() && !faner[nr].aktiv)
            return nr;
    }
    return -1;
}

namespace {

// A class such as "G-18/19" holds a character no file name may hold.
QString tilFilnamn(QString klasse) {
    static const QString forbodne = QStringLiteral("\\/:*?\"<>|");
    for (QChar &c : klasse)
        if (forbodne.contains(c))
            c = QLatin1Char('-');
    return klasse;
}

} // namespace

std::optional<EigaMappe> Legg_klasse_i_eiga_mappe(Folder &mappe, const QString &filnamn,
                                                  const QString &tittel, const QString &klasse,
                                                  AktiveStartMapper &faner, UserDialogs &dialogs) {
    const auto ledig = std::find_if(faner.begin(), faner.end(),
                                    [](const TAktivStartMappe &f) { return f.ledig(); });
    // The free slot is checked first, so nothing is asked or written when every slot is taken.
    if (ledig == faner.end()) {
        dialogs.warning(QStringLiteral("Du kan ikke ha fleire en 3 startmapper åpna på same tid"));
        return std::nullopt;
    }
    if (!dialogs.confirm(QStringLiteral("Er du sikker på at vil ha \"") + klasse +
                         QStringLiteral("\" i eiga mappe?")))
        return std::nullopt;
    const QFileInfo fil(filnamn);
    const QString tillegg = QStringLiteral(" - ") + tilFilnamn(klasse);
    // The title gains " - class", and the file sits beside the old one. Example: "/m/start.txt"
    // with class "K" gives "/m/start - K.txt".
    const EigaMappe ny{tittel + tillegg, fil.dir().filePath(fil.completeBaseName() + tillegg +
                                                            QStringLiteral(".txt"))};
    if (QFileInfo::exists(ny.filnamn)) {
        dialogs.error(QStringLiteral("Mappa \"") + QFileInfo(ny.filnamn).completeBaseName() +
                      QStringLiteral("\" eksisterer alt!"));
        return std::nullopt;
    }
    // feil shows the failure message and returns true, so the chain below stops at the first
    // failing step.
    const auto feil = [&](const Status &s) {
        if (!s.ok())
            dialogs.error(s.message);
        return !s.ok();
    };
    // The new folder first: if it cannot be written, the old one stays whole.
    const JournalCause cause(JournalHow::folderWork);
    // The old file is then written again with false for the same class and read back into mappe.
    // The free slot takes the new folder with the event from the header as just read.
    if (feil(Lagre_hoydemappe(mappe, ny.filnamn, true, klasse)) ||
        feil(Lagre_hoydemappe(mappe, filnamn, false, klasse)) || feil(Opne_mappe(mappe, filnamn)))
        return std::nullopt;
    *ledig = TAktivStartMappe{ny.namn, mappe.header.oevelse, ny.filnamn};
    return ny;
}
