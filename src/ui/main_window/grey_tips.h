#pragma once

#include "admin/grey_reasons.h"

#include <QHash>
#include <QObject>

class QAction;
class QListWidget;
class QMainWindow;
class QMenu;
class QWidget;

// Gives the main window's greyed buttons, lists and folder-menu items a tool tip that
// says why they are grey and what to do first (admin/grey_reasons.h). The controls are
// found by their object names; a tip is worked out again whenever the control is
// enabled or disabled, when it is about to show its tip, and when the menu opens.
class TGraaForklaring : public QObject {
    Q_OBJECT

  public:
    TGraaForklaring(QMainWindow *window, const MainState &state);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void forklar(QWidget *control);
    void forklarMeny();
    HovudVisning visning() const;

    QMainWindow *window_;
    const MainState &state_;
    QListWidget *mapper_;
    QWidget *nyttStevne_;
    QWidget *nyMappe_;
    QMenu *meny_;
    QHash<QWidget *, HovudVal> kontrollar_;
    QHash<QAction *, HovudVal> menyval_;
};
