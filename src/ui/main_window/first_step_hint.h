#pragma once

#include "ui/common/later_once.h"

#include <QWidget>

class QLabel;

class QCheckBox;
class QComboBox;
struct MainState;

// The main window's word on what to do first while no meet is chosen ("Nytt stevne"
// on the first start), in the room of the folder list, which is empty until then;
// hidden once a meet is chosen. It follows the meet list, the year choice and the
// new-meet panel by itself; `oppdater` also after the club changed.
class TForsteSteg : public QWidget {
    Q_OBJECT

  public:
    // The controls belong to the main window and outlive the hint; `mapperom` is the
    // room of the folder lists, its parent.
    TForsteSteg(const MainState &state, QComboBox *stemner, QCheckBox *tidlegareAar, QComboBox *aar,
                QWidget *nyttStevnePanel, QWidget *mapperom);

    void oppdater();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void seinare();

    QLabel *Label_Forste_steg;
    const MainState &state_;
    QComboBox *stemner_;
    QCheckBox *tidlegareAar_;
    QComboBox *aar_;
    QWidget *panel_;
    LaterOnce *later_ = new LaterOnce(this, [this] { oppdater(); });
};
