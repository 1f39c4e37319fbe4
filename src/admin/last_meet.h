#pragma once

#include <QString>
#include <QStringList>

struct MainState;

// The meet a volunteer worked on is chosen again when the program starts next time:
// it is remembered in krimfeld.ini as "<year>/<meet>".

// The meet chosen last, when it is one of `meets` of the season shown; empty otherwise.
QString lastMeetOf(const MainState &state, const QStringList &meets);

// Remembers the chosen meet. A file that cannot be written costs only the convenience
// and is not reported.
void rememberMeet(MainState &state);
