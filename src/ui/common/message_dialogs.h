/*
 * Implements UserDialogs with message boxes on an optional parent widget. Each call blocks until
 * its box is closed.
 */
#pragma once

#include "store/user_dialogs.h"

class QWidget;

// Message boxes with Norwegian buttons, for the whole program.
class MessageDialogs : public UserDialogs {
  public:
    explicit MessageDialogs(QWidget *parent = nullptr) : parent_(parent) {}

    void information(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    bool confirm(const QString &text) override;
    bool confirmNo(const QString &text) override;

  private:
    // May be null; the boxes are then top-level windows.
    QWidget *parent_;
};
