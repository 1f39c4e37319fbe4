// The state and the newest mark of an event as the results server shows them, from the
// folder as it is stored.
#include "net/local_server/live_results.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a folder whose event is always named Høyde, whatever the card type, with one athlete per
// row made by TDeltakar::fromFields.
Folder folder(TStartKortType type, const QList<QStringList> &rows) {
    Folder f;
    f.header.oevelse = QStringLiteral("Høyde");
    f.header.StartKortType = type;
    for (const QStringList &fields : rows)
        f.athletes << TDeltakar::fromFields(fields);
    return f;
}

// The ten fields of one athlete row. Name, club and year are fixed, so every expected mark text
// below reads "Åse Årnes (Bærum IL)". The last field stays empty.
QStringList athlete(const QString &stnr, const QString &klasse, const QString &place,
                    const QString &result, const QString &lister) {
    return {stnr,
            QStringLiteral("Åse"),
            QStringLiteral("Årnes"),
            QStringLiteral("Bærum IL"),
            QStringLiteral("2012"),
            klasse,
            place,
            result,
            lister,
            {}};
}

} // namespace

class TestLiveResults : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A height listed with empty brackets, as in "120()", holds no attempt. So a folder of entry
    // heights only is expected to be not started, while one attempt such as "120(x)" makes it
    // running.
    void stateOfAnEvent_data() {
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<int>("state");
        const auto ns = int(EventState::NotStarted);
        const auto on = int(EventState::Running);
        const auto done = int(EventState::Finished);
        QTest::addRow("entry heights only")
            << folder(HoydeKort, {athlete("1", "J-13", "", "", "120()")}) << ns;
        QTest::addRow("first mark") << folder(HoydeKort, {athlete("1", "J-13", "", "", "120(x)"),
                                                          athlete("2", "J-13", "", "", "")})
                                    << on;
        // A result without a place still keeps the event running. Only when every athlete who
        // needs a place has one is it finished.
        QTest::addRow("results but one not placed")
            << folder(HoydeKort, {athlete("1", "J-13", "1", "130", "130(o)"),
                                  athlete("2", "J-13", "", "125", "125(o)")})
            << on;
        QTest::addRow("all placed")
            << folder(HoydeKort, {athlete("1", "J-13", "1", "130", "130(o)"),
                                  athlete("2", "J-13", "2", "125", "125(o)")})
            << done;
        // The row expects a J-10 athlete without a place, and an athlete with DNS and an empty
        // list, not to hold the event back from finished.
        QTest::addRow("young class and no result count as placed")
            << folder(LengdeKort, {athlete("1", "J-10", "", "3,12", "3,12()"),
                                   athlete("2", "J-13", "", "DNS", "")})
            << done;
        // A running card whose list holds only a heat such as "1/4", and no times, is expected to
        // count as not started.
        QTest::addRow("running heats without times")
            << folder(LopsKort, {athlete("1", "J-13", "", "", "1/4")}) << ns;
    }
    // States are compared as ints because the data columns hold ints.
    void stateOfAnEvent() {
        QFETCH(Folder, folder);
        QFETCH(int, state);
        QCOMPARE(int(eventState(folder)), state);
    }

    // The mark comes from the athlete whose list differs between the two folders. A height of 125
    // is written "1,25", followed by the attempt letters at that height.
    void newestMarkNamesTheAthleteAndTheMark() {
        const Folder before = folder(HoydeKort, {athlete("1", "J-13", "", "", "120(o)"),
                                                 athlete("2", "J-13", "", "", "120(o)")});
        Folder after = before;
        after.athletes[1].Lister = QStringLiteral("120(o)125(x)");
        QCOMPARE(newestMark(QStringLiteral("Høyde"), before, after),
                 QStringLiteral("Høyde: Åse Årnes (Bærum IL) 1,25 x"));
        // The trailing "130()" has no attempts, so the expected mark stays at the last height with
        // attempts, 1,25 xo.
        after.athletes[1].Lister = QStringLiteral("120(o)125(xo)130()"); // the next height set up

        QCOMPARE(newestMark(QStringLiteral("Høyde"), before, after),
                 QStringLiteral("Høyde: Åse Årnes (Bærum IL) 1,25 xo"));
        Folder throws = folder(LengdeKort, {athlete("1", "J-13", "", "", "")});
        Folder thrown = throws;
        // A long jump mark keeps its bracketed part after a space: "4,52(1,2)" gives "4,52 (1,2)".
        thrown.athletes[0].Lister = QStringLiteral("4,52(1,2)");
        QCOMPARE(newestMark(QStringLiteral("Lengde"), throws, thrown),
                 QStringLiteral("Lengde: Åse Årnes (Bærum IL) 4,52 (1,2)"));
        // A change at a height already in the list also counts: "120(o)" becoming "120(xxo)" gives
        // 1,20 xxo.
        after.athletes[1].Lister = QStringLiteral("120(xxo)125()");
        QCOMPARE(newestMark(QStringLiteral("Høyde"), before, after),
                 QStringLiteral("Høyde: Åse Årnes (Bærum IL) 1,20 xxo"));
        // Identical folders give no mark. So does a before folder with no athletes, even though
        // the after folder has marks.
        QVERIFY(newestMark(QStringLiteral("Høyde"), before, before).isEmpty());
        QVERIFY(newestMark(QStringLiteral("Høyde"), Folder{}, after).isEmpty());
    }

    // The day's folders give the events in order; a page sent by a window keeps its body
    // and the folder is read again.
    void pagesFollowTheFolderFiles() {
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/Høyde J-13.txt");
        Folder f = folder(HoydeKort, {athlete("7", "J-13", "", "", "120()")});
        QVERIFY(Lagre_mappe(f, file).ok());
        LiveResults results;
        // The second path does not exist. It is expected to be skipped, leaving one event.
        results.setFolders({file, dir.path() + QStringLiteral("/mangler.txt")});
        QCOMPARE(results.events().size(), 1);
        // The page name is the file name without its ".txt".
        QCOMPARE(results.events().first().pageName, QStringLiteral("Høyde J-13"));
        QCOMPARE(int(results.events().first().state), int(EventState::NotStarted));
        f.athletes[0].Lister = QStringLiteral("120(o)");
        QVERIFY(Lagre_mappe(f, file).ok());
        // The page is given as page name, event name, folder file and a function that makes its
        // lines. The expected body is the line between "<body>" and "</body>", without the html
        // and body lines.
        const LiveEvent &event = results.update(
            {QStringLiteral("Høyde J-13"), QStringLiteral("Høyde"), file, [] {
                 return QStringList{QStringLiteral("<html>"), QStringLiteral("<body>"),
                                    QStringLiteral("<p>side</p>"), QStringLiteral("</body>")};
             }});
        QCOMPARE(event.body, QStringLiteral("<p>side</p>"));
        // The state is Running although the page itself holds no marks, so update reads the saved
        // file again.
        QCOMPARE(int(event.state), int(EventState::Running));
        QCOMPARE(results.lastMark(), QStringLiteral("Høyde: Åse Årnes (Bærum IL) 1,20 o"));
        // Setting the same folder list again must keep the body sent by the window.
        results.setFolders({file});
        QCOMPARE(results.events().first().body, QStringLiteral("<p>side</p>"));
    }
};

// Runs the tests with a console application, with no GUI.
QTEST_GUILESS_MAIN(TestLiveResults)
#include "tst_live_results.moc"
