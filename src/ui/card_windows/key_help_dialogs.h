#pragma once

#include <QDialog>

// The key help of the vertical-jump window, shown after a key that is no
// mark: the normal one and the one of a jump-off. Both close with "Lukk",
// the normal one also with Esc.
class TForm_Brukarinformasjon : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Brukarinformasjon(QWidget *parent = nullptr);
};

class TForm_Brukarinformasjon_omhopp : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Brukarinformasjon_omhopp(QWidget *parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// "Brukarinformasjon" of the horizontal-jump and throw window; "Lukk" or Esc
// closes it.
class TForm_Brukarinformasjon_hopp_og_kast : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Brukarinformasjon_hopp_og_kast(QWidget *parent = nullptr);
};
