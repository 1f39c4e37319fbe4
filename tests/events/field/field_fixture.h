#pragma once

#include "events/field/horizontal_engine.h"
#include "events/vertical/vertical_fixture.h"
#include "tools/fakes.h"

// A horizontal engine with scripted dialogs and a saver that keeps what it got.
struct Felt {
    ScriptedDialogs dialogs;
    int lagringar = 0;
    Table lagraTabell;
    bool lagraVind = false;
    Status svar;
    HorizontalEngine motor{dialogs, [this](const Table &t, bool noterevind) {
                               ++lagringar;
                               lagraTabell = t;
                               lagraVind = noterevind;
                               return svar;
                           }};

    // Athletes of class G-14 with the given series, "Lengde" at an outdoor meet.
    explicit Felt(const QStringList &serier, const QString &oevelse = "Lengde",
                  bool noterevind = false, bool utandors = true) {
        QList<QStringList> rader;
        for (const QString &s : serier)
            rader << QStringList{"G-14", s};
        motor.lastInn(hoydeTabell(rader), noterevind, oevelse, utandors);
    }

    QString serie(int rad) const { return motor.tabell().cell(rad, FieldColumn::Lister); }
    QString res(int rad) const { return motor.tabell().cell(rad, FieldColumn::Resultat); }
    QList<int> due() const { return {motor.SkalHoppeNummer(), motor.Omgangnummer()}; }
    // Marks typed one after another, each followed by Enter.
    void runde(const QStringList &merker) {
        for (const QString &m : merker)
            motor.Register_hopp_Gaa_Til_Neste(m, QString());
    }
};
