#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;
class UserDialogs;

// "Tilldele startnummer på ny": asks for the number series that every athlete of
// the meet is numbered from, checking the text while it is typed.
class TForm_Tildele_startnummer : public QDialog {
    Q_OBJECT

  public:
    TForm_Tildele_startnummer(UserDialogs &dialogs, QWidget *parent);

    // The range text after "OK", nothing after "Avbryt".
    std::optional<QString> sporNummerserie();

  private:
    void Edit_NummerserieChange(const QString &text);

    UserDialogs &dialogs_;
    QLineEdit *Edit_Nummerserie = nullptr;
    QPushButton *Button_OK = nullptr;
};
