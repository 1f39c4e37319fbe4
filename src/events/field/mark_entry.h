#pragma once

#include <QString>

// A mark typed key by key into the mark field of a horizontal card. Digits
// are never dropped or moved: without a typed comma one digit is whole metres,
// two are metres and tenths (whole metres with `over10`, "12" is 12,00), three
// metres and centimetres ("812" is 8,12), and a fourth makes two digits before
// the comma ("1240" is 12,40) in the events where marks reach 10 metres. A
// typed "," or "." places the comma itself. What does not fit is refused
// with a reason.
class MarkEntry {
  public:
    // `overTen`: the event has marks of 10 metres and more; `over10`: two
    // digits typed are whole metres.
    void reset(bool overTen, bool over10);
    // A digit, "," or "."; empty when taken, else why it was refused.
    QString type(QChar c);
    // Backspace: the last key taken is undone.
    void backspace();
    bool hasDigits() const;
    // No further digit fits.
    bool isFull() const;
    // The mark as it is stored: "8,12", "12,40", "8,00"; empty without digits.
    QString mark() const;
    // As the field shows it: the mark, or a comma typed before any digit (",").
    QString shown() const { return hasDigits() ? mark() : typed_; }

  private:
    int wholeDigits() const;

    QString typed_; // digits and at most one ","
    bool overTen_ = true;
    bool over10_ = false;
};
