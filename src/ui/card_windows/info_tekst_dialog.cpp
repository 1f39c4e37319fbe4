#include "ui/card_windows/info_tekst_dialog.h"

#include "ui/common/dialog_parts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TForm_Info_tekst::TForm_Info_tekst(QWidget *parent) : QDialog(parent), tekst_(new QLineEdit) {
    setObjectName(QStringLiteral("Form_Info_tekst"));
    setWindowTitle(QStringLiteral("Info tekst"));
    tekst_->setObjectName(QStringLiteral("Edit_Info"));
    tekst_->setMinimumWidth(260);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Skriv inn informasjon")));
    layout->addWidget(tekst_);
    layout->addWidget(new QLabel(QStringLiteral("Teiknet \";\" blir teke ut av teksten.")));
    layout->addWidget(okAvbryt(this));
}

void TForm_Info_tekst::settTekst(const QString &tekst) {
    tekst_->setText(tekst);
    tekst_->selectAll();
}

void TForm_Info_tekst::leggVed(const QString &tekst, QPoint klikk, const QWidget &vindauge) {
    settTekst(tekst);
    adjustSize();
    const int botn = vindauge.mapToGlobal(QPoint(0, vindauge.height())).y();
    move(klikk.x() - width(), qMin(klikk.y(), botn - height()));
}

// A note is one field of a folder line: a ";" would split the line and a
// double quote is dropped when the file is read, so neither is kept.
QString TForm_Info_tekst::tekst() const {
    QString t = tekst_->text();
    return t.remove(QLatin1Char(';')).remove(QLatin1Char('"'));
}
