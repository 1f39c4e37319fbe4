/*
 * Helpers for the running table: where each round's cells lie, time texts checked and turned into
 * comparable thousandths, heat and lane labels made and read back, and checks over the whole table
 * on classes, columns and finished rounds. Every scan starts at row 1, so row 0 is never read as
 * an athlete.
 */
#include "events/running/running_table.h"

#include "events/card/placing.h"
#include "store/folder_grid.h"

#include <QRegularExpression>

// Round 1 starts at column 8: heat 8, lane 9, time 10, place 11, wind 12, mark 13; round 2 starts
// at 14.
Runde runde(int nr) {
    const int h = 6 * nr + 2;
    return {h, h + 1, h + 2, h + 3, h + 4, h + 5};
}

bool UgyldigLop(const QString &tid) {
    return tid == QLatin1String("DNS") || tid == QLatin1String("DNF") || tid == QLatin1String("DQ");
}

namespace {

QString utanBlanke(const QString &tid) {
    QString t = tid;
    t.remove(u' ');
    return t;
}

bool berreSiffer(const QString &t) {
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

bool ErTid(const QString &tid) {
    const QString t = utanBlanke(tid);
    const QStringList delar = t.split(QRegularExpression(QStringLiteral("[:.,]")));
    int siffer = 0;
    for (const QString &del : delar) {
        // An empty group passes the digit test, so "12." and "12,,5" count as times; the total of
        // digits rules out a bare ":".
        if (!berreSiffer(del) || del.size() > 9)
            return false;
        siffer += int(del.size());
    }
    return siffer > 0 && delar.size() <= 4;
}

// Hours, minutes and seconds are the parts before the last separator, the
// decimals the part after it; a text of digits alone is hundredths, as its
// printed form "10,52" shows.
qint64 Tid_som_tal(const QString &tid) {
    if (!ErTid(tid))
        return 0;
    const QStringList delar = utanBlanke(tid).split(QRegularExpression(QStringLiteral("[:.,]")));
    // Digits alone are hundredths: "1052" gives 10520.
    if (delar.size() == 1)
        return delar[0].toLongLong() * 10;
    qint64 sekund = 0;
    // The leading groups fold by sixty: "1:02.5" gives 62 seconds.
    for (int i = 0; i + 1 < delar.size(); ++i)
        sekund = sekund * 60 + delar[i].toLongLong();
    // The decimals are padded or cut to three places: "5" becomes 500, so "1:02.5" is 62500;
    // "12.3456" keeps only 345.
    const QString desimalar = (delar.last() + QStringLiteral("000")).left(3);
    return sekund * 1000 + desimalar.toLongLong();
}

QString heatTekst(int nr) {
    return QString::number(nr) + QStringLiteral(". heat");
}

QString baneTekst(int nr) {
    return QStringLiteral("Bane ") + QString::number(nr);
}

int baneNummer(const QString &tekst) {
    if (!tekst.startsWith(QLatin1String("Bane ")))
        return 0;
    bool ok = false;
    const int nr = tekst.mid(5).toInt(&ok);
    // "Bane 0" and "Bane x" both give 0.
    return ok && nr > 0 ? nr : 0;
}

// A text without "." comes back whole.
QString heatNummerTekst(const QString &heat) {
    return heat.section(u'.', 0, 0);
}

bool Blanda_klasse(const Table &t) {
    // Each row is compared with row 1, so a table with one athlete or none is never mixed.
    for (int r = 2; r < t.rowCount(); ++r)
        if (t.cell(r, FieldColumn::Klasse) != t.cell(1, FieldColumn::Klasse))
            return true;
    return false;
}

QString Felles_Klasse(const Table &t) {
    for (int r = 1; r < t.rowCount(); ++r)
        if (!t.cell(r, FieldColumn::Klasse).isEmpty())
            return t.cell(r, FieldColumn::Klasse);
    return {};
}

bool NokonHar(const Table &t, int kolonne) {
    for (int r = 1; r < t.rowCount(); ++r)
        if (!t.cell(r, kolonne).isEmpty())
            return true;
    return false;
}

bool AlleHar(const Table &t, int kolonne) {
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.cell(r, kolonne).isEmpty())
            return false;
    return true;
}

bool Runde_ferdig(const Table &t, int rundeNr) {
    const Runde k = runde(rundeNr);
    bool nokon = false;
    for (int r = 1; r < t.rowCount(); ++r) {
        if (t.cell(r, k.heat).isEmpty())
            continue;
        nokon = true;
        const QString tid = t.cell(r, k.tid);
        const bool ferdig =
            !t.cell(r, k.plass).isEmpty() || UgyldigLop(tid) ||
            (!KlasseMedPlassering(t.cell(r, FieldColumn::Klasse)) && !tid.isEmpty());
        if (!ferdig)
            return false;
    }
    // A round with no heat at all is not finished, even though nothing is left to enter.
    return nokon;
}

int radMedStartnr(const Table &t, const QString &startnr) {
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.cell(r, FieldColumn::Stnr) == startnr)
            return r;
    return 0;
}
