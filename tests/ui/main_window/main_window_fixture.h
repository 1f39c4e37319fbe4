#pragma once

#include "store/text_file.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "ui/main_window/main_window.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A main window on a temporary program directory with a fixed date and scripted
// message boxes, shown offscreen so that visibility and clicks are real.
struct MainWindowFixture {
    QTemporaryDir progkat;
    FixedClock clock{QDate(2026, 6, 5)};
    ScriptedDialogs dialogs;
    SeededRandom random{20260605};
    std::unique_ptr<TForm_Krimfeld> window;

    void open() {
        window = std::make_unique<TForm_Krimfeld>(progkat.path(), clock, dialogs, random);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class W> W *control(const char *name) const {
        W *w = window->findChild<W *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    QString path(const QString &relative) const { return progkat.filePath(relative); }

    // What the window's status line says; empty while it has no line.
    QString statusLine() const {
        auto *line = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
        return line ? line->currentMessage() : QString();
    }

    // The program's settings for a test FTP server on `port` (plain FTP), club "IL Test".
    void useServer(quint16 port) const {
        QVERIFY(writeTextLines(path("krimfeld.ini"),
                               {"KlubbNamn=IL Test", "FtpVert=127.0.0.1",
                                "FtpPort=" + QString::number(port), "FtpBrukar=user",
                                "FtpPassord=secret", "FtpTLS=N"})
                    .ok());
    }

    // A meet folder of 2026 with its Rapport.ini holding `dateLine` (outdoor unless
    // told otherwise) and the given folder files.
    void makeMeet(const QString &name, const char *dateLine, bool outdoor = true) const {
        QDir().mkpath(path("2026/" + name));
        writeBytes(
            path("2026/" + name + "/Rapport.ini"),
            cp1252("Stevne\r\nÅs\r\n") + dateLine +
                cp1252(outdoor ? "\r\nMin klubb\r\n\r\nJ\r\n\r\n\r\nJ\r\nN\r\nN\r\n\r\n\r\nN\r\n"
                               : "\r\nMin klubb\r\n\r\nJ\r\n\r\n\r\nN\r\nN\r\nN\r\n\r\n\r\nN\r\n"));
    }

    void chooseMeet(const QString &name) const {
        auto *meets = control<QComboBox>("ComboBox_Stemner");
        const int index = meets->findText(name, Qt::MatchExactly);
        QVERIFY(index >= 0);
        meets->setCurrentIndex(index);
        Q_EMIT meets->activated(index);
    }

    // Opens the window and chooses the meet, and then the folder of that meet.
    void openOn(const QString &meet) {
        open();
        chooseMeet(meet);
    }
    void openOnFolder(const QString &meet, const QString &folder) {
        openOn(meet);
        click("ListBox_startmapper", folder);
    }

    void click(const char *listName, const QString &text) const {
        auto *list = control<QListWidget>(listName);
        const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
        QVERIFY2(items.size() == 1, qPrintable(text));
        list->scrollToItem(items.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.first()).center());
    }

    // Runs `act` on the dialog `name` once it is shown modally by the next step.
    template <class D> void whenShown(const char *name, std::function<void(D *)> act) const {
        QTimer::singleShot(0, window.get(), [this, name, act] {
            D *dialog = control<D>(name);
            QVERIFY2(dialog->isVisible(), name);
            act(dialog);
        });
    }
};
