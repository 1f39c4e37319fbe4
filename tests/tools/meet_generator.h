#pragma once

#include <QString>

// Writes a generated one-day meet into `meetFolder`: Rapport.ini and `folders`
// start-card folder files with about `athletes` athletes in all, mixing high
// jump, pole vault, horizontal jumps and throws, running with heats and a final,
// direct finals over several heats and simple running cards, every athlete with
// a result (some "NM" or "DNS"), ties included. The same seed gives the same meet.
void writeGeneratedMeet(const QString &meetFolder, int folders, int athletes, quint32 seed);
