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

// A wind typed key by key: a sign, digits, a typed comma ("," or ".") and one
// tenth ("+1,2"). Digits are never shifted behind a comma nobody typed: "+12"
// is twelve metres per second (and asked about before it is stored).
class WindEntry {
  public:
    // The entry of a stored wind ("+1,2", "-0,4") or of an empty one with `sign`.
    void reset(const QString &stored, QChar sign);
    // A digit, "," or "."; empty when taken, else why it was refused.
    QString type(QChar c);
    void backspace();
    void setSign(QChar sign) { sign_ = sign; }
    QChar sign() const { return sign_; }
    bool hasDigits() const;
    // As the field shows it: the sign and what was typed ("+1,2", "-0", "+").
    QString shown() const { return sign_ + typed_; }
    // As it is stored: "+1,2", "+12,0"; empty without digits.
    QString wind() const;
    // In tenths of a metre per second.
    int tenths() const;

  private:
    QChar sign_ = u'+';
    QString typed_;
};
