/*
 * Chooses the tab entry a folder opens in, reusing, filling or freeing one, and maps an event name
 * to its jump event.
 */
#include "events/vertical/open_folders.h"

#include <algorithm>

int Forbered_opne_mapper(AktiveStartMapper &faner, bool opneFleireMapper, const QString &namn,
                         const QString &ovelse, const QString &filnamn) {
    for (TAktivStartMappe &fane : faner) {
        fane.aktiv = false;
        if (!opneFleireMapper)
            fane = TAktivStartMappe{};
    }
    const auto finn = [&](auto kva) {
        return int(std::find_if(faner.begin(), faner.end(), kva) - faner.begin());
    };
    int nr = finn([&](const TAktivStartMappe &f) { return !f.ledig() && f.namn == namn; });
    if (nr == int(faner.size()))
        nr = finn([](const TAktivStartMappe &f) { return f.ledig(); });
    if (nr == int(faner.size())) {
        // Every entry is taken: rotating drops entry 0, the oldest, and moves the rest down one,
        // so with three entries old 1 and 2 become 0 and 1, and the folder takes the freed last
        // entry.
        std::rotate(faner.begin(), faner.begin() + 1, faner.end());
        nr = int(faner.size()) - 1;
        faner[nr] = TAktivStartMappe{};
    }
    // An entry found by name keeps its own event and file; only a free entry is filled with this
    // folder's.
    if (faner[nr].ledig())
        faner[nr] = TAktivStartMappe{namn, ovelse, filnamn};
    faner[nr].aktiv = true;
    return nr;
}

Hoppoevelse hoppoevelseAv(const QString &ovelse) {
    if (ovelse == QStringLiteral("Høyde"))
        return Hoppoevelse::Hoyde;
    if (ovelse == QStringLiteral("Høyde uten tilløp"))
        return Hoppoevelse::HoydeUtenTillop;
    return Hoppoevelse::Stav;
}
