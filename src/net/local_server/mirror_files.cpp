/*
 * Maps request paths onto files of the web mirror and refuses anything that could reach beyond it.
 * Each path step is checked on its own, and each prefix is tested for links. The final canonical
 * path must lie below the canonical root and carry a suffix from the page kinds, which also give
 * the content type.
 */
#include "net/local_server/mirror_files.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// What the mirror may hold and a browser shows; folder files (.txt), settings (.ini)
// and registers (.csv) are never served.
const QHash<QString, QByteArray> &pageKinds() {
    static const QHash<QString, QByteArray> kinds = {
        {QStringLiteral("html"), "text/html; charset=utf-8"},
        {QStringLiteral("htm"), "text/html; charset=utf-8"},
        {QStringLiteral("css"), "text/css; charset=utf-8"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("ico"), "image/x-icon"},
        {QStringLiteral("pdf"), "application/pdf"}};
    return kinds;
}

// One name in a path: not empty, not starting with a dot (which also bars ".."), and free of
// backslashes, colons and control characters.
bool plainStep(const QString &step) {
    return !step.isEmpty() && !step.startsWith(u'.') && !step.contains(u'\\') &&
           !step.contains(u':') &&
           std::none_of(step.begin(), step.end(), [](QChar c) { return c.unicode() < 0x20; });
}

} // namespace

QString mirrorRoot(const QString &progkat, const QString &krimfeldweb) {
    if (progkat.isEmpty() || !plainStep(krimfeldweb) || krimfeldweb.contains(u'/'))
        return {};
    return QDir::cleanPath(progkat + u'/' + krimfeldweb);
}

QString mirrorFile(const QString &root, const QString &path) {
    if (root.isEmpty() || !path.startsWith(u'/') || path.startsWith(QStringLiteral("//")))
        return {};
    QStringList steps = path.mid(1).split(u'/');
    // A trailing slash leaves an empty last step: "/a/" splits to ["a", ""], which asks for a
    // folder. For "/" the steps end up empty and the root's index.html is served.
    const bool folder = steps.last().isEmpty();
    if (folder)
        steps.removeLast();
    // An empty step inside the path, as in "/a//b", fails here too.
    if (!std::all_of(steps.begin(), steps.end(), plainStep))
        return {};
    QString file = root;
    for (const QString &step : steps) {
        file += u'/' + step;
        if (QFileInfo(file).isSymLink())
            return {};
    }
    if (QFileInfo(file).isDir()) {
        file += QStringLiteral("/index.html");
        if (QFileInfo(file).isSymLink())
            return {};
    } else if (folder) {
        return {};
    }
    const QFileInfo info(file);
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (!info.isFile() || canonicalRoot.isEmpty() ||
        !info.canonicalFilePath().startsWith(canonicalRoot + u'/') ||
        !pageKinds().contains(info.suffix().toLower()))
        return {};
    return info.canonicalFilePath();
}

QByteArray contentType(const QString &file) {
    return pageKinds().value(QFileInfo(file).suffix().toLower(), "application/octet-stream");
}
