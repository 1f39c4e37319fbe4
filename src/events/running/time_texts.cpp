/*
 * Text rules for typed running times. Distanse reads the event name's digits into one number, and
 * that number decides wind measuring, the entry mask modes and how 300 and 400 m times are stored.
 * TidOK checks the minute and second ranges of a typed time, and LagraTid turns the text into the
 * stored form. Hundredeler turns a stored time into hundredths of a second. ManuelleTiden tells
 * from a heat's times whether all of them have one decimal. heiltal is the shared number reader,
 * and it reads blanks as zeros.
 */
#include "events/running/time_texts.h"

#include "events/running/heat_table.h"
#include "events/running/running_table.h"

#include <QRegularExpression>

#include <QStringList>

int Distanse(const QString &oevelse) {
    qint64 tal = 0;
    for (QChar c : oevelse)
        if (c >= u'0' && c <= u'9')
            tal = qMin<qint64>(tal * 10 + c.digitValue(), 1000000000);
    return int(tal);
}

bool VindMaalast(const QString &oevelse, bool utandors) {
    return utandors && Distanse(oevelse) <= 200;
}

QString InnMaske(int modus, bool manuellTid) {
    static const QStringList tal{"9.9", "99.9", "9:99.9", "99:99.9", "9:99:99.9"};
    // The mode is clamped to 0..4; without manual timing one more "9" is appended, giving a second
    // decimal. Example: mode 1, not manual, gives "!99.99;1; ".
    return u'!' + tal.value(qBound(0, modus, 4)) + (manuellTid ? "" : "9") + ";1; ";
}

int StartModus(int distanse) {
    // Under 100 gives mode 0, 100–400 mode 1, 401–2999 mode 2, and 3000 or more mode 3; mode 4 is
    // reached only through NesteModus.
    if (distanse < 100)
        return 0;
    if (distanse <= 400)
        return 1;
    return distanse <= 2999 ? 2 : 3;
}

namespace {

int veksle(int modus, int a, int b) {
    return modus == a ? b : a;
}

} // namespace

int NesteModus(int distanse, int modus) {
    // Each distance band toggles between two modes; 401–1500 keeps the mode as it is. A mode
    // outside the band's pair goes to the pair's first mode. Example: at 5000 m, mode 3 gives 4
    // and mode 4 gives 3.
    if (distanse <= 100)
        return veksle(modus, 0, 1);
    if (distanse <= 400)
        return veksle(modus, 1, 2);
    if (distanse <= 1500)
        return modus;
    return distanse <= 4999 ? veksle(modus, 2, 3) : veksle(modus, 3, 4);
}

QString MaskeFraTid(const QString &tid) {
    QString maske = tid;
    for (QChar &c : maske)
        if (c.isDigit())
            c = u'9';
    return u'!' + maske + ";1; ";
}

namespace {

// A whole number written with digits only (blanks read as "0"); -1 otherwise.
int heiltal(QString tekst) {
    tekst.replace(u' ', u'0');
    bool ok = false;
    const int tal = tekst.toInt(&ok);
    // An empty text fails toInt and gives -1. Signs are rejected by hand because toInt would
    // accept them.
    return ok && !tekst.contains(u'+') && !tekst.contains(u'-') ? tal : -1;
}

bool berreSkiljeteikn(const QString &tekst, const QString &skiljeteikn) {
    for (QChar c : tekst)
        if (!skiljeteikn.contains(c))
            return false;
    return true;
}

// 300 and 400 m are typed in seconds: 0.ss.hh and 75.43 are written as times.
QString somMinutt(QString tid, QChar skilje) {
    // "0.59.43" drops its leading group and becomes "59.43". Only texts with exactly one "." are
    // converted, and seconds below 60 (or unreadable ones, -1) stay as they are.
    if (tid.count(u'.') == 2 && tid.startsWith(u'0'))
        tid = tid.section(u'.', 1);
    if (tid.count(u'.') != 1)
        return tid;
    const int sekund = heiltal(tid.section(u'.', 0, 0));
    if (sekund < 60)
        return tid;
    return QString::number(sekund / 60) + skilje +
           QStringLiteral("%1").arg(sekund % 60, 2, 10, QLatin1Char('0')) + u'.' +
           tid.section(u'.', 1);
}

} // namespace

