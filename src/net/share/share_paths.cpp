/*
 * Builds the remote paths of a club's shared meets below /Krimfeld/<club>, and checks names read
 * from the server before they become local paths. A meet's folder list and its server folder are
 * both named by the connection code and sit side by side in the club folder.
 */
#include "net/share/share_paths.h"

#include "store/name_check.h"

#include <QRegularExpression>

SharePaths::SharePaths(const QString &klubbNamn)
    : klubb(QStringLiteral("/Krimfeld/") + klubbNamn) {}

QString SharePaths::info() const {
    return klubb + QStringLiteral("/info.txt");
}

QString SharePaths::stemneInfo() const {
    return klubb + QStringLiteral("/StemneInfo.txt");
}

QString SharePaths::stemne(const QString &kode) const {
    return klubb + u'/' + kode;
}

QString SharePaths::mappeliste(const QString &kode) const {
    return klubb + u'/' + kode + QStringLiteral(".txt");
}

QString SharePaths::fil(const QString &kode, const QString &mappe) const {
    return stemne(kode) + u'/' + mappe + QStringLiteral(".txt");
}

QString SharePaths::laas(const QString &namn) const {
    return klubb + u'/' + namn + QStringLiteral(".laas");
}

bool isConnectionCode(const QString &text) {
    static const QRegularExpression code(QStringLiteral("^[0-9]{4}$"));
    return code.match(text).hasMatch();
}

namespace {

// A plain name is a single component that is not blank, passes the store's name checks, is neither
// "." nor "..", and has no leading or trailing blanks.
bool isPlainName(const QString &name) {
    return !isBlankName(name) && isValidName(name) && name != u"." && name != u".." &&
           name == name.trimmed();
}

} // namespace

bool isDayFolderName(const QString &name) {
    static const QRegularExpression day(QStringLiteral("^[0-9]{2}-[0-9]{2}$"));
    return day.match(name).hasMatch();
}

bool isSharedFolderName(const QString &name) {
    // "05-06/Høyde" splits into a day folder and a plain name. "a/b/c" gives three parts and is
    // refused, and so is any single-part name that is not plain.
    const QStringList parts = name.split(u'/');
    if (parts.size() == 2)
        return isDayFolderName(parts[0]) && isPlainName(parts[1]);
    return parts.size() == 1 && isPlainName(name);
}

bool isSharedMeetName(const QString &name) {
    // A leading "~" is refused because clientCopyName gives that prefix to a client's copy: a meet
    // named "~X" would otherwise share its folder with the client copy of meet "X".
    return isPlainName(name) && !name.startsWith(u'~');
}

QString clientCopyName(const QString &meet) {
    return u'~' + meet;
}

QString sharedFolderFile(const QString &meetFolder, const QString &mappe) {
    return meetFolder + u'/' + mappe + QStringLiteral(".txt");
}
