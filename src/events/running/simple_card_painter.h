#pragma once

#include "store/table.h"

#include <QPoint>
#include <QSize>
#include <functional>

class QPainter;

// The printed start cards of the simple running card, one per runner in table
// order, drawn with lines and text on printer pages.
struct TestLopUtskrift {
    QSize side;              // the page in device pixels
    QPoint fysiskForskyving; // the printer's physical left and top offsets
    // The event text of a class (FinnOvelse of the class and the event name).
    std::function<QString(const QString &klasse)> hendingstekst;
    // Begins the next page; false when the printer fails.
    std::function<bool()> nySide;
};

// Draws every card; false when a new page could not be begun.
bool TeiknTestLopStartkort(QPainter &p, const Table &tabell, const TestLopUtskrift &utskrift);
