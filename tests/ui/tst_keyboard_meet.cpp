#include "ui/card_windows/horizontal/horizontal_window.h"
#include "ui/card_windows/vertical/vertical_window.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/running/testlop_window.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QWindow>

// A small meet from an empty data folder with the keyboard alone. Every key goes
// to the window that has the keyboard through the window system, as a real key
// does: the focus widget, shortcuts, mnemonics, pop-up menus and dialogs route it.
// Widgets are only read, to check what the keys did.
namespace {

QWidget *hovudvindauge = nullptr;

// The window that has the keyboard: an open pop-up menu, else the modal window on
// top, else the main window. A window manager activates a modal window when it is
// shown and the window below when it closes; the offscreen platform does not
// always, so this does it.
QWindow *aktivtVindauge() {
    if (QWidget *meny = QApplication::activePopupWidget())
        return meny->windowHandle();
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *aktiv = modal ? modal : hovudvindauge;
    if (!aktiv->isActiveWindow() || QGuiApplication::focusWindow() != aktiv->windowHandle()) {
        aktiv->activateWindow();
        if (!QTest::qWaitForWindowActive(aktiv->windowHandle()))
            qFatal("%s does not take the keyboard", qPrintable(aktiv->objectName()));
    }
    return aktiv->windowHandle();
}

void tast(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(aktivtVindauge(), k, mod);
}

// Typed text: one key per character, Norwegian letters included.
void skriv(const QString &tekst) {
    for (const QChar c : tekst)
        QTest::sendKeyEvent(QTest::Click, aktivtVindauge(),
                            static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// Tab until the named control has the keyboard, as a user does.
void tabTil(const char *namn) {
    for (int i = 0; i < 40; ++i) {
        if (QWidget *w = QApplication::focusWidget(); w && w->objectName() == namn)
            return;
        tast(Qt::Key_Tab);
    }
    QFAIL(qPrintable(QStringLiteral("Tab never reaches ") + namn));
}

// In the open menu: Down until the item is highlighted, then Return.
void velgIMeny(const QString &tekst) {
    auto *meny = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY2(meny, qPrintable(tekst));
    for (int i = 0; i < 20 && !(meny->activeAction() && meny->activeAction()->text() == tekst); ++i)
        tast(Qt::Key_Down);
    QVERIFY2(meny->activeAction(), qPrintable(tekst));
    QCOMPARE(meny->activeAction()->text(), tekst);
    tast(Qt::Key_Return);
}

// Runs `gjer` from the event loop (inside a modal window's own) once `klar` holds.
void naarSant(std::function<bool()> klar, std::function<void()> gjer) {
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, klar, gjer] {
        if (!klar())
            return;
        timer->stop();
        timer->deleteLater();
        gjer();
    });
    timer->start();
}

TForm_StartkortMappe_Vertikale_hopp *hoppvindauge() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<TForm_StartkortMappe_Vertikale_hopp *>(w); v && v->isVisible())
            return v;
    return nullptr;
}

} // namespace

