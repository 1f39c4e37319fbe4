#pragma once

#include "store/athlete_register.h"
#include "store/clock.h"
#include "store/folder_file.h"
#include "store/journal_hook.h"
#include "store/status.h"
#include "store/user_dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Work on the athletes of the chosen start-card folder: entering them from the
// register, moving them about, taking them out and fixing their classes. Every
// operation that changes the folder writes it at once through Lagre_mappe to
// `path` and returns the status of that write.
struct FolderWork {
    Folder &folder;
    QString path; // Aktiv_Startmappe
    UserDialogs &dialogs;
    const Clock &clock;
    bool nySesong = false;   // the season option is ticked
    bool OmhoppMode = false; // a jump-off runs in the folder

    Status save() const {
        const JournalCause cause(JournalHow::folderWork);
        return Lagre_mappe(folder, path);
    }
};

// The height a newcomer to a vertical-jump folder waits at: the smallest of the
// highest bar heights of the athletes still competing, 0 when nobody waits.
int entryHeight(const QList<TDeltakar> &athletes);

// The folder row an athlete of the register gets when entered: class at entry from
// the age in the season, entry height for a vertical jump, default hurdle height
// for a hurdle race.
TDeltakar newFolderRow(const TUtovernode &athlete, const FolderWork &work, int height);

// Enters the register athletes before row `dropRow` (each before the row that is
// there at that moment, so the last one ends first) or, when `dropRow` is -1, at
// the end in their order. An athlete whose start number is in the folder already is
// skipped with a message; in a jump-off nobody is entered.
Status enterAthletes(FolderWork &work, const QList<TUtovernode> &athletes, int dropRow);

// Moves the rows `selected`, keeping their order, to just before row `dropRow`
// (to the end when it is -1 or one of the moved rows with only moved rows after it).
Status reorderAthletes(FolderWork &work, QList<int> selected, int dropRow);

// Takes the rows out of the folder after one question for all and one per athlete.
// The register is not touched.
Status removeAthletes(FolderWork &work, QList<int> rows);

// Asks for a new value for one athlete: the choices offered and the present value;
// nothing when the user cancels.
using ValueChooser = std::function<std::optional<QString>(
    const TDeltakar &athlete, const QStringList &choices, const QString &current)>;

// Offers each athlete in turn the classes open to his age and sex; saves after each change.
Status changeClasses(FolderWork &work, const QList<int> &rows, const ValueChooser &choose);
// Offers each athlete in turn the six hurdle heights; the choice goes to the note.
Status changeHurdleHeights(FolderWork &work, const QList<int> &rows, const ValueChooser &choose);

// Gives every athlete the common class after two questions.
Status setCommonClass(FolderWork &work, const QString &fellesKlasse);
// Gives every athlete his own class for the season `year` after one question;
// the value tells whether the user went ahead (the classes may be unchanged).
Result<bool> resetOwnClasses(FolderWork &work, int year);

// When the class buttons are worked out: a folder just chosen, a change of the
// athlete list (entering, moving, removing), or right after the own classes were set.
enum class ButtonMoment { FolderChosen, ListChanged, OwnClassesSet };

struct ClassButtons {
    bool eigenKlasse = false;  // "Tilbakestill alle til sin klasse" shown
    bool fellesKlasse = false; // the common-class button shown
    QString FellesKlasse;      // the common class, empty when none
    QString fellesCaption;     // caption of the common-class button
};

// Whether some athlete is in another class than his own (age from today's year);
// athletes without a class or a birth year are not counted.
bool someoneOutsideOwnClass(const QList<TDeltakar> &athletes, const Clock &clock);
ClassButtons classButtons(const QList<TDeltakar> &athletes, const Clock &clock, bool nySesong,
                          ButtonMoment moment);
