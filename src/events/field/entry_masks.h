#pragma once

#include <QString>

// The entry fields of a horizontal card and the options that depend on the event.

// The sign of the wind field: "-" for a stored wind beginning with "-", "+" for
// another stored wind, and by `medvind` for an empty one.
QChar vindforteikn(const QString &lagraVind, bool medvind);

// "Notere vind" is offered only for long and triple jump at an outdoor meet.
bool vindKanNoterast(const QString &oevelse, bool utandors);
// "Legge inn resultat  over 10 meter" is offered for every event but long jump
// and standing long jump.
bool over10KanVeljast(const QString &oevelse);
