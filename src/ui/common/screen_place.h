#pragma once

#include <QPoint>

class QWidget;

// Moves a window to `topLeft`, kept inside the available area of the screen it
// lands on; a window larger than that area is shrunk to it.
void placeOnScreen(QWidget *window, QPoint topLeft);
