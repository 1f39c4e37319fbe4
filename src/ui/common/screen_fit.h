#pragma once

#include <QSize>

class QWidget;

// Places a window of natural size `naturleg` within the available area of its
// screen, frame and title bar included: at the top left when `oppeTilVenstre`,
// else centred; maximised when the area is smaller than the natural size.
void plasserPaaSkjerm(QWidget *vindauge, QSize naturleg, bool oppeTilVenstre = false);
// The same for a window whose natural size is its present size.
void plasserPaaSkjerm(QWidget *vindauge);
