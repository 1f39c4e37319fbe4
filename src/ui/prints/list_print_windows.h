#pragma once

#include "reports/meet_facts.h"
#include "store/table.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class UserDialogs;

// The start list of the chosen meet day: meet name, place and date for its title,
// the order (by start number, or as drawn in the folders) and "Skriv ut eller lagre
// som PDF".
class TForm_Skriv_ut_startliste : public QDialog {
    Q_OBJECT

  public:
    TForm_Skriv_ut_startliste(UserDialogs &dialogs, QWidget *parent = nullptr);
    // Shows the list table (the folders' rows as they stand in the files) modally with
    // these meet facts in the title fields.
    void vis(const Table &liste, const TStemnefakta &fakta, const QString &pdfForslag);

  private:
    void Skriv_utClick();

    UserDialogs &dialogs_;
    Table liste_;
    QString pdfForslag_;
    QLineEdit *Edit_Stevnenavn;
    QLineEdit *Edit_Stevnested;
    QDateEdit *DateTimePicker;
    QCheckBox *CheckBox_Trekt_rekkefolge;
    QPushButton *Skriv_ut;
};

// The participant list of the whole meet, printed or written as a CSV file.
class TForm_Skriv_ut_deltakerliste : public QDialog {
    Q_OBJECT

  public:
    TForm_Skriv_ut_deltakerliste(UserDialogs &dialogs, QWidget *parent = nullptr);
    // `dato` is the meet's first date, or first and last date of a meet of several days.
    void vis(const Table &liste, const TStemnefakta &fakta, const QString &dato,
             const QString &resultatmappe);

    // Chooses the CSV file; the save dialog unless a test replaces it.
    std::function<QString(const QString &forslag)> velLagringsfil;

  private:
    void Skriv_utClick();
    void Button_elektronisk_statistikkClick();

    UserDialogs &dialogs_;
    Table liste_;
    QString resultatmappe_;
    QLineEdit *Edit_Stevnenavn;
    QLineEdit *Edit_Stevnested;
    QLineEdit *Edit_Stevnedato;
    QPushButton *Skriv_ut;
    QPushButton *Button_elektronisk_statistikk;
};
