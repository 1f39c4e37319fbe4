/*
 * On Tab or Backtab focus, the full selection QLineEdit makes is removed and the cursor moves to
 * the end.
 */
#include "ui/common/keep_text_line_edit.h"

#include <QFocusEvent>

void KeepTextLineEdit::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        deselect();
        end(false);
    }
}
