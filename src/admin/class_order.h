#pragma once

#include <QString>

// The order in which classes follow each other in a drawn start order and in the
// result list: boys ("G"), men ("M"), girls ("J"), women ("K"). Among boys and
// among girls the recruits come first, then the others by text; among men and
// among women the juniors, then the seniors, then the veterans by text. Two
// recruit, two junior or two senior classes keep their order, and a class that
// is empty or begins with another letter never moves.

// Whether a row of class `upper` must move below a row of class `lower`.
bool klasseKjemEtter(const QString &upper, const QString &lower);

// A class with its place in that order worked out once, for sorting many rows.
struct KlasseRang {
    QString klasse;
    int bokstav = -1; // rank of the first letter; -1 for a class that never moves
    int gruppe = 0;   // recruits or juniors 0, seniors 1, the rest (ordered by text) 2
    // The order of the class texts among many classes sorted together, when the
    // caller has numbered them (equal texts equal numbers); -1 compares the texts.
    int tekst = -1;
};
KlasseRang klasseRang(const QString &klasse);
bool klasseKjemEtter(const KlasseRang &upper, const KlasseRang &lower);
