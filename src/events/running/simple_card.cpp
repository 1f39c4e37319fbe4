/*
 * Keeps a card of timed runs: each row holds up to AntalLop times in the Lister column, and the
 * engine walks the rows one run at a time, round after round, storing each entry normalised and
 * saving at once. When the last round is filled or the user confirms, the rows are reordered by
 * class and best time, and each gets its best time as result and, in classes with placings, a
 * place. Editing the list clears these again.
 */
#include "events/running/simple_card.h"

#include "events/card/placing.h"
#include "events/field/field_series.h"
#include "store/folder_grid.h"

#include <algorithm>

namespace {

// An empty text is not digits here, so an empty time group is rejected.
bool berreSiffer(const QString &t) {
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

QString serie(const Table &t, int r) {
    return t.cell(r, FieldColumn::Lister);
}

// The valid times of a series with their durations, shortest first (equal
// durations in series order).
QList<std::pair<long long, QString>> gyldigeTider(const QString &s) {
    QList<std::pair<long long, QString>> tider;
    for (int nr = 1; nr <= AntalLop; ++nr) {
        const QString tid = merkeAv(s, nr);
        if (const auto v = Varigheit(tid))
            tider.append({*v, tid});
    }
    std::stable_sort(tider.begin(), tider.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return tider;
}

// A runner's place in the ranking: his valid times, best first.
struct Rangering {
    int rad;
    QString klasse;
    QList<std::pair<long long, QString>> tider;
};

// a ranks above b: at the first differing time (compared as texts over the
// shorter list) the shorter duration; any valid time above none.
bool rangerarOver(const Rangering &a, const Rangering &b) {
    if (a.tider.isEmpty() || b.tider.isEmpty())
        return !a.tider.isEmpty() && b.tider.isEmpty();
    for (qsizetype i = 0; i < qMin(a.tider.size(), b.tider.size()); ++i)
        if (a.tider[i].second != b.tider[i].second)
            return a.tider[i].first < b.tider[i].first;
    return false;
}

// Classes come in descending, case-sensitive text order. Within a class without placings, no row
// goes before another, so the stable sort keeps the table order.
bool foer(const Rangering &a, const Rangering &b) {
    const int k = QString::compare(a.klasse, b.klasse, Qt::CaseSensitive);
    if (k != 0)
        return k > 0;
    return KlasseMedPlassering(a.klasse) && rangerarOver(a, b);
}

} // namespace

// Gives hundredths: the groups before the last ":" fold by sixty, and the last group splits at its
// ',' or '.' (the later one if both) into seconds and a fraction that is added as written.
// "1:05,20" gives (60 + 5) * 100 + 20 = 6520; with no separator, all the digits are hundredths.
std::optional<long long> Varigheit(const QString &tid) {
    if (tid.isEmpty() || tid == QLatin1String("-"))
        return std::nullopt;
    const QStringList delar = tid.split(u':');
    if (delar.size() > 3)
        return std::nullopt;
    long long minutt = 0;
    for (qsizetype i = 0; i + 1 < delar.size(); ++i) {
        if (!berreSiffer(delar[i]))
            return std::nullopt;
        minutt = minutt * 60 + delar[i].toLongLong();
    }
    const QString rest = delar.last();
    const qsizetype skilje = std::max(rest.indexOf(u','), rest.indexOf(u'.'));
    const QString sekund = skilje >= 0 ? rest.left(skilje) : QString();
    const QString brok = skilje >= 0 ? rest.mid(skilje + 1) : rest;
    if ((skilje >= 0 && !berreSiffer(sekund)) || !berreSiffer(brok))
        return std::nullopt;
    return (minutt * 60 + sekund.toLongLong()) * 100 + brok.toLongLong();
}

bool ErGyldigTid(const QString &tid) {
    return Varigheit(tid).has_value();
}

// Blanks are removed; a leading minus or no digit gives "-". "09,8" loses its leading zero and
// becomes "9,80", and ",5" becomes "0,50"; only a comma, not a point, gets its decimals padded to
// two.
QString NormaliserTid(const QString &tekst) {
    QString t = tekst;
    t.remove(u' ');
    if (t.startsWith(u'-') || !std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return QStringLiteral("-");
    const qsizetype komma = t.indexOf(u',');
    if (komma == 2 && t.startsWith(u'0'))
        t.remove(0, 1);
    if (t.startsWith(u','))
        t.prepend(u'0');
    if (const qsizetype k = t.indexOf(u','); k >= 0)
        while (t.size() - k - 1 < 2)
            t += u'0';
    return t;
}

QString BesteTid(const QString &s) {
    const auto tider = gyldigeTider(s);
    return tider.isEmpty() ? QStringLiteral("-") : tider.first().second;
}

void SorterOgPlasserTestLop(Table &tabell) {
    QList<Rangering> rader;
    for (int r = 1; r < tabell.rowCount(); ++r)
        rader.append({r, tabell.cell(r, FieldColumn::Klasse), gyldigeTider(serie(tabell, r))});
    std::stable_sort(rader.begin(), rader.end(), foer);
    // A copy to read from, because setRow overwrites rows that have not yet been moved.
    const Table for_ = tabell;
    for (int i = 0; i < rader.size(); ++i)
        tabell.setRow(i + 1, for_.row(rader[i].rad));

    // a is one more than the number of placed rows so far in the class, and b is the place given;
    // equal best durations share b, so 10,00, 10,00 and 10,50 get 1, 1 and 3.
    int a = 1, b = 1;
    for (int i = 0; i < rader.size(); ++i) {
        const int r = i + 1;
        const QString beste = BesteTid(serie(tabell, r));
        tabell.setCell(r, FieldColumn::Resultat, beste);
        tabell.setCell(r, FieldColumn::Plassering, QString());
        // These rows keep their best time or "-" as result, get no place, and do not advance a.
        if (!KlasseMedPlassering(rader[i].klasse) || beste == QLatin1String("-"))
            continue;
        if (i > 0 && rader[i].klasse != rader[i - 1].klasse) {
            a = b = 1;
        } else if (i > 0 && (rader[i - 1].tider.isEmpty() ||
                             rader[i].tider.first().first != rader[i - 1].tider.first().first)) {
            b = a;
        }
        tabell.setCell(r, FieldColumn::Plassering, QString::number(b));
        ++a;
    }
}

TestLopEngine::TestLopEngine(UserDialogs &dialogs, Lagrar lagrar)
    : dialogs_(dialogs), lagrar_(std::move(lagrar)), tabell_(FieldColumn::Count) {}

// The runner due is the first who has run fewer times than the most anyone
// has; when all have run as often, row 1 of the next round.
void TestLopEngine::lastInn(const Table &tabell, bool ferdig) {
    tabell_ = tabell;
    ferdig_ = ferdig;
    // Counts filled entries, valid or not.
    const auto antalTider = [this](int r) {
        int n = 0;
        for (int nr = 1; nr <= AntalLop; ++nr)
            n += tidAv(r, nr).isEmpty() ? 0 : 1;
        return n;
    };
    int p = 0;
    for (int r = 1; r <= siste(); ++r)
        p = qMax(p, antalTider(r));
    rad_ = 1;
    omgang_ = p + 1;
    // Runners with 2, 2 and 1 times give p = 2 and start at row 3, run 2; rows that have a result
    // are passed over.
    for (int r = 1; r <= siste(); ++r)
        if (tabell_.cell(r, FieldColumn::Resultat).isEmpty() && antalTider(r) < p) {
            rad_ = r;
            omgang_ = p;
            break;
        }
}

bool TestLopEngine::harLopTilgode() const {
    // omgang_ past AntalLop means every run has been entered.
    return !ferdig_ && omgang_ <= AntalLop && siste() >= 1;
}

QString TestLopEngine::tidAv(int rad, int nr) const {
    return merkeAv(serie(tabell_, rad), nr);
}

QString TestLopEngine::lagraTid() const {
    return harLopTilgode() ? tidAv(rad_, omgang_) : QString();
}

void TestLopEngine::Register_loep_og_gaa_til_neste(const QString &tekst) {
    if (!harLopTilgode())
        return;
    tabell_.setCell(rad_, FieldColumn::Lister,
                    medForsok(serie(tabell_, rad_), omgang_, NormaliserTid(tekst), QString()));
    // A correction of an earlier run returns to the first run still missing.
    do
        gaaTilNeste();
    while (omgang_ <= AntalLop && !tidAv(rad_, omgang_).isEmpty());
    // Filling the last run of the last round finishes the list.
    if (omgang_ > AntalLop)
        avslutt();
    // Saved after each entry; a failure is shown, but the entry stays in the table.
    LagreTilDisk();
}

void TestLopEngine::gaaTilNeste() {
    // After the last row comes row 1 of the next round; omgang_ can reach AntalLop + 1, which ends
    // harLopTilgode.
    if (rad_ < siste()) {
        ++rad_;
    } else {
        rad_ = 1;
        ++omgang_;
    }
}

void TestLopEngine::GaaTilNesteLoep() {
    if (harLopTilgode())
        gaaTilNeste();
}

void TestLopEngine::GaaTilForjeLoep() {
    if (ferdig_ || siste() < 1)
        return;
    if (rad_ > 1) {
        --rad_;
    } else if (omgang_ > 1) {
        rad_ = siste();
        omgang_ = qMin(omgang_ - 1, AntalLop);
    }
}

bool TestLopEngine::klikkLoep(int rad, int nr) {
    if (ferdig_ || rad < 1 || rad > siste() || nr < 1 || nr > AntalLop)
        return false;
    rad_ = rad;
    omgang_ = nr;
    return true;
}

void TestLopEngine::settNotat(int rad, const QString &tekst) {
    if (rad >= 1 && rad <= siste())
        tabell_.setCell(rad, FieldColumn::Notering, tekst);
}

void TestLopEngine::avslutt() {
    ferdig_ = true;
    SorterOgPlasserTestLop(tabell_);
}

bool TestLopEngine::Finnplassering1Click() {
    if (ferdig_ || !dialogs_.confirm(QStringLiteral("Vil du lage resultatliste?")))
        return false;
    avslutt();
    return true;
}

bool TestLopEngine::Redigerresultatliste1Click() {
    if (!ferdig_)
        return false;
    // The rows stay in their ranked order, and lastInn finds the first missing run again; nothing
    // is saved here.
    ferdig_ = false;
    for (int r = 1; r <= siste(); ++r) {
        tabell_.setCell(r, FieldColumn::Resultat, QString());
        tabell_.setCell(r, FieldColumn::Plassering, QString());
    }
    lastInn(tabell_, false);
    return true;
}

Status TestLopEngine::LagreTilDisk() {
    // Without a saver, the result is success.
    const Status status = lagrar_ ? lagrar_(tabell_) : Status::success();
    if (!status.ok())
        dialogs_.error(status.message);
    return status;
}
