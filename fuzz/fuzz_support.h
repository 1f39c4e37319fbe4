#pragma once

#include "store/clock.h"
#include "store/random.h"
#include "store/user_dialogs.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzz input as a file named `name` in a folder of this process; the readers
// take paths, as the program gives them.
QString fuzzInputFile(const uint8_t *data, size_t size, const QString &name);
// A second file in the same folder, for what a reader writes back.
QString fuzzOutputFile(const QString &name);

// Every question answered "Ja", every message dropped.
class QuietDialogs : public UserDialogs {
  public:
    void information(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
    bool confirm(const QString &) override { return true; }
};

class FuzzClock : public Clock {
  public:
    QDateTime now() const override { return QDateTime(QDate(2026, 6, 5), QTime(12, 0)); }
};

class FuzzRandom : public Random {
  public:
    int bounded(int bound) override { return bound > 1 ? bound - 1 : 0; }
};
