// A station for the race test, in a process of its own: given the server's port, its
// program folder, a code, a meet and a folder, it takes the folder each time it reads a
// line "ta" on its standard input and answers "1" (taken) or "0" (not taken).
#include "net/share/share_client.h"
#include "net/share_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    ScriptedDialogs dialogs;
    SystemClock clock;
    CurlRemoteFiles remote(testAccount(quint16(args[1].toUInt())), dialogs);
    ShareStation station(remote, testKlubb, args[2], 2026, clock);
    station.timing.pollMs = 5;
    QTextStream in(stdin), out(stdout);
    QString line;
    while (in.readLineInto(&line) && line == u"ta") {
        const bool taken = hentStartmappe(station, args[3], args[4], args[5]).ok();
        QFile::remove(sharedFolderFile(station.klientkopi(args[4]), args[5]));
        out << (taken ? "1" : "0") << Qt::endl;
    }
    return 0;
}