class TstKeyboardMeet : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The meet, three athletes, a high-jump folder, the athletes into it, and the
    // jumping with one athlete who did not turn up, to the results in the folder file.
    void aWholeMeetWithTheKeyboardAlone() {
        MainWindowFixture f;
        f.open();
        hovudvindauge = f.window.get();

        tast(Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(f.control<QWidget>("Edit_Nytt_stemne")->isVisible());
        skriv("Kveldsstemne");
        bool infoLukka = false;
        naarVist("Form_Info_Nytt_stemne", [&infoLukka](QWidget *d) {
            tast(Qt::Key_Tab); // from the meet's name to its place
            skriv("Ås stadion");
            tast(Qt::Key_Return);
            infoLukka = !d->isVisible();
        });
        tast(Qt::Key_Return);
        QVERIFY(infoLukka);
        QTRY_COMPARE(f.window->state().meet, QString("Kveldsstemne"));
        QVERIFY(readBytes(f.path("2026/Kveldsstemne/Rapport.ini")).contains(cp1252("Ås stadion")));

        for (const char *namn : {"Åse Ørnes", "Bea Berg", "Cecilie Dahl"}) {
            bool lagra = false;
            naarVist("Form_LeggTilNyUtover", [&](QWidget *d) {
                const QStringList delar = QString::fromUtf8(namn).split(' ');
                for (const QString &felt :
                     {delar[0], delar[1], QString("IL Krim"), QString("2013")}) {
                    skriv(felt);
                    tast(Qt::Key_Tab);
                }
                tast(Qt::Key_Right); // from "Gutt" to "Jente"
                tast(Qt::Key_Space);
                tast(Qt::Key_Return);
                lagra = !d->isVisible();
            });
            tast(Qt::Key_L, Qt::AltModifier);
            QTRY_VERIFY(lagra);
        }
        QCOMPARE(f.control<QTreeWidget>("ListView_Deltaktar_arkiv")->topLevelItemCount(), 3);

        tast(Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(f.control<QWidget>("Edit_Ny_Startmappe")->isVisible());
        skriv("Høyde J-13");
        tast(Qt::Key_Tab); // the first event group: high jump and pole vault
        tast(Qt::Key_Space);
        tast(Qt::Key_Tab); // its events, high jump first
        tast(Qt::Key_Down);
        tast(Qt::Key_Return); // takes the event and goes on: nothing is made yet
        const QString mappe = f.path("2026/Kveldsstemne/Høyde J-13.txt");
        QVERIFY(!QFile::exists(mappe));
        tast(Qt::Key_Return);
        QVERIFY(QFile::exists(mappe));

        tabTil("ListView_Deltaktar_arkiv");
        tast(Qt::Key_A, Qt::ControlModifier);
        tast(Qt::Key_Insert);
        QCOMPARE(f.control<QTreeWidget>("ListView_Utover_i_Startmapper")->topLevelItemCount(), 3);

        // The window asks for the heights as it opens: the start height is typed.
        naarVist("Form_Sett_Hopphoyder", [](QWidget *) {
            tast(Qt::Key_A, Qt::ControlModifier);
            skriv("110");
            tast(Qt::Key_Return);
        });
        bool lukka = false;
        naarSant(
            [] {
                auto *w = hoppvindauge();
                return w && QApplication::activeModalWidget() == w &&
                       w->motor().Alle_Opp_hoyder_satt();
            },
            [&] {
                // A failed check leaves the window open: close it so that the test ends.
                const auto lukkVedFeil = qScopeGuard([] {
                    if (auto *w = hoppvindauge())
                        w->reject();
                });
                skriv("o"); // Åse clears 110
                // Bea, due next, did not turn up: the Menu key on her card.
                naarVist("PopupMenu_Startkort",
                         [](QWidget *) { velgIMeny("Sett \"Bea Berg\" til ikke møtt!"); });
                tast(Qt::Key_Menu);
                skriv("xo");     // Cecilie clears 110 at her second attempt
                skriv("xxxxxx"); // both fail three times at 115
                QVERIFY(hoppvindauge()->motor().KonkuranseErFerdig());
                tast(Qt::Key_F, Qt::AltModifier);
                velgIMeny("Lukk");
                lukka = true;
            });
        tast(Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(lukka);
        QTRY_VERIFY(!hoppvindauge());
        QCOMPARE(readBytes(mappe),
                 cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=110,115,120,125 +5\r\n"
                        "1;Åse;Ørnes;IL Krim;2013;J-13;1;110;110(o)115(xxx);\r\n"
                        "3;Cecilie;Dahl;IL Krim;2013;J-13;2;110;110(xo)115(xxx);\r\n"
                        "2;Bea;Berg;IL Krim;2013;J-13;;DNS;110();\r\n"));
    }

    void everyMenuOfAnEventWindowOpensWithAltAndItsLetter_data() {
        QTest::addColumn<QString>("vindauge");
        for (const char *namn : {"høyde", "lengde", "testløp"})
            QTest::newRow(namn) << QString::fromUtf8(namn);
    }

    // Alt and the underlined letter open each shown menu of an event window's menu
    // bar (no two share a letter); the bar's own items have their letters too.
    void everyMenuOfAnEventWindowOpensWithAltAndItsLetter() {
        QFETCH(QString, vindauge);
        ScriptedDialogs dialogs;
        FixedClock klokke{QDate(2026, 6, 5)};
        std::unique_ptr<QDialog> w;
        if (vindauge == QString::fromUtf8("høyde"))
            w = std::make_unique<TForm_StartkortMappe_Vertikale_hopp>(dialogs, klokke);
        else if (vindauge == QString::fromUtf8("lengde"))
            w = std::make_unique<TForm_StartkortMappe_hopp_og_kast>(dialogs, klokke);
        else
            w = std::make_unique<TForm_StartkortMappe_TestLop>(dialogs);
        hovudvindauge = w.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QSet<QChar> bokstavar;
        for (QAction *a : w->findChild<QMenuBar *>()->actions()) {
            const QKeySequence alt = QKeySequence::mnemonic(a->text());
            QVERIFY2(!alt.isEmpty(), qPrintable(a->text()));
            const QChar bokstav = a->text().at(a->text().indexOf('&') + 1).toUpper();
            QVERIFY2(!bokstavar.contains(bokstav), qPrintable(a->text()));
            bokstavar << bokstav;
            if (!a->menu() || !a->isVisible())
                continue;
            tast(static_cast<Qt::Key>(bokstav.unicode()), Qt::AltModifier);
            QTRY_COMPARE(QApplication::activePopupWidget(), a->menu());
            tast(Qt::Key_Escape); // closes the menu; the keys are the window's again
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QVERIFY(w->isVisible());
        }
        hovudvindauge = nullptr;
    }
};

QTEST_MAIN(TstKeyboardMeet)
#include "tst_keyboard_meet.moc"
