#pragma once

#include <QString>

// The entry fields of a horizontal card and the options that depend on the event.

// Mask of the mark field for a stored mark: none for "-" and "x", "99,99;4" for
// a stored mark of two digits before the comma or with `over10`, else "9,99;4".
QString merkeMaske(const QString &lagraMerke, bool over10);
// Mask of the wind field: the minus mask for a stored wind beginning with "-",
// the plus mask for another stored wind, and by `medvind` for an empty one.
QString vindMaske(const QString &lagraVind, bool medvind);

// "Notere vind" is offered only for long and triple jump at an outdoor meet.
bool vindKanNoterast(const QString &oevelse, bool utandors);
// "Legge inn resultat  over 10 meter" is offered for every event but long jump
// and standing long jump.
bool over10KanVeljast(const QString &oevelse);
