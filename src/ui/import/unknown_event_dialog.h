#pragma once

#include "import/unknown_events.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// Asks which known event an unknown event name of an entry file stands for: one of
// the three groups, then an event of that group. It has no close button and must
// be answered; "OK" is enabled once an event is chosen.
class TForm_ukjendt_ovelse : public QDialog, public UkjendtOvelseSporsmal {
    Q_OBJECT

  public:
    explicit TForm_ukjendt_ovelse(QWidget *parent = nullptr);

    UkjendtVal velgOvelse(const QString &text) override;

  public Q_SLOTS:
    void reject() override; // Esc does not leave the question unanswered

  private:
    void groupChosen(int group);
    void updateOk();

    QLabel *Label_Ukjendt = nullptr;
    QButtonGroup *group_ = nullptr;
    QRadioButton *groups_[3] = {};
    QLabel *Label_Velg_ovelse = nullptr;
    QListWidget *ListBox_Ovelse = nullptr;
    QPushButton *Button_OK = nullptr;
};
