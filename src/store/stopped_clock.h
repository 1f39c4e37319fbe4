#pragma once

#include "store/clock.h"

// A clock standing at one moment: work done later, or on another thread, with the time
// it was handed over.
class StoppedClock : public Clock {
  public:
    explicit StoppedClock(const QDateTime &at) : at_(at) {}
    QDateTime now() const override { return at_; }

  private:
    QDateTime at_;
};
