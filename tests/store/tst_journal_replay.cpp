// Whole competitions played through the engines with their real savers and the journal
// installed: after every save, the journal's entries applied in order to an empty folder
// give the folder file's athlete lines byte for byte.
#include "events/field/field_saver.h"
#include "events/field/horizontal_engine.h"
#include "events/running/heat_entry_engine.h"
#include "events/running/heat_table.h"
#include "events/running/qualification.h"
#include "events/running/running_engine.h"
#include "events/running/running_saver.h"
#include "events/running/running_settings.h"
#include "events/running/running_table.h"
#include "events/vertical/folder_saver.h"
#include "events/vertical/vertical_fixture.h"
#include "store/folder_grid.h"
#include "store/folder_journal.h"
#include "store/journal_hook.h"
#include "tools/fakes.h"
#include "tools/journal_check.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A meet folder with this station's journal installed while it lives.
struct Meet {
    QTemporaryDir dir;
    // Members are built in declaration order, so the clock exists before the journal that is given
    // it.
    FixedClock clock{QDate(2026, 6, 13)};
    FolderJournal journal{QStringLiteral("Sekretariat"), clock};

    // Installs this journal for every folder save while the Meet lives. The destructor clears it
    // so the pointer does not outlive the journal.
    Meet() { setFolderJournal(&journal); }
    ~Meet() { setFolderJournal(nullptr); }

    QString file(const QString &folder) const { return dir.filePath(folder + ".txt"); }
    QString journalFile() const { return journal.journalPath(dir.path()); }
    // A folder made by the import, as the engine gets it.
    Table made(const QString &folder, const FolderHeader &header, const Table &table) {
        const JournalCause cause(JournalHow::import);
        // Running folders use their own conversion from the start table.
        const bool running = header.StartKortType == LopsKort;
        const QList<TDeltakar> athletes = running
                                              ? Overfor_Startmappeliste_til_Deltakarliste_Lop(table)
                                              : Overfor_Startmappeliste_til_Deltakarliste(table);
        // made() returns a Table, so QVERIFY, which returns void, cannot be used here; a failed
        // write aborts the run instead.
        if (!Lagre_mappe({header, athletes}, file(folder)).ok())
            qFatal("the folder was not written");
        return table;
    }
    int entries() const { return int(readJournal(journalFile()).value.entries.size()); }
};

// Replays the journal's entries and compares them with the folder file. The non-empty check keeps
// two empty results from passing as equal. The do-while makes the macro one statement, and a
// failing QVERIFY2 returns from the calling test.
#define VERIFY_REPLAY(meet, folder, step)                                                          \
    do {                                                                                           \
        const JournalAndFile both = journalAndFile((meet).file(folder), (meet).journalFile());     \
        QVERIFY2(!both.file.isEmpty(), qPrintable(step));                                          \
        QVERIFY2(both.file == both.replayed, qPrintable(step));                                    \
    } while (false)

// count identical J-15 rows with empty attempts, height and place.
Table jumpers(int count) {
    return hoydeTabell(QList<QStringList>(count, QStringList{"J-15", "", "", ""}));
}

} // namespace

