// "Vis endringar" in the high-jump window: marks typed, one corrected, the athlete's
// changes shown newest first, the first value set back; the folder file and the journal
// agree afterwards. With KRIMFELD_SHOTS naming a folder, a picture of the window and the
// printed log (as a PDF) are left there.
#include "reports/journal_view.h"
#include "reports/print/journal_document.h"
#include "reports/print/pdf_output.h"
#include "store/folder_grid.h"
#include "store/folder_journal.h"
#include "store/journal_hook.h"
#include "tools/journal_check.h"
#include "tools/pdf.h"
#include "ui/card_windows/journal_window.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

// Runs `act` on the journal window once it is shown (modal).
void whenShown(std::function<void(JournalWindow *)> act) {
    // trigger() opens the journal window modally and does not return until it closes, so the
    // checks run from this 5 ms timer inside the window's own event loop.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *window = qobject_cast<JournalWindow *>(QApplication::activeModalWidget());
        // Keeps polling until a visible JournalWindow is the active modal widget.
        if (!window || !window->isVisible())
            return;
        // The timer stops and deletes itself, so `act` runs once.
        timer->stop();
        timer->deleteLater();
        act(window);
    });
    timer->start();
}

// Expects an item in every row of column c.
QStringList column(QTableWidget *grid, int c) {
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        texts << grid->item(r, c)->text();
    return texts;
}

} // namespace

class TstJournalWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void typeCorrectAndSetTheFirstValueBack() {
        FixedClock clock(QDate(2026, 6, 1));
        FolderJournal journal(QStringLiteral("Sekretariat"), clock);
        // Installs the journal the window's saves write to; it is cleared at the end, before
        // `journal` goes out of scope.
        setFolderJournal(&journal);
        HoppVindauge h(hopparar(2, {"120()", "120()"}), "120,125 +5");
        QVERIFY(h.opne());
        // Sets the clock to 18:m, so each step's entries carry a distinct time.
        const auto minute = [&](int m) { clock.time.setTime(QTime(18, m)); };
        minute(1);
        h.tast("o"); // Utøvar1 clears 1,20
        minute(2);
        h.tast("o");
        minute(3);
        h.klikkForsok(1, 1, 0); // corrected: Utøvar1 failed at 1,20
        h.tast("x");
        const QString corrected = h.serier().value(0);
        QVERIFY2(corrected.startsWith("120(x"), qPrintable(corrected));
        minute(4);

        QStringList what, how;
        QString firstValue;
        // The action is registered before trigger() at the end, because trigger() blocks until the
        // window is closed.
        whenShown([&](JournalWindow *w) {
            auto *grid = w->findChild<QTableWidget *>("StringGrid_Endringar");
            // Column 2 holds what changed and column 5 how; the checks after the window closes
            // read the first entry of each, the newest.
            what = column(grid, 2);
            how = column(grid, 5);
            const QString shots = qEnvironmentVariable("KRIMFELD_SHOTS");
            if (!shots.isEmpty())
                w->grab().save(shots + QStringLiteral("/vis_endringar.png"));
            // The first mark typed: the oldest line of the attempts, found by keyboard.
            grid->setFocus();
            // Ctrl+End selects the last row, which is the oldest because the newest changes come
            // first.
            QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
            QStringList seen;
            // Walks up until the selected change's old value is "120()", the empty series from
            // before the first mark; `seen` records the rows passed for the failure message.
            for (int up = 0; up < grid->rowCount() && w->valt() && w->valt()->oldValue != "120()";
                 ++up) {
                seen << w->valt()->field + ':' + w->valt()->oldValue + '>' + w->valt()->newValue;
                QTest::keyClick(grid, Qt::Key_Up);
            }
            QVERIFY2(w->valt() && w->valt()->oldValue == "120()", qPrintable(seen.join(' ')));
            firstValue = w->valt()->newValue;
            const QString firstShown = grid->item(grid->currentRow(), 4)->text();
            w->findChild<QPushButton *>("Button_SetTilbake")->click();
            // The restore shows as a new top line, and QTRY waits for the window to add it.
            QTRY_COMPARE(grid->item(0, 5)->text(), JournalHow::restore);
            QCOMPARE(grid->item(0, 4)->text(), firstShown);
            // Closing the window ends its modal loop, so trigger() returns.
            w->findChild<QPushButton *>("Button_Lukk")->click();
        });
        QAction *vis = h.vindauge.findChild<QAction *>("VisEndringar1");
        QVERIFY(vis);
        vis->trigger();
        QCOMPARE(what.first(), QString("Hopp 1,20"));
        QCOMPARE(how.first(), JournalHow::correction);
        QVERIFY(how.contains(JournalHow::key));
        QVERIFY2(firstValue.startsWith("120(o)"), qPrintable(firstValue));

        QCOMPARE(h.serier().value(0), firstValue);
        QCOMPARE(h.vindauge.motor().tabell().cell(1, FieldColumn::Lister), firstValue);
        // The journal replayed from the start must give the same content as the folder file.
        const JournalAndFile both = journalAndFile(h.fil, journal.journalPath(h.dir.path()));
        QCOMPARE(both.replayed, both.file);
        const QList<JournalEntry> entries =
            readJournal(journal.journalPath(h.dir.path())).value.entries;
        QCOMPARE(entries.last().how, JournalHow::restore);
        // The restore's old value is the corrected series, so the journal records what was undone.
        QCOMPARE(entries.last().oldValue, corrected);

