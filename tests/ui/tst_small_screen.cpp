#include "tools/meet_copy.h"
#include "ui/card_windows/horizontal/horizontal_window.h"
#include "ui/card_windows/vertical/vertical_window.h"
#include "ui/common/modal_helper.h"
#include "ui/common/screen_setup.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/net/club_server.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>

// The program on a laptop screen of 1280x720: the offscreen platform is given
// that one screen, with window frames, before the application starts.
namespace {

QString tekst(const QSize &s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Rows 1..`antal` of a folder: high jumpers waiting at 120, or long jumpers.
QByteArray mappefil(bool hoyde, int antal) {
    QByteArray b = hoyde ? "H\xf8yde\r\n\r\nStartkorttype=1\r\nOppflytting=120,125,130 +3\r\n"
                         : "Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n";
    for (int i = 1; i <= antal; ++i)
        b += QByteArray::number(i) + ";Ut\xf8var" + QByteArray::number(i) +
             ";Hoppar;IL Krim;2011;G-15;;;" + (hoyde ? "120()" : "") + ";\r\n";
    return b;
}

// The main window opened on a meet with the folder "Mappe" of 12 athletes chosen.
void medMappe(MainWindowFixture &f, bool hoyde) {
    f.makeMeet("Vår", "05.06.2026");
    writeBytes(f.path("2026/Vår/Mappe.txt"), mappefil(hoyde, 12));
    f.openOnFolder("Vår", "Mappe");
}

// The card of the athlete due lies whole on the sheet, and the sheet on the screen.
QString kortetSomSkalHoppe(const CardSheetWidget *ark, int rad) {
    const int k = ark->view().page.cardOf(rad);
    if (!ark->sheet().onPage(k))
        return QStringLiteral("row %1 is not on the page").arg(rad);
    const TFelt f = ark->sheet().onCard(k, ark->sheet().Startkort.Startkort);
    const QRect kort(ark->mapToGlobal(QPoint(f.left, f.top)), QSize(f.width, f.hight));
    if (!paaSkjermen(ark).contains(kort) || !omraade().contains(kort))
        return QStringLiteral("card %1 of row %2 at %3 is cut").arg(k).arg(rad).arg(tekst(kort));
    return {};
}

// The least room the main window's contents ask for, once the layout has settled.
QSize minstestorleik(MainWindowFixture &f) {
    QApplication::processEvents();
    return f.window->centralWidget()->minimumSizeHint();
}

// The first button shown in the main window that does not lie whole on the screen.
QString knappUtanforSkjermen(MainWindowFixture &f) {
    QApplication::processEvents();
    for (QPushButton *b : f.window->findChildren<QPushButton *>()) {
        const QRect knapp = paaSkjermen(b);
        if (b->isVisible() && b->window() == f.window.get() && !omraade().contains(knapp))
            return b->text() + QStringLiteral(" at ") + tekst(knapp);
    }
    return {};
}

} // namespace

class TstSmallScreen : public QObject {
    Q_OBJECT

  public:
    static void initMain() { useOneScreen(1280, 720); }

