/*
 * Reads and writes the semicolon-separated, three-field lists of shared files: the meets list
 * (meet, code, state) and the folder list (folder, `teken`, `levert`). treFelt and linjer are the
 * templates both record types share, and each record type writes its own line with linje().
 * finnMappe looks up a folder's index by name.
 */
#include "net/share/share_files.h"

#include "store/text_file.h"

namespace {

// The lines that are not blank as records of their three fields.
template <class Linje> QList<Linje> treFelt(const QStringList &lines) {
    QList<Linje> records;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty()) {
            // The fields are trimmed before they are stored in the record.
            const QStringList f = splitFields(line, 3, Trim::Yes);
            records.append({f[0], f[1], f[2]});
        }
    return records;
}

template <class Linje> QStringList linjer(const QList<Linje> &records) {
    QStringList lines;
    for (const Linje &record : records)
        lines << record.linje();
    return lines;
}

} // namespace

// The fields are joined with no escaping; for example meet "Vår", code "0042" and state "1" give
// "Vår;0042;1".
QString StemneLinje::linje() const {
    return stemne + u';' + kode + u';' + tilstand;
}

QList<StemneLinje> lesStemneInfo(const QStringList &lines) {
    return treFelt<StemneLinje>(lines);
}

QStringList skrivStemneInfo(const QList<StemneLinje> &stemne) {
    return linjer(stemne);
}

QString MappeLinje::linje() const {
    return mappe + u';' + teken + u';' + levert;
}

QList<MappeLinje> lesMappeliste(const QStringList &lines) {
    return treFelt<MappeLinje>(lines);
}

QStringList skrivMappeliste(const QList<MappeLinje> &mapper) {
    return linjer(mapper);
}

// Returns the first line that names the folder, or -1 when no line does; a later duplicate is
// never found.
qsizetype finnMappe(const QList<MappeLinje> &mapper, const QString &mappe) {
    for (qsizetype i = 0; i < mapper.size(); ++i)
        if (mapper[i].mappe == mappe)
            return i;
    return -1;
}
