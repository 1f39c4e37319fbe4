#pragma once

#include <QLineEdit>

// A field of stored facts (a contact's e-mail, a telephone number) that Tab passes
// through without selecting its text: a key pressed on the way adds to the text at
// its end instead of wiping it.
class KeepTextLineEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent *event) override;
};
