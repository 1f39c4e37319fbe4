/*
 * Checks a web log-on by downloading the club's info.txt from the account into a private temporary
 * folder, reading its lines, deleting the local copy and comparing the lines with the given user
 * name and password.
 */
#include "net/web_logon.h"

#include "net/remote_files.h"
#include "net/share/password_check.h"
#include "store/text_file.h"

#include <QFile>
#include <QTemporaryDir>

WebInnlogging sjekkWebInnlogging(RemoteFiles &remote, const QString &klubbNamn,
                                 const QString &brukarnamn, const QString &passord) {
    const QTemporaryDir privat;
    if (!privat.isValid())
        return WebInnlogging::IkkjeNett;
    const QString lokal = privat.filePath(QStringLiteral("info.txt"));
    if (!remote
             .LastNedFil(QStringLiteral("/Krimfeld/") + klubbNamn + QStringLiteral("/info.txt"),
                         lokal)
             .ok())
        return WebInnlogging::IkkjeNett;
    const Result<QStringList> linjer = readTextLines(lokal);
    // The copy is removed straight after reading and before the result is checked, so it goes even
    // when reading failed.
    QFile::remove(lokal);
    // A file that cannot be read, or that has fewer than two lines, counts as no network rather
    // than as a wrong password.
    if (!linjer.ok() || linjer.value.size() < 2)
        return WebInnlogging::IkkjeNett;
    return kontoenStemmer(linjer.value, brukarnamn, passord) ? WebInnlogging::OK
                                                             : WebInnlogging::FeilNamnEllerPassord;
}
