#pragma once

#include <QRandomGenerator>

// Random numbers for draws (start order, lanes), injected so that draws are testable.
class Random {
  public:
    virtual ~Random() = default;
    // A number in [0, bound).
    virtual int bounded(int bound) = 0;
};

// Seeded from the clock, as a draw at the meet expects.
class SystemRandom : public Random {
  public:
    int bounded(int bound) override { return int(generator.bounded(quint32(bound))); }

  private:
    QRandomGenerator generator{QRandomGenerator::securelySeeded()};
};
