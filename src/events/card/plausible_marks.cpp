/*
 * Gives the range of marks an athlete of a class can plausibly reach in an event, and the question
 * asked when a value falls outside it. The class text is read into an optional sex and age band.
 * The event name is looked up first in the field table (centimetres per sex and band) and then in
 * the running table (hundredths of a second), where free names are first rewritten to catalogue
 * form. Whatever the class leaves unknown is covered by widening the range over every possible sex
 * or band, and wind is checked on its own, in tenths.
 */
#include "events/card/plausible_marks.h"

#include <QRegularExpression>
#include <array>

namespace {

// Age groups that decide what is plausible: up to 12, 13 to 16, juniors and
// seniors, veterans (35 and up).
enum Band { Child, Youth, Adult, Veteran };

// An empty field means the class did not settle it, and the range is then widened over its
// possibilities.
struct ClassKey {
    std::optional<bool> female;
    std::optional<Band> band;
};

// Age 12 is Child, 13 to 16 Youth, 17 to 34 Adult, and 35 and up Veteran.
Band bandOfAge(int age) {
    if (age <= 12)
        return Child;
    if (age <= 16)
        return Youth;
    return age >= 35 ? Veteran : Adult;
}

// "J-14" → girl of 14, "G-Rekr." → boy under 10, "MS"/"KJ" → adults, "M50-54" → veteran.
ClassKey classKey(const QString &klasse) {
    ClassKey key;
    const QString k = klasse.trimmed().toUpper();
    if (k.isEmpty())
        return key;
    // The first letter of the trimmed, upper-cased class decides the sex; any other first letter
    // leaves both sex and band unknown.
    if (k[0] == QLatin1Char('G') || k[0] == QLatin1Char('M'))
        key.female = false;
    else if (k[0] == QLatin1Char('J') || k[0] == QLatin1Char('K'))
        key.female = true;
    else
        return key;
    const QString rest = k.mid(1);
    // After the letter, REKR anywhere gives Child, a lone J or S gives Adult, and leading digits
    // after an optional hyphen are read as an age, so "M50-54" reads 50 and gives Veteran;
    // anything else leaves the band unknown.
    if (rest.contains(QLatin1String("REKR")))
        key.band = Child;
    else if (rest == QLatin1String("J") || rest == QLatin1String("S"))
        key.band = Adult;
    else if (const auto m = QRegularExpression(QStringLiteral("^-?(\\d+)")).match(rest);
             m.hasMatch())
        key.band = bandOfAge(m.captured(1).toInt());
    return key;
}

using Bands = std::array<PlausibleRange, 3>; // child, youth, adult (veterans as adults)

// Heights and distances in centimetres, per sex and age group.
struct FieldEvent {
    const char *name;
    // Three ranges indexed by Band value; veterans read the Adult entry.
    Bands men;
    Bands women;
};

// clang-format off
const FieldEvent fieldEvents[] = {
    {"Høyde",              {{{60, 190}, {80, 225}, {90, 245}}},     {{{60, 180}, {80, 200}, {90, 210}}}},
    {"Høyde uten tilløp",  {{{40, 140}, {50, 170}, {60, 190}}},     {{{40, 130}, {50, 155}, {60, 170}}}},
    {"Stav",               {{{100, 400}, {150, 560}, {150, 630}}},  {{{100, 350}, {150, 460}, {150, 506}}}},
    {"Lengde",             {{{50, 650}, {150, 800}, {200, 895}}},   {{{50, 620}, {150, 700}, {200, 752}}}},
    {"Lengde uten tilløp", {{{30, 280}, {50, 340}, {80, 373}}},     {{{30, 260}, {50, 310}, {80, 350}}}},
    {"Tresteg",            {{{300, 1350}, {500, 1650}, {700, 1829}}}, {{{300, 1200}, {500, 1400}, {600, 1574}}}},
    {"Tresteg uten tilløp", {{{150, 850}, {300, 1000}, {400, 1100}}}, {{{150, 800}, {300, 900}, {400, 950}}}},
    {"Kule",               {{{200, 1600}, {300, 2200}, {400, 2356}}}, {{{200, 1500}, {300, 1800}, {400, 2263}}}},
    {"Diskos",             {{{500, 5000}, {800, 7200}, {1000, 7435}}}, {{{500, 4500}, {800, 6200}, {1000, 7680}}}},
    {"Slegge",             {{{500, 6000}, {800, 9000}, {1000, 8674}}}, {{{500, 5500}, {800, 7800}, {1000, 8298}}}},
    {"Spyd",               {{{500, 6500}, {1000, 9000}, {1000, 9848}}}, {{{500, 5500}, {1000, 7000}, {1000, 7228}}}},
    {"Liten ball",         {{{300, 8500}, {500, 10000}, {500, 10000}}}, {{{300, 7500}, {500, 9000}, {500, 9000}}}},
    {"Slengball",          {{{300, 6500}, {500, 8000}, {500, 8500}}}, {{{300, 6000}, {500, 7000}, {500, 7500}}}},
    {"Vektkast",           {{{300, 1800}, {400, 2500}, {500, 2586}}}, {{{300, 1600}, {400, 2200}, {500, 2556}}}},
};

// Times in hundredths of a second: the fastest ever by men and by women, and the
// slowest a grown athlete plausibly runs. Younger and older classes get slower bounds.
struct RunningEvent {
    const char *name;
    int menBest;
    int womenBest;
    int slowest;
};

const RunningEvent runningEvents[] = {
    {"40 meter", 440, 480, 900},          {"60 meter", 634, 692, 1200},
    {"80 meter", 820, 890, 1600},         {"100 meter", 958, 1049, 2000},
    {"200 meter", 1919, 2134, 4000},      {"300 meter", 3060, 3400, 6500},
    {"400 meter", 4303, 4760, 9000},      {"600 meter", 7250, 8100, 15000},
    {"800 meter", 10091, 11328, 24000},   {"1000 meter", 13196, 14898, 30000},
    {"1500 meter", 20600, 22900, 48000},  {"2000 meter", 28313, 31970, 66000},
    {"3000 meter", 43755, 48611, 108000}, {"5000 meter", 75536, 83800, 210000},
    {"10000 meter", 157100, 173414, 450000},
    {"60 meter hekk", 727, 765, 1400},    {"80 meter hekk", 980, 1020, 1800},
    {"100 meter hekk", 1240, 1212, 2200}, {"110 meter hekk", 1280, 1280, 2400},
    {"200 meter hekk", 2210, 2480, 4500}, {"300 meter hekk", 3300, 3680, 7000},
    {"400 meter hekk", 4594, 5037, 10500},
    {"1500 meter hinder", 23500, 26000, 54000}, {"2000 meter hinder", 31000, 35200, 72000},
    {"3000 meter hinder", 47211, 52432, 108000},
};
// clang-format on

PlausibleRange widest(const PlausibleRange &a, const PlausibleRange &b) {
    // The envelope of two ranges: the lower of the lowest values and the higher of the highest.
    return {std::min(a.lowest, b.lowest), std::max(a.highest, b.highest)};
}

PlausibleRange fieldRange(const FieldEvent &e, const ClassKey &key) {
    const auto ofSex = [&](const Bands &bands) {
        if (key.band)
            return bands[std::min<int>(*key.band, Adult)];
        return widest(widest(bands[Child], bands[Youth]), bands[Adult]);
    };
    if (key.female)
        return ofSex(*key.female ? e.women : e.men);
    // With the sex unknown, the men's and women's ranges are joined.
    return widest(ofSex(e.men), ofSex(e.women));
}

// Children are at least 15 % slower than the best ever, youths 5 %; the slowest
// plausible time grows for children, youths and veterans.
PlausibleRange runningRangeOfBand(int best, int slowest, Band band) {
    // Both arrays are indexed by Band, Veteran included, and int() truncates: 100 meter for a male
    // youth gives 958 × 1.05 = 1005.9, so 1005, and 2000 × 1.1 = 2200.
    static constexpr double fastFactor[] = {1.15, 1.05, 1.0, 1.0};
    static constexpr double slowFactor[] = {1.3, 1.1, 1.0, 1.6};
    return {int(best * fastFactor[band]), int(slowest * slowFactor[band])};
}

PlausibleRange runningRange(const RunningEvent &e, const ClassKey &key) {
    const auto ofSex = [&](int best, int slowest) {
        if (key.band)
            return runningRangeOfBand(best, slowest, *key.band);
        // An unknown band joins only the Adult and Veteran ranges, so child and youth factors
        // never apply; 100 meter for men gives 958 to 3200.
        return widest(runningRangeOfBand(best, slowest, Adult),
                      runningRangeOfBand(best, slowest, Veteran));
    };
    const PlausibleRange men = ofSex(e.menBest, e.slowest);
    // The women's slowest mark is the table's slowest raised by a tenth in integer arithmetic, so
    // 2000 becomes 2200.
    const PlausibleRange women = ofSex(e.womenBest, e.slowest * 11 / 10);
    if (key.female)
        return *key.female ? women : men;
    return widest(men, women);
}

bool sameName(const char *name, const QString &event) {
    // Catalogue names are decoded from UTF-8, so "Høyde" compares correctly; the event is trimmed
    // and case is ignored.
    return QString::fromUtf8(name).compare(event.trimmed(), Qt::CaseInsensitive) == 0;
}

const FieldEvent *findFieldEvent(const QString &event) {
    for (const FieldEvent &e : fieldEvents)
        if (sameName(e.name, event))
            return &e;
    return nullptr;
}

// A free running name such as "60 m", "Testløp 600m" or "60m hekk" read as the
// catalogue's "60 meter", "600 meter", "60 meter hekk".
QString catalogueRunningName(const QString &event) {
    // Matches digits, optional spaces, then "m" or "meter" ending a word; it is static, so it is
    // compiled only once.
    static const QRegularExpression distance(QStringLiteral("(\\d+)\\s*m(eter)?\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = distance.match(event);
    if (!m.hasMatch())
        return event;
    QString name = m.captured(1) + QStringLiteral(" meter");
    // Only the text after the distance is searched, and "hekk" wins over "hinder"; a name with no
    // distance is returned unchanged.
    const QString rest = event.mid(m.capturedEnd()).toLower();
    if (rest.contains(QLatin1String("hekk")))
        name += QStringLiteral(" hekk");
    else if (rest.contains(QLatin1String("hinder")))
        name += QStringLiteral(" hinder");
    return name;
}

const RunningEvent *findRunningEvent(const QString &event) {
    const QString name = catalogueRunningName(event);
    for (const RunningEvent &e : runningEvents)
        if (sameName(e.name, name) || sameName(e.name, event))
            return &e;
    return nullptr;
}

} // namespace

std::optional<PlausibleRange> plausibleRange(const QString &event, const QString &klasse) {
    const ClassKey key = classKey(klasse);
    // Field events are tried before running events, and a name found in neither gives no range.
    if (const FieldEvent *e = findFieldEvent(event))
        return fieldRange(*e, key);
    if (const RunningEvent *e = findRunningEvent(event))
        return runningRange(*e, key);
    return std::nullopt;
}

QString plausibilityQuestion(const QString &event, const QString &klasse, int value,
                             const QString &shown) {
    const auto range = plausibleRange(event, klasse);
    // holds is inclusive at both ends, so a value equal to a bound raises no question.
    if (!range || range->holds(value))
        return {};
    // Field events take " i " and running events " på "; the event is trimmed and lower-cased, and
    // " for <class>" is left out when the class is blank.
    const QString where = findFieldEvent(event) ? QStringLiteral(" i ") : QStringLiteral(" på ");
    const QString forClass =
        klasse.trimmed().isEmpty() ? QString() : QStringLiteral(" for ") + klasse.trimmed();
    return shown + where + event.trimmed().toLower() + forClass +
           QStringLiteral(" — er du sikker?");
}

bool isPlausibleWind(int tenths) {
    // Inclusive, so 99 tenths (+9,9) passes and 100 does not.
    return tenths >= -99 && tenths <= 99;
}

QString windQuestion(int tenths, const QString &shown) {
    return isPlausibleWind(tenths)
               ? QString()
               : QStringLiteral("Vind ") + shown + QStringLiteral(" — er du sikker?");
}
