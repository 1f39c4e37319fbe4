#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

// The clients of a load on the results server, in a process of their own so that they
// take nothing from the window's thread (live_client_swarm), at the lowest priority.
class ClientSwarm {
  public:
    struct Outcome {
        int open = 0;    // sockets still open at the end
        int sawLast = 0; // sockets whose last message held the last mark
        int polls = 0;
        int failedPolls = 0;
    };

    ClientSwarm(quint16 port, const QString &pagePath, int sockets, int pollers,
                int pollIntervalMs) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The clients stand in for phones, whose work is not the PC's: they run at the
        // lowest priority, so that what is measured is the program beside its server.
        process_.start(QStringLiteral("nice"),
                       {QStringLiteral("-n"), QStringLiteral("19"),
                        QStringLiteral(LIVE_CLIENT_SWARM), QString::number(port), pagePath,
                        QString::number(sockets), QString::number(pollers),
                        QString::number(pollIntervalMs)});
        process_.waitForStarted(10000);
    }
    ~ClientSwarm() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // The sockets open once every socket has had its first message; -1 on a failure.
    int waitReady(int ms = 40000) {
        const QByteArray line = readLine(ms);
        return line.startsWith("klar ") ? line.mid(5).trimmed().toInt() : -1;
    }

    // Ends the load and tells how the clients fared against the last mark `text`.
    Outcome finish(const QString &text, int ms = 20000) {
        process_.write("slutt " + text.toUtf8() + '\n');
        const QList<QByteArray> fields = readLine(ms).trimmed().split(' ');
        process_.waitForFinished(5000);
        if (fields.size() != 5 || fields[0] != "resultat")
            return {-1, -1, -1, -1};
        return {fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt()};
    }

  private:
    // Reads a line, keeping the caller's event loop (the window, the server's signals)
    // going meanwhile.
    QByteArray readLine(int ms) {
        QDeadlineTimer deadline(ms);
        while (!process_.canReadLine() && !deadline.hasExpired() &&
               process_.state() == QProcess::Running) {
            process_.waitForReadyRead(10);
            QCoreApplication::processEvents();
        }
        return process_.canReadLine() ? process_.readLine() : QByteArray();
    }

    QProcess process_;
};
