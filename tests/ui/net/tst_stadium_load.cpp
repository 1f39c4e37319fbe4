// Many clients on the results server while marks are typed: every live socket gets the
// last mark, every polling client is answered, and the window's key -> disk time is
// printed beside the same run without clients. The suite runs a small load; the full
// one (500 sockets, 200 pollers, 100 marks over 60 s) is scripts/stadium-load.
#include "stadium_load.h"

namespace {

int setting(const char *name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestStadiumLoad : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyClientSeesTheLastMark() {
        LoadPlan plan;
        plan.sockets = setting("KRIMFELD_LOAD_SOCKETS", 40);
        plan.pollers = setting("KRIMFELD_LOAD_POLLERS", 20);
        plan.marks = setting("KRIMFELD_LOAD_MARKS", 15);
        plan.seconds = setting("KRIMFELD_LOAD_SECONDS", 3);
        plan.pollIntervalMs = setting("KRIMFELD_LOAD_POLL_MS", 500);
        LocalServer server;
        const quint16 port = startLoadServer(server, plan.sockets + plan.pollers);
        QVERIFY(port != 0);

        LoadPlan quiet = plan;
        quiet.sockets = quiet.pollers = 0;
        const LoadRun alone = typeUnderLoad(server, port, quiet);
        const LoadRun loaded = typeUnderLoad(server, port, plan);
        QCOMPARE(loaded.keyToDiskMs.size(), plan.marks);
        QCOMPARE(loaded.socketsReady, plan.sockets);
        QVERIFY(!loaded.lastMark.isEmpty());
        QCOMPARE(loaded.outcome.open, plan.sockets);
        QCOMPARE(loaded.outcome.sawLast, plan.sockets);
        QVERIFY(plan.pollers == 0 || loaded.outcome.polls >= plan.pollers);
        QCOMPARE(loaded.outcome.failedPolls, 0);
        const double ratio =
            quantile(loaded.keyToDiskMs, 0.5) / std::max(0.001, quantile(alone.keyToDiskMs, 0.5));
        qInfo("key -> disk, median / p95 ms: %.2f / %.2f with %d sockets and %d pollers, "
              "%.2f / %.2f without; ratio of medians %.2f; %d polls answered",
              quantile(loaded.keyToDiskMs, 0.5), quantile(loaded.keyToDiskMs, 0.95), plan.sockets,
              plan.pollers, quantile(alone.keyToDiskMs, 0.5), quantile(alone.keyToDiskMs, 0.95),
              ratio, loaded.outcome.polls);
    }
};

QTEST_MAIN(TestStadiumLoad)
#include "tst_stadium_load.moc"