  private Q_SLOTS:
    void theScreenIsALaptop() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 720));
    }

    void theMainWindowOpensWithinTheScreen() {
        MainWindowFixture f;
        f.open();
        QVERIFY2(omraade().contains(f.window->frameGeometry()),
                 qPrintable(QStringLiteral("frame ") + tekst(f.window->frameGeometry())));
        // The athlete lists share the room between them equally to begin with.
        const QList<int> lister = f.control<QSplitter>("Splitter_Utoverlister")->sizes();
        QVERIFY2(qAbs(lister.value(0) - lister.value(1)) <= 2,
                 qPrintable(QStringLiteral("%1 / %2").arg(lister.value(0)).arg(lister.value(1))));
    }

    // With a meet and a folder chosen every control of the meet column is on the
    // screen, the log-on button at the bottom too.
    void theMainWindowWithAFolderStaysWithinTheScreen() {
        MainWindowFixture f;
        medMappe(f, true);
        QVERIFY(omraade().contains(f.window->frameGeometry()));
        for (const char *name :
             {"Button_Endre_klubb", "ListBox_startmapper", "Button_Vis_startkortmappe",
              "Button_Koble_til_som_administrator"}) {
            auto *control = f.control<QWidget>(name);
            QVERIFY2(control->isVisible() && omraade().contains(paaSkjermen(control)), name);
        }
    }

    // The new-folder panel takes the place of the folder list: with every choice it
    // offers shown, the main window asks for no more room than with the list, stays
    // within the screen, and every button lies on it, "OK" and the log-on button too.
    void theNewFolderPanelAddsNoRoom_data() {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<QString>("ovelse");
        QTest::addColumn<bool>("slaaSaman");
        QTest::newRow("high jump")
            << "RadioButton_Hoyde_Stav" << QString::fromUtf8("Høyde") << false;
        QTest::newRow("shot, merge") << "RadioButton_Lengde_Kast"
                                     << "Kule" << true;
        QTest::newRow("60 m, merge") << "RadioButton_Lop"
                                     << "60 meter" << true;
        QTest::newRow("other running")
            << "RadioButton_Lop" << QString::fromUtf8("Andre løpsøvelser") << false;
    }
    void theNewFolderPanelAddsNoRoom() {
        QFETCH(QString, gruppe);
        QFETCH(QString, ovelse);
        QFETCH(bool, slaaSaman);
        MainWindowFixture f;
        medMappe(f, true);
        const QSize before = minstestorleik(f);
        f.control<QPushButton>("Button_Ny_Startmappe")->click();
        QTest::keyClicks(f.control<QLineEdit>("Edit_Ny_Startmappe"), "Ny");
        f.control<QRadioButton>(qPrintable(gruppe))->click();
        QComboBox *liste = nullptr;
        for (auto *c : f.window->findChildren<QComboBox *>())
            if (c->isVisible() && c->findText(ovelse, Qt::MatchExactly) >= 0)
                liste = c;
        QVERIFY(liste);
        liste->setCurrentIndex(liste->findText(ovelse, Qt::MatchExactly));
        if (slaaSaman)
            f.control<QCheckBox>("CheckBox_Sla_sammen")->click();
        QVERIFY(f.control<QPushButton>("Button_OK_Ny_Startmappe")->isVisible());
        const QSize no = minstestorleik(f);
        QVERIFY2(no.height() <= before.height(),
                 qPrintable(tekst(no) + QStringLiteral(" against ") + tekst(before)));
        QCOMPARE(knappUtanforSkjermen(f), QString());
        QVERIFY2(omraade().contains(f.window->frameGeometry()),
                 qPrintable(QStringLiteral("frame ") + tekst(f.window->frameGeometry())));
    }

    // An event window opened from the main window lies within the screen, and
    // while marks are typed the athlete due always has his card whole.
    void theDueCardStaysWhole_data() {
        QTest::addColumn<bool>("hoyde");
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("tastar");
        QStringList hopp, lengde;
        for (int i = 0; i < 14; ++i) {
            hopp << (i % 3 == 2 ? "x" : "o");
            lengde << QStringLiteral("4%1\r").arg(10 + i);
        }
        QTest::newRow("high jump") << true << "Form_StartkortMappe_Vertikale_hopp" << hopp;
        QTest::newRow("long jump") << false << "Form_StartkortMappe_hopp_og_kast" << lengde;
    }
    void theDueCardStaysWhole() {
        QFETCH(bool, hoyde);
        QFETCH(QString, vindauge);
        QFETCH(QStringList, tastar);
        MainWindowFixture f;
        medMappe(f, hoyde);
        bool vist = false;
        naarVist(vindauge, [&](QWidget *w) {
            vist = true;
            QVERIFY(omraade().contains(w->frameGeometry()));
            auto *ark = kontroll<CardSheetWidget>(w, "Startkortark");
            ark->drawPending();
            const auto skalHoppe = [&] {
                return hoyde ? static_cast<TForm_StartkortMappe_Vertikale_hopp *>(w)
                                   ->motor()
                                   .SkalHoppeNr()
                             : static_cast<TForm_StartkortMappe_hopp_og_kast *>(w)
                                   ->motor()
                                   .SkalHoppeNummer();
            };
            QCOMPARE(kortetSomSkalHoppe(ark, skalHoppe()), QString());
            for (const QString &t : tastar) {
                QApplication::setActiveWindow(w);
                QWidget *mottakar = QApplication::focusWidget() ? QApplication::focusWidget() : ark;
                for (QChar c : t)
                    QTest::keyClick(mottakar, c.toLatin1());
                ark->drawPending();
                QCOMPARE(kortetSomSkalHoppe(ark, skalHoppe()), QString());
            }
        });
        f.control<QPushButton>("Button_Vis_startkortmappe")->click();
        QVERIFY(vist);
    }

    // The sharing buttons come into the main window's left column as a station logs on,
    // as administrator or as client: the column grows neither taller nor wider, and every
    // button shown lies on the screen.
    void loggingOnAddsNoRoom() {
        QTemporaryDir root;
        FtpTestServer server;
        startClubServer(server, root.path());
        MainWindowFixture admin, client;
        copyFixtureMeet(admin.path(""), "Vårstemne");
        admin.useServer(server.port);
        client.useServer(server.port);
        admin.open();
        client.open();
        const QSize before = minstestorleik(admin);
        QCOMPARE(minstestorleik(client), before);
        // No taller and no wider than before the log-on.
        const auto ingenMeirPlass = [&before](MainWindowFixture &f) {
            const QSize no = minstestorleik(f);
            return no.width() <= before.width() && no.height() <= before.height()
                       ? QString()
                       : tekst(no) + QStringLiteral(" against ") + tekst(before);
        };

        logOnAsAdministrator(admin);
        admin.chooseMeet("Vårstemne");
        QVERIFY(admin.control<QPushButton>("Button_Bli_administrator_paa_stemne")->isVisible());
        QCOMPARE(ingenMeirPlass(admin), QString());
        QCOMPARE(knappUtanforSkjermen(admin), QString());
        admin.control<QPushButton>("Button_Bli_administrator_paa_stemne")->click();
        const QString code = admin.control<QLineEdit>("Edit_koblings_kode")->text();
        QVERIFY(admin.control<QPushButton>("Button_Synkroniser_stemne")->isVisible());
        QCOMPARE(ingenMeirPlass(admin), QString());
        QCOMPARE(knappUtanforSkjermen(admin), QString());

        logOn(client, [&](QWidget *d) {
            kontroll<QRadioButton>(d, "RadioButton_Klient")->click();
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Koblingskode"), code);
        });
        QVERIFY(client.control<QPushButton>("Button_Dele_Utoverliste")->isVisible());
        QVERIFY(client.control<QLineEdit>("Edit_koblings_kode")->isVisible());
        QCOMPARE(ingenMeirPlass(client), QString());
        QCOMPARE(knappUtanforSkjermen(client), QString());
    }
};

QTEST_MAIN(TstSmallScreen)
#include "tst_small_screen.moc"
