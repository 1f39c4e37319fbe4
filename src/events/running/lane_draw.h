#pragma once

#include "store/random.h"

#include <QList>

// A uniform shuffle of `baner` with the draws of `random`.
void stokk(QList<int> &baner, Random &random);

// The lane pattern of one heat: entry p-1 is the lane of the athlete in
// position p. 8 lanes: positions 1-4 get lanes 3-6, 5-6 lanes 7-8 and 7-8 lanes
// 1-2, each group in random order; 6 lanes: 1-3 get lanes 3-5, 4-6 lanes 1, 2, 6
// at random; 4 lanes: fixed 3, 4, 2, 1. Another lane count gives its better
// half of positions the middle lanes (5 lanes: 2-4) and the rest the outer
// lanes, each group at random.
QList<int> Trekk_banar(Random &random, int antalBanar);

// The `antal` consecutive middle lanes of `antalBanar`, from the lowest: with 8
// lanes 5 athletes get 3-7, 6 get 2-7 and 3 get 4-6.
QList<int> midtbaner(int antalBanar, int antal);
