/*
 * Every public method goes through one local show function. It builds a modal QMessageBox with the
 * program's fixed caption, plain text and Norwegian captions on Yes, No, OK and Cancel, and
 * returns the pressed button from exec. confirm and confirmNo differ only in the default button:
 * confirmNo makes No the default, so Enter declines.
 */
#include "ui/common/message_dialogs.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

int show(QWidget *parent, QMessageBox::Icon icon, const QString &text,
         QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton standard = QMessageBox::NoButton) {
    QMessageBox box(icon, QStringLiteral("Krimfeld"), text, buttons, parent);
    // With NoButton, QMessageBox keeps its own choice of default.
    if (standard != QMessageBox::NoButton)
        box.setDefaultButton(standard);
    box.setTextFormat(Qt::PlainText); // names in a message are shown as written
    const std::pair<QMessageBox::StandardButton, const char *> captions[] = {
        {QMessageBox::Yes, "Ja"},
        {QMessageBox::No, "Nei"},
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Avbryt"}};
    // box.button returns null for buttons that are not in the set, so only the buttons present are
    // renamed.
    for (const auto &[button, caption] : captions)
        if (QAbstractButton *b = box.button(button))
            b->setText(QString::fromUtf8(caption));
    return box.exec();
}

} // namespace

void MessageDialogs::information(const QString &text) {
    show(parent_, QMessageBox::Information, text, QMessageBox::Ok);
}

void MessageDialogs::warning(const QString &text) {
    show(parent_, QMessageBox::Warning, text, QMessageBox::Ok);
}

void MessageDialogs::error(const QString &text) {
    show(parent_, QMessageBox::Critical, text, QMessageBox::Ok);
}

bool MessageDialogs::confirm(const QString &text) {
    // Any close other than pressing Yes, such as Escape, gives false.
    return show(parent_, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool MessageDialogs::confirmNo(const QString &text) {
    return show(parent_, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) == QMessageBox::Yes;
}
