/*
 * Splits one start-card folder into new folders by dragging athletes between two lists. All
 * arrangement lives in split_: the left list shows the athletes kept in the folder being split,
 * the right one the folder chosen in the combo box, and every drop, new folder or choice ends in
 * showLists redrawing both from split_. "Opprett" opens a name field whose OK adds the folder to
 * split_ and to the combo box; "Lagre" saves split_ and closes only when the save works.
 */
#include "ui/main_window/split_dialog.h"

#include "store/name_check.h"

#include "ui/common/named.h"
#include "ui/main_window/athlete_items.h"
#include "ui/main_window/athlete_list_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The six columns shown of each athlete.
constexpr int shownColumns = 6;

// Builds one athlete list with fixed column widths that takes drops only from lists named
// "ListView" and "ListView1", so those object names must stay as set in the constructor.
TAthleteListView *splitList(const char *name) {
    auto *list = new TAthleteListView(QString::fromLatin1(name));
    list->setHeaderLabels({"St.nr.", "Fornavn", "Etternavn", "Klubb", "Fødd", "Klasse"});
    const int widths[] = {50, 80, 80, 80, 40, 40};
    for (int c = 0; c < shownColumns; ++c)
        list->setColumnWidth(c, widths[c]);
    list->setAcceptedSources({"ListView", "ListView1"});
    return list;
}

} // namespace

TForm_Splitt_mappe::TForm_Splitt_mappe(const Folder &folder, const QString &name,
                                       const QString &directory, const QString &path,
                                       UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), split_(folder, directory, path), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form_Splitt_mappe"));
    setWindowTitle(QStringLiteral("Krimfeld - Splitt mappe - ") + name);
    auto *event = plain(named(new QLabel(folder.header.oevelse), "Label_Ovelse"));
    ListView = splitList("ListView");
    ListView1 = splitList("ListView1");
    ComboBox_Mapper = named(new QComboBox, "ComboBox_Mapper");
    Button_Opprett = dialogButton("Opprett ekstra startkortmappe", "Button_Opprett");
    Button_Lagre = dialogButton("Lagre", "Button_Lagre");
    auto *cancel = dialogButton("Avbryt", "Button_Avbryt");

    // The lambda records which list took the drop; the source arrives only as an object name.
    for (TAthleteListView *list : {ListView, ListView1})
        connect(
            list, &TAthleteListView::athletesDropped, this,
            [this, list](const QString &source, int row) { athletesDropped(list, source, row); });
    connect(ComboBox_Mapper, &QComboBox::currentTextChanged, this, &TForm_Splitt_mappe::showLists);
    connect(Button_Opprett, &QPushButton::clicked, this, &TForm_Splitt_mappe::Button_OpprettClick);
    connect(Button_Lagre, &QPushButton::clicked, this, &TForm_Splitt_mappe::Button_LagreClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *right = new QVBoxLayout;
    right->addWidget(ComboBox_Mapper);
    right->addWidget(ListView1, 1);
    auto *lists = new QHBoxLayout;
    lists->addWidget(ListView, 1);
    lists->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button_Opprett);
    buttons->addStretch();
    buttons->addWidget(Button_Lagre);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(event);
    layout->addLayout(lists, 1);
    layout->addWidget(buildNameField());
    layout->addLayout(buttons);
    resize(820, 480);
    // The first showLists fills the left list and leaves the right one empty and disabled, since
    // the combo box starts with no folder.
    showLists();
}

QWidget *TForm_Splitt_mappe::buildNameField() {
    nameField_ = new QWidget;
    Edit_Mappenavn = named(new QLineEdit, "Edit_Mappenavn");
    Button_Mappenavn_OK = dialogButton("OK", "Button_Mappenavn_OK");
    auto *cancel = dialogButton("Avbryt", "Button_Mappenavn_Avbryt");
    // OK stays disabled while the field is empty; trimming and any other checks come when OK is
    // pressed.
    connect(Edit_Mappenavn, &QLineEdit::textChanged, Button_Mappenavn_OK,
            [this](const QString &text) { Button_Mappenavn_OK->setEnabled(!text.isEmpty()); });
    connect(Button_Mappenavn_OK, &QPushButton::clicked, this,
            &TForm_Splitt_mappe::Button_Mappenavn_OKClick);
    // Cancelling only hides the field; no folder is added.
    connect(cancel, &QPushButton::clicked, nameField_, &QWidget::hide);
    auto *row = new QHBoxLayout(nameField_);
    row->addWidget(Edit_Mappenavn, 1);
    row->addWidget(Button_Mappenavn_OK);
    row->addWidget(cancel);
    nameField_->hide();
    return nameField_;
}

QString TForm_Splitt_mappe::chosenFolder() const {
    return ComboBox_Mapper->currentText();
}

void TForm_Splitt_mappe::showLists() {
    // The left list is read from split_ under an empty folder name, the same name athletesDropped
    // uses for it.
    showFolderAthletes(ListView, split_.athletesOf({}), shownColumns);
    showFolderAthletes(ListView1,
                       chosenFolder().isEmpty() ? QList<TDeltakar>{}
                                                : split_.athletesOf(chosenFolder()),
                       shownColumns);
    ListView1->setEnabled(!chosenFolder().isEmpty());
    // "Lagre" is enabled only once split_ reports a change.
    Button_Lagre->setEnabled(split_.changed());
}

void TForm_Splitt_mappe::athletesDropped(TAthleteListView *onto, const QString &source, int row) {
    // A source that is not the left list is taken as the right one.
    const bool fromLeft = source == ListView->objectName();
    // The right list stands for the chosen new folder; the left one can be
    // reordered before any new folder is made.
    if (chosenFolder().isEmpty() && (!fromLeft || onto != ListView))
        return;
    // The rows moved are read from the selection of the source list; `row` is where they land in
    // the target list.
    const QList<int> rows = (fromLeft ? ListView : ListView1)->selectedRows();
    const QString from = fromLeft ? QString() : chosenFolder();
    const QString to = onto == ListView ? QString() : chosenFolder();
    split_.move(from, rows, to, row);
    showLists();
}

void TForm_Splitt_mappe::Button_OpprettClick() {
    Edit_Mappenavn->clear();
    Button_Mappenavn_OK->setEnabled(false);
    nameField_->show();
    Edit_Mappenavn->setFocus();
}

void TForm_Splitt_mappe::Button_Mappenavn_OKClick() {
    // When addFolder refuses the trimmed name, the field stays open with its text for another try.
    const QString name = trimmedName(Edit_Mappenavn->text());
    if (!split_.addFolder(name, dialogs_))
        return;
    nameField_->hide();
    ComboBox_Mapper->addItem(name);
    // Selecting the new name points the right list at the new folder.
    ComboBox_Mapper->setCurrentText(name);
    showLists();
}

void TForm_Splitt_mappe::Button_LagreClick() {
    // After a failed save the message is shown and the dialog stays open with the split as
    // arranged.
    const Status saved = split_.save();
    if (!saved.ok()) {
        dialogs_.error(saved.message);
        return;
    }
    accept();
}
