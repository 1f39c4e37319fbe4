#pragma once

#include "store/status.h"

#include <QString>
#include <QStringList>

// The settings of one installation, kept in Progkat/krimfeld.ini as key=value lines
// (lines beginning with ";" or "#" are comments). The file is created with commented
// placeholder values on the first start and is readable and writable by its owner only,
// since it holds the FTP password. The password is never written to a log or a message.
struct InstallSettings {
    QString KlubbNamn = QStringLiteral("Min klubb");     // organiser of every meet
    QString krimfeldweb = QStringLiteral("krimfeldweb"); // web root folder name
    QString ftpHost;
    int ftpPort = 21;
    QString ftpUser;
    QString ftpPassword;
    bool ftpTls = true;  // off only when the file says "N"
    QString ftpCaFile;   // certificate file to trust for FTPS; empty for the system's authorities
    QString webAddress;  // address of the web site the pages are shown from, without the root
    QString sisteStevne; // the meet chosen last, "<year>/<meet>", chosen again at start-up

    bool operator==(const InstallSettings &) const = default;
};

QString installSettingsPath(const QString &progkat);

// The public address of the web root, ending in "/": the web address (the FTP host's
// address where none is set, nothing where neither is) and the root folder, which is not
// added a second time when the address already ends with it.
QString webRootAddress(const InstallSettings &settings);

// Reads the settings, creating the file with the defaults when it is missing. A key
// that is missing, empty or unknown leaves the default. The value is always usable;
// a failed status names what could not be read or written, or which line was wrong.
Result<InstallSettings> loadInstallSettings(const QString &progkat);

// Sets the club name in the file (created with the defaults when missing): every
// active KlubbNamn line gets the new value, or one is added; every other line is kept
// as it stands and the file stays readable by its owner only.
Status saveKlubbNamn(const QString &progkat, const QString &klubbNamn);
// The same for the meet chosen last ("<year>/<meet>").
Status saveSisteStevne(const QString &progkat, const QString &sisteStevne);

// The settings read from the lines of the file; `problems` gets a Norwegian text per
// line whose value could not be used.
InstallSettings parseInstallSettings(const QStringList &lines, QStringList &problems);
