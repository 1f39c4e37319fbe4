/*
 * Runs one connection check against the FTP account on a thread made for it, with a five-second
 * connect limit. It then posts the outcome to the application's thread, where `answer` runs only
 * if `receiver` still exists.
 */
#include "ui/net/net_test.h"

#include "net/curl_remote_files.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

void provNettilgang(const InstallSettings &account, UserDialogs &dialogs, QObject *receiver,
                    std::function<void(const Status &)> answer) {
    const QPointer<QObject> self(receiver);
    QThread *test = QThread::create([self, account, &dialogs, answer = std::move(answer)] {
        CurlLimits limits;
        limits.connectSeconds = 5;
        const Status connection = CurlRemoteFiles(account, dialogs, limits).checkConnection();
        QMetaObject::invokeMethod(
            qApp,
            [self, connection, answer] {
                if (self)
                    answer(connection);
            },
            Qt::QueuedConnection);
    });
    // The thread deletes itself once the check has returned and the outcome is posted.
    QObject::connect(test, &QThread::finished, test, &QObject::deleteLater);
    test->start();
}
