#include "store/start_numbers.h"

#include "store/file_transaction.h"
#include "store/folder_renumbering.h"
#include "store/journal_hook.h"
#include "store/number_range.h"
#include "store/saved_file.h"
#include "store/text_file.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

enum EntryColumn { EntryStnr, EntryFornavn, EntryEtternavn, EntryKlubb, EntryAar, EntryKjonn };

QStringList entryCells(const Table &entries, int row, std::initializer_list<EntryColumn> columns) {
    QStringList cells;
    for (EntryColumn column : columns)
        cells << entries.cell(row, column);
    return cells;
}

// Hands out start numbers: the list's numbers in turn, then each one more than
// the number before. When asked, a number already given is passed over, so that a
// series that repeats a number ("3,4,5,1,2" for ten athletes) never gives two
// athletes one number.
class NumberDealer {
  public:
    enum Repeats { Give, PassOver };

    NumberDealer(const QList<int> &numbers, Repeats repeats)
        : numbers_(numbers), repeats_(repeats) {}

    int next() {
        do
            last_ = given_ < numbers_.size() ? numbers_[given_++] : last_ + 1;
        while (repeats_ == PassOver && used_.contains(last_));
        used_.insert(last_);
        return last_;
    }

  private:
    QList<int> numbers_;
    Repeats repeats_;
    QSet<int> used_;
    qsizetype given_ = 0;
    int last_ = 0;
};

// Two athletes with one number would make one of them vanish from the register
// the next time it is written, so such a numbering is refused.
Status checkGivenOnce(const QList<int> &numbers) {
    QSet<int> seen;
    for (int number : numbers) {
        if (seen.contains(number))
            return Status::failure(
                QStringLiteral("Startnummeret %1 vert gjeve til meir enn éin utøvar. Vel ein "
                               "nummerserie der kvart nummer berre kjem éin gong.")
                    .arg(number));
        seen.insert(number);
    }
    return Status::success();
}

struct RegisterAthlete {
    int number = 0;
    QStringList row;

    auto sortKey() const {
        return std::tie(number, row[ColKlubb], row[ColEtternavn], row[ColFornavn]);
    }
};

// The register's athletes in the order they are renumbered: those standing in a
// folder get the provisional number 0, then all are sorted stably by number,
// club, last name and first name.
QList<RegisterAthlete> renumberingOrder(const AthleteRegister &reg,
                                        const FolderRenumbering &folders) {
    const Table &athletes = reg.StringGrid_Deltaktar_arkiv;
    QList<RegisterAthlete> order;
    for (int row = 1; row < athletes.rowCount(); ++row) {
        RegisterAthlete a{registerStartNumber(athletes, row, {}).value, athletes.row(row)};
        if (folders.hasAthlete(a.row[ColFornavn], a.row[ColEtternavn], a.row[ColKlubb]))
            a.number = 0;
        order << a;
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const RegisterAthlete &a, const RegisterAthlete &b) {
                         return a.sortKey() < b.sortKey();
                     });
    return order;
}

// The register and the changed folder files are replaced as one change, so that
// no folder ever holds numbers that the register does not.
Status writeAll(const Table &athletes, const QString &registerPath,
                const FolderRenumbering &folders) {
    const Result<QStringList> lines = registerLines(athletes, registerPath);
    if (!lines.ok())
        return lines.status;
    const JournalCause cause(JournalHow::folderWork);
    FileTransaction change(QFileInfo(registerPath).absolutePath());
    change.add(registerPath, lines.value);
    folders.addChangedTo(change);
    return change.commit();
}

Result<int> newStartNumber(const QString &text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < 0)
        return {0, Status::failure(
                       QStringLiteral("\"%1\" er ikkje eit gyldig startnummer.").arg(text))};
    return {number, {}};
}

// Checks the new number against every athlete; the athlete's own number may be
// faulty, since it is the one being replaced.
Status checkNumberFree(const Table &athletes, int row, int number, const QString &registerPath) {
    for (int r = 1; r < athletes.rowCount(); ++r) {
        const Result<int> other = registerStartNumber(athletes, r, registerPath);
        if (!other.ok() && r != row)
            return other.status;
        if (other.ok() && other.value == number)
            return Status::failure(QStringLiteral("Nummer %1 er opptatt.").arg(number));
    }
    return Status::success();
}

