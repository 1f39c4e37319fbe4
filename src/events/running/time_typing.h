#pragma once

#include <QString>
#include <QStringList>

// A time being typed into a time box, key by key. The keys typed since the box
// was emptied are read into the smallest of the event's masks, from the mode
// chosen on, that holds them all: "1001" in "!9.99" is shown as 10.01 in
// "!99.99", "59.8" in "!9:99.99" as " :59.8 ". A typed "." or "," is the
// decimal point (an earlier one is a minute separator, like ":"); the digits
// before it are aligned to the right, those after it to the left. Without a
// decimal point the digits fill the mask from the left, as a masked editor
// does, those after a ":" from the seconds. A key that no mask can hold is
// refused with a message; no digit is ever dropped or moved into another group.
class TimeTyping {
  public:
    // The masks of the modes in order ("!9.99;1; ", "!99.99;1; ", …) and the
    // chosen mode; the box is emptied.
    void start(const QStringList &masks, int mode);
    // A digit or a separator; false with `refusal()` when no mask holds it.
    bool type(QChar key);
    void clear() { typed_.clear(); }

    bool isEmpty() const { return typed_.isEmpty(); }
    QString typed() const { return typed_; }
    // The mask the typed keys need, and the text in its form: a blank for every
    // position not typed (" 9.87", "12.3 ", " :59.43").
    QString mask() const;
    QString shown() const;
    // Why the last key was refused.
    QString refusal() const { return refusal_; }
    // What a whole time still lacks (the seconds, or decimals unless
    // `decimalsToo` is false), as a message; empty when the time is whole or
    // nothing is typed.
    QString missing(bool decimalsToo = true) const;

  private:
    int modeFor(const QString &typed) const;

    QStringList masks_;
    int mode_ = 0;
    QString typed_;
    QString refusal_;
};
