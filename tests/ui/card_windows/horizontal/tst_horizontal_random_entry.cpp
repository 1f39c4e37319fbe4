#include "events/field/field_series.h"
#include "ui/card_windows/horizontal/horizontal_window_fixture.h"

#include <QRandomGenerator>
#include <array>

// Random key sequences played into the real window, many small folders one
// after the other. After every step: every stored mark (and wind) is, digit
// for digit, what was typed into its box, or the window said why not; no
// folder setting changed; someone is due until all six attempts are done.
// KRIMFELD_PROPERTY_STEPS and KRIMFELD_PROPERTY_SEED play longer or other runs.

namespace {

QString siffer(const QString &tekst) {
    QString s;
    for (QChar c : tekst)
        if (c.isDigit())
            s += c;
    return s;
}

// Digits without the leading and trailing zeros, which carry no digit typed.
QString kjerne(const QString &tekst) {
    QString s = siffer(tekst);
    while (s.startsWith(u'0'))
        s.remove(0, 1);
    while (s.endsWith(u'0'))
        s.chop(1);
    return s;
}

// The whole metres (or metres per second) of a text with a comma.
QString heile(const QString &tekst) {
    QString s = siffer(tekst.section(u',', 0, 0));
    while (s.startsWith(u'0'))
        s.remove(0, 1);
    return s;
}

// The stored text holds the typed digits in their order, the comma where it was typed.
bool likSomSkrive(const QString &lagra, const QString &skrive) {
    QString s = skrive;
    s.replace(u'.', u',');
    if (kjerne(lagra) != kjerne(s))
        return false;
    return !s.contains(u',') || heile(lagra) == heile(s);
}

// What the test knows of one field: typing has begun, and the keys taken.
struct Skriving {
    bool i_gang = false;
    QString tastar;
    void nullstill() {
        i_gang = false;
        tastar.clear();
    }
};

enum Tast {
    Siffer,
    Komma,
    Enter,
    Esc,
    Tab,
    Venstre,
    Hogre,
    Opp,
    Ned,
    Ins,
    Delete,
    Backspace,
    Ugyldig,
    Minus,
    Pluss,
    Meny,
    Klikk,
    AntalTastar
};

Tast trekk(QRandomGenerator &rnd) {
    const int t = int(rnd.bounded(100));
    if (t < 40)
        return Siffer;
    if (t < 45)
        return Komma;
    if (t < 60)
        return Enter;
    return Tast(2 + int(rnd.bounded(AntalTastar - 2)));
}

int stegTotalt() {
    const int n = qEnvironmentVariableIntValue("KRIMFELD_PROPERTY_STEPS");
    return n > 0 ? n : 1500;
}

} // namespace

