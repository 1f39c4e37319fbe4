#pragma once

#include <QString>

// A wind typed key by key: a sign, digits, a typed comma ("," or ".") and one
// tenth ("+1,2"). Digits are never shifted behind a comma nobody typed: "+12"
// is twelve metres per second (and asked about before it is stored); after a
// leading zero the comma follows at once ("04" is "+0,4").
class WindEntry {
  public:
    // The entry of a stored wind ("+1,2", "-0,4") or of an empty one with `sign`.
    // The first digit, comma or Backspace after it begins a new wind.
    void reset(const QString &stored, QChar sign);
    // A new wind begins now, if none has: the stored digits go, the sign stays.
    void begin();
    // Whether a new wind has begun since the last reset.
    bool begun() const { return begun_; }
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
    bool begun_ = false;
};
