#include "store/clock.h"
#include "store/random.h"
#include "ui/main_window.h"
#include "ui/message_dialogs.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    SystemClock clock;
    MessageDialogs dialogs;
    SystemRandom random;
    // The program directory is the directory the program is started in.
    TForm_Krimfeld window(QDir::currentPath(), clock, dialogs, random);
    window.show();
    return app.exec();
}
