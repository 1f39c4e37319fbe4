#pragma once

#include "store/table.h"

// Order and placing of the meet result list (the report table of result_grid.h).

// Sorts rows 1 to n by class, event and the result rules of each card type, by
// exchanging adjacent rows only; equal rows keep their order.
void SorterRapport(Table &StringGrid);
// Gives places within each class and event group of a sorted table; ties share a place
// (1, 2, 2, 4). Rows without a valid result, recruit and 10-year classes, and running
// rows outside a combined direct final keep the place read from the folder.
void SettPlassar(Table &StringGrid);
// Both, reading each row's sort values once.
void SorterOgSettPlassar(Table &StringGrid);
