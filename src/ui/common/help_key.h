#pragma once

#include <QObject>

class QAction;
class QWidget;

// F1 in any window of the program opens that window's help: the window's action
// "Hjelp1" (its menu item "Hjelp"), when it has one that can be used. Installed
// once on the application; it lives as long as its parent.
class HelpKey : public QObject {
  public:
    explicit HelpKey(QObject *parent);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    static QAction *helpOf(QWidget *window);
};
