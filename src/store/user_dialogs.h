#pragma once

#include <QString>

// The one door through which logic talks to the user. The program shows message
// boxes with the buttons "Ja"/"Nei"/"OK"; tests script the answers and record the texts.
class UserDialogs {
  public:
    virtual ~UserDialogs() = default;
    virtual void information(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
    // Yes/No question; true for "Ja".
    virtual bool confirm(const QString &text) = 0;
    // A Yes/No question whose answer changes what is stored: "Nei" is the
    // default, so a stray Enter does not say yes.
    virtual bool confirmNo(const QString &text) { return confirm(text); }
};
