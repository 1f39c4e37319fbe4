#pragma once

#include "admin/register_edit.h"

#include <QDialog>
#include <functional>

class Clock;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class SexChoice;
class TForm_Legg_til_utover_fra_fil;

// The athlete dialog: "Legg til nye utøvere" types one athlete into the register
// in use, exports the meet's athletes to the athlete database, or imports athletes
// from the database or from another meet; "Rediger utøver" edits one register
// athlete. Every change is written to the register file at once.
class TForm_LeggTilNyUtover : public QDialog {
    Q_OBJECT

  public:
    // Called with each athlete typed in and saved, so that an open folder can take him.
    using LagtTil = std::function<void(const TUtovernode &athlete)>;

    TForm_LeggTilNyUtover(const Clock &clock, UserDialogs &dialogs, QWidget *parent = nullptr);

    // "Legg til nye utøvere" on the register `work`; `progkat` holds the athlete
    // database and the seasons. Returns whether the register changed.
    bool leggTil(RegisterWork &work, const QString &progkat, LagtTil lagtTil);
    // "Rediger utøver" on table row `row` of the register. Returns whether it changed.
    bool rediger(RegisterWork &work, int row);
    // The athlete as "Rediger utøver" last wrote him.
    const TUtovernode &redigert() const { return redigert_; }

  private:
    enum Mode { SkrivInn, Eksporter, ImporterDatabase, ImporterStevne, ImporterXlsx };

    void buildControls();
    QWidget *buildAthleteFields();
    QWidget *buildMeetChoice();
    void start(RegisterWork &work, int row);
    bool run(bool withModes);
    Mode mode() const;
    void showMode();
    void updateButtons();
    void Edit_StartnummerExit();
    void Edit_FaarExit();
    void fillMeets();
    QString databasePath() const;
    QString chosenMeetRegister() const;
    TUtovernode typedAthlete() const;
    void Button_LagreClick();
    void Button_FullforClick();
    void Button_Sok_filClick();
    void finish();

    const Clock &clock_;
    UserDialogs &dialogs_;
    RegisterWork *work_ = nullptr;
    int editedRow_ = -1; // the register row edited, -1 when adding
    QString progkat_;
    LagtTil lagtTil_;
    bool changed_ = false;
    TUtovernode redigert_;
    QLabel *Label_Teikn_fjerna = nullptr;

    QWidget *modeChoice_ = nullptr;
    QRadioButton *RadioButton_Skriv_inn = nullptr;
    QRadioButton *RadioButton_Eksporter = nullptr;
    QRadioButton *RadioButton_Importer_database = nullptr;
    QRadioButton *RadioButton_Importer_stevne = nullptr;
    QRadioButton *RadioButton_Importer_xlsx = nullptr;
    QPushButton *Button_Sok_fil = nullptr;
    TForm_Legg_til_utover_fra_fil *Form_Legg_til_utover_fra_fil = nullptr;
    QWidget *athleteFields_ = nullptr;
    QLineEdit *Edit_Startnummer = nullptr;
    QLineEdit *Edit_Fornavn = nullptr;
    QLineEdit *Edit_Etternavn = nullptr;
    QComboBox *ComboBox_Klubb = nullptr;
    QLineEdit *Edit_Faar = nullptr;
    SexChoice *Kjonn = nullptr;
    QWidget *meetChoice_ = nullptr;
    QComboBox *ComboBox_Velg_aar = nullptr;
    QComboBox *ComboBox_Stevne = nullptr;
    QPushButton *Button_Lagre = nullptr;
    QPushButton *Button_Fullfor = nullptr;
    QPushButton *Button_Avbryt = nullptr;
};
