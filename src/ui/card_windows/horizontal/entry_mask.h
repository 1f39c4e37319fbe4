#pragma once

#include <QString>

// An entry mask as the events give it ("9,99;4", "\\+9,9;4", "!99:99.99;1; ")
// in the form a QLineEdit takes: "9" is an optional digit there ("0" in Qt),
// "0" a required one ("9" in Qt); "!" and the fields after ";" are dropped,
// escaped characters stay literal and blanks show as spaces. An empty mask
// stays empty (no mask).
QString qtInputMask(const QString &maske);