class TstHorizontalRandomEntry : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void randomKeysStoreOnlyWhatWasTyped_data() {
        QTest::addColumn<bool>("vind");
        QTest::newRow("without wind") << false;
        QTest::newRow("with wind") << true;
    }
    void randomKeysStoreOnlyWhatWasTyped() {
        QFETCH(bool, vind);
        const quint32 fro = qEnvironmentVariableIsSet("KRIMFELD_PROPERTY_SEED")
                                ? quint32(qEnvironmentVariableIntValue("KRIMFELD_PROPERTY_SEED"))
                                : 2312;
        QRandomGenerator rnd(fro + (vind ? 1 : 0));
        const QStringList ovelsar = vind ? QStringList{"Lengde", "Tresteg"}
                                         : QStringList{"Kule", "Diskos", "Spyd", "Lengde"};
        const QStringList klassar{"J-14", "G-12", "MS", "KS", "G-16"};
        int steg = 0;
        while (steg < stegTotalt()) {
            QList<QStringList> u = hopparar(2 + int(rnd.bounded(3)));
            for (QStringList &a : u)
                a[2] = klassar[rnd.bounded(klassar.size())];
            LengdeVindauge h(u, ovelsar[rnd.bounded(ovelsar.size())], vind);
            QVERIFY(h.opne({1040, 760}, vind));
            QCOMPARE(h.motor().vindNotert(), vind);
            spel(h, rnd, steg);
            if (QTest::currentTestFailed())
                return;
        }
    }

  private:
    // One folder until all attempts are done or the steps run out.
    void spel(LengdeVindauge &h, QRandomGenerator &rnd, int &steg) {
        Skriving merke, vindSkriving;
        QStringList logg;
        const FolderHeader hovud = h.paaDisk().header;
        while (steg < stegTotalt() && h.motor().Omgangnummer() <= AntalForsok) {
            ++steg;
            const QStringList serierFoer = h.serier();
            const QList<int> dueFoer = h.due();
            const qsizetype meldingarFoer = h.dialogs.shown.size();
            h.fokus(); // the window is active again after a menu, as for a user
            const bool iMerke = h.merke()->hasFocus();
            const bool iVind = h.vind()->hasFocus();
            const QString vistMerke = h.merke()->text();
            const QString vistVind = h.vind()->text();
            const QString lagraVind = h.motor().lagraVind();
            const Tast t = trekk(rnd);
            QChar teikn;
            h.dialogs.answers = {rnd.bounded(2) == 0};
            switch (t) {
            case Siffer:
                teikn = QChar(u'0' + rnd.bounded(10));
                h.tast(QString(teikn));
                break;
            case Komma:
                teikn = rnd.bounded(2) ? u',' : u'.';
                h.tast(QString(teikn));
                break;
            case Enter:
                h.tast(Qt::Key_Return);
                break;
            case Esc:
                h.tast(Qt::Key_Escape);
                break;
            case Tab:
                h.tast(Qt::Key_Tab);
                break;
            case Venstre:
                h.tast(Qt::Key_Left);
                break;
            case Hogre:
                h.tast(Qt::Key_Right);
                break;
            case Opp:
                h.tast(Qt::Key_Up);
                break;
            case Ned:
                h.tast(Qt::Key_Down);
                break;
            case Ins:
                h.tast(Qt::Key_Insert);
                break;
            case Delete:
                h.tast(Qt::Key_Delete);
                break;
            case Backspace:
                h.tast(Qt::Key_Backspace);
                break;
            case Ugyldig:
                h.tast("x");
                break;
            case Minus:
                h.tast("-");
                break;
            case Pluss:
                h.tast("+");
                break;
            case Meny: {
                const Qt::Key bokstav = std::array{Qt::Key_F, Qt::Key_S, Qt::Key_I}[rnd.bounded(3)];
                QTest::keyClick(h.fokus(), bokstav, Qt::AltModifier);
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
                                  1 + int(rnd.bounded(AntalForsok)));
                break;
            }
            case AntalTastar:
                break;
            }
            logg << QString::number(int(t)) + (teikn.isNull() ? QString() : QString(teikn));
            const bool melding = h.dialogs.shown.size() > meldingarFoer;
            const QStringList serier = h.serier();
            const QString kva = QStringLiteral("step %1, last keys %2")
                                    .arg(steg)
                                    .arg(logg.mid(qMax(0, logg.size() - 40)).join(u' '));

            // The folder's settings stay as they were.
            QVERIFY2(h.paaDisk().header == hovud, qPrintable(kva));
            QVERIFY2(h.motor().vindNotert() == hovud.Noterevind, qPrintable(kva));

            // Only Enter, "x" and "-" store; everything else leaves the marks.
            const bool lagrar = t == Enter || t == Ugyldig || t == Minus;
            if (!lagrar)
                QVERIFY2(serier == serierFoer, qPrintable(kva));
            if (serier != serierFoer) {
                const int rad = dueFoer[0], nr = dueFoer[1];
                for (int r = 0; r < serier.size(); ++r)
                    if (r != rad - 1)
                        QVERIFY2(serier[r] == serierFoer[r], qPrintable(kva));
                const QString lagra = merkeAv(serier[rad - 1], nr);
                if (t == Ugyldig)
                    QVERIFY2(lagra == "x", qPrintable(kva));
                if (t == Minus)
                    QVERIFY2(lagra == "-", qPrintable(kva));
                if (t == Enter && merke.i_gang && !merke.tastar.isEmpty()) {
                    QVERIFY2(lagra == vistMerke, qPrintable(kva + " shown " + vistMerke));
                    QVERIFY2(likSomSkrive(lagra, merke.tastar),
                             qPrintable(kva + " typed " + merke.tastar + " stored " + lagra));
                }
                if (t == Enter && !merke.i_gang)
                    QVERIFY2(lagra == merkeAv(serierFoer[rad - 1], nr), qPrintable(kva));
                const QString v = vindAv(serier[rad - 1], nr);
                if (t == Enter && h.motor().vindNotert() && ErGyldigMerke(lagra)) {
                    if (vindSkriving.i_gang && !siffer(vindSkriving.tastar).isEmpty())
                        QVERIFY2(likSomSkrive(v, vindSkriving.tastar),
                                 qPrintable(kva + " wind typed " + vindSkriving.tastar +
                                            " stored " + v));
                    else if (!vindSkriving.i_gang)
                        QVERIFY2(v == lagraVind, qPrintable(kva));
                } else {
                    QVERIFY2(v.isEmpty() || (t == Enter && !merke.i_gang), qPrintable(kva));
                }
            }

            // What the test knows of the fields, after the key.
            // Esc leaves a mark under way in its field; a digit typed on the
            // sheet goes on in the mark field.
            const bool tilMerke = iMerke || (!iVind && h.merke()->hasFocus());
            if (serier != serierFoer || h.due() != dueFoer) {
                merke.nullstill();
                vindSkriving.nullstill();
            } else if (tilMerke && (t == Siffer || t == Komma || t == Backspace)) {
                if (!merke.i_gang)
                    merke = {true, {}};
                if (t == Backspace)
                    merke.tastar.chop(1);
                else if (!melding)
                    merke.tastar += teikn;
            } else if (((iMerke || iVind) && t == Delete) ||
                       (t == Ins && h.merke()->text().isEmpty())) {
                // Delete empties the field; Ins ("Over 10 meter") does where it switches.
                merke = {true, {}};
            } else if (iVind && (t == Siffer || t == Komma || t == Backspace)) {
                if (!vindSkriving.i_gang)
                    vindSkriving = {true, {}};
                if (t == Backspace)
                    vindSkriving.tastar.chop(1);
                else if (!melding)
                    vindSkriving.tastar += teikn;
            } else if ((iMerke || iVind) && (t == Minus || t == Pluss)) {
                vindSkriving.i_gang = true; // the sign of the wind
            } else if (t != Siffer && t != Komma && t != Backspace) {
                // Another key (Esc, an arrow, a menu) that changed a field
                // showed something else there: typing begins anew.
                if (h.merke()->text() != vistMerke)
                    merke.nullstill();
                if (h.vind()->text() != vistVind)
                    vindSkriving.nullstill();
            }

            // Someone is due until all six attempts are done.
            QVERIFY2(h.motor().harForsokTilgode() || h.motor().Omgangnummer() > AntalForsok,
                     qPrintable(kva));
            QVERIFY2(h.fila_er_tabellen(), qPrintable(kva));
        }
    }
};

QTEST_MAIN(TstHorizontalRandomEntry)
#include "tst_horizontal_random_entry.moc"
