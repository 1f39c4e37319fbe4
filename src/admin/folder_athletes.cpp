/*
 * Runs the athlete operations on a start-card folder held in a FolderWork. Each edit first changes
 * folder.athletes in memory and then writes the folder through FolderWork::save. Lists of selected
 * rows first pass through validRows, which turns them into sorted, unique, in-range indices.
 * Entering and reordering refuse to run during a jump-off: they report this through the dialogs
 * and return success. Class and hurdle edits share chooseField. classButtons only reads the
 * athlete list to decide which class buttons show.
 */
#include "admin/folder_athletes.h"

#include "admin/file_field.h"
#include "store/attempt_groups.h"
#include "store/catalogue.h"
#include "store/class_choices.h"
#include "store/classes.h"
#include "store/hurdle_height.h"

#include <algorithm>
#include <functional>

namespace {

// An event whose name contains this text gets a default hurdle height in the note of each new row.
const QString hurdleEventMark = QStringLiteral("meter hekk");

// The highest bar height of an attempt series "120(o)125(xo)130()"; heights that
// are not numbers are passed over.
int highestHeight(const QString &series) {
    // Starts at 0, so a series with no numeric height gives 0, which entryHeight takes as no
    // height.
    int highest = 0;
    for (const AttemptGroup &group : attemptGroups(series)) {
        bool ok = false;
        const int height = group.before.trimmed().toInt(&ok);
        if (ok)
            highest = std::max(highest, height);
    }
    return highest;
}

bool holdsStartNumber(const QList<TDeltakar> &athletes, const QString &number) {
    // Both sides are trimmed, so " 12" and "12" count as the same start number.
    return std::any_of(athletes.begin(), athletes.end(),
                       [&](const TDeltakar &a) { return a.Starnr.trimmed() == number.trimmed(); });
}

QString fullName(const TDeltakar &a) {
    return a.Fornamn + u' ' + a.Etternamn;
}

// Sorting matters to removeAthletes, which deletes from the back. For example, {5,2,2,-1} with
// count 4 becomes {2}.
QList<int> validRows(QList<int> rows, int count) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([count](int r) { return r < 0 || r >= count; });
    return rows;
}

const QString jumpOffRefusal =
    QStringLiteral("Du kan ikke legge til nye utøvere når du er i omhoppmode!!");

bool allOneClass(const QList<TDeltakar> &athletes) {
    // An empty list counts as one class, because first() is only reached when a row exists.
    return std::all_of(athletes.begin(), athletes.end(),
                       [&](const TDeltakar &a) { return a.Klasse == athletes.first().Klasse; });
}

bool allHaveResults(const QList<TDeltakar> &athletes) {
    // An empty folder gives false, so an empty list never hides the common-class button.
    return !athletes.isEmpty() &&
           std::all_of(athletes.begin(), athletes.end(),
                       [](const TDeltakar &a) { return !a.Resultat.isEmpty(); });
}

// For each athlete of `rows`: `choose` offers `choices(athlete)` with the value of
// `field` marked; what is chosen goes into that field and the folder is saved at once.
Status chooseField(FolderWork &work, const QList<int> &rows, const ValueChooser &choose,
                   QString TDeltakar::*field,
                   const std::function<QStringList(const TDeltakar &)> &choices) {
    // Each change is saved before the next athlete is asked. The first failing save stops the
    // loop, and the changes made before it stay written.
    for (int r : validRows(rows, int(work.folder.athletes.size()))) {
        TDeltakar &athlete = work.folder.athletes[r];
        const std::optional<QString> chosen = choose(athlete, choices(athlete), athlete.*field);
        if (!chosen)
            continue;
        // The chosen value is cleaned like typed text, so it cannot break the file line.
        athlete.*field = fileField(*chosen);
        const Status saved = work.save();
        if (!saved.ok())
            return saved;
    }
    return Status::success();
}

} // namespace

// Rows that already have a result are passed over. For example, running series topping at 130 and
// 125, plus a finished athlete, give 125.
int entryHeight(const QList<TDeltakar> &athletes) {
    int height = 0;
    for (const TDeltakar &a : athletes) {
        if (!a.Resultat.isEmpty())
            continue;
        const int highest = highestHeight(a.Lister);
        if (highest != 0 && (height == 0 || highest < height))
            height = highest;
    }
    return height;
}