bool TidOK(const QString &tekst) {
    // Texts marked by UgyldigLop always pass. Four parts check minutes and seconds; three parts
    // pass when the minutes are empty or "0". Example: "1.75.00" fails and "0.75.00" passes. Any
    // other part count passes.
    if (UgyldigLop(tekst))
        return true;
    // The minute separator may be ":" as well as ".": "1:75.00" is as wrong as "1.75.00".
    const QStringList delar = QString(tekst).replace(u':', u'.').split(u'.');
    if (delar.size() == 4) {
        const int mm = heiltal(delar[1]), ss = heiltal(delar[2]);
        return mm >= 0 && ss >= 0 && mm < 60 && ss < 60;
    }
    if (delar.size() != 3)
        return true;
    QString minutt = QString(delar[0]).remove(u' ');
    if (minutt.isEmpty() || minutt == QLatin1String("0"))
        return true;
    const int m = heiltal(minutt), s = heiltal(delar[1]);
    return m >= 0 && s >= 0 && m < 60 && s < 60;
}

QString LagraTid(const QString &tekst, int distanse, QChar skilje) {
    // A text of nothing but separators and blanks is stored empty. Only one leading zero goes:
    // "05.20" gives "5.20", "005" gives "05".
    if (berreSkiljeteikn(tekst, QStringLiteral(":., ")))
        return {};
    QString tid = tekst;
    tid.replace(u' ', u'0');
    if (tid.size() > 1 && tid[0] == u'0' && tid[1].isDigit())
        tid.remove(0, 1);
    if (distanse == 300 || distanse == 400)
        tid = somMinutt(tid, skilje);
    return tid.toUpper();
}

std::optional<int> Hundredeler(const QString &tid) {
    const QString t = QString(tid).remove(u' ');
    const qsizetype punkt = qMax(t.lastIndexOf(u'.'), t.lastIndexOf(u','));
    // The decimal point is the last "." or ","; more than two digits after it, or no point at all,
    // gives nothing.
    if (punkt < 0 || t.size() - punkt - 1 > 2)
        return std::nullopt;
    // Padding with "00" makes "3" mean 30 hundredths and an empty fraction mean 0.
    const QString desimalar = (t.mid(punkt + 1) + QStringLiteral("00")).left(2);
    long long sum = 0;
    for (const QString &del : t.left(punkt).split(QRegularExpression(QStringLiteral("[:.,]")))) {
        const int d = heiltal(del);
        if (d < 0 || del.isEmpty())
            return std::nullopt;
        // Each group is multiplied by 60 before the next is added; the cap keeps sum × 100 within
        // int. Example: "1:02.34" gives groups 1 and 2, so 62 seconds and 6234 hundredths. An
        // empty group, as in "1:.", gives nothing.
        sum = qMin(sum * 60 + d, 100000000LL);
    }
    const int h = heiltal(desimalar);
    return h < 0 ? std::nullopt : std::optional<int>(int(sum * 100 + h));
}

bool ManuelleTider(const Table &heattabell) {
    bool nokon = false;
    for (int r = 1; r < heattabell.rowCount(); ++r) {
        const QString tid = heattabell.cell(r, HeatKolonne::Tid);
        // Rows marked invalid, and rows without a digit, are skipped. One timed row whose last
        // point is not followed by exactly one digit makes the answer false, and so does a heat
        // with no timed row.
        if (UgyldigLop(tid) || !tid.contains(QRegularExpression(QStringLiteral("\\d"))))
            continue;
        const qsizetype punkt = qMax(tid.lastIndexOf(u'.'), tid.lastIndexOf(u','));
        if (punkt < 0 || tid.size() - punkt - 1 != 1)
            return false;
        nokon = true;
    }
    return nokon;
}
