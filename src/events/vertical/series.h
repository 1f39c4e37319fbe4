#pragma once

#include <QList>
#include <QString>

// The attempt series of one vertical-jump athlete (attempt field of the table):
// height groups "150(xo)155()" with the marks "o" (cleared), "x" (failed) and
// "-" (passed) between the brackets. The last group is the height the athlete
// waits at or jumps at.

struct HoppGruppe {
    QString hoyde; // height in whole centimetres, as written
    QString merke; // marks at that height

    int hoydeTal() const { return hoyde.toInt(); }
    bool operator==(const HoppGruppe &) const = default;
};

QList<HoppGruppe> lesSerie(const QString &serie);
QString skrivSerie(const QList<HoppGruppe> &grupper);

struct SisteGruppeVerdi {
    int hoyde = 0;
    int antalMerke = 0;
};

// Height and mark count of the last group (0 and 0 for an empty series).
SisteGruppeVerdi SisteGruppe(const QString &serie);
// Number of groups, at least 1.
int AntalHoyder(const QString &serie);
// The number of groups of the series, 0 for none.
int AntalGrupper(const QString &serie);
// The last three "o"/"x" marks, passes ignored, are all failures.
bool TreRivPaaRad(const QString &serie);
// Greatest cleared height; 0 when nothing is cleared.
int BesteHoyde(const QString &serie);
// The athlete has made at least one attempt (or pass).
bool HarMerke(const QString &serie);
// Failures in the group of the last clearance; 0 without clearance.
int RivVedBeste(const QString &serie);
// Failures from the start up to and including the group of the last clearance.
int RivTotalt(const QString &serie);
// Both, read in one pass.
struct Rivingar {
    int vedBeste = 0;
    int totalt = 0;
};
Rivingar RivingarVedBeste(const QString &serie);
// Some "o" or "x" follows three consecutive failures (passes ignored): a series
// no competition can produce.
bool MerkeEtterTreRiv(const QString &serie);
// The first group of a jump-off; -1 when the series holds none. In the main
// competition a height follows only a clearance or a pass, so a group after
// one that neither cleared nor passed (the athlete was out or had withdrawn)
// is the jump-off's.
int omhoppStart(const QList<HoppGruppe> &grupper);
// The result an athlete gets when he is out: his best height, or "NM".
QString resultatVedUte(const QString &serie);

QString leggTilMerke(const QString &serie, QChar merke);
QString leggTilGruppe(const QString &serie, int hoyde);
