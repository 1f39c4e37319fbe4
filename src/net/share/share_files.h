#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The lines of the two shared list files. Fields are read as the athlete register's are:
// split at ";", blanks trimmed, double quotes dropped.

// A line of StemneInfo.txt: meet ";" code ";" state ("1" while administered, else "0").
struct StemneLinje {
    QString stemne;
    QString kode;
    QString tilstand;

    QString linje() const;
};
QList<StemneLinje> lesStemneInfo(const QStringList &lines);
QStringList skrivStemneInfo(const QList<StemneLinje> &stemne);

// A line of a meet's folder list: folder ";" taken ";" returned.
struct MappeLinje {
    QString mappe;
    QString teken = QStringLiteral("0");
    QString levert = QStringLiteral("0");

    bool fri() const { return teken == u"0" && levert == u"0"; }           // ";0;0"
    bool utlaant() const { return teken == u"1" && levert == u"1"; }       // ";1;1"
    bool levertTilbake() const { return teken == u"0" && levert == u"1"; } // ";0;1"
    QString linje() const;
};
QList<MappeLinje> lesMappeliste(const QStringList &lines);
QStringList skrivMappeliste(const QList<MappeLinje> &mapper);
// The line of the folder, or -1.
qsizetype finnMappe(const QList<MappeLinje> &mapper, const QString &mappe);
