/*
 * Asks for one line of text in a dialog used for two questions: a start-card folder's new name,
 * which must not be blank, and an event comment, which may be. The two helpers build the dialog on
 * the stack, run it modally and return the text on OK, or nothing on "Avbryt".
 */
#include "ui/common/named.h"
#include "ui/main_window/text_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm_Skriv_tekst::TForm_Skriv_tekst(const QString &title, const QString &label,
                                     const QString &text, bool needsText, QWidget *parent)
    : QDialog(parent), Edit_Tekst(new QLineEdit(text)), Button_OK(new QPushButton("OK")) {
    setObjectName(QStringLiteral("Form_Skriv_tekst"));
    setWindowTitle(title);
    setMinimumWidth(360);
    Edit_Tekst->setObjectName(QStringLiteral("Edit_Tekst"));
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    auto *cancel = new QPushButton(QStringLiteral("Avbryt"));
    cancel->setObjectName(QStringLiteral("Button_Avbryt"));
    connect(Button_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (needsText) {
        // Blank means empty after trimming, so spaces alone keep OK disabled; the text returned is
        // not trimmed.
        auto update = [this] { Button_OK->setEnabled(!Edit_Tekst->text().trimmed().isEmpty()); };
        connect(Edit_Tekst, &QLineEdit::textChanged, this, update);
        // Run once at once so OK starts disabled when the given text is already blank.
        update();
    }

    auto *layout = new QVBoxLayout(this);
    if (!label.isEmpty()) {
        auto *caption = plain(new QLabel(label));
        caption->setObjectName(QStringLiteral("Label_Tekst"));
        layout->addWidget(caption);
    }
    layout->addWidget(Edit_Tekst);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(Button_OK);
    layout->addLayout(buttons);
}

QString TForm_Skriv_tekst::text() const {
    return Edit_Tekst->text();
}

namespace {

std::optional<QString> ask(TForm_Skriv_tekst &dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

} // namespace

std::optional<QString> skrivMappenavn(QWidget *parent, const QString &name) {
    // There is no label, and needsText is set, so an empty or blank folder name can't be
    // confirmed.
    TForm_Skriv_tekst dialog(QStringLiteral("Endre mappenavn"), {}, name, true, parent);
    return ask(dialog);
}

std::optional<QString> skrivKommentar(QWidget *parent, const QString &comment) {
    // needsText is off, so an empty comment can be returned.
    TForm_Skriv_tekst dialog(QStringLiteral("Kommentar"),
                             QStringLiteral("Legg inn kommenter til øvelsen:"), comment, false,
                             parent);
    return ask(dialog);
}
