#pragma once

#include <QChar>
#include <QString>
#include <optional>

class Table;

// The text forms of times and winds as the entry masks give them, and the
// rules that follow from the event's distance.

// All digits of the event name read as one number ("4 x 100 m" gives 4100).
int Distanse(const QString &oevelse);
// Wind is measured outdoors for 200 m and less and for names without digits.
bool VindMaalast(const QString &oevelse, bool utandors);

// Mask modes 0-4: "!9.99", "!99.99", "!9:99.99", "!99:99.99", "!9:99:99.99"
// (one decimal with manual timing), each followed by ";1; ".
QString InnMaske(int modus, bool manuellTid);
// The mode an event starts in, and the mode "Forandre inntastingsmaske" gives.
int StartModus(int distanse);
int NesteModus(int distanse, int modus);
// The mask for showing a stored time: every digit a "9".
QString MaskeFraTid(const QString &tid);

// A time as typed is accepted unless it has exactly two "." with minutes other
// than "0" and minutes or seconds of 60 or more ("1.75.00").
bool TidOK(const QString &tekst);
// The time stored for a typed text: blanks as "0", no leading "0" before a
// digit, upper case; at 300 and 400 m seconds of 60 or more become minutes
// with `skilje` between ("75.43" gives "1.15.43") and "0.59.43" becomes
// "59.43". Empty when the text holds nothing but separators.
QString LagraTid(const QString &tekst, int distanse, QChar skilje);

// A time as a duration in hundredths of a second, its decimals read as
// tenths and hundredths ("12.3" is 1230, "1:02.34" 6234, "1.02.34" too);
// nothing for a text that is not a time ("DNS", "1:.").
std::optional<int> Hundredeler(const QString &tid);

// The heat's stored times are manual ones: there is one, and every time with
// digits has one decimal.
bool ManuelleTider(const Table &heattabell);
