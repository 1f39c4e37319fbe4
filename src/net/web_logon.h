#pragma once

#include <QString>

class RemoteFiles;

enum class WebInnlogging { OK, FeilNamnEllerPassord, IkkjeNett };

// Checks a user name and password against the club's `info.txt` on the account (line 1
// the administrator's user name, line 2 the password). The file is fetched into a private
// temporary folder and removed at once, so the password never stays on this station's disk.
WebInnlogging sjekkWebInnlogging(RemoteFiles &remote, const QString &klubbNamn,
                                 const QString &brukarnamn, const QString &passord);
