/*
 * A red, word-wrapped label that stays hidden until a save fails. `etter` sets its text and
 * visibility from the save's status, then returns that status unchanged so it can be used inline.
 */
#include "ui/card_windows/save_notice.h"

SaveNotice::SaveNotice(QWidget *parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Label_Ikkje_lagra"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setStyleSheet(QStringLiteral("QLabel { background: #c00000; color: white; padding: 3px; }"));
    hide();
}

Status SaveNotice::etter(const Status &lagra) {
    // A successful save empties the text and hides the label.
    setText(lagra.ok() ? QString()
                       : QStringLiteral("IKKJE LAGRA PÅ DISKEN: %1 Det som står på arket, blir "
                                        "lagra ved neste lagring som går gjennom.")
                             .arg(lagra.message));
    setVisible(!lagra.ok());
    return lagra;
}
