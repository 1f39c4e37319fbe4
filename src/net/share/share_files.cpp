#include "net/share/share_files.h"

#include "store/text_file.h"

namespace {

// The three fields of every line that is not blank.
QList<QStringList> threeFields(const QStringList &lines) {
    QList<QStringList> fields;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            fields << splitFields(line, 3, Trim::Yes);
    return fields;
}

} // namespace

QList<StemneLinje> lesStemneInfo(const QStringList &lines) {
    QList<StemneLinje> stemne;
    for (const QStringList &f : threeFields(lines))
        stemne.append({f[0], f[1], f[2]});
    return stemne;
}

QStringList skrivStemneInfo(const QList<StemneLinje> &stemne) {
    QStringList lines;
    for (const StemneLinje &s : stemne)
        lines << s.stemne + u';' + s.kode + u';' + s.tilstand;
    return lines;
}

QString MappeLinje::linje() const {
    return mappe + u';' + teken + u';' + levert;
}

QList<MappeLinje> lesMappeliste(const QStringList &lines) {
    QList<MappeLinje> mapper;
    for (const QStringList &f : threeFields(lines))
        mapper.append({f[0], f[1], f[2]});
    return mapper;
}

QStringList skrivMappeliste(const QList<MappeLinje> &mapper) {
    QStringList lines;
    for (const MappeLinje &m : mapper)
        lines << m.linje();
    return lines;
}

qsizetype finnMappe(const QList<MappeLinje> &mapper, const QString &mappe) {
    for (qsizetype i = 0; i < mapper.size(); ++i)
        if (mapper[i].mappe == mappe)
            return i;
    return -1;
}
