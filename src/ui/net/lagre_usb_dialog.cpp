/*
 * Builds the dialog that confirms copying a start-card folder to a stick, with source and target
 * paths and three overwrite boxes. The constructor lays out the path labels, a folder group, the
 * boxes, and OK and Avbryt once. vis fills the labels for one copy and runs the dialog modally,
 * and overskriving reads the three ticks afterwards. Since the dialog is built only once, the
 * ticks remain between calls.
 */
#include "ui/net/lagre_usb_dialog.h"

#include "ui/common/named.h"
#include "ui/common/screen_fit.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The path can be selected with the mouse and long paths wrap; the 460-pixel minimum keeps short
// paths from squeezing the dialog.
QLabel *pathLabel(const char *name) {
    auto *label = plain(named(new QLabel, name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    label->setMinimumWidth(460);
    return label;
}

} // namespace

TForm_Lagre_USB::TForm_Lagre_USB(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Lagre_USB"));
    Label_Kopiere_fra = pathLabel("Label_Kopiere_fra");
    Label_Kopiere_til = pathLabel("Label_Kopiere_til");
    Label_Fra_mappe = pathLabel("Label_Fra_mappe");
    Label_Til_mappe = pathLabel("Label_Til_mappe");
    CheckBox_Overskrive_Rapport = named(new QCheckBox(QStringLiteral("Overskrive Rapport.ini")),
                                        "CheckBox_Overskrive_Rapport");
    CheckBox_Overskrive_utoverliste = named(new QCheckBox(QStringLiteral("Overskrive utøverliste")),
                                            "CheckBox_Overskrive_utoverliste");
    CheckBox_Overskrive_database =
        named(new QCheckBox(QStringLiteral("Overskrive utøverliste database")),
              "CheckBox_Overskrive_database");
    auto *ok = named(new QPushButton(QStringLiteral("OK")), "Button_OK");
    auto *avbryt = named(new QPushButton(QStringLiteral("Avbryt")), "Button_Avbryt");
    ok->setDefault(true);

    auto *where = new QFormLayout;
    where->addRow(QStringLiteral("Kopiere fra:"), Label_Kopiere_fra);
    where->addRow(QStringLiteral("Kopiere til:"), Label_Kopiere_til);
    auto *folder =
        named(new QGroupBox(QStringLiteral("Startmappe som blir kopiert")), "GroupBox_Startmappe");
    auto *folderRows = new QFormLayout(folder);
    folderRows->addRow(QStringLiteral("Frå mappe:"), Label_Fra_mappe);
    folderRows->addRow(QStringLiteral("Til mappe:"), Label_Til_mappe);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Avbryt comes before OK in the row, while OK stays the default for Enter.
    buttons->addWidget(avbryt);
    buttons->addWidget(ok);
    auto *v = new QVBoxLayout(this);
    v->addLayout(where);
    v->addWidget(folder);
    for (QCheckBox *box : {CheckBox_Overskrive_Rapport, CheckBox_Overskrive_utoverliste,
                           CheckBox_Overskrive_database})
        v->addWidget(box);
    v->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(avbryt, &QPushButton::clicked, this, &QDialog::reject);
}

bool TForm_Lagre_USB::vis(const QString &pinne, const QString &kopiereFra, const QString &fraMappe,
                          const QString &tilMappe) {
    // The stick's caption is both the window title and the "Kopiere til" text, so that label shows
    // it as given, with no separator conversion.
    setWindowTitle(pinne);
    Label_Kopiere_fra->setText(QDir::toNativeSeparators(kopiereFra));
    Label_Kopiere_til->setText(pinne);
    Label_Fra_mappe->setText(QDir::toNativeSeparators(fraMappe));
    Label_Til_mappe->setText(QDir::toNativeSeparators(tilMappe));
    // The size is recomputed for the new, possibly wrapping path texts before the dialog is placed
    // on the screen.
    adjustSize();
    plasserPaaSkjerm(this);
    // OK is not kept as a member and is found by its object name, so it must keep the name
    // Button_OK.
    findChild<QPushButton *>(QStringLiteral("Button_OK"))->setFocus();
    return exec() == QDialog::Accepted;
}

UsbOverskriving TForm_Lagre_USB::overskriving() const {
    // The three ticks fill UsbOverskriving by position: Rapport, athlete list, then database.
    return {CheckBox_Overskrive_Rapport->isChecked(), CheckBox_Overskrive_utoverliste->isChecked(),
            CheckBox_Overskrive_database->isChecked()};
}
