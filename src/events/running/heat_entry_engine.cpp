#include "events/running/heat_entry_engine.h"

#include "events/running/heat_table.h"
#include "events/running/time_texts.h"

namespace {

const QString feilFormat = QStringLiteral("Feilt format på tida");

} // namespace

int KortPerSide(int klienthoyde, int sideknapphoyde) {
    return qMax((klienthoyde - sideknapphoyde - 80) / 48, 1);
}

HeatEntryEngine::HeatEntryEngine(UserDialogs &dialogs, QChar tidsskilje)
    : dialogs_(dialogs), skilje_(tidsskilje), tabell_(HeatKolonne::Count, 1) {}

void HeatEntryEngine::lastInnAarsbeste(const Table &tabell, const QString &oevelse) {
    lastInn(tabell, oevelse, false);
    aarsbeste_ = true;
    redigerPaa_ = false;
}

void HeatEntryEngine::lastInn(const Table &heattabell, const QString &oevelse, bool utandors) {
    tabell_ = heattabell;
    aarsbeste_ = false;
    distanse_ = Distanse(oevelse);
    vindMaalast_ = VindMaalast(oevelse, utandors);
    modus_ = StartModus(distanse_);
    tidsfeltSynleg_ = vindfeltSynleg_ = false;
    plassvalRad_ = 0;
    fra_ = 1;
    const int forste = nesteOppteken(0, 1);
    loepar_ = forste > 0 ? forste : 1;
    vindfelt_ = tabell_.cell(loepar_, HeatKolonne::Vind);
    vindmaske_ = VindMaske(vindfelt_);
    tomtTidsfelt();
    redigerPaa_ = NokonHarPlass(tabell_);
}

QStringList HeatEntryEngine::plassval() const {
    QStringList val;
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (Oppteken(tabell_, r))
            val << QString::number(val.size() + 1);
    return val;
}

bool HeatEntryEngine::tidTast(Tidstast tast) {
    if (!tidsfeltSynleg_)
        return true;
    switch (tast) {
    case Tidstast::Enter:
        if (!sjekk())
            return false;
        lagreTid();
        if (nesteOppteken(loepar_, 1) > 0)
            visLoepar(nesteOppteken(loepar_, 1));
        else
            tidsfeltSynleg_ = false;
        if (AlleHarTid(tabell_))
            etterAlleTider();
        return true;
    case Tidstast::Opp:
    case Tidstast::Ned:
        if (!sjekk())
            return false;
        flytt(tast == Tidstast::Opp ? -1 : 1);
        return true;
    case Tidstast::Esc:
        visLoepar(loepar_);
        return true;
    case Tidstast::Slett:
        tomtTidsfelt();
        return true;
    default:
        if (aarsbeste_)
            return true;
        break;
    }
    switch (tast) {
    case Tidstast::D:
    case Tidstast::S:
        tidsfelt_ = QStringLiteral("DNS");
        break;
    case Tidstast::F:
        tidsfelt_ = QStringLiteral("DNF");
        break;
    case Tidstast::Q:
        tidsfelt_ = QStringLiteral("DQ");
        break;
    default:
        break;
    }
    tidsmaske_.clear();
    return true;
}

void HeatEntryEngine::vindTast(QChar tast) {
    if (tast == u'.')
        vindfelt_.clear();
    vindmaske_ = VindMaske(tast == u'-' ? QStringLiteral("-") : QString());
}

void HeatEntryEngine::vindEnter() {
    lagreEditorar();
    vindfeltSynleg_ = false;
    if (AlleHarTid(tabell_)) {
        Finn_Plassering();
    } else if (nesteOppteken(0, 1) > 0) {
        visLoepar(nesteOppteken(0, 1));
    }
}

bool HeatEntryEngine::klikkTid(int rad) {
    if (NokonHarPlass(tabell_))
        return klikkAnnan();
    if (!sjekk())
        return false;
    lagreEditorar();
    if (Oppteken(tabell_, rad)) {
        vindfeltSynleg_ = false;
        visLoepar(rad);
    }
    return true;
}

bool HeatEntryEngine::klikkPlass(int rad) {
    if (!sjekk())
        return false;
    lagreEditorar();
    if (Oppteken(tabell_, rad) && !tabell_.cell(rad, HeatKolonne::Plass).isEmpty())
        plassvalRad_ = rad;
    return true;
}

bool HeatEntryEngine::klikkVind() {
    if (NokonHarPlass(tabell_))
        return klikkAnnan();
    if (!sjekk())
        return false;
    lagreTid();
    tidsfeltSynleg_ = false;
    if (vindMaalast_)
        visVindfelt();
    return true;
}

bool HeatEntryEngine::klikkAnnan() {
    if (!sjekk())
        return false;
    lagreEditorar();
    tidsfeltSynleg_ = vindfeltSynleg_ = false;
    if (AlleHarTid(tabell_) && !aarsbeste_)
        Finn_Plassering();
    return true;
}

