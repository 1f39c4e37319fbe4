#pragma once

#include <QSize>

class QWidget;

// Gives a window its natural size within the available area of its screen,
// centred on it, or maximises it where the screen is smaller.
void fitToScreen(QWidget *window, QSize natural);
