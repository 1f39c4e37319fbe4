/*
 * Builds the final-rounds dialog in code and returns its choice as a Finaleval. velg resets the
 * dialog to "eight best", shows it modally and reads the two radio buttons and the check box after
 * it closes. The check box follows the radio choice through oppdaterBoks.
 */
#include "ui/card_windows/horizontal/finaleomganger_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Returns the same widget, so it can be named inside the member initializer list.
template <class W> W *namngitt(W *w, const char *namn) {
    w->setObjectName(QString::fromLatin1(namn));
    return w;
}

} // namespace

TForm_Finaleomganger::TForm_Finaleomganger(QWidget *parent)
    : QDialog(parent), RadioButton_Berrre8TilFinalen(namngitt(
                           new QRadioButton(QStringLiteral("Bare de 8 beste i klassen til finale")),
                           "RadioButton_Berrre8TilFinalen")),
      RadioButton_Alle_til_finale(
          namngitt(new QRadioButton(QStringLiteral("Alle utøverne til finale")),
                   "RadioButton_Alle_til_finale")),
      CheckBox_Sorter_Til_Finale(
          namngitt(new QCheckBox(QStringLiteral("Lage ny rekkefølge i finalen")),
                   "CheckBox_Sorter_Til_Finale")) {
    setObjectName(QStringLiteral("Form_Finaleomganger"));
    setWindowTitle(QStringLiteral("Finaleomganger"));
    auto *overskrift = new QLabel(QStringLiteral("Finaleomganger?"));
    QFont font = overskrift->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    overskrift->setFont(font);
    auto *ok = namngitt(new QPushButton(QStringLiteral("OK")), "Button_OK");
    ok->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(overskrift);
    layout->addWidget(RadioButton_Berrre8TilFinalen);
    layout->addWidget(RadioButton_Alle_til_finale);
    layout->addSpacing(6);
    layout->addWidget(CheckBox_Sorter_Til_Finale);
    layout->addSpacing(6);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The radio buttons share a parent and exclude each other, so this button's toggled fires both
    // when it is chosen and when the other one takes over. One connection covers both choices.
    connect(RadioButton_Berrre8TilFinalen, &QRadioButton::toggled, this,
            &TForm_Finaleomganger::oppdaterBoks);
}

// The eight best always get the new order; all athletes may keep theirs.
void TForm_Finaleomganger::oppdaterBoks() {
    const bool berre8 = RadioButton_Berrre8TilFinalen->isChecked();
    CheckBox_Sorter_Til_Finale->setChecked(berre8);
    CheckBox_Sorter_Til_Finale->setEnabled(!berre8);
}

Finaleval TForm_Finaleomganger::velg() {
    RadioButton_Berrre8TilFinalen->setChecked(true);
    // toggled fires only on a change, so the explicit call keeps the box in step when the eight
    // best were already chosen at the last showing.
    oppdaterBoks();
    RadioButton_Berrre8TilFinalen->setFocus();
    exec();
    // The values are read after exec returns, whatever way the dialog was closed.
    return {RadioButton_Berrre8TilFinalen->isChecked(), CheckBox_Sorter_Til_Finale->isChecked()};
}
