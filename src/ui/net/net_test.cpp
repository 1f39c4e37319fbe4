#include "ui/net/net_test.h"

#include "net/curl_remote_files.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

void provNettilgang(const InstallSettings &account, UserDialogs &dialogs, QObject *receiver,
                    std::function<void(bool)> answer) {
    const QPointer<QObject> self(receiver);
    QThread *test = QThread::create([self, account, &dialogs, answer = std::move(answer)] {
        CurlLimits limits;
        limits.connectSeconds = 5;
        const bool ok = CurlRemoteFiles(account, dialogs, limits).NettilgangOK();
        QMetaObject::invokeMethod(
            qApp,
            [self, ok, answer] {
                if (self)
                    answer(ok);
            },
            Qt::QueuedConnection);
    });
    QObject::connect(test, &QThread::finished, test, &QObject::deleteLater);
    test->start();
}