class TstJournalReplay : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Keys, corrections by click, undo and deleted marks at random until the high jump
    // is decided.
    void highJumpWithCorrectionsUndoAndDeletions() {
        Meet meet;
        const FolderHeader header{"Høyde", "", HoydeKort, "", false, 0, 6, 0};
        const QString folder = QStringLiteral("Høyde J15");
        ScriptedDialogs dialogs;
        // The saver writes to the meet's folder file, so every save the engine makes passes
        // through the installed journal.
        VerticalEngine engine(dialogs, meet.clock, lagreTilMappe(header, meet.file(folder)));
        engine.lastInn(meet.made(folder, header, jumpers(6)), "120,125,130,135,140 +3",
                       Hoppoevelse::Hoyde);
        QVERIFY(engine.brukHoydeplan(engine.opneHoydeplan()));
        // A fixed seed gives the same sequence of keys on every run.
        QRandomGenerator draw(28);
        int steps = 0;
        // The 600-step cap only guards against a loop that never ends; the check after the loop
        // requires the competition to have been decided.
        for (; steps < 600 && !engine.KonkuranseErFerdig(); ++steps) {
            // Of t in 0-99: 0-5 undo; 6-10 delete the previous athlete's last mark; 11-16 click an
            // attempt and retype it; 17-54 'o'; 55-94 'x'; 95-99 '-'.
            const int t = int(draw.bounded(100));
            if (t < 6) {
                engine.Angre();
            } else if (t < 11) { // the last mark of the athlete before
                engine.piltast(Piltast::Opp, 20);
                engine.slettSisteMerke();
                engine.escape();
            } else if (t < 17) {
                engine.klikkForsok(1 + int(draw.bounded(6)), 1 + int(draw.bounded(3)),
                                   int(draw.bounded(3)));
                engine.tastetrykk(draw.bounded(2) ? u'o' : u'x');
                engine.escape();
            } else {
                engine.tastetrykk(t < 55 ? u'o' : t < 95 ? u'x' : u'-');
            }
            VERIFY_REPLAY(meet, folder, QStringLiteral("step %1").arg(steps));
        }
        QVERIFY(engine.KonkuranseErFerdig());
        // Many steps save something, so there must be more entries than half the steps.
        QVERIFY(meet.entries() > steps / 2);
        const QList<JournalEntry> all = readJournal(meet.journalFile()).value.entries;
        // Each of these kinds must appear at least once among the entries.
        for (const QString &how : {JournalHow::key, JournalHow::undo, JournalHow::correction,
                                   JournalHow::deletion, JournalHow::import})
            QVERIFY2(std::any_of(all.begin(), all.end(),
                                 [&](const JournalEntry &e) { return e.how == how; }),
                     qPrintable(how));
    }

    // Three athletes tie for first; the jump-off is played with a correction in it.
    void highJumpWithAJumpOff() {
        Meet meet;
        const FolderHeader header{"Høyde", "", HoydeKort, "145,150,155 +5", false, 0, 6, 0};
        const QString folder = QStringLiteral("Høyde G13");
        // Three identical rows tie for first; the fourth row, with 145 as its height and place 4,
        // is below them.
        const QStringList tie{"G-13", "145(o)150(o)155(xxx)", "150", "1"};
        ScriptedDialogs dialogs;
        VerticalEngine engine(dialogs, meet.clock, lagreTilMappe(header, meet.file(folder)));
        engine.lastInn(
            meet.made(folder, header,
                      hoydeTabell({tie, tie, tie, {"G-13", "145(o)150(xxx)", "145", "4"}})),
            header.Oppflytting, Hoppoevelse::Hoyde);
        QVERIFY(engine.klargjerOmhoppPaa());
        engine.Omhopp2Click();
        VERIFY_REPLAY(meet, folder, QStringLiteral("jump-off prepared"));
        // The replay must also hold after each jump-off key.
        for (const QChar k : QStringLiteral("xxXo")) {
            engine.tastetrykk(k);
            VERIFY_REPLAY(meet, folder, QStringLiteral("jump-off %1").arg(k));
        }
        engine.piltast(Piltast::Opp, 20); // back to the last mark: a correction
        engine.tastetrykk(u'X');
        engine.escape();
        for (const QChar k : QStringLiteral("oxxo")) {
            engine.tastetrykk(k);
            VERIFY_REPLAY(meet, folder, QStringLiteral("after the correction %1").arg(k));
        }
        QVERIFY(readJournal(meet.journalFile()).value.entries.size() > 10);
    }

    // Six long jumpers: three rounds with corrections and a cleared attempt, the cut to
    // the final, three more rounds, the placing, the list reopened and placed again.
    void longJumpWithCorrectionsCutAndPlacing() {
        Meet meet;
        const FolderHeader header{"Lengde", "", LengdeKort, "", true, 0, 6, 0};
        const QString folder = QStringLiteral("Lengde J14");
        ScriptedDialogs dialogs;
        HorizontalEngine engine(dialogs, lagreHorisontalMappe(header, meet.file(folder)));
        engine.lastInn(meet.made(folder, header, jumpers(10)), true, "Lengde", true);
        QRandomGenerator draw(14);
        // 15% invalid jumps, 5% "Sto_over", and the rest marks of 3-5 metres. Hundredths are
        // padded to two digits, so a draw of 7 gives "3,07" to "5,07" depending on the metres,
        // with a wind from "+0,0" to "+2,9".
        const auto attempt = [&] {
            const int t = int(draw.bounded(100));
            if (t < 15)
                engine.UgyldigHopp();
            else if (t < 20)
                engine.Sto_over();
            else
                engine.Register_hopp_Gaa_Til_Neste(
                    QStringLiteral("%1,%2")
                        .arg(3 + draw.bounded(3))
                        .arg(draw.bounded(100), 2, 10, QLatin1Char('0')),
                    QStringLiteral("+%1,%2").arg(draw.bounded(3)).arg(draw.bounded(10)));
        };
        // Attempts go on until the final can be prepared, with 200 as a cap.
        for (int i = 0; i < 200 && !engine.klargjerFinalePaa(); ++i) {
            attempt();
            // This holds for i = 3, 10 and 17. The odd ones register an empty mark, clearing the
            // attempt; i = 10 stores "4,44".
            if (i % 7 == 3 && i < 20) { // a correction of an attempt already stored
                QVERIFY(engine.klikkForsok(1 + int(draw.bounded(10)), 1));
                engine.Register_hopp_Gaa_Til_Neste(i % 2 ? QString() : QStringLiteral("4,44"),
                                                   QStringLiteral("+0,1"));
            }
            VERIFY_REPLAY(meet, folder, QStringLiteral("attempt %1").arg(i));
        }
        QVERIFY(engine.Klargjerforfinaleomganger1Click(Finaleval{}));
        VERIFY_REPLAY(meet, folder, QStringLiteral("the cut"));
        for (int i = 0; i < 40 && engine.harForsokTilgode(); ++i) {
            attempt();
            VERIFY_REPLAY(meet, folder, QStringLiteral("final attempt %1").arg(i));
        }
        QVERIFY(engine.Finnplassering1Click());
        VERIFY_REPLAY(meet, folder, QStringLiteral("placed"));
        // The list is reopened, attempt 2 of row 2 gets 6,01, and the placing is made again.
        QVERIFY(engine.Redigerresultatliste1Click());
        QVERIFY(engine.klikkForsok(2, 2));
        engine.Register_hopp_Gaa_Til_Neste(QStringLiteral("6,01"), QStringLiteral("+0,0"));
        QVERIFY(engine.Finnplassering1Click());
        VERIFY_REPLAY(meet, folder, QStringLiteral("placed again"));
    }

    // Ten runners: seeded into heats, a lane swapped, both heats typed, a time corrected,
    // the final made and typed.
    void runningHeatsAndFinal() {
        Meet meet;
        const FolderHeader header{"100 meter", "", LopsKort, "", false, 0, 6, 0};
        const QString folder = QStringLiteral("100 meter G15");
        // Row 0 takes the headings and rows 1-10 the runners.
        Table start(RunColumn::Count, 11);
        start.setRow(0, runningHeadings());
        for (int r = 1; r <= 10; ++r)
            start.setRow(r, {QString::number(r), "G-15", QStringLiteral("Fornamn%1").arg(r),
                             QStringLiteral("Etternamn%1").arg(r), "2011", "IL Krim"});
        // Seed times in the last attempt column, with (7 * r) % 15 taken before adding 10. For
        // example, r = 1 gives "12.17", r = 3 gives "12.16" and r = 5 gives "12.15", all within
        // 12.10-12.24.
        for (int r = 1; r <= 10; ++r)
            start.setCell(r, RunColumn::FirstAttemptValue + RunColumn::AttemptValueCount - 1,
                          QStringLiteral("12.%1").arg(10 + 7 * r % 15));
        ScriptedDialogs dialogs;
        SeededRandom random(15);
        RunningEngine engine(dialogs, random, lagreLopsmappe(header, meet.file(folder)));
        engine.lastInn(meet.made(folder, header, start), Lopsinnstillingar::fraHeader(header));
        QVERIFY(engine.settHeatoppsett(ForsoksheatFinale));
        QVERIFY(engine.Seeding_av_heat());
        VERIFY_REPLAY(meet, folder, QStringLiteral("seeded"));
        engine.velHeat(engine.heatliste().first());
        QVERIFY(engine.bytBane(2, 5));
        VERIFY_REPLAY(meet, folder, QStringLiteral("lane swapped"));
        // Types one heat the way the time entry does: a time for each filled row, then the wind
        // key by key. With hundredths 10, row 1 gets "12.11".
        const auto typeHeat = [&](const Table &heat, int hundredths) {
            HeatEntryEngine entry(dialogs);
            entry.lastInn(heat, header.oevelse, true);
            int first = 1;
            // Leading rows with an empty first cell are skipped, so the first click lands on a
            // filled row.
            while (first < heat.rowCount() && heat.cell(first, 0).isEmpty())
                ++first;
            entry.klikkTid(first);
            for (int r = first; r < heat.rowCount(); ++r) {
                if (heat.cell(r, 0).isEmpty())
                    continue;
                entry.skriv(QStringLiteral("12.%1").arg(hundredths + r));
                entry.tidTast(Tidstast::Enter);
            }
            for (QChar c : QStringLiteral("+0,4"))
                entry.vindTast(c);
            entry.vindEnter();
            return entry.tabell();
        };
        for (const QString &heat : engine.heatliste()) {
            engine.velHeat(heat);
            // Heats are typed from base 10 and the final from base 20, so the final's times differ
            // from the heats'.
            engine.registrerHeat(typeHeat(engine.heattabell().value, 10));
            VERIFY_REPLAY(meet, folder, heat);
        }
        engine.velHeat(engine.heatliste().first());
        // The first time found in the first heat is changed to 11.99 and the heat is registered
        // again.
        Table corrected = engine.heattabell().value; // a time corrected in the time entry
        for (int r = 1; r < corrected.rowCount(); ++r)
            if (!corrected.cell(r, HeatKolonne::Tid).isEmpty()) {
                corrected.setCell(r, HeatKolonne::Tid, QStringLiteral("11.99"));
                break;
            }
        engine.registrerHeat(corrected);
        VERIFY_REPLAY(meet, folder, QStringLiteral("heat typed again"));
        QVERIFY(engine.settFinaleuttak(Heatvinnar));
        QVERIFY(engine.Opprett_finaleheat());
        VERIFY_REPLAY(meet, folder, QStringLiteral("final made"));
        engine.registrerFinale(typeHeat(engine.finaletabell().value, 20));
        VERIFY_REPLAY(meet, folder, QStringLiteral("final typed"));
        const QList<JournalEntry> all = readJournal(meet.journalFile()).value.entries;
        // The journal must hold at least one entry that replaces a non-empty R1_Tid with a
        // different value, not only first writes.
        QVERIFY(std::any_of(all.begin(), all.end(), [](const JournalEntry &e) {
            return e.field == QLatin1String("R1_Tid") && !e.oldValue.isEmpty() &&
                   e.newValue != e.oldValue;
        }));
    }
};

// Runs the slots with a core application and no GUI.
QTEST_GUILESS_MAIN(TstJournalReplay)
#include "tst_journal_replay.moc"
