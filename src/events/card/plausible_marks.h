#pragma once

#include <QString>
#include <optional>

// What an athlete of a class can plausibly achieve in an event: from about the
// world record (or the best ever for the class's implement) down to a plausible
// weakest mark. A value outside is not refused; the window asks before it stores it.
//
// Values are hundredths: centimetres for heights and distances, hundredths of a
// second for times (so "12,40" m is 1240 and "1:52.30" is 11230).
struct PlausibleRange {
    int lowest = 0;
    int highest = 0;
    bool holds(int value) const { return value >= lowest && value <= highest; }
};

// The range of an event name of the catalogue ("Kule", "Høyde", "60 meter hekk")
// or of a free running event name that names a catalogue distance ("60 m",
// "Testløp 600m"), for a class ("J-14", "MS", "G-Rekr.", "M50-54"). An unknown
// or empty class gets the widest range of the event; an unknown event none.
std::optional<PlausibleRange> plausibleRange(const QString &event, const QString &klasse);

// The question asked before an implausible value is stored, for example
// "12,40 i kule for J-14 — er du sikker?"; `shown` is the value as the window
// shows it. Empty when the value is plausible or the event has no range.
QString plausibilityQuestion(const QString &event, const QString &klasse, int value,
                             const QString &shown);

// Wind in tenths of a metre per second; from -9,9 to +9,9 it is plausible.
bool isPlausibleWind(int tenths);
// "Vind +12,0 — er du sikker?" for a wind outside, else empty.
QString windQuestion(int tenths, const QString &shown);
