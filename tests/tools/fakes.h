#pragma once

#include "store/clock.h"
#include "store/random.h"
#include "store/user_dialogs.h"

#include <QList>
#include <QStringList>

// Dialogs that record every text and answer confirmations from a script
// (default "Ja" once the script is used up).
class ScriptedDialogs : public UserDialogs {
  public:
    enum Kind { Information, Warning, Error, Confirm };
    struct Shown {
        Kind kind;
        QString text;
    };

    QList<bool> answers;
    QList<Shown> shown;

    void information(const QString &text) override { shown << Shown{Information, text}; }
    void warning(const QString &text) override { shown << Shown{Warning, text}; }
    void error(const QString &text) override { shown << Shown{Error, text}; }
    bool confirm(const QString &text) override {
        shown << Shown{Confirm, text};
        // Answers are taken from the front; once the queue is empty every confirmation is a yes.
        return answers.isEmpty() ? true : answers.takeFirst();
    }

    QStringList texts() const {
        QStringList all;
        for (const Shown &s : shown)
            all << s.text;
        return all;
    }
};

class FixedClock : public Clock {
  public:
    explicit FixedClock(QDate date) : time(date, QTime(12, 0)) {}
    QDateTime now() const override { return time; }
    QDateTime time;
};

// Deterministic draws for tests.
class SeededRandom : public Random {
  public:
    explicit SeededRandom(quint32 seed) : generator(seed) {}
    // Values fall in 0 to bound-1, and the same seed gives the same sequence.
    int bounded(int bound) override { return int(generator.bounded(quint32(bound))); }
    QRandomGenerator generator;
};
