#pragma once

class QCoreApplication;

// Qt's own texts (file and print dialogs, the edit fields' pop-up menu, the preview's
// tool buttons) in Norwegian, as every text of the program is. Without the translation
// files installed the program runs on with Qt's English texts.
void brukNorskeQtTekstar(QCoreApplication &app);
