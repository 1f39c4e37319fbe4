#pragma once

#include <QWidget>

class QToolButton;

// A pair of small arrow buttons, up over down, that only report clicks.
class SpinButton : public QWidget {
    Q_OBJECT

  public:
    explicit SpinButton(QWidget *parent = nullptr);

    QToolButton *oppKnapp() const { return opp_; }
    QToolButton *nedKnapp() const { return ned_; }

  Q_SIGNALS:
    void opp();
    void ned();

  private:
    QToolButton *opp_;
    QToolButton *ned_;
};
