#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// One line of text with "OK" and "Avbryt": the new name of a start-card folder
// ("Endre mappenavn") and the event comment ("Kommentar").
class TForm_Skriv_tekst : public QDialog {
    Q_OBJECT

  public:
    // An empty `label` shows no label; with `needsText` "OK" waits for a text.
    TForm_Skriv_tekst(const QString &title, const QString &label, const QString &text,
                      bool needsText, QWidget *parent = nullptr);

    QString text() const;

  private:
    QLineEdit *Edit_Tekst;
    QPushButton *Button_OK;
};

// "Endre mappenavn" with the folder's present name; the new name on "OK".
std::optional<QString> skrivMappenavn(QWidget *parent, const QString &name);
// "Kommentar" with the present comment; the new comment on "OK".
std::optional<QString> skrivKommentar(QWidget *parent, const QString &comment);
