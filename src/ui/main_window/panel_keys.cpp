#include "ui/main_window/panel_keys.h"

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

} // namespace

void panelTastar(const QList<QWidget *> &felt, QPushButton *ok, QPushButton *avbryt) {
    for (QWidget *f : felt) {
        trykk(f, QKeySequence(Qt::Key_Return), ok);
        trykk(f, QKeySequence(Qt::Key_Enter), ok);
        escTrykker(f, avbryt);
    }
}

void escTrykker(QWidget *felt, QPushButton *avbryt) {
    trykk(felt, QKeySequence(Qt::Key_Escape), avbryt);
}