        // The printed log, read back as a user's viewer reads it.
        const QString pdf = h.dir.filePath("Endringslogg.pdf");
        // The printed log is built from the folder's journal as read beside the folder file.
        const QList<JournalEntry> folder = readFolderJournal(h.fil).entries;
        QVERIFY(Utskrift::skrivPdf(
                    Utskrift::endringsloggDokument(
                        folder, {"Vårstemne", "Endringslogg", "Høyde G-15", "01.06.2026"}, true),
                    pdf)
                    .ok());
        // The PDF's text is pulled back out to check its title, the kind of change and the
        // athlete's name.
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("Endringslogg"), qPrintable(text));
        QVERIFY2(text.contains("korrigering") && text.contains("Utøvar1"), qPrintable(text));
        const QString shots = qEnvironmentVariable("KRIMFELD_SHOTS");
        if (!shots.isEmpty())
            QFile::copy(pdf, shots + QStringLiteral("/endringslogg.pdf"));
        setFolderJournal(nullptr);
    }

    // A series wrongly corrected after the competition was placed, set back from the
    // folder's changes: the engine takes it as a correction, so the result and the
    // placing in the folder file follow it.
    void aSeriesSetBackIsPlacedAgain() {
        FixedClock clock(QDate(2026, 6, 1));
        FolderJournal journal(QStringLiteral("Sekretariat"), clock);
        setFolderJournal(&journal);
        const QString right = "120(o)125(o)130(o)135(xxx)";
        HoppVindauge h(hopparar(2, {"120(o)125(o)130(xxx)", right}), "120,125 +5");
        // Writes results and places for both jumpers, so the folder is already placed before the
        // wrong correction.
        Folder placed = h.paaDisk();
        placed.athletes[0].Resultat = "125";
        placed.athletes[0].Plassering = "2";
        placed.athletes[1].Resultat = "130";
        placed.athletes[1].Plassering = "1";
        skrivMappe(placed, h.fil);
        // Each write is a minute later, so the journal orders the wrong correction after the
        // placing.
        clock.time = clock.time.addSecs(60);
        // Athlete 2's series is cut short and the places are swapped, as a wrong correction would
        // leave them.
        Folder wrong = placed;
        wrong.athletes[1].Lister = "120(o)125(xxx)";
        wrong.athletes[1].Resultat = "120";
        wrong.athletes[1].Plassering = "2";
        wrong.athletes[0].Plassering = "1";
        skrivMappe(wrong, h.fil);
        clock.time = clock.time.addSecs(60);
        QVERIFY(h.opne());

        whenShown([&](JournalWindow *w) {
            auto *grid = w->findChild<QTableWidget *>("StringGrid_Endringar");
            // Walks down until the selected change's new value is the right series.
            for (int r = 0; r < grid->rowCount(); ++r)
                if (w->valt() && w->valt()->newValue == right)
                    break;
                else
                    QTest::keyClick(grid, Qt::Key_Down);
            QVERIFY(w->valt() && w->valt()->newValue == right);
            w->findChild<QPushButton *>("Button_SetTilbake")->click();
            // The restore must show as the top line before the window is closed.
            QTRY_COMPARE(grid->item(0, 6)->text(), JournalHow::restore);
            w->findChild<QPushButton *>("Button_Lukk")->click();
        });
        h.vindauge.findChild<QAction *>("VisAlleEndringar1")->trigger();
        setFolderJournal(nullptr);

        // Keyed by start number, so the checks do not depend on the order of athletes in the file.
        QMap<QString, QStringList> byNumber;
        for (const TDeltakar &a : h.paaDisk().athletes)
            byNumber[a.Starnr] = {a.Lister, a.Resultat, a.Plassering};
        QCOMPARE(byNumber["2"], (QStringList{right, "130", "1"}));
        // Athlete 1's series is skipped; only the result and the place are compared.
        QCOMPARE(byNumber["1"].mid(1), (QStringList{"125", "2"}));
        const QList<JournalEntry> entries =
            readJournal(journal.journalPath(h.dir.path())).value.entries;
        QStringList restored;
        for (const JournalEntry &e : entries)
            if (e.how == JournalHow::restore)
                restored << e.startNumber + ' ' + e.field + ' ' + e.newValue;
        // The restore lines include athlete 2's series and both athletes' placings, so setting the
        // series back placed them again.
        QVERIFY2(restored.contains("2 Hopp " + right) && restored.contains("2 Plassering 1") &&
                     restored.contains("1 Plassering 2"),
                 qPrintable(restored.join(", ")));
        const JournalAndFile both = journalAndFile(h.fil, journal.journalPath(h.dir.path()));
        QCOMPARE(both.replayed, both.file);
    }
};

QTEST_MAIN(TstJournalWindow)
#include "tst_journal_window.moc"
