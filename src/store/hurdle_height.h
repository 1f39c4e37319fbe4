#pragma once

#include <QString>

// The hurdle height an athlete gets when entered in a hurdle race, from the
// distance at the start of the event name ("300 meter hekk"), the age (season
// correction included) and the register's sex letter ("G" for boys, anything
// else counts as girls). Empty for a distance that has no default height.
QString FinnHekkehoyde(const QString &event, int age, const QString &sex);
