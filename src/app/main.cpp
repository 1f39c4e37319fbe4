/*
 * Starts the main window: Norwegian Qt texts and the icon are set, the program folder is found
 * from the arguments, the KRIMFELD_DATA variable, the home folder and the application folder, and
 * created; on failure an error dialog is shown and the program exits with 1.
 */
#include "store/clock.h"
#include "store/folder_journal.h"
#include "store/install_settings.h"
#include "store/journal_hook.h"
#include "store/program_directory.h"
#include "store/random.h"
#include "ui/common/message_dialogs.h"
#include "ui/common/qt_texts.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    brukNorskeQtTekstar(app);
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("krimfeld")));
    SystemClock clock;
    MessageDialogs dialogs;
    SystemRandom random;
    const QString progkat =
        finnProgkat(app.arguments().mid(1), qEnvironmentVariable("KRIMFELD_DATA"), QDir::homePath(),
                    QCoreApplication::applicationDirPath());
    const Status made = lagProgkat(progkat);
    if (!made.ok()) {
        dialogs.error(made.message);
        return 1;
    }
    // The journal is named by the station from the installation settings and lives in main until
    // exec returns, so the pointer given to setFolderJournal stays valid while the window runs.
    FolderJournal journal(stationName(loadInstallSettings(progkat).value), clock);
    setFolderJournal(&journal);
    TForm_Krimfeld window(progkat, clock, dialogs, random);
    window.show();
    return app.exec();
}
