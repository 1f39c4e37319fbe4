#pragma once

#include <QByteArray>
#include <QString>

// The web mirror as the results server serves it: read-only, files of the page kinds
// only, nothing outside the mirror's folder.

// The mirror's folder below the program folder: `Progkat`/`krimfeldweb`, or empty when
// the web root is not one plain folder name (the program folder and its settings are
// never served).
QString mirrorRoot(const QString &progkat, const QString &krimfeldweb);

// The file below `root` that the decoded request path `path` names ("" or "/" and a
// folder name its index.html), or empty when it names nothing that may be served: a
// step up or a hidden name, a backslash, a drive or a control character, a link, a
// folder without index.html, a kind of file that is no page.
QString mirrorFile(const QString &root, const QString &path);

// The content type of a served file, from its suffix.
QByteArray contentType(const QString &file);