void HeatEntryEngine::velPlass(const QString &plass) {
    tabell_.setCell(plassvalRad_, HeatKolonne::Plass, plass);
    plassvalRad_ = 0;
}

void HeatEntryEngine::forandreInntastingsmaske() {
    modus_ = NesteModus(distanse_, modus_);
    tomtTidsfelt();
}

void HeatEntryEngine::settManuellTid(bool paa) {
    manuell_ = paa;
    tomtTidsfelt();
}

void HeatEntryEngine::Rediger_inntasting() {
    for (int r = 1; r < tabell_.rowCount(); ++r)
        tabell_.setCell(r, HeatKolonne::Plass, QString());
    redigerPaa_ = false;
}

void HeatEntryEngine::settKortPerSide(int antal) {
    perSide_ = qMax(antal, 1);
    fra_ = 1;
}

int HeatEntryEngine::StartKortTil() const {
    return qMin(tabell_.rowCount() - 1, fra_ + perSide_ - 1);
}

bool HeatEntryEngine::sideOpp() {
    if (!sideOppPaa() || !sjekk())
        return false;
    lagreTid();
    tidsfeltSynleg_ = false;
    plassvalRad_ = 0;
    fra_ += perSide_;
    return true;
}

bool HeatEntryEngine::sideNed() {
    if (!sideNedPaa() || !sjekk())
        return false;
    lagreTid();
    tidsfeltSynleg_ = false;
    plassvalRad_ = 0;
    fra_ = qMax(fra_ - perSide_, 1);
    return true;
}

QString HeatEntryEngine::sideTekst() const {
    return QStringLiteral("Side %1/%2")
        .arg((fra_ - 1) / perSide_ + 1)
        .arg(qMax(tabell_.rowCount() - 2, 0) / perSide_ + 1);
}

bool HeatEntryEngine::sjekk() {
    if (!tidsfeltSynleg_ || TidOK(tidsfelt_))
        return true;
    dialogs_.error(feilFormat);
    return false;
}

void HeatEntryEngine::lagreTid() {
    if (tidsfeltSynleg_ && Oppteken(tabell_, loepar_))
        tabell_.setCell(loepar_, HeatKolonne::Tid, LagraTid(tidsfelt_, distanse_, skilje_));
}

void HeatEntryEngine::lagreEditorar() {
    lagreTid();
    if (!vindfeltSynleg_)
        return;
    const QString vind = LagraVind(vindfelt_);
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (!tabell_.cell(r, HeatKolonne::Klasse).isEmpty())
            tabell_.setCell(r, HeatKolonne::Vind, vind);
}

void HeatEntryEngine::visLoepar(int rad) {
    loepar_ = rad;
    while (rad > StartKortTil() && sideOppPaa())
        fra_ += perSide_;
    while (rad < fra_ && sideNedPaa())
        fra_ = qMax(fra_ - perSide_, 1);
    const QString lagra = tabell_.cell(rad, HeatKolonne::Tid);
    tidsfelt_ = lagra;
    tidsmaske_ = lagra.isEmpty() ? InnMaske(modus_, manuell_) : MaskeFraTid(lagra);
    tidsfeltSynleg_ = true;
}

void HeatEntryEngine::flytt(int steg) {
    lagreTid();
    const int ny = nesteOppteken(loepar_, steg);
    visLoepar(ny > 0 ? ny : loepar_);
}

int HeatEntryEngine::nesteOppteken(int fra, int steg) const {
    for (int r = fra + steg; r >= 1 && r < tabell_.rowCount(); r += steg)
        if (!tabell_.cell(r, HeatKolonne::Klasse).isEmpty())
            return r;
    return 0;
}

void HeatEntryEngine::etterAlleTider() {
    if (aarsbeste_)
        return;
    if (vindMaalast_ && !alleHarVind()) {
        tidsfeltSynleg_ = false;
        visVindfelt();
    } else {
        Finn_Plassering();
    }
}

void HeatEntryEngine::Finn_Plassering() {
    redigerPaa_ = true;
    ::Finn_Plassering(tabell_);
    tidsfeltSynleg_ = vindfeltSynleg_ = false;
}

QString HeatEntryEngine::heatetsVind() const {
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (!tabell_.cell(r, HeatKolonne::Vind).isEmpty())
            return tabell_.cell(r, HeatKolonne::Vind);
    return {};
}

bool HeatEntryEngine::alleHarVind() const {
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (Oppteken(tabell_, r) && tabell_.cell(r, HeatKolonne::Vind).isEmpty())
            return false;
    return true;
}

void HeatEntryEngine::visVindfelt() {
    vindfelt_ = heatetsVind();
    vindmaske_ = VindMaske(vindfelt_);
    vindfeltSynleg_ = true;
}

void HeatEntryEngine::tomtTidsfelt() {
    tidsfelt_.clear();
    tidsmaske_ = InnMaske(modus_, manuell_);
}