// Gives every athlete of the entries his number and writes the register of them; the
// entries get their numbers only once the register holds them. What it builds is let go
// before the register is read back, so that a large import is not held twice.
Status numberEntries(Table &entries, NumberDealer &dealer, const QString &registerPath) {
    // One athlete: first name, last name, birth year and club (two of one name and
    // year from two clubs are two athletes).
    QHash<QString, QString> numberOfAthlete;
    QStringList numberOfRow(entries.rowCount());
    QString text = registerHeaderLine() + QStringLiteral("\r\n");
    for (int row = 1; row < entries.rowCount(); ++row) {
        const QString athlete =
            entryCells(entries, row, {EntryFornavn, EntryEtternavn, EntryAar, EntryKlubb})
                .join(u';');
        QString &number = numberOfAthlete[athlete];
        if (number.isEmpty()) {
            number = QString::number(dealer.next());
            text += (QStringList{number} +
                     entryCells(entries, row,
                                {EntryFornavn, EntryEtternavn, EntryKlubb, EntryAar, EntryKjonn}))
                        .join(u';') +
                    QStringLiteral("\r\n");
        }
        numberOfRow[row] = number;
    }
    const QByteArray bytes = encodeText(std::exchange(text, QString()));
    const Status status = writeFileBytes(registerPath, bytes);
    if (status.ok())
        for (int row = 1; row < entries.rowCount(); ++row)
            entries.setCell(row, EntryStnr, numberOfRow[row]);
    return status;
}

} // namespace

Status Lag_startnummer(Table &entries, StartNumbering mode, const QList<int> &numbers,
                       const QString &registerPath) {
    NumberDealer dealer(mode == StartNumbering::Nummerserie ? numbers : QList<int>{},
                        NumberDealer::PassOver);
    return numberEntries(entries, dealer, registerPath);
}

Result<AthleteRegister> renumberMeet(const QString &registerPath, const QString &rangeText,
                                     const QStringList &folderPaths) {
    const Result<QList<int>> numbers = parseNumberRange(rangeText);
    if (!numbers.ok())
        return {{}, numbers.status};
    const Result<AthleteRegister> reg = loadRegister(registerPath);
    if (!reg.ok())
        return reg;
    Result<FolderRenumbering> folders = FolderRenumbering::read(folderPaths);
    if (!folders.ok())
        return {{}, folders.status};

    NumberDealer dealer(numbers.value, NumberDealer::Give);
    Table renumbered(registerColumnCount);
    renumbered.setRow(0, reg.value.StringGrid_Deltaktar_arkiv.row(0));
    QList<int> given;
    for (RegisterAthlete &a : renumberingOrder(reg.value, folders.value)) {
        given << dealer.next();
        a.row[ColStnr] = QString::number(given.last());
        renumbered.insertRow(renumbered.rowCount(), a.row);
        folders.value.renumber(a.row[ColFornavn], a.row[ColEtternavn], a.row[ColKlubb],
                               a.row[ColStnr]);
    }
    Status status = checkGivenOnce(given);
    if (status.ok())
        status = writeAll(renumbered, registerPath, folders.value);
    if (!status.ok())
        return {{}, status};
    return loadRegister(registerPath);
}

Result<StartNumberChange> changeStartNumber(Table &athletes, int row, const QString &newNumber,
                                            const QString &registerPath,
                                            const QStringList &folderPaths) {
    if (row < 1 || row >= athletes.rowCount())
        return {{}, Status::failure(QStringLiteral("Ingen utøvar er vald."))};
    const Result<int> number = newStartNumber(newNumber);
    if (!number.ok())
        return {{}, number.status};
    const Status free = checkNumberFree(athletes, row, number.value, registerPath);
    if (!free.ok())
        return {{}, free};
    Result<FolderRenumbering> folders = FolderRenumbering::read(folderPaths);
    if (!folders.ok())
        return {{}, folders.status};

    const StartNumberChange change{athletes.cell(row, ColStnr), QString::number(number.value),
                                   athletes.cell(row, ColFornavn), athletes.cell(row, ColEtternavn),
                                   athletes.cell(row, ColKlubb)};
    Table changed = athletes;
    changed.setCell(row, ColStnr, change.newNumber);
    folders.value.renumber(change.Fornamn, change.Etternamn, change.Klubb, change.newNumber);
    const Status written = writeAll(changed, registerPath, folders.value);
    if (!written.ok())
        return {{}, written};
    athletes = changed;
    return {change, {}};
}

bool updateOpenFolderRows(QList<TDeltakar> &rows, const StartNumberChange &change) {
    bool updated = false;
    for (TDeltakar &a : rows) {
        if (a.Starnr.trimmed() != change.oldNumber.trimmed() || a.Fornamn != change.Fornamn ||
            a.Etternamn != change.Etternamn || a.Klubb != change.Klubb)
            continue;
        a.Starnr = change.newNumber;
        updated = true;
    }
    return updated;
}
