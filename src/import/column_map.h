#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Comma-separated and spreadsheet files hold one record per row in columns whose
// order varies; a column map says which column (from 1, 0 = not in the file) holds
// which field, and a check dialog lets the user correct it on the first data row.

enum class Felt { Fornavn, Etternavn, Klubb, Fdato, Kjonn, Klasse, Ovelse, Dato };
constexpr int feltCount = 8;

// The field's name in the title line ("Fødselsdato" for Fdato).
QString feltTittel(Felt felt);

struct Kolonnar {
    std::array<int, feltCount> nr{};

    int &operator[](Felt felt) { return nr[size_t(felt)]; }
    int operator[](Felt felt) const { return nr[size_t(felt)]; }
    bool operator==(const Kolonnar &) const = default;
    // The value of the field in a row of fields; empty when its column is 0 or missing.
    QString verdi(const QStringList &fields, Felt felt) const;
};

// Title line of a comma-separated file: each field's column is the last one whose
// title contains its name ("Dato" too), 0 when none does.
Kolonnar kolonnarFraTittellinje(const QStringList &titles);

// Title row of a spreadsheet: a cell is the column of a field when its text first
// occurs in the canonical title "Fornavn,Etternavn,Fødselsdato,Kjønn,Klubb,Øvelse,
// Klasse,Dato" (athlete files: the first five) where that field's name begins.
Kolonnar kolonnarFraTittelrad(const QStringList &titles, bool athleteFile);

// What the check dialog of an entry file returns: the columns and the meet.
struct Formatval {
    Kolonnar kolonnar;
    QString stevnenavn;
    QString stevnested;
    QDate dato;
};

// The check dialog of an entry file: shows the first data row (its fields and the
// row as written) with the columns found; nothing when the user cancels.
class SjekkFormat {
  public:
    virtual ~SjekkFormat() = default;
    virtual std::optional<Formatval> sjekk(const QStringList &fields, const QString &raw,
                                           const Kolonnar &kolonnar) = 0;
};

// The check dialog of an athlete file: the columns only.
class SjekkUtovarFormat {
  public:
    virtual ~SjekkUtovarFormat() = default;
    virtual std::optional<Kolonnar> sjekk(const QStringList &fields, const QString &raw,
                                          const Kolonnar &kolonnar) = 0;
};

// Reports how far a long read has come; false when the user has cancelled.
class Framdrift {
  public:
    virtual ~Framdrift() = default;
    virtual bool vidare(int done, int total) = 0;
};

// Field conversions shared by every file of this kind.
// A value as it may go into a ";"-separated line: no ";", no double quotes, no line
// breaks, blanks collapsed.
QString feltTekst(QString value);
// The birth year: the text after the last "." ("01.01.2012" and "2012" give 2012);
// nothing when that is not a year of four digits.
std::optional<QString> fodselsaar(const QString &text);
// "K" becomes "J", "M" becomes "G", anything else stays.
QString kjonnBokstav(const QString &text);
// The class with the characters from the second up to the first blank removed
// ("Gutter 14" gives "G 14"); a class without a blank is unchanged.
QString klassekode(const QString &klasse);
// A date as the user writes it: "14.06.2026", "14.6.2026" or "2026-06-14".
QDate lesDato(const QString &text);
