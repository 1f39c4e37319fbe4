#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// "Hent mapper fra nett": the folders of a shared meet that a client may take; "Velg"
// takes the chosen one (double click or Enter too), and is enabled only once a folder is
// chosen; "Avbryt" takes none.
class TForm_Hent_mapper : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Hent_mapper(QWidget *parent = nullptr);

    void vis(const QString &stemne, const QStringList &mapper);
    QString valt() const;

  private:
    QLabel *Label_Stemne;
    QListWidget *ListBox_Mapper;
    QPushButton *Button_Velg;
};
