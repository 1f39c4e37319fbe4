#pragma once

#include <QChar>
#include <array>
#include <span>

// Whether a row scores times (lower is better) or marks (higher is better).
enum class TTyrvingMaal { Tid, Merke };

// One row of the Tyrving youth points table: the event with implement, hurdle height and
// spacing or take-off zone; the coefficients k1, k2 and k3 as texts with a decimal comma
// (k2 and k3 empty for rows without the lower stages); and the result worth 1000 points at
// each age from 10 to 19, empty where the row does not apply to that age. Reference texts are
// seconds with a decimal comma ("9,25"), minutes and seconds ("2:21.00") or metres ("1,22").
struct TTyrvingRad {
    const char *namn; // UTF-8
    const char *k1;
    const char *k2;
    const char *k3;
    std::array<const char *, 10> referanse;
    TTyrvingMaal maal;
};

inline constexpr int TyrvingForsteAlder = 10;
inline constexpr int TyrvingSisteAlder = 19;

// The table for the sex letter "J" (girls) or "G" (boys); empty for any other letter.
std::span<const TTyrvingRad> Tyrvingtabell(QChar kjonn);
