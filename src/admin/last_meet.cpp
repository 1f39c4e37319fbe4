/*
 * Stores the last chosen meet as one key "<year>/<meet>" in the installation settings and finds it
 * again, so the same meet name in another season does not match.
 */
#include "admin/last_meet.h"

#include "admin/main_state.h"
#include "store/install_settings.h"

namespace {

QString key(const MainState &state, const QString &meet) {
    return QString::number(state.Year) + u'/' + meet;
}

} // namespace

QString lastMeetOf(const MainState &state, const QStringList &meets) {
    for (const QString &meet : meets)
        if (key(state, meet) == state.installation.sisteStevne)
            return meet;
    return {};
}

void rememberMeet(MainState &state) {
    const QString last = key(state, state.meet);
    // Skips the write when no meet is chosen or the key has not changed.
    if (state.meet.isEmpty() || state.installation.sisteStevne == last)
        return;
    // The copy in memory changes only after a successful save, so a failed write is tried again on
    // the next call.
    if (saveSisteStevne(state.Progkat, last).ok())
        state.installation.sisteStevne = last;
}
