#pragma once

#include <QDialog>

class QMainWindow;

// "Brukarinformasjon" of the main window: its keys and the way from a new meet to
// start cards. Opened by its window's action "Hjelp1" (F1).
class TForm_Hjelp_Krimfeld : public QDialog {
    Q_OBJECT

  public:
    // Adds the action "Hjelp1" to `window` and opens the help from it.
    explicit TForm_Hjelp_Krimfeld(QMainWindow *window);
};
