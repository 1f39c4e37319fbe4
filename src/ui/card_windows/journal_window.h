#pragma once

#include "reports/print/title_block.h"
#include "store/journal_entry.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Vis endringar": the journal's entries of one athlete (or of a whole folder), newest
// first, by keyboard too (arrows choose a line, Alt+S sets its value back, Esc closes).
// "Set tilbake denne verdien" asks for the value the chosen line set ("Etter") to be set
// back; "Skriv ut ..." prints the list as "Endringslogg".
class JournalWindow : public QDialog {
    Q_OBJECT

  public:
    explicit JournalWindow(QWidget *parent);

    // Shows `entries` (oldest first as read) newest first; `heading` says whose they are;
    // `tittel` heads the print. `oneAthlete` leaves the athlete column out.
    void vis(const QString &heading, const QList<JournalEntry> &entries, bool oneAthlete,
             const Utskrift::Tittel &tittel);
    // The entry on the chosen line, if any.
    const JournalEntry *valt() const;

  Q_SIGNALS:
    void settTilbake(const JournalEntry &entry);

  private:
    void skrivUt();

    QLabel *Label_Endringar;
    QTableWidget *StringGrid_Endringar;
    QPushButton *Button_SetTilbake;
    QPushButton *Button_SkrivUt;
    QList<JournalEntry> newestFirst_;
    bool oneAthlete_ = true;
    Utskrift::Tittel tittel_;
};
