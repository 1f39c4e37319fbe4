#pragma once

#include "store/status.h"
#include "store/table.h"

#include <QList>
#include <QString>

// The athlete register utoverliste.csv: a header line, then one line per athlete
// "St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn". In memory it is a table of six
// columns (the main window's hidden grid StringGrid_Deltaktar_arkiv) with the
// file's header in row 0 and the athletes below in file order.

enum RegisterColumn { ColStnr, ColFornavn, ColEtternavn, ColKlubb, ColFaar, ColKjonn };
constexpr int registerColumnCount = 6;
// Start numbers have at most seven digits, as every dialog types them.
constexpr int maxStartNumber = 9999999;

QString registerHeaderLine();

// One athlete as written to the file.
struct TUtovernode {
    QString Stnr, Fornamn, Etternamn, Klubb, Faar, Kjonn;

    static TUtovernode fromRow(const QStringList &row);
    QString toLine() const;
};

struct AthleteRegister {
    Table StringGrid_Deltaktar_arkiv{registerColumnCount};
    int Siste_startnr = 0; // highest start number read
};

// The start number of a register row as an integer, or a message naming the
// file and the line (row r of the table is line r + 1) when it is not one or lies
// outside 0 to maxStartNumber.
Result<int> registerStartNumber(const Table &athletes, int row, const QString &path);

// Reads the register, creating the file with its header when it is missing.
// Fields are trimmed and rid of double quotes; blank lines are skipped. When a
// start number is not an integer every line is still read, Siste_startnr counts
// the valid ones, and the status names the first faulty line.
Result<AthleteRegister> loadRegister(const QString &path);

// Rewrites the register with the standard header line, then the athletes in
// ascending start-number order; of rows sharing a number only the first is
// written. Nothing is written when a start number is not an integer.
Status writeRegister(const Table &athletes, const QString &path);
// The lines writeRegister writes, or the message for a faulty start number.
Result<QStringList> registerLines(const Table &athletes, const QString &path);

// The distinct clubs of the register, ascending without regard to case.
QStringList clubList(const Table &athletes);

// The four search fields of the register list; an empty field matches everything.
struct RegisterFilter {
    QString Fornavn = {}, Etternavn = {}, Klubb = {}, Faar = {};
};

// The table rows shown through the filter: each field a prefix of the athlete's
// value, the first character compared without regard to case for a to z only.
QList<int> filterRegister(const Table &athletes, const RegisterFilter &filter);
