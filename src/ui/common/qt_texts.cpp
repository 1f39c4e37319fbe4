/*
 * Loads qt_nn from Qt's translations folder into a translator owned by the application, and
 * installs it only when loading succeeds.
 */
#include "ui/common/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void brukNorskeQtTekstar(QCoreApplication &app) {
    auto *tekstar = new QTranslator(&app);
    if (tekstar->load(QStringLiteral("qt_nn"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(tekstar);
    else
        delete tekstar;
}
