/*
 * Places the XML import panel in the new-meet panel's grid, under the name field. The radio button
 * switches between typing a name and importing a meet. A finished import is shown through
 * visImportertStemne; a cancelled one closes the new-meet panel.
 */
#include "store/meet_tree.h"
#include "store/user_dialogs.h"
#include "ui/import/meet_import_panel.h"
#include "ui/main_window/main_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void TForm_Krimfeld::connectImport() {
    Panel_Importer = new TImportPanel(state_, clock_, dialogs_, Form_Info_Nytt_stemne);
    Panel_Importer->hide();
    static_cast<QGridLayout *>(Panel_Nytt_stemne->layout())->addWidget(Panel_Importer, 2, 0, 1, 2);
    // The slot runs when the button is checked and again when it is unchecked, so the name field
    // and its OK button come back when import is turned off.
    connect(RadioButton_Improter_XML, &QRadioButton::toggled, this, [this](bool importing) {
        Edit_Nytt_stemne->setVisible(!importing);
        Button_OK_Nytt_stemne->setVisible(!importing);
        if (importing)
            Panel_Importer->RadioButton_Improter_XMLClick();
        else
            Panel_Importer->hide();
    });
    connect(Panel_Importer, &TImportPanel::stevneImportert, this,
            &TForm_Krimfeld::visImportertStemne);
    connect(Panel_Importer, &TImportPanel::importAvbrote, this, &TForm_Krimfeld::closeNewMeetPanel);
}

// The new meet is chosen as if picked from the meet list; choosing it reads its
// register and folders again.
void TForm_Krimfeld::visImportertStemne(int year, const QString &meet) {
    closeNewMeetPanel();
    showMeets(listMeets(state_.Progkat, state_.Year));
    // The meet list shows only state_.Year, so a meet made in another season cannot be chosen here
    // and only a message is shown.
    if (year != state_.Year)
        return dialogs_.information(
            QStringLiteral("Stevnet \"%1\" er oppretta i sesongen %2.").arg(meet).arg(year));
    ComboBox_Stemner->setCurrentIndex(ComboBox_Stemner->findText(meet, Qt::MatchExactly));
    velgStemne(meet);
}
