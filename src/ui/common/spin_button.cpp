/*
 * Builds two fixed-size arrow tool buttons, stacked with no margin or spacing and owned by this
 * widget. Their clicked signals are forwarded as the widget's opp and ned signals.
 */
#include "ui/common/spin_button.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *pil(QWidget *parent, Qt::ArrowType retning, const char *namn) {
    auto *knapp = new QToolButton(parent);
    knapp->setObjectName(QString::fromLatin1(namn));
    knapp->setArrowType(retning);
    knapp->setFixedSize(16, 10);
    // Without focus, a click leaves the keyboard focus where it was.
    knapp->setFocusPolicy(Qt::NoFocus);
    return knapp;
}

} // namespace

SpinButton::SpinButton(QWidget *parent)
    : QWidget(parent), opp_(pil(this, Qt::UpArrow, "opp")), ned_(pil(this, Qt::DownArrow, "ned")) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(opp_);
    layout->addWidget(ned_);
    connect(opp_, &QToolButton::clicked, this, &SpinButton::opp);
    connect(ned_, &QToolButton::clicked, this, &SpinButton::ned);
}
