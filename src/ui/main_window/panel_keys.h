#pragma once

#include <QList>

class QPushButton;
class QWidget;

// A panel of the main window answers keys as a dialog does: while the focus is
// in one of `felt`, Enter presses `ok` (when it can be pressed) and Esc `avbryt`;
// in a list of choices Enter takes the choice and goes on to the next field.
void panelTastar(const QList<QWidget *> &felt, QPushButton *ok, QPushButton *avbryt);
// Esc alone presses `avbryt` while the focus is in `felt`.
void escTrykker(QWidget *felt, QPushButton *avbryt);
