#pragma once

#include <QObject>

#include <functional>

// Runs its work once on the next turn of the event loop, however often it is asked
// for before then: a window that changes its lists in steps is looked at once they
// are all done.
class LaterOnce : public QObject {
  public:
    LaterOnce(QObject *parent, std::function<void()> work);

    void ask();

  private:
    std::function<void()> work_;
    bool waiting_ = false;
};
