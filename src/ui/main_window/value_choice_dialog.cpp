/*
 * Asks for a value from a list that can also be typed freely, through an editable combo box in a
 * modal dialog. velgVerdi runs it and returns the text on OK. klasseVelgar and hekkehoydeVelgar
 * wrap it as ValueChooser functions bound to a parent, with a question that names the athlete.
 */
#include "ui/common/named.h"
#include "ui/main_window/value_choice_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm_Endre_verdi::TForm_Endre_verdi(const QString &title, const QString &question,
                                     const QStringList &choices, const QString &current,
                                     QWidget *parent)
    : QDialog(parent), Label_Sporsmal(plain(new QLabel(question))), ComboBox_Verdi(new QComboBox) {
    setObjectName(QStringLiteral("Form_Endre_verdi"));
    setWindowTitle(title);
    Label_Sporsmal->setObjectName(QStringLiteral("Label_Sporsmal"));
    ComboBox_Verdi->setObjectName(QStringLiteral("ComboBox_Verdi"));
    ComboBox_Verdi->setEditable(true);
    // NoInsert keeps a typed value out of the list, and value reads the edit text, so a value that
    // is not among the choices still comes back.
    ComboBox_Verdi->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_Verdi->addItems(choices);
    // When current is not among the choices, indexOf gives -1, which selects no item, and
    // setEditText still puts current in the field; with choices "A" and "B" and current "C", the
    // box shows "C" with no item chosen.
    const int at = int(choices.indexOf(current));
    ComboBox_Verdi->setCurrentIndex(at);
    ComboBox_Verdi->setEditText(current);

    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("Button_OK"));
    auto *cancel = new QPushButton(QStringLiteral("Avbryt"));
    cancel->setObjectName(QStringLiteral("Button_Avbryt"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label_Sporsmal);
    layout->addWidget(ComboBox_Verdi);
    layout->addLayout(buttons);
}

QString TForm_Endre_verdi::value() const {
    return ComboBox_Verdi->currentText();
}

std::optional<QString> velgVerdi(QWidget *parent, const QString &title, const QString &question,
                                 const QStringList &choices, const QString &current) {
    TForm_Endre_verdi dialog(title, question, choices, current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.value();
}

namespace {

// Puts the athlete's first and last name in double quotes for the question text.
QString quotedName(const TDeltakar &athlete) {
    return u'"' + athlete.Fornamn + u' ' + athlete.Etternamn + u'"';
}

} // namespace

ValueChooser klasseVelgar(QWidget *parent) {
    // The returned function keeps the parent pointer and opens a new dialog on each call.
    return [parent](const TDeltakar &athlete, const QStringList &choices, const QString &current) {
        return velgVerdi(parent, QStringLiteral("Endre klasse på utøver"),
                         QStringLiteral("Ender klasse på ") + quotedName(athlete) + u'?', choices,
                         current);
    };
}

ValueChooser hekkehoydeVelgar(QWidget *parent) {
    return [parent](const TDeltakar &athlete, const QStringList &choices, const QString &current) {
        return velgVerdi(parent, QStringLiteral("Endre hekkehøyde på utøver"),
                         QStringLiteral("Ender hekkehøyde på ") + quotedName(athlete) + u'?',
                         choices, current);
    };
}
