#pragma once

#include <QStringList>

struct MainState;
class Clock;

// Brings the class of every athlete in every start-card folder of the chosen meet
// up to date from his birth year and his sex in the meet's register. Returns the
// problems met, one Norwegian text per folder that could not be updated.
QStringList Oppdater_klasse_i_alle_mapper(const MainState &state, const Clock &clock);
