#pragma once

#include <QString>

// The event name as printed in lists and on web pages: extended by " - " and the
// implement, hurdle height or take-off zone of the class ("Kule - 4kg") where the
// tables for boys/men and girls/women know one; otherwise the name unchanged.
QString FinnOvelse(const QString &klasse, const QString &event);
