#pragma once

#include <QWidget>

class QButtonGroup;
class QRadioButton;

// The sex of an athlete in the athlete dialog: "Gutt" or "Jente". Tab comes to the
// choice made, or to "Gutt" while none is made, the same every time, so that Space
// there never turns a choice already made into the other one; G and J choose
// "Gutt" and "Jente" wherever the focus is in the choice.
class SexChoice : public QWidget {
    Q_OBJECT

  public:
    explicit SexChoice(QWidget *parent = nullptr);

    // "G", "J", or empty while none is chosen.
    QString letter() const;
    // Chooses by the register's letter: "G" is "Gutt", any other "Jente"; empty: none.
    void setLetter(const QString &letter);

  Q_SIGNALS:
    void changed();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void placeTabStop();

    QRadioButton *RadioButton_Gutt;
    QRadioButton *RadioButton_Jente;
    QButtonGroup *group_;
};
