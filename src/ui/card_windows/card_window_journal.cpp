// The journal in every event window: "Vis endringar" for the athlete due (or the whole
// folder) and setting a value back from it.
#include "ui/card_windows/card_window.h"

#include "reports/journal_view.h"
#include "store/folder_changes.h"
#include "store/folder_journal.h"
#include "store/journal_hook.h"
#include "ui/card_windows/journal_window.h"
#include "ui/common/message_dialogs.h"

#include <QAction>
#include <QDate>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

// Creates the two journal actions: Ctrl+J for the athlete given by valtStartnr, and Ctrl+Shift+J
// for the whole folder, which passes an empty start number. With a menu bar in the layout they go
// into a new Endringar menu; otherwise they are added to the window itself so their shortcuts
// still work.
void CardWindow::leggTilEndringar() {
    auto *athlete = new QAction(QStringLiteral("Vis &endringar for utøvaren ..."), this);
    athlete->setObjectName(QStringLiteral("VisEndringar1"));
    athlete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    auto *folder = new QAction(QStringLiteral("Vis alle endringar i &mappa ..."), this);
    folder->setObjectName(QStringLiteral("VisAlleEndringar1"));
    folder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
    connect(athlete, &QAction::triggered, this, [this] { visEndringar(valtStartnr()); });
    connect(folder, &QAction::triggered, this, [this] { visEndringar(QString()); });
    // layout() may be null or may carry no menu bar; both cases take the else branch.
    auto *bar = layout() ? qobject_cast<QMenuBar *>(layout()->menuBar()) : nullptr;
    if (bar) {
        QMenu *menu = bar->addMenu(QStringLiteral("E&ndringar"));
        menu->addAction(athlete);
        menu->addAction(folder);
    } else {
        addAction(athlete);
        addAction(folder);
    }
}

// The journal window is modal and local to this call; fill rereads the journal file each time, so
// the list shows entries written by a setting back.
void CardWindow::visEndringar(const QString &startnr) {
    JournalWindow window(this);
    const QString folder = folderNameOf(filnamn_);
    const auto fill = [&] {
        const MeetJournal journal = readFolderJournal(filnamn_);
        const QList<JournalEntry> entries =
            startnr.isEmpty() ? journal.entries
                              : entriesOfAthlete(journal.entries, folder, startnr);
        QString whose = windowTitle();
        if (!startnr.isEmpty()) {
            const qsizetype i = athleteKeys(mappe().athletes).indexOf(startnr);
            // An athlete no longer in the folder still gets a heading, built from a TDeltakar that
            // holds only the start number.
            const TDeltakar a = i >= 0 ? mappe().athletes[i] : TDeltakar{startnr};
            whose = QStringLiteral("%1 %2 %3, %4").arg(a.Starnr, a.Fornamn, a.Etternamn, whose);
        }
        window.vis(QStringLiteral("Endringar: ") + whose, entries, !startnr.isEmpty(),
                   {meet_.meetName, QStringLiteral("Endringslogg"), whose,
                    QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))});
    };
    fill();
    // After each setting back the list is rebuilt from disk while the window stays open. Capturing
    // by reference holds because exec blocks until the window closes.
    connect(&window, &JournalWindow::settTilbake, this, [&](const JournalEntry &entry) {
        settTilbake(entry);
        fill();
    });
    window.exec();
}

void CardWindow::settTilbake(const JournalEntry &entry) {
    Folder folder = mappe();
    const qsizetype i = athleteKeys(folder.athletes).indexOf(entry.startNumber);
    // The table row is index + 1. When the engine takes the value, it saves by itself, so nothing
    // more is done here.
    if (i >= 0 && settTilbakeIMotor(int(i) + 1, entry.field, entry.newValue))
        return;
    MessageDialogs dialogs(this);
    // Fallback: the value is put straight into a copy of the folder; false means the athlete is
    // gone and nothing is saved.
    if (!setAthleteValue(folder.athletes, folder.header.StartKortType, entry.startNumber,
                         entry.field, entry.newValue)) {
        dialogs.warning(QStringLiteral("%1 %2 står ikkje lenger i startmappa. Verdien kan ikkje "
                                       "setjast tilbake.")
                            .arg(entry.startNumber, entry.name));
        return;
    }
    Status lagra;
    {
        // The block limits the JournalCause object's lifetime to this one save.
        const JournalCause cause(JournalHow::restore);
        lagra = Lagre_mappe(folder, filnamn_);
    }
    if (!lagra.ok()) {
        dialogs.error(lagra.message);
        return;
    }
    // The saved folder is shown anew, which also emits folderShown; saved(0) then reports a change
    // outside any running round.
    visMappe({folder, filnamn_, windowTitle(), meet_});
    Q_EMIT saved(0);
}