TDeltakar newFolderRow(const TUtovernode &athlete, const FolderWork &work, int height) {
    // A birth year that cannot be read gives age 0.
    const int age = sesongAlder(athlete.Faar, work.clock, work.nySesong).value_or(0);
    TDeltakar row;
    row.Starnr = athlete.Stnr;
    row.Fornamn = athlete.Fornamn;
    row.Etternamn = athlete.Etternamn;
    row.Klubb = athlete.Klubb;
    row.FAar = athlete.Faar;
    row.Klasse = FinnKlasse(age, athlete.Kjonn);
    // The newcomer's series opens with an empty group at the entry height, such as "125()".
    if (height != 0)
        row.Lister = QString::number(height) + QStringLiteral("()");
    const QString &event = work.folder.header.oevelse;
    if (event.contains(hurdleEventMark))
        row.Notering = FinnHekkehoyde(event, age, athlete.Kjonn);
    return row;
}

Status enterAthletes(FolderWork &work, const QList<TUtovernode> &athletes, int dropRow) {
    if (work.OmhoppMode) {
        work.dialogs.error(jumpOffRefusal);
        return Status::success();
    }
    QList<TDeltakar> &rows = work.folder.athletes;
    // The entry height is worked out only for vertical-jump cards. It is computed once, before any
    // row is added.
    const int height = work.folder.header.StartKortType == HoydeKort ? entryHeight(rows) : 0;
    // Decided against the row count before the loop, so rows appended during the loop do not
    // change the choice.
    const bool atEnd = dropRow < 0 || dropRow >= rows.size();
    for (const TUtovernode &athlete : athletes) {
        // The check runs against rows as they grow, so the same start number twice in one drop is
        // entered only once.
        if (holdsStartNumber(rows, athlete.Stnr)) {
            work.dialogs.information(u'"' + athlete.Fornamn + u' ' + athlete.Etternamn +
                                     QStringLiteral("\" er alt meldt på!"));
            continue;
        }
        if (!tolkFodselsaar(athlete.Faar)) {
            work.dialogs.error(QStringLiteral("Fødselsåret \"%1\" til \"%2 %3\" er ikkje eit "
                                              "årstal. Utøvaren vart ikkje meld på.")
                                   .arg(athlete.Faar, athlete.Fornamn, athlete.Etternamn));
            continue;
        }
        const TDeltakar row = newFolderRow(athlete, work, height);
        if (atEnd)
            rows.append(row);
        else
            rows.insert(dropRow, row);
    }
    // The folder is saved even when every athlete was skipped.
    return work.save();
}

Status reorderAthletes(FolderWork &work, QList<int> selected, int dropRow) {
    if (work.OmhoppMode) {
        work.dialogs.error(jumpOffRefusal);
        return Status::success();
    }
    QList<TDeltakar> &rows = work.folder.athletes;
    selected = validRows(selected, int(rows.size()));
    QList<TDeltakar> moved, staying;
    // For example, with rows 0–4, selected {1,3} and dropRow 3: staying becomes 0,2,4 and anchor
    // is 2 (set when reaching row 4). The result is 0,2,1,3,4.
    int anchor = -1; // index in `staying` of the row the moved rows go before
    for (int r = 0; r < rows.size(); ++r) {
        if (selected.contains(r)) {
            moved << rows[r];
            continue;
        }
        if (anchor < 0 && dropRow >= 0 && r >= dropRow)
            anchor = int(staying.size());
        staying << rows[r];
    }
    // If no unselected row lies at or after dropRow, the moved rows go to the end.
    if (anchor < 0)
        anchor = int(staying.size());
    for (int i = 0; i < moved.size(); ++i)
        staying.insert(anchor + i, moved[i]);
    rows = staying;
    return work.save();
}

Status removeAthletes(FolderWork &work, QList<int> rows) {
    QList<TDeltakar> &athletes = work.folder.athletes;
    rows = validRows(rows, int(athletes.size()));
    // With no valid row, or with the first question declined, nothing is saved and success is
    // returned.
    if (rows.isEmpty() ||
        !work.dialogs.confirm(QStringLiteral("Er du sikker på at du vil slette utøveren(e)?")))
        return Status::success();
    QList<int> removed;
    // Each athlete is asked in ascending row order, and only those confirmed are removed.
    for (int r : rows)
        if (work.dialogs.confirm(QStringLiteral("Er du sikker på at du vil slette \"") +
                                 fullName(athletes[r]) + QStringLiteral("\"?")))
            removed << r;
    // Removing from the highest index down keeps the lower indices valid.
    for (auto r = removed.crbegin(); r != removed.crend(); ++r)
        athletes.removeAt(*r);
    return work.save();
}

