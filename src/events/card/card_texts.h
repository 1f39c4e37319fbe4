#pragma once

#include "store/attempt_groups.h"
#include "store/table.h"

#include <QList>
#include <QString>

// Texts shown on the start cards of the field events.

// Whole centimetres shown in metres: "145" gives "1,45", "95" gives "0,95";
// a text that is not digits only ("NM", "DNS", "") is returned unchanged.
QString metres(const QString &text);

// The name on a card: first name, last name and the last two digits of the
// birth year in brackets, e.g. "Kari Nordmann (09)".
QString cardName(const Table &table, int row);

// The vertical window's name lines below the sheet: "<name> hoppar" for the
// athlete due and "<name> gjer seg klar" for the one who gets ready. Empty
// outside input mode and for row 0 or a row past the last athlete.
QString dueNameLine(const Table &table, int SkalHoppeNr, bool inputMode);
QString readyNameLine(const Table &table, int Gjerklarnr, bool inputMode);

// The word after an attempt's number on a horizontal card: ". hopp", ". støt",
// ". kast" or ". omgang".
QString attemptWord(const QString &event);

// The six attempts of a horizontal series; missing groups are empty.
QList<AttemptGroup> sixAttempts(const QString &field);
