#include "ui/main_window/panel_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

void trykk(QWidget *felt, QKeySequence tast, QPushButton *knapp) {
    auto *snarveg = new QShortcut(tast, felt);
    snarveg->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(snarveg, &QShortcut::activated, knapp, [knapp] {
        if (knapp->isVisible() && knapp->isEnabled())
            knapp->click();
    });
}

// Enter in a list of choices takes the choice shown and goes on to the next field,
// as Tab does: picking an event and pressing "OK" are two steps. Enter anywhere
// else presses the button.
void enterTrykker(QWidget *felt, QKeySequence tast, QPushButton *knapp) {
    auto *snarveg = new QShortcut(tast, felt);
    snarveg->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(snarveg, &QShortcut::activated, knapp, [knapp] {
        if (auto *liste = qobject_cast<QComboBox *>(QApplication::focusWidget())) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(liste, &tab);
        } else if (knapp->isVisible() && knapp->isEnabled()) {
            knapp->click();
        }
    });
}

} // namespace

void panelTastar(const QList<QWidget *> &felt, QPushButton *ok, QPushButton *avbryt) {
    for (QWidget *f : felt) {
        enterTrykker(f, QKeySequence(Qt::Key_Return), ok);
        enterTrykker(f, QKeySequence(Qt::Key_Enter), ok);
        escTrykker(f, avbryt);
    }
}

void escTrykker(QWidget *felt, QPushButton *avbryt) {
    trykk(felt, QKeySequence(Qt::Key_Escape), avbryt);
}
