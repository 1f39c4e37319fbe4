#include "ui/common/modal_helper.h"
#include "ui/common/screen_setup.h"
#include "ui/main_window/main_window_fixture.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>

// The program on a laptop of 1280x720 at 150 %, as many secretariat PCs are set up:
// the offscreen platform is given that screen, with window frames, and Qt scales it
// (853x480 device-independent pixels).
namespace {

// A meet of one day with the folder "Mappe" of 12 long jumpers chosen.
void medMappe(MainWindowFixture &f) {
    f.makeMeet(QString::fromUtf8("Vår"), "05.06.2026");
    QByteArray fil = "Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n";
    for (int i = 1; i <= 12; ++i)
        fil += QByteArray::number(i) + ";Ut\xf8var" + QByteArray::number(i) +
               ";Hoppar;IL Krim;2011;G-15;;;;\r\n";
    writeBytes(f.path(QString::fromUtf8("2026/Vår/Mappe.txt")), fil);
    f.openOnFolder(QString::fromUtf8("Vår"), QStringLiteral("Mappe"));
}

// A button the user can bring into view and click: the window lies on the screen
// and, scrolled to the button, the button lies whole on the screen and in the part
// of its scroll area that is shown.
QString naaKnappen(MainWindowFixture &f, const char *name) {
    auto *knapp = f.control<QPushButton>(name);
    if (!knapp->isVisible())
        return QString::fromLatin1(name) + QStringLiteral(" is hidden");
    QRect synleg = omraade();
    for (QWidget *w = knapp->parentWidget(); w; w = w->parentWidget())
        if (auto *rulle = qobject_cast<QScrollArea *>(w)) {
            rulle->ensureWidgetVisible(knapp);
            synleg &= paaSkjermen(rulle->viewport());
        }
    QApplication::processEvents();
    const QRect her = paaSkjermen(knapp);
    return synleg.contains(her) ? QString()
                                : knapp->text() + QStringLiteral(" at ") + tekst(her) +
                                      QStringLiteral(" outside ") + tekst(synleg);
}

} // namespace

class TstScaledScreen : public QObject {
    Q_OBJECT

  public:
    static void initMain() {
        useOneScreen(1280, 720);
        qputenv("QT_SCALE_FACTOR", "1.5");
    }

  private Q_SLOTS:
    void theScreenIsScaled() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(853, 480));
    }

    // The main window keeps within the screen whatever its column holds: the meet
    // column scrolls rather than makes the window taller, and every button of it can
    // be brought into view and clicked.
    void theMainWindowFitsAndScrolls_data() {
        QTest::addColumn<bool>("nyMappe");
        QTest::newRow("folder chosen") << false;
        QTest::newRow("new-folder panel") << true;
    }
    void theMainWindowFitsAndScrolls() {
        QFETCH(bool, nyMappe);
        MainWindowFixture f;
        medMappe(f);
        if (nyMappe) {
            f.control<QPushButton>("Button_Ny_Startmappe")->click();
            f.control<QRadioButton>("RadioButton_Lop")->click();
        }
        QApplication::processEvents();
        QVERIFY2(omraade().contains(f.window->frameGeometry()),
                 qPrintable(QStringLiteral("frame ") + tekst(f.window->frameGeometry()) +
                            QStringLiteral(" asks for ") +
                            QString::number(f.window->minimumSizeHint().width()) +
                            QStringLiteral("x") +
                            QString::number(f.window->minimumSizeHint().height())));
        const char *knappar[] = {"Button_Lag_resultatliste", "Button_Skriv_ut_startliste",
                                 "Button_Skriv_ut_deltakerliste", "Button_Legg_til_utover",
                                 "Button_Koble_til_som_administrator"};
        for (const char *name : knappar)
            QCOMPARE(naaKnappen(f, name), QString());
        if (nyMappe)
            QCOMPARE(naaKnappen(f, "Button_OK_Ny_Startmappe"), QString());
    }
};

QTEST_MAIN(TstScaledScreen)
#include "tst_scaled_screen.moc"
