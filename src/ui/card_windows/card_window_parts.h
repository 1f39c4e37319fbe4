#pragma once

// The parts the start-card windows share: their frame, the entry field drawn
// over an attempt box and the "Hjelp" item of the menu bar.

class QDialog;
class QLineEdit;
class QMenuBar;
class QVBoxLayout;
class QWidget;
class SaveNotice;

// The window's frame: maximisable, a menu bar on top and the card sheet `ark`
// taking the room the rows added below it leave; right below the sheet the line that
// says when the marks are not on disk.
QVBoxLayout *kortvindaugeRamme(QDialog *vindauge, QWidget *ark);
// That line of a window made with kortvindaugeRamme.
SaveNotice *lagringslinje(QDialog *vindauge);

// An entry field drawn over an attempt box, bold `punkt`-point text on the info
// colour; hidden until the sheet places it.
QLineEdit *innfelt(QWidget *ark, const char *namn, int punkt);

// "Hjelp" (Ctrl+H) on the menu bar: opens `hjelp`, and typing goes on in `felt`.
void hjelpPaaLinja(QMenuBar *linje, QDialog *vindauge, QDialog *hjelp, QWidget *felt);
