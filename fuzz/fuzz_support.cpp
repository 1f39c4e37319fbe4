/*
 * Writes fuzz inputs, and names the files readers write back, inside one temporary folder that
 * lives for the whole process.
 */
#include "fuzz/fuzz_support.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir &folder() {
    static QTemporaryDir dir;
    return dir;
}

} // namespace

QString fuzzInputFile(const uint8_t *data, size_t size, const QString &name) {
    const QString path = folder().filePath(name);
    QFile file(path);
    // When the open fails, the path is still returned, and the reader finds whatever that file
    // held before, or no file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

QString fuzzOutputFile(const QString &name) {
    return folder().filePath(name);
}
