#include "admin/main_state.h"

#include <algorithm>

bool MainState::OvelseStarta() const {
    const QList<TDeltakar> &a = folder.athletes;
    return a.size() < 2 ||
           std::any_of(a.begin(), a.end(), [](const TDeltakar &d) { return !d.Lister.isEmpty(); });
}

bool MainState::OvelseFerdig() const {
    const QList<TDeltakar> &a = folder.athletes;
    return !a.isEmpty() && std::all_of(a.begin(), a.end(),
                                       [](const TDeltakar &d) { return !d.Resultat.isEmpty(); });
}