Status changeClasses(FolderWork &work, const QList<int> &rows, const ValueChooser &choose) {
    // The choices come from the season age and the first letter of the current class.
    return chooseField(work, rows, choose, &TDeltakar::Klasse, [&work](const TDeltakar &athlete) {
        const int age = sesongAlder(athlete.FAar, work.clock, work.nySesong).value_or(0);
        return FinnMogelegeKlassar(age, athlete.Klasse.left(1));
    });
}

Status changeHurdleHeights(FolderWork &work, const QList<int> &rows, const ValueChooser &choose) {
    // Every athlete is offered the same list.
    return chooseField(work, rows, choose, &TDeltakar::Notering,
                       [](const TDeltakar &) { return hurdleHeights(); });
}

Status setCommonClass(FolderWork &work, const QString &fellesKlasse) {
    // Declining either question leaves the folder untouched and returns success.
    if (!work.dialogs.confirm(
            QStringLiteral("Er du sikker på at du vil sette felles klasse på alle utøverne ?")) ||
        !work.dialogs.confirm(QStringLiteral("Felles klasse vil no bli satt til \"") +
                              fellesKlasse +
                              QStringLiteral("\" !! Er du sikker på at du vil gjøre dette?")))
        return Status::success();
    for (TDeltakar &athlete : work.folder.athletes)
        athlete.Klasse = fellesKlasse;
    return work.save();
}

// A declined question returns false with an empty status, and nothing is saved.
Result<bool> resetOwnClasses(FolderWork &work, int year) {
    if (!work.dialogs.confirm(QStringLiteral("Er du sikker på at du vil gjøre dette?")))
        return {false, {}};
    for (TDeltakar &athlete : work.folder.athletes) {
        const QString sex = kjonnFraKlasse(athlete.Klasse);
        const std::optional<int> born = tolkFodselsaar(athlete.FAar);
        // Without a class or a birth year there is nothing to work the class out from.
        if (sex.isEmpty() || !born)
            continue;
        // The age is the season year minus the birth year; for example, 2010 in 2024 gives 14.
        athlete.Klasse = FinnEigenKlasse(year - *born, sex);
    }
    return {true, work.save()};
}

bool someoneOutsideOwnClass(const QList<TDeltakar> &athletes, const Clock &clock) {
    // An athlete without a class or a birth year has no own class to compare with.
    return std::any_of(athletes.begin(), athletes.end(), [&](const TDeltakar &a) {
        const QString sex = kjonnFraKlasse(a.Klasse);
        // This uses today's age from the clock, not the season option.
        return !sex.isEmpty() && tolkFodselsaar(a.FAar) &&
               a.Klasse != FinnEigenKlasse(FinnAlder(a.FAar, clock), sex);
    });
}

ClassButtons classButtons(const QList<TDeltakar> &athletes, const Clock &clock, bool nySesong,
                          ButtonMoment moment) {
    const FellesKlasse common = FinnFellesKlasse(athletes, clock, nySesong);
    ClassButtons buttons;
    buttons.FellesKlasse = common.funnen ? common.klasse : QString();
    // The button shows only when a common class exists and the athletes are not already all in one
    // class.
    buttons.fellesKlasse = common.funnen && !allOneClass(athletes);
    // Outside a list change, a folder in which every athlete has a result hides the common-class
    // button.
    if (moment != ButtonMoment::ListChanged && allHaveResults(athletes))
        buttons.fellesKlasse = false;
    // The caption has no "til" after a list change, and the common class is appended in both
    // cases.
    buttons.fellesCaption =
        (moment == ButtonMoment::ListChanged ? QStringLiteral("Sett felles klasse ")
                                             : QStringLiteral("Sett felles klasse til ")) +
        buttons.FellesKlasse;
    // Right after the own classes were set, this button stays hidden without checking.
    buttons.eigenKlasse =
        moment != ButtonMoment::OwnClassesSet && someoneOutsideOwnClass(athletes, clock);
    return buttons;
}
