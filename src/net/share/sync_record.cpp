/*
 * Keeps a SHA-256 digest of each shared folder's file in "~<code>.synk" in the season folder, one
 * sorted "folder;hex" line per folder. A later synchronisation compares a local file with its
 * digest to tell whether it changed here.
 */
#include "net/share/sync_record.h"

#include "store/text_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

SyncRecord::SyncRecord(const QString &sesong, const QString &kode)
    : path(QDir(sesong).filePath(u'~' + kode + QStringLiteral(".synk"))) {}

void SyncRecord::les() {
    digests.clear();
    for (const QString &line : readTextLines(path).value) {
        // The cut is at the last ";", so a folder name may contain ";". Lines with no ";", or with
        // one only at the start, are skipped.
        const qsizetype cut = line.lastIndexOf(u';');
        if (cut > 0)
            digests.insert(line.left(cut), QByteArray::fromHex(line.mid(cut + 1).toLatin1()));
    }
}

void SyncRecord::merk(const QString &mappe, const QString &file) {
    digests.insert(mappe, fileDigest(file));
}

Status SyncRecord::skriv() const {
    QStringList lines;
    for (auto it = digests.cbegin(); it != digests.cend(); ++it)
        lines << it.key() + u';' + QString::fromLatin1(it.value().toHex());
    lines.sort();
    return writeTextLines(path, lines);
}

bool SyncRecord::endraHer(const QString &mappe, const QString &file) const {
    const auto noted = digests.constFind(mappe);
    // A file missing here counts as unchanged.
    return noted != digests.cend() && QFile::exists(file) && fileDigest(file) != *noted;
}

QByteArray fileDigest(const QString &file) {
    QFile f(file);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f))
        return {};
    return hash.result();
}
