#include "events/card/card_sheet_painter.h"
#include "events/running/heat_lanes.h"
#include "ui/common/screen_setup.h"
#include "ui/running/running_window_fixture.h"

#include <QSet>

// Keyboard alone through the heat organiser and the time-entry window: the
// control that has the focus always shows it with a clear frame, and on the
// sheet of cards the frame is on the card the keys go to.
namespace {

// Where `w` lies in its window.
QRect iVindauget(const QWidget *w) {
    return QRect(w->mapTo(w->window(), QPoint()), w->size());
}

// The widget's picture as the screen shows it, children and all.
QImage bilete(QWidget *w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of the focus colour in `b` inside `ytre` and outside `indre`.
int fokuspunkt(const QImage &b, const QRect &ytre, const QRect &indre = {}) {
    const QRgb farge = focusColour().rgb();
    int n = 0;
    for (int y = qMax(0, ytre.top()); y <= qMin(b.height() - 1, ytre.bottom()); ++y) {
        const auto *linje = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = qMax(0, ytre.left()); x <= qMin(b.width() - 1, ytre.right()); ++x)
            n += linje[x] == farge && !indre.contains(x, y);
    }
    return n;
}

// The pixels of the focus colour on the band along the edge of `r`, from
// `ut` pixels outside it to `inn` pixels inside.
int ringpunkt(const QImage &b, const QRect &r, int ut, int inn) {
    return fokuspunkt(b, r.adjusted(-ut, -ut, ut, ut), r.adjusted(inn, inn, -inn, -inn));
}

// Empty when the window shows a frame all round the focus control and nowhere
// else; else what it shows.
QString ringRundtFokus(QWidget *vindauge) {
    QWidget *fokus = QApplication::focusWidget();
    if (!fokus || fokus->window() != vindauge)
        return QStringLiteral("the focus is outside the window");
    const QImage b = bilete(vindauge);
    const QRect r = iVindauget(fokus);
    const int rundt = ringpunkt(b, r, 3, 0), alle = fokuspunkt(b, b.rect());
    if (rundt < 2 * (r.width() + r.height()) || rundt != alle)
        return QStringLiteral("%1: %2 focus pixels around it, %3 in all")
            .arg(fokus->objectName())
            .arg(rundt)
            .arg(alle);
    return {};
}

// A heat table of `baner` lanes without times; start number = lane × 10.
Table heat(int baner) {
    Table h(HeatKolonne::Count, baner + 1);
    for (int r = 1; r <= baner; ++r)
        h.setRow(r, {QString::number(r * 10), "G-15", "Fornamn", "Etternamn", "2011", "IL Krim",
                     baneTekst(r), QString(), QString(), QString()});
    return h;
}

} // namespace

class TstRunningFocus : public QObject {
    Q_OBJECT

  public:
    static void initMain() { useOneScreen(1366, 768); }

  private Q_SLOTS:
    // Tab from the athlete list through the organiser of a ten-athlete 200 m
    // with heats and a final: every stop has its frame, none other is drawn.
    void theOrganiserFramesTheFocus() {
        Folder mappe = Lopsmappe::ny("200 meter", "G-15", 10);
        mappe.header.Heatoppsett = 1;
        ShownOrganiser o;
        QVERIFY(o.open(mappe));
        TForm_StartkortMappe_Lop &w = o.w;
        kontroll<QWidget>(&w, "ListView")->setFocus();
        QSet<QString> stopp;
        for (int k = 0; k < 8; ++k) {
            QTRY_VERIFY2(ringRundtFokus(&w).isEmpty(), qPrintable(ringRundtFokus(&w)));
            stopp << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const char *namn : {"ListView", "ListBox_heat_runde1", "ListView1",
                                 "ComboBox_Heatoppsett", "SpinEdit_antal_i_heatet"})
            QVERIFY2(stopp.contains(namn), namn);
    }

    // The time-entry sheet: the card due has the frame while the keys go to
    // the sheet, and Down moves it; Enter opens the time field, which then has
    // the frame instead of the card.
    void theHeatCardsFrameTheFocus() {
        ScriptedDialogs dialogs;
        TForm_Registrere_resultat_Lop w(dialogs);
        bool vist = false;
        naarVist(w.objectName(), [&](QWidget *) {
            Kortskriving k{&w};
            const auto kort = [&](int rad) {
                return ringpunkt(bilete(w.ark()), w.feltRect(rad, &TStartkortLop::Startkort), 0, 2);
            };
            QVERIFY(w.ark()->hasFocus());
            const int foerste = w.motor().LoeperNummer();
            QTRY_VERIFY2(kort(foerste) > 2 * w.feltRect(foerste, &TStartkortLop::Startkort).width(),
                         qPrintable(QString::number(kort(foerste))));
            const QImage ark = bilete(w.ark());
            QCOMPARE(
                fokuspunkt(ark, ark.rect()),
                fokuspunkt(ark,
                           w.feltRect(foerste, &TStartkortLop::Startkort).adjusted(-2, -2, 2, 2)));
            QTest::keyClick(w.ark(), Qt::Key_Down);
            const int neste = w.motor().LoeperNummer();
            QVERIFY(neste != foerste);
            QTRY_COMPARE(kort(foerste), 0);
            QVERIFY(kort(neste) > 2 * w.feltRect(neste, &TStartkortLop::Startkort).width());
            QTest::keyClick(w.ark(), Qt::Key_Return);
            QVERIFY(k.tid()->isVisible() && k.tid()->hasFocus());
            QTRY_COMPARE(kort(neste), 0);
            QTRY_VERIFY2(ringRundtFokus(&w).isEmpty(), qPrintable(ringRundtFokus(&w)));
            vist = true;
            QTest::keyClick(k.tid(), Qt::Key_Escape);
            k.lukk();
        });
        w.registrer(heat(4), {"200 meter - 1. heat", "1. heat", "200 meter", false, "G-15", true});
        QVERIFY(vist);
    }
};

QTEST_MAIN(TstRunningFocus)
#include "tst_running_focus.moc"
