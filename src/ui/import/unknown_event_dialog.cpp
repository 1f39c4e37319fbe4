/*
 * Runs a modal dialog where the user picks one of three groups, then an event from that group's
 * list, for an event text the import does not know. Choosing a group fills the list from
 * ukjendtOvelseListe and shows it. OK is enabled only when a group is checked and an item is
 * selected. velgOvelse resets the dialog on each call and returns a group number from 1 to 3 with
 * an event text.
 */
#include "ui/import/unknown_event_dialog.h"

#include "ui/common/screen_place.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TForm_ukjendt_ovelse::TForm_ukjendt_ovelse(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_ukjendt_ovelse"));
    setWindowTitle(QStringLiteral("Ukjent øvelse"));
    // There is no close button in the title bar, and reject does nothing, so Esc or closing cannot
    // end the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *v = new QVBoxLayout(this);
    Label_Ukjendt = new QLabel;
    Label_Ukjendt->setObjectName(QStringLiteral("Label_Ukjendt"));
    Label_Ukjendt->setTextFormat(Qt::PlainText);
    v->addWidget(Label_Ukjendt);
    auto *row = new QHBoxLayout;
    group_ = new QButtonGroup(this);
    const char *captions[] = {"Høyde/Stav", "Lengde/Tresteg/Kast", "Løp"};
    const char *names[] = {"RadioButton_Ukjendt_Hoyde_Stav", "RadioButton_Ukjendt_Lengde_Kast",
                           "RadioButton_Ukjendt_Lop"};
    for (int i = 0; i < 3; ++i) {
        groups_[i] = new QRadioButton(QString::fromUtf8(captions[i]));
        groups_[i]->setObjectName(QString::fromLatin1(names[i]));
        // Button ids 0 to 2 follow the array order; the list lookup and the result use id + 1.
        group_->addButton(groups_[i], i);
        row->addWidget(groups_[i]);
    }
    v->addLayout(row);
    Label_Velg_ovelse = new QLabel(QStringLiteral("Velg øvelse"));
    v->addWidget(Label_Velg_ovelse);
    ListBox_Ovelse = new QListWidget;
    ListBox_Ovelse->setObjectName(QStringLiteral("ListBox_Ovelse"));
    ListBox_Ovelse->setMinimumHeight(220);
    v->addWidget(ListBox_Ovelse);
    Button_OK = new QPushButton(QStringLiteral("OK"));
    Button_OK->setObjectName(QStringLiteral("Button_OK_Ukjendt"));
    Button_OK->setDefault(true);
    v->addWidget(Button_OK, 0, Qt::AlignRight);
    connect(group_, &QButtonGroup::idClicked, this, &TForm_ukjendt_ovelse::groupChosen);
    connect(ListBox_Ovelse, &QListWidget::itemSelectionChanged, this,
            &TForm_ukjendt_ovelse::updateOk);
    connect(ListBox_Ovelse, &QListWidget::itemDoubleClicked, this, [this] {
        if (Button_OK->isEnabled())
            accept();
    });
    connect(Button_OK, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm_ukjendt_ovelse::reject() {}

void TForm_ukjendt_ovelse::groupChosen(int group) {
    ListBox_Ovelse->clear();
    ListBox_Ovelse->addItems(ukjendtOvelseListe(QString::number(group + 1)));
    // With no current row after the reload, OK stays disabled until the user selects an event.
    ListBox_Ovelse->setCurrentRow(-1);
    Label_Velg_ovelse->show();
    ListBox_Ovelse->show();
    updateOk();
}

void TForm_ukjendt_ovelse::updateOk() {
    Button_OK->setEnabled(group_->checkedId() >= 0 && !ListBox_Ovelse->selectedItems().isEmpty());
}

UkjendtVal TForm_ukjendt_ovelse::velgOvelse(const QString &text) {
    Label_Ukjendt->setText(text);
    // Exclusivity is switched off briefly because an exclusive group will not uncheck its checked
    // button.
    group_->setExclusive(false);
    for (QRadioButton *r : groups_)
        r->setChecked(false);
    group_->setExclusive(true);
    ListBox_Ovelse->clear();
    Label_Velg_ovelse->hide();
    ListBox_Ovelse->hide();
    Button_OK->setEnabled(false);
    const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    // Offsetting the parent's centre by (200, 150) puts the dialog roughly in the middle of the
    // parent window.
    placeOnScreen(this, main ? main->geometry().center() - QPoint(200, 150) : QPoint());
    groups_[0]->setFocus();
    exec();
    // With no group checked, the first group is used. With no current item, the first event of
    // that group's list is used, or an empty text if the list is empty.
    const int group = std::max(group_->checkedId(), 0);
    const QListWidgetItem *chosen = ListBox_Ovelse->currentItem();
    return {QString::number(group + 1),
            chosen ? chosen->text() : ukjendtOvelseListe(QString::number(group + 1)).value(0)};
}
