#include "ui/card_windows/vertical/vertical_window_fixture.h"

#include <QRandomGenerator>
#include <array>

// Random key sequences played into the real high-jump window, on small folders
// one after the other. After every step: a mark that appears is the key just
// typed (only "o", "x" and "-" store one, Delete takes the last away), the
// folder's header stays, and someone is due until the competition is over.
// KRIMFELD_PROPERTY_STEPS and KRIMFELD_PROPERTY_SEED play longer or other runs.

namespace {

const QString Plan = QStringLiteral("120,125,130 +3");

// The marks of a series in order, heights left out: "120(o)125(xo)" gives "oxo".
QString merker(const QString &serie) {
    QString m;
    bool inne = false;
    for (QChar c : serie) {
        if (c == u'(' || c == u')')
            inne = c == u'(';
        else if (inne)
            m += c;
    }
    return m;
}

// Each athlete's series by first name: the folder file is kept in the order
// of the standing, so rows move as marks are stored.
QMap<QString, QString> serierAv(const HoppVindauge &h) {
    const QStringList namn = feltIFila(h.fil, &TDeltakar::Fornamn);
    const QStringList serier = h.serier();
    QMap<QString, QString> s;
    for (qsizetype i = 0; i < namn.size(); ++i)
        s.insert(namn[i], serier.value(i));
    return s;
}

int stegTotalt() {
    const int n = qEnvironmentVariableIntValue("KRIMFELD_PROPERTY_STEPS");
    return n > 0 ? n : 1500;
}

// The keys the test plays: marks, moves, Esc, Delete, Enter, menus and clicks.
enum Tast { Merke, Venstre, Hogre, Opp, Ned, Esc, Delete, Enter, Ins, Meny, Klikk, AntalTastar };

} // namespace

class TstVerticalRandomEntry : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void randomKeysStoreOnlyWhatWasTyped() {
        const quint32 fro = qEnvironmentVariableIsSet("KRIMFELD_PROPERTY_SEED")
                                ? quint32(qEnvironmentVariableIntValue("KRIMFELD_PROPERTY_SEED"))
                                : 1412;
        QRandomGenerator rnd(fro);
        int steg = 0;
        while (steg < stegTotalt()) {
            const int antal = 2 + int(rnd.bounded(3));
            HoppVindauge h(hopparar(antal, QStringList(antal, "120()")), Plan);
            QVERIFY(h.opne());
            spel(h, rnd, steg);
            if (QTest::currentTestFailed())
                return;
        }
    }

  private:
    void spel(HoppVindauge &h, QRandomGenerator &rnd, int &steg) {
        const FolderHeader hovud = h.paaDisk().header;
        const VerticalEngine &m = h.vindauge.motor();
        QStringList logg;
        int utanEndring = 0;
        while (steg < stegTotalt() && !m.KonkuranseErFerdig() && utanEndring < 80) {
            ++steg;
            const QMap<QString, QString> foer = serierAv(h);
            const int t =
                int(rnd.bounded(100)) < 55 ? Merke : 1 + int(rnd.bounded(AntalTastar - 1));
            QChar merke;
            QApplication::setActiveWindow(&h.vindauge);
            QWidget *mottakar = QApplication::focusWidget() ? QApplication::focusWidget()
                                                            : static_cast<QWidget *>(h.ark());
            switch (Tast(t)) {
            case Merke:
                merke = QString("oox-")[int(rnd.bounded(4))];
                QTest::keyClick(mottakar, merke.toLatin1());
                break;
            case Venstre:
                QTest::keyClick(mottakar, Qt::Key_Left);
                break;
            case Hogre:
                QTest::keyClick(mottakar, Qt::Key_Right);
                break;
            case Opp:
                QTest::keyClick(mottakar, Qt::Key_Up);
                break;
            case Ned:
                QTest::keyClick(mottakar, Qt::Key_Down);
                break;
            case Esc:
                QTest::keyClick(mottakar, Qt::Key_Escape);
                break;
            case Delete:
                QTest::keyClick(mottakar, Qt::Key_Delete);
                break;
            case Enter:
                QTest::keyClick(mottakar, Qt::Key_Return);
                break;
            case Ins:
                QTest::keyClick(mottakar, Qt::Key_Insert);
                break;
            case Meny: {
                const Qt::Key b =
                    std::array{Qt::Key_F, Qt::Key_S, Qt::Key_I, Qt::Key_V}[rnd.bounded(4)];
                QTest::keyClick(mottakar, b, Qt::AltModifier);
                if (QWidget *meny = QApplication::activePopupWidget())
                    QTest::keyClick(meny, Qt::Key_Escape);
                QTRY_VERIFY(!QApplication::activePopupWidget());
                QApplication::processEvents();
                break;
            }
            case Klikk: {
                const CardPage side = h.ark()->view().page;
                if (side.shown() > 0)
                    h.klikkForsok(side.StartKortFra + int(rnd.bounded(side.shown())),
                                  1 + int(rnd.bounded(3)), int(rnd.bounded(3)));
                break;
            }
            case AntalTastar:
                break;
            }
            logg << QString::number(t) + (merke.isNull() ? QString() : QString(merke));
            const QString kva = QStringLiteral("step %1, last keys %2")
                                    .arg(steg)
                                    .arg(logg.mid(qMax(0, logg.size() - 40)).join(u' '));
            const QMap<QString, QString> etter = serierAv(h);
            utanEndring = etter == foer ? utanEndring + 1 : 0;

            // A mark appears only by its own key, and it is that key.
            int endra = 0;
            for (auto r = etter.cbegin(); r != etter.cend(); ++r) {
                const QString a = merker(foer.value(r.key())), b = merker(r.value());
                if (a == b)
                    continue;
                ++endra;
                if (t == Delete) {
                    QVERIFY2(a.startsWith(b) && b.size() == a.size() - 1, qPrintable(kva));
                    continue;
                }
                QVERIFY2(t == Merke, qPrintable(kva));
                qsizetype i = 0;
                while (i < a.size() && i < b.size() && a[i] == b[i])
                    ++i;
                QVERIFY2(i < b.size() ? b[i] == merke : a.startsWith(b), qPrintable(kva));
            }
            QVERIFY2(endra <= 1, qPrintable(kva));

            // The header changes by no key played here.
            QVERIFY2(h.paaDisk().header == hovud, qPrintable(kva));
            // Someone is due while the competition runs.
            QVERIFY2(m.KonkuranseErFerdig() ||
                         (m.SkalHoppeNr() >= 1 && m.SkalHoppeNr() < m.tabell().rowCount()),
                     qPrintable(kva));
        }
    }
};

QTEST_MAIN(TstVerticalRandomEntry)
#include "tst_vertical_random_entry.moc"
