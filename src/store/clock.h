#pragma once

#include <QDate>
#include <QDateTime>

// Today's date and time, injected so that ages, seasons and file dates are testable.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock : public Clock {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
