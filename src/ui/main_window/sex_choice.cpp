/*
 * Offers a pair of radio buttons in an exclusive group for an athlete's sex, read and set as "G",
 * "J" or empty. The group's toggle signal moves the Tab stop and emits changed, and an event
 * filter on both buttons turns the G and J keys into choices.
 */
#include "ui/main_window/sex_choice.h"

#include "ui/common/named.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>

SexChoice::SexChoice(QWidget *parent)
    : QWidget(parent), RadioButton_Gutt(radio("Gutt", "RadioButton_Gutt")),
      RadioButton_Jente(radio("Jente", "RadioButton_Jente")), group_(new QButtonGroup(this)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton *choice : {RadioButton_Gutt, RadioButton_Jente}) {
        choice->setToolTip(QStringLiteral("G: Gutt, J: Jente"));
        group_->addButton(choice);
        row->addWidget(choice);
        choice->installEventFilter(this);
    }
    row->addStretch(1);
    // buttonToggled comes both for the button turned off and for the one turned on, so a switch
    // can emit changed twice.
    connect(group_, &QButtonGroup::buttonToggled, this, [this] {
        placeTabStop();
        Q_EMIT changed();
    });
    placeTabStop();
}

QString SexChoice::letter() const {
    if (RadioButton_Gutt->isChecked())
        return QStringLiteral("G");
    return RadioButton_Jente->isChecked() ? QStringLiteral("J") : QString();
}

void SexChoice::setLetter(const QString &letter) {
    if (letter.isEmpty()) {
        // An exclusive group won't let its checked button be unchecked, so exclusivity is dropped
        // while both are cleared; changed is emitted here by hand, since nothing toggles when none
        // was checked.
        group_->setExclusive(false);
        RadioButton_Gutt->setChecked(false);
        RadioButton_Jente->setChecked(false);
        group_->setExclusive(true);
        placeTabStop();
        Q_EMIT changed();
        return;
    }
    (letter == u"G" ? RadioButton_Gutt : RadioButton_Jente)->setChecked(true);
}

// One of the two takes Tab: the one chosen, else "Gutt"; the other is reached by
// the mouse, the arrows or its letter.
void SexChoice::placeTabStop() {
    const bool jente = RadioButton_Jente->isChecked();
    RadioButton_Gutt->setFocusPolicy(jente ? Qt::ClickFocus : Qt::StrongFocus);
    RadioButton_Jente->setFocusPolicy(jente ? Qt::StrongFocus : Qt::ClickFocus);
}

bool SexChoice::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Any other key, Space and the arrows among them, goes on to the button's own handling.
        QRadioButton *chosen = key == Qt::Key_G   ? RadioButton_Gutt
                               : key == Qt::Key_J ? RadioButton_Jente
                                                  : nullptr;
        if (chosen) {
            chosen->setChecked(true);
            chosen->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
