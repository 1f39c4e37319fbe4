/*
 * Builds one grid row per Rad, in the given order. It keeps three parallel lists indexed like
 * rader_: the Rad entries, the read-only boxes and the spin boxes. A spin box change rebuilds the
 * Kolonnar from all spin boxes, refreshes that row's box from fields_ and emits endra. fields_ is
 * set only by vis, so the boxes show file values only after vis has run.
 */
#include "ui/import/column_rows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

TColumnRows::TColumnRows(const QList<Rad> &rader, QWidget *parent)
    : QWidget(parent), rader_(rader) {
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < rader_.size(); ++i) {
        const Rad &rad = rader_[i];
        auto *box = new QLineEdit;
        box->setObjectName(QStringLiteral("Edit_Kolonne_") + QString::fromLatin1(rad.name));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setMinimumWidth(200);
        auto *spin = new QSpinBox;
        spin->setObjectName(QStringLiteral("SpinEdit_") + QString::fromLatin1(rad.name));
        spin->setRange(0, 100);
        auto *label = new QLabel(QString::fromUtf8(rad.label));
        label->setBuddy(spin);
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        grid->addWidget(spin, i, 2);
        grid->addWidget(new QLabel(QString::fromUtf8(rad.hint)), i, 3);
        boxes_ << box;
        spins_ << spin;
        // The captured index lets each row's lambda refresh only its own box.
        connect(spin, &QSpinBox::valueChanged, this, [this, i] {
            refresh(i);
            Q_EMIT endra();
        });
    }
}

void TColumnRows::vis(const QStringList &fields, const Kolonnar &kolonnar) {
    fields_ = fields;
    for (int i = 0; i < rader_.size(); ++i) {
        // The blocker keeps setValue from emitting endra once per row; a single endra follows
        // after the loop.
        const QSignalBlocker blocker(spins_[i]);
        spins_[i]->setValue(kolonnar[rader_[i].felt]);
        refresh(i);
    }
    Q_EMIT endra();
}

// Reads the current choice straight from the spin boxes, so it always matches what the user sees.
Kolonnar TColumnRows::kolonnar() const {
    Kolonnar k;
    for (int i = 0; i < rader_.size(); ++i)
        k[rader_[i].felt] = spins_[i]->value();
    return k;
}

QString TColumnRows::verdi(Felt felt) const {
    return kolonnar().verdi(fields_, felt);
}

QSpinBox *TColumnRows::spin(Felt felt) const {
    for (int i = 0; i < rader_.size(); ++i)
        if (rader_[i].felt == felt)
            return spins_[i];
    return nullptr;
}

void TColumnRows::refresh(int index) {
    QString value = kolonnar().verdi(fields_, rader_[index].felt);
    // Trailing spaces are removed only from the Ovelse value, and only for display.
    if (rader_[index].felt == Felt::Ovelse)
        while (value.endsWith(u' '))
            value.chop(1);
    boxes_[index]->setText(value);
}
