#pragma once

#include "store/meet_info.h"

#include <QDate>
#include <QString>

// The meet facts of the result-list window, the title of every meet-wide print
// and the head of the statistics file.
struct TStemnefakta {
    QString StemneNamn;
    QString Sted;
    QDate Dato;
    QString Arrangoer;
    QString Kontaktperson;
    bool Erklaering = true;
    QString Telefon;
    QString Epost;
    bool Utendoers = true;
};

// The facts as the meet information file holds them; the date is the meet's first.
TStemnefakta stemnefakta(const TMeetInfo &info);
