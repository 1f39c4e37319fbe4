#pragma once

#include <QDialog>

class QLineEdit;

// "Hopphoyder": the plan set and the heights jumped so far, read only.
class TForm_Vis_Hopphoyder : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Vis_Hopphoyder(QWidget *parent = nullptr);

    void vis(const QString &plan, const QString &hoppa);

  private:
    QLineEdit *plan_;
    QLineEdit *hoppa_;
};
