/*
 * Tests Forbered_opne_mapper, which prepares a slot for a folder name, event and file in the
 * three-slot list of open start folders and returns its index. It also tests hoppoevelseAv, which
 * maps an event name to a Hoppoevelse.
 */
#include "events/vertical/open_folders.h"

#include <QTest>

namespace {

// Joins each slot's name with a star when active, so one list shows the whole state, empty slots
// included.
QStringList namn(const AktiveStartMapper &faner) {
    QStringList n;
    for (const TAktivStartMappe &f : faner)
        n << f.namn + (f.aktiv ? "*" : "");
    return n;
}

} // namespace

class TstOpenFolders : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // With several folders not allowed, the other slots are emptied and slot 0 takes the new
    // folder as the active one.
    void oneFolderAtATimeEmptiesTheOthers() {
        AktiveStartMapper faner;
        faner[0] = {"A", "Høyde", "a.txt", true};
        faner[1] = {"B", "Høyde", "b.txt", false};
        QCOMPARE(Forbered_opne_mapper(faner, false, "C", "Stav", "c.txt"), 0);
        QCOMPARE(namn(faner), QStringList({"C*", "", ""}));
        QCOMPARE(faner[0].ovelse, QString("Stav"));
        QCOMPARE(faner[0].filnamn, QString("c.txt"));
    }

    // A new name takes the first free slot. A name already held is made active where it stands,
    // and the active star moves to it.
    void severalFoldersReuseTheirEntryOrTakeTheFirstFree() {
        AktiveStartMapper faner;
        faner[0] = {"A", "Høyde", "a.txt", true};
        faner[2] = {"B", "Høyde", "b.txt", false};
        QCOMPARE(Forbered_opne_mapper(faner, true, "C", "Høyde", "c.txt"), 1);
        QCOMPARE(namn(faner), QStringList({"A", "C*", "B"}));
        QCOMPARE(Forbered_opne_mapper(faner, true, "B", "Høyde", "ny.txt"), 2);
        QCOMPARE(namn(faner), QStringList({"A", "C", "B*"}));
        QCOMPARE(faner[2].filnamn, QString("b.txt")); // a held entry keeps its file
    }

    // With every slot taken, slot 0 is dropped, the others move up, and the new folder goes last.
    void aFourthFolderDropsTheOldest() {
        AktiveStartMapper faner;
        faner[0] = {"A", "Høyde", "a.txt", false};
        faner[1] = {"B", "Høyde", "b.txt", true};
        faner[2] = {"C", "Høyde", "c.txt", false};
        QCOMPARE(Forbered_opne_mapper(faner, true, "D", "Stav", "d.txt"), 2);
        QCOMPARE(namn(faner), QStringList({"B", "C", "D*"}));
        QCOMPARE(faner[0].filnamn, QString("b.txt"));
    }

    // Names must match exactly; any other name, even lower-case "høyde", gives Stav.
    void eventByName() {
        QCOMPARE(hoppoevelseAv("Høyde"), Hoppoevelse::Hoyde);
        QCOMPARE(hoppoevelseAv("Høyde uten tilløp"), Hoppoevelse::HoydeUtenTillop);
        QCOMPARE(hoppoevelseAv("Stav"), Hoppoevelse::Stav);
        QCOMPARE(hoppoevelseAv("høyde"), Hoppoevelse::Stav);
    }
};

QTEST_GUILESS_MAIN(TstOpenFolders)
#include "tst_open_folders.moc"
