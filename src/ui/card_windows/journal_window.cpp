/*
 * Shows journal entries in a read-only grid, newest at the top. `vis` keeps a reversed copy of the
 * entries, and grid row r shows entry r of that copy, so `valt` can map the selected row straight
 * back to an entry. The set-back button emits `settTilbake` with that entry and is enabled only
 * while a row maps to one. `skrivUt` reverses the copy again so that the print runs oldest first.
 */
#include "ui/card_windows/journal_window.h"

#include "reports/journal_view.h"
#include "reports/print/journal_document.h"
#include "ui/common/message_dialogs.h"
#include "ui/common/named.h"
#include "ui/prints/print_preview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Lists the seven texts of a journal row in column order; with `oneAthlete`, index 2 (the athlete)
// is dropped so the row lines up with `headings(true)`.
QStringList shownTexts(const JournalEntry &e, bool oneAthlete) {
    const JournalRow r = journalRow(e);
    QStringList texts{r.time, r.station, r.athlete, r.what, r.oldValue, r.newValue, r.how};
    if (oneAthlete)
        texts.removeAt(2);
    return texts;
}

// The heading list has the folder at index 2, where the row texts have none.
QStringList headings(bool oneAthlete) {
    QStringList h = journalHeadings();
    h.removeAt(2); // the folder: the window shows one
    // After the folder is removed, the athlete heading moves to index 2, so removing index 2 again
    // drops the same column that `shownTexts` drops.
    if (oneAthlete)
        h.removeAt(2);
    return h;
}

} // namespace

// The grid allows no editing and selects one whole row at a time, so the first selected range is
// the one chosen line.
JournalWindow::JournalWindow(QWidget *parent)
    : QDialog(parent), Label_Endringar(plain(named(new QLabel, "Label_Endringar"))),
      StringGrid_Endringar(named(new QTableWidget, "StringGrid_Endringar")),
      Button_SetTilbake(dialogButton("&Set tilbake denne verdien", "Button_SetTilbake")),
      Button_SkrivUt(dialogButton("Skriv &ut ...", "Button_SkrivUt")) {
    setObjectName(QStringLiteral("TForm_Endringar"));
    setWindowTitle(QStringLiteral("Vis endringar"));
    StringGrid_Endringar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid_Endringar->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid_Endringar->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid_Endringar->verticalHeader()->hide();
    StringGrid_Endringar->horizontalHeader()->setStretchLastSection(true);
    StringGrid_Endringar->setAlternatingRowColors(true);
    auto *hint = plain(new QLabel(QStringLiteral(
        "Nyaste endring øvst. «Set tilbake denne verdien» set verdien i «Etter» på den "
        "valde linja tilbake i startmappa, som ei korrigering.")));
    hint->setWordWrap(true);
    auto *lukk = dialogButton("Lukk", "Button_Lukk");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button_SetTilbake);
    buttons->addWidget(Button_SkrivUt);
    buttons->addStretch();
    buttons->addWidget(lukk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label_Endringar);
    layout->addWidget(StringGrid_Endringar, 1);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    connect(lukk, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button_SkrivUt, &QPushButton::clicked, this, &JournalWindow::skrivUt);
    // Only a line that maps to an entry emits the signal; carrying out the set-back is left to
    // whoever connects to it.
    connect(Button_SetTilbake, &QPushButton::clicked, this, [this] {
        if (const JournalEntry *entry = valt())
            Q_EMIT settTilbake(*entry);
    });
    connect(StringGrid_Endringar, &QTableWidget::itemSelectionChanged, this,
            [this] { Button_SetTilbake->setEnabled(valt() != nullptr); });
    resize(900, 420);
}

void JournalWindow::vis(const QString &heading, const QList<JournalEntry> &entries, bool oneAthlete,
                        const Utskrift::Tittel &tittel) {
    // The entries arrive oldest first, so the stored copy is reversed to give newest first.
    newestFirst_ = entries;
    std::reverse(newestFirst_.begin(), newestFirst_.end());
    oneAthlete_ = oneAthlete;
    tittel_ = tittel;
    // An empty list still shows the heading, with ": ingen endringar" added.
    Label_Endringar->setText(entries.isEmpty() ? heading + QStringLiteral(": ingen endringar")
                                               : heading);
    const QStringList h = headings(oneAthlete);
    // `clear` removes both the items and the header labels, so column count and headings are set
    // again for the chosen mode.
    StringGrid_Endringar->clear();
    StringGrid_Endringar->setColumnCount(int(h.size()));
    StringGrid_Endringar->setHorizontalHeaderLabels(h);
    StringGrid_Endringar->setRowCount(int(newestFirst_.size()));
    for (int r = 0; r < newestFirst_.size(); ++r) {
        const QStringList texts = shownTexts(newestFirst_[r], oneAthlete);
        for (int c = 0; c < texts.size(); ++c)
            StringGrid_Endringar->setItem(r, c, new QTableWidgetItem(texts[c]));
    }
    StringGrid_Endringar->resizeColumnsToContents();
    // Selecting the newest line right away enables the set-back button whenever there is any
    // entry.
    if (!newestFirst_.isEmpty())
        StringGrid_Endringar->selectRow(0);
    Button_SetTilbake->setEnabled(valt() != nullptr);
    StringGrid_Endringar->setFocus();
}

const JournalEntry *JournalWindow::valt() const {
    const QList<QTableWidgetSelectionRange> ranges = StringGrid_Endringar->selectedRanges();
    if (ranges.isEmpty())
        return nullptr;
    const int row = ranges.first().topRow();
    // The bounds check turns a row outside the stored list into no entry.
    return row >= 0 && row < newestFirst_.size() ? &newestFirst_[row] : nullptr;
}

void JournalWindow::skrivUt() {
    // The stored copy is newest first, so it is reversed back to oldest first for the printed log,
    // which is saved as "Endringslogg <sted>.pdf".
    QList<JournalEntry> oldestFirst = newestFirst_;
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    MessageDialogs dialogs(this);
    visForhandsvisning(this, Utskrift::endringsloggDokument(oldestFirst, tittel_, true), dialogs,
                       QStringLiteral("Endringslogg %1.pdf").arg(tittel_.sted));
}
