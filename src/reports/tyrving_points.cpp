#include "reports/tyrving_points.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A reference of the table read into numbers once.
struct Reference {
    bool given = false;       // the table has a text for the age
    std::optional<int> value; // TyrvingReferanse of the text
    bool minutes = false;     // the text holds minutes ("2:21.00")
};

double decimal(const char *text) {
    return QString::fromUtf8(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// A row of the table with its coefficients and references read into numbers.
struct ParsedRow {
    double k1 = 0, k2 = 0, k3 = 0;
    std::array<Reference, TyrvingSisteAlder - TyrvingForsteAlder + 1> references;
};

QList<ParsedRow> parse(std::span<const TTyrvingRad> table) {
    QList<ParsedRow> rows;
    for (const TTyrvingRad &rad : table) {
        ParsedRow row{decimal(rad.k1), decimal(rad.k2), decimal(rad.k3), {}};
        for (std::size_t i = 0; i < row.references.size(); ++i) {
            const QString text = QString::fromUtf8(rad.referanse[i]);
            row.references[i] = {!text.isEmpty(), TyrvingReferanse(text),
                                 text.contains(QLatin1Char(':'))};
        }
        rows << row;
    }
    return rows;
}

// The parsed table of "J" or "G" (the caller has checked the letter).
const QList<ParsedRow> &parsedTable(QChar kjonn) {
    static const QList<ParsedRow> girls = parse(Tyrvingtabell(QLatin1Char('J')));
    static const QList<ParsedRow> boys = parse(Tyrvingtabell(QLatin1Char('G')));
    return kjonn == QLatin1Char('J') ? girls : boys;
}

// The reference of a row at an age; none outside the ages of the table.
Reference referenceOf(const ParsedRow &row, int alder) {
    if (alder < TyrvingForsteAlder || alder > TyrvingSisteAlder)
        return {};
    return row.references[std::size_t(alder - TyrvingForsteAlder)];
}

// --- Row lookup -----------------------------------------------------------------------------

// How an entry of the lookup picks its row for one sex.
enum class Val {
    Ingen,     // no row for this sex: go on with the next entry
    Ein,       // one row, taken only when it has a reference for the age, else go on
    Spenn,     // the last row of the range with a reference for the age; ends the lookup
    KvarAlder, // one row whatever the age; ends the lookup
    Stopp      // no points; ends the lookup
};

struct Rader {
    Val val;
    int fra = 0;
    int til = 0;
};

struct Oppslag {
    bool lik;          // the event text equals tekst, else it contains tekst (and ogsaa)
    const char *tekst; // UTF-8
    const char *ogsaa;
    Rader jenter;
    Rader gutar;
};

constexpr Rader ein(int rad) {
    return {Val::Ein, rad, rad};
}
constexpr Rader spenn(int fra, int til) {
    return {Val::Spenn, fra, til};
}
constexpr Rader kvarAlder(int rad) {
    return {Val::KvarAlder, rad, rad};
}
constexpr Rader ingen{Val::Ingen};
constexpr Rader stopp{Val::Stopp};

constexpr Oppslag oppslag[] = {
    {true, "40 meter", nullptr, ein(0), ein(0)},
    {true, "60 meter", nullptr, ein(1), ein(1)},
    {true, "80 meter", nullptr, ein(2), ein(2)},
    {true, "100 meter", nullptr, ein(3), ein(3)},
    {true, "200 meter", nullptr, ein(4), ein(4)},
    {true, "300 meter", nullptr, ein(5), ein(5)},
    {true, "400 meter", nullptr, ein(6), ein(6)},
    {true, "600 meter", nullptr, ein(7), ein(7)},
    {true, "800 meter", nullptr, ein(8), ein(8)},
    {true, "1000 meter", nullptr, ein(9), ein(9)},
    {true, "1500 meter", nullptr, ein(10), ein(10)},
    {true, "2000 meter", nullptr, ein(11), ein(11)},
    {true, "3000 meter", nullptr, ein(12), ein(12)},
    {true, "5000 meter", nullptr, ein(13), ein(13)},
    {true, "10000 meter", nullptr, ein(14), ein(14)},
    {false, "60 meter hekk", nullptr, spenn(21, 23), spenn(21, 23)},
    {false, "80 meter hekk", nullptr, ein(24), ein(24)},
    {false, "100 meter hekk", nullptr, spenn(25, 26), spenn(25, 26)},
    {false, "110 meter hekk", "91,4cm", ingen, kvarAlder(27)},
    {false, "110 meter hekk", "100,0cm", ingen, kvarAlder(28)},
    {false, "110 meter hekk", "106,7cm", ingen, kvarAlder(29)},
    {false, "110 meter hekk", nullptr, ingen, stopp},
    {false, "200 meter hekk", nullptr, spenn(27, 28), spenn(30, 31)},
    {false, "300 meter hekk", nullptr, ein(29), spenn(32, 34)},
    {false, "400 meter hekk", nullptr, ein(30), spenn(35, 36)},
    {true, "1500 meter hinder", nullptr, ein(31), ein(37)},
    {true, "2000 meter hinder", nullptr, ein(32), ein(38)},
    {true, "3000 meter hinder", nullptr, ein(33), ein(39)},
    {true, "Lengde", nullptr, spenn(37, 38), spenn(43, 44)},
    {true, "Lengde uten tilløp", nullptr, ein(39), ein(45)},
    {true, "Tresteg", nullptr, spenn(40, 41), spenn(46, 47)},
    {true, "Kule", nullptr, spenn(42, 44), spenn(48, 52)},
    {true, "Diskos", nullptr, spenn(45, 47), spenn(53, 57)},
    {true, "Slegge", nullptr, spenn(48, 50), spenn(58, 62)},
    {true, "Spyd", nullptr, spenn(51, 53), spenn(63, 66)},
    {true, "Liten ball", nullptr, ein(54), ein(67)},
    {true, "Slengball", nullptr, ein(55), ein(68)},
    {true, "Høyde", nullptr, ein(34), ein(40)},
    {true, "Høyde uten tilløp", nullptr, ein(35), ein(41)},
    {true, "Stav", nullptr, ein(36), ein(42)},
};

// The texts of the lookup as strings, made once.
struct LookupTexts {
    QString tekst, ogsaa;
};

const std::array<LookupTexts, std::size(oppslag)> &lookupTexts() {
    static const std::array<LookupTexts, std::size(oppslag)> texts = [] {
        std::array<LookupTexts, std::size(oppslag)> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = {QString::fromUtf8(oppslag[i].tekst), QString::fromUtf8(oppslag[i].ogsaa)};
        return made;
    }();
    return texts;
}

bool passar(const Oppslag &o, const LookupTexts &texts, const QString &ovelse) {
    if (o.lik)
        return ovelse == texts.tekst;
    return ovelse.contains(texts.tekst) && (!o.ogsaa || ovelse.contains(texts.ogsaa));
}

// --- Reading results ----------------------------------------------------------------------

bool berreSiffer(QStringView tekst) {
    return !tekst.isEmpty() &&
           std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The parts of a text between any of the separators, empty parts kept.
QList<QStringView> splitAtAny(QStringView tekst, QStringView separators) {
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (separators.contains(tekst[i])) {
            parts << tekst.sliced(start, i - start);
            start = i + 1;
        }
    parts << tekst.sliced(start);
    return parts;
}

// Hundredths added to a hand time, by the distance named in the event text.
int handtidTillegg(const QString &ovelse) {
    static const std::pair<const char *, int> tillegg[] = {
        {"60", 20}, {"80", 20}, {"300", 20}, {"100", 24}, {"110", 24}, {"200", 24}, {"400", 14}};
    for (const auto &[tekst, hundredelar] : tillegg)
        if (ovelse.contains(QLatin1String(tekst)))
            return hundredelar;
    return 0;
}

// A time text in hundredths of a second: "1234" (hundredths), "12.34", "12.3", "1:02.34",
// "1.02.34"; nothing for any other form.
std::optional<qint64> tidIHundredelar(const QString &tekst) {
    const QList<QStringView> delar = splitAtAny(tekst, u",.:");
    for (const QStringView del : delar)
        if (!berreSiffer(del) || del.size() > 9)
            return std::nullopt;
    if (delar.size() == 1)
        return delar[0].toLongLong();
    const QStringView brok = delar.last();
    if (brok.size() > 2 || delar.size() > 3)
        return std::nullopt;
    const qint64 sekund = delar[delar.size() - 2].toLongLong();
    const qint64 minutt = delar.size() == 3 ? delar[0].toLongLong() : 0;
    const qint64 hundredelar = brok.size() == 1 ? brok.toLongLong() * 10 : brok.toLongLong();
    return (minutt * 60 + sekund) * 100 + hundredelar;
}

// A mark in centimetres: "145" or metres with two decimals ("5,23", "5.23").
int merkeICentimeter(const QString &tekst) {
    if (berreSiffer(tekst))
        return tekst.size() <= 9 ? tekst.toInt() : 0;
    const QList<QStringView> delar = splitAtAny(tekst, u",.");
    if (delar.size() != 2 || !berreSiffer(delar[0]) || delar[0].size() > 6 ||
        !berreSiffer(delar[1]) || delar[1].size() != 2)
        return 0;
    return delar[0].toInt() * 100 + delar[1].toInt();
}

// The points as computed, cut to an integer after rounding to 15 significant digits so that
// a sum such as 1026.9999999999998 counts as 1027.
// An absurd result (a mark of kilometres) is held at the limits of int.
// Rounding to 15 significant digits moves a sum by far less than a millionth of it, so it
// can only change the cut of a sum that close to a whole number; the others are cut as
// they are.
int kuttPoeng(double poeng) {
    const bool naerHeiltal =
        !(std::abs(poeng - std::round(poeng)) > 1e-6 * std::max(1.0, std::abs(poeng)));
    const double kutt =
        naerHeiltal ? std::trunc(QString::number(poeng, 'g', 15).toDouble()) : std::trunc(poeng);
    return static_cast<int>(std::clamp<double>(kutt, INT_MIN, INT_MAX));
}

double poeng(const ParsedRow &rad, TTyrvingMaal maal, int resultat, int referanse) {
    const double k1 = rad.k1;
    const double k2 = rad.k2;
    if (maal == TTyrvingMaal::Tid)
        return (referanse - resultat) * k1 + 1000;
    if (k2 != 0 && resultat < referanse) {
        const int c = referanse * 4 / 5;
        const double grunn = 1000 - (referanse - c) * k2;
        const double k = resultat < c ? rad.k3 : k2;
        return grunn + (resultat - c) * k;
    }
    return (resultat - referanse) * k1 + 1000;
}

// TyrvingResultat for a row scoring `maal` whose reference at the age holds minutes or not.
int resultValue(const QString &resultat, TTyrvingMaal maal, bool minutes, const QString &StrOvelse,
                bool Erlop) {
    const QString tekst = resultat.trimmed();
    if (tekst.size() >= 2 && tekst[tekst.size() - 2] == QLatin1Char(','))
        return 0;
    if (maal == TTyrvingMaal::Merke)
        return merkeICentimeter(tekst);
    const std::optional<qint64> hundredelar = tidIHundredelar(tekst);
    if (!hundredelar)
        return 0;
    if (minutes)
        return static_cast<int>(qMin<qint64>((*hundredelar + 5) / 10, INT_MAX));
    const bool handtid = Erlop && tekst.size() >= 2 && tekst[tekst.size() - 2] == QLatin1Char('.');
    const int tillegg = handtid ? handtidTillegg(StrOvelse) : 0;
    return static_cast<int>(qMin<qint64>(*hundredelar + tillegg, INT_MAX));
}

} // namespace

std::optional<int> TyrvingRad(QChar kjonn, const QString &StrOvelse, int alder) {
    const std::span<const TTyrvingRad> tabell = Tyrvingtabell(kjonn);
    if (tabell.empty() || alder < TyrvingForsteAlder || alder > TyrvingSisteAlder)
        return std::nullopt;
    const bool jente = kjonn == QLatin1Char('J');
    const QList<ParsedRow> &parsed = parsedTable(kjonn);
    const auto harReferanse = [&](int rad) { return referenceOf(parsed[rad], alder).given; };
    for (std::size_t i = 0; i < std::size(oppslag); ++i) {
        const Oppslag &o = oppslag[i];
        if (!passar(o, lookupTexts()[i], StrOvelse))
            continue;
        const Rader &r = jente ? o.jenter : o.gutar;
        switch (r.val) {
        case Val::Ingen:
            continue;
        case Val::Ein:
            if (harReferanse(r.fra))
                return r.fra;
            continue;
        case Val::Spenn:
            for (int rad = r.til; rad >= r.fra; --rad)
                if (harReferanse(rad))
                    return rad;
            return std::nullopt;
        case Val::KvarAlder:
            return r.fra;
        case Val::Stopp:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<int> TyrvingReferanse(const QString &tekst) {
    if (tekst.isEmpty())
        return 0;
    bool ok = false;
    const QStringList delar = tekst.split(QLatin1Char(':'));
    if (delar.size() == 1) {
        const double verdi =
            QString(tekst).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? std::optional<int>(qRound(verdi * 100)) : std::nullopt;
    }
    if (delar.size() != 2)
        return std::nullopt;
    bool okMinutt = false;
    const int minutt = delar[0].toInt(&okMinutt);
    const double sekund = delar[1].toDouble(&ok);
    if (!ok || !okMinutt)
        return std::nullopt;
    return qRound((sekund + 60.0 * minutt) * 10);
}

int TyrvingResultat(const QString &resultat, const TTyrvingRad &rad, int alder,
                    const QString &StrOvelse, bool Erlop) {
    const bool minutes = alder >= TyrvingForsteAlder && alder <= TyrvingSisteAlder &&
                         QString::fromUtf8(rad.referanse[std::size_t(alder - TyrvingForsteAlder)])
                             .contains(QLatin1Char(':'));
    return resultValue(resultat, rad.maal, minutes, StrOvelse, Erlop);
}

bool Poeng_i_tyrvingtabellen(int &Poengsum, const QString &Resultat_streng, int IAlder, QChar kjonn,
                             const QString &StrOvelse, bool Erlop) {
    Poengsum = 0;
    if (Resultat_streng.trimmed().isEmpty())
        return false;
    const QChar stor = kjonn.toUpper();
    const std::optional<int> radnr = TyrvingRad(stor, StrOvelse, IAlder);
    if (!radnr)
        return false;
    const TTyrvingMaal maal = Tyrvingtabell(stor)[*radnr].maal;
    const ParsedRow &rad = parsedTable(stor)[*radnr];
    const Reference referanse = referenceOf(rad, IAlder);
    const int resultat = resultValue(Resultat_streng, maal, referanse.minutes, StrOvelse, Erlop);
    if (!referanse.value || *referanse.value <= 0 || resultat <= 0)
        return false;
    Poengsum = kuttPoeng(poeng(rad, maal, resultat, *referanse.value));
    return Poengsum > 400;
}

QChar TyrvingKjonn(const QString &klasse) {
    if (klasse.isEmpty())
        return {};
    const QChar forste = klasse[0];
    if (forste == QLatin1Char('K'))
        return QLatin1Char('J');
    if (forste == QLatin1Char('M'))
        return QLatin1Char('G');
    return forste;
}
