#pragma once

#include "store/folder_file.h"

#include <QStringList>

// Heat set-ups, by their index in the set-up choice.
enum HeatoppsettVal { DirekteFinale = 0, ForsoksheatFinale = 1 };

// The three settings of a running folder as the organiser keeps them; the
// header stores the rule index plus one (0 in a new folder, read as the first
// rule).
struct Lopsinnstillingar {
    int Heatoppsett = 0; // 0 "Direkte finale", 1 "Forsøksheat - Finale"
    int AntalBanar = 8;  // lanes per heat, 4 to 8
    int Finaleuttak = 0; // index of the rule for the final

    static Lopsinnstillingar fraHeader(const FolderHeader &header);
    void tilHeader(FolderHeader &header) const;
    bool operator==(const Lopsinnstillingar &) const = default;
};

// The texts of the set-up choice.
QStringList Heatoppsettval();
