#pragma once

#include "import/xml_entry_reader.h"

#include <QWidget>

class Clock;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UserDialogs;
class TForm_Info_Nytt_stemne;
class TForm_Sjekk_Format;
class TForm_ukjendt_ovelse;
struct MainState;

// "Importer stevne fra fil" of the new-meet panel: the start-numbering choice and
// "Søk gjennom påmeldingsfila", which reads an XML, comma-separated or spreadsheet
// entry file and makes the meet from it. The main window is told when a meet was
// made (to choose it) or when the user declined to import into an existing meet.
class TImportPanel : public QWidget {
    Q_OBJECT

  public:
    TImportPanel(const MainState &state, const Clock &clock, UserDialogs &dialogs,
                 TForm_Info_Nytt_stemne *info, QWidget *parent = nullptr);

    // Shown by the choice "Importer stevne fra fil": consecutive numbering checked.
    void RadioButton_Improter_XMLClick();

  Q_SIGNALS:
    void stevneImportert(int year, const QString &meet);
    void importAvbrote();

  private:
    void Edit_NummerserieChange(const QString &text);
    void updateSearch();
    void Button_Sok_i_XmlClick();
    Result<Pameldingar> lesFil(const QString &path);

    const MainState &state_;
    const Clock &clock_;
    UserDialogs &dialogs_;
    TForm_Info_Nytt_stemne *info_;
    TForm_ukjendt_ovelse *Form_ukjendt_ovelse = nullptr;
    TForm_Sjekk_Format *Form_Sjekk_Format = nullptr;

    QRadioButton *RadioButton_Fortlopende = nullptr;
    QRadioButton *RadioButton_Nummerserie = nullptr;
    QLineEdit *Edit_Nummerserie = nullptr;
    QLabel *Label_Eksempel = nullptr;
    QPushButton *Button_Sok_i_Xml = nullptr;
};
