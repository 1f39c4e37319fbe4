#pragma once

#include "ui/common/later_once.h"

#include <QLabel>

class QComboBox;
class QListWidget;
class QTreeWidget;
struct MainState;

// The main window's word on the next step with the chosen meet (a day, a first
// folder, a folder to choose, athletes for it), above the folder's athlete list;
// hidden when nothing is missing. It follows the lists and panels by itself.
class TNesteSteg : public QLabel {
    Q_OBJECT

  public:
    // The controls belong to the main window and outlive the hint.
    TNesteSteg(const MainState &state, QComboBox *stemner, QListWidget *dagar, QListWidget *mapper,
               QTreeWidget *utovarar, QList<QWidget *> panel);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void seinare();
    void oppdater();

    const MainState &state_;
    QListWidget *dagar_;
    QListWidget *mapper_;
    QList<QWidget *> panel_;
    LaterOnce *later_ = new LaterOnce(this, [this] { oppdater(); });
};
