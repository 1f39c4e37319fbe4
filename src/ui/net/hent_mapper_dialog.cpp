/*
 * Builds the dialog for picking one folder of a shared meet: a bold meet caption, a folder list,
 * and Velg and Avbryt. vis fills the dialog before each showing and leaves nothing chosen; valt
 * reads the chosen folder back after exec returns. Velg's enabled state follows valt, so it stays
 * off until a row is selected.
 */
#include "ui/common/named.h"
#include "ui/net/hent_mapper_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TForm_Hent_mapper::TForm_Hent_mapper(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Hent_mapper"));
    setWindowTitle(QStringLiteral("Hent mapper fra nett"));
    Label_Stemne = plain(new QLabel);
    Label_Stemne->setObjectName(QStringLiteral("Label_Stemne"));
    QFont big = Label_Stemne->font();
    big.setBold(true);
    // The font is two points larger than the label's default, so the meet name stands out above
    // the list.
    big.setPointSize(big.pointSize() + 2);
    Label_Stemne->setFont(big);
    ListBox_Mapper = new QListWidget;
    ListBox_Mapper->setObjectName(QStringLiteral("ListBox_Mapper"));
    ListBox_Mapper->setMinimumSize(320, 260);
    Button_Velg = new QPushButton(QStringLiteral("Velg"));
    Button_Velg->setObjectName(QStringLiteral("Button_Velg"));
    auto *avbryt = new QPushButton(QStringLiteral("Avbryt"));
    avbryt->setObjectName(QStringLiteral("Button_Avbryt"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label_Stemne);
    v->addWidget(ListBox_Mapper, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button_Velg);
    buttons->addWidget(avbryt);
    v->addLayout(buttons);
    // Avbryt never becomes the default button when it gets the focus.
    avbryt->setAutoDefault(false);
    // Only a folder the user has picked (clicked, or reached with the arrow keys) is
    // taken: the list's first row, current when the list gets the focus, is not a choice.
    connect(ListBox_Mapper, &QListWidget::itemSelectionChanged, this,
            [this] { Button_Velg->setEnabled(!valt().isEmpty()); });
    connect(ListBox_Mapper, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // A double click or Enter on a row that is current but not selected does nothing, keeping
        // the rule that only a selected row counts.
        if (item->isSelected())
            accept();
    });
    connect(Button_Velg, &QPushButton::clicked, this, &QDialog::accept);
    connect(avbryt, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_Hent_mapper::vis(const QString &stemne, const QStringList &mapper) {
    Label_Stemne->setText(stemne);
    ListBox_Mapper->clear();
    ListBox_Mapper->addItems(mapper);
    // No current row after a refill, so the choice from an earlier showing is not carried over and
    // Velg stays off until the user picks.
    ListBox_Mapper->setCurrentRow(-1);
    Button_Velg->setEnabled(false);
    ListBox_Mapper->setFocus();
}

QString TForm_Hent_mapper::valt() const {
    const QList<QListWidgetItem *> chosen = ListBox_Mapper->selectedItems();
    // Empty when nothing is selected, which is also the case that keeps Velg disabled.
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}
