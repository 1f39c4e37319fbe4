#include "events/field/field_series.h"
#include "ui/card_windows/card_sheet_widget.h"
#include "ui/running/running_window_fixture.h"
#include "ui/running/testlop_window.h"

#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QRegularExpression>

// Random key sequences played into the real time-entry window and the real
// simple running card, on small folders, with a fixed seed: after every step
// every stored time is, digit for digit, what was typed into its box (or the
// window showed a message), no setting changed without its own key, and
// someone is due unless the heat or the event is finished. A run plays
// KRIMFELD_PROPERTY_STEPS steps per window (400 when not set).
namespace {

int steg() {
    const int n = qEnvironmentVariableIntValue("KRIMFELD_PROPERTY_STEPS");
    return n > 0 ? n : 400;
}

// A time as groups: the whole numbers before the decimal point (the last "."
// or ","), read from the right, and the decimals as written.
struct Tidsdelar {
    QList<int> heile;
    QString desimalar;
    bool harPunkt = false;

    explicit Tidsdelar(const QString &tid) {
        int punkt = -1;
        for (int i = int(tid.size()) - 1; i >= 0 && punkt < 0; --i)
            if (tid[i] == u'.' || tid[i] == u',')
                punkt = i;
        harPunkt = punkt >= 0;
        desimalar = harPunkt ? tid.mid(punkt + 1).trimmed() : QString();
        for (const QString &g :
             (harPunkt ? tid.left(punkt) : tid).split(QRegularExpression(QStringLiteral("[:.,]"))))
            heile << QString(g).remove(u' ').toInt();
        while (heile.size() > 1 && heile.first() == 0)
            heile.removeFirst();
    }
};

QString siffer(const QString &t) {
    QString s;
    for (QChar c : t)
        if (c.isDigit())
            s += c;
    while (s.startsWith(u'0'))
        s.remove(0, 1);
    return s;
}

// The stored time is what was typed: with a decimal point the same whole
// groups (zeros in front aside) and the same decimals (`fyllDesimalar`: the
// decimals may be filled with zeros, as the simple card stores them);
// without one the same digits in the same order.
bool somSkrive(const QString &skrive, const QString &lagra, bool fyllDesimalar) {
    const Tidsdelar s(skrive), l(lagra);
    if (!s.harPunkt) {
        // Digits alone go into the mask's groups in the order typed; what the
        // mask adds around them (a group's zero in front, decimals not typed)
        // is zeros. So the typed digits are the stored ones, in order, with
        // only zeros between or after them.
        const QString typed = siffer(skrive);
        qsizetype neste = 0;
        for (QChar c : siffer(lagra)) {
            if (neste < typed.size() && c == typed[neste])
                ++neste;
            else if (c != u'0')
                return false;
        }
        return neste == typed.size();
    }
    if (s.heile != l.heile)
        return false;
    QString d = s.desimalar;
    while (fyllDesimalar && d.size() < l.desimalar.size())
        d += u'0';
    return d == l.desimalar;
}

// One key or click of the sequence, by its kind.
enum class Slag {
    Siffer,
    Skilje,
    Enter,
    Esc,
    Tab,
    Pil,     // Up or Down: store and move
    Sidepil, // Left or Right: nothing to store
    Meny,
    Delete,
    Ins,
    CtrlM,
    Klikk
};

Slag trekkSlag(QRandomGenerator &g) {
    // Digits most often, as at the table.
    static const Slag slag[] = {
        Slag::Siffer, Slag::Siffer, Slag::Siffer, Slag::Siffer, Slag::Siffer, Slag::Skilje,
        Slag::Enter,  Slag::Enter,  Slag::Esc,    Slag::Tab,    Slag::Pil,    Slag::Sidepil,
        Slag::Meny,   Slag::Delete, Slag::Ins,    Slag::CtrlM,  Slag::Klikk};
    return slag[g.bounded(int(std::size(slag)))];
}

QWidget *mottakar() {
    if (QWidget *p = QApplication::activePopupWidget())
        return p;
    return QApplication::focusWidget();
}

// A key press as a user gives it, to the widget that has the keyboard.
void trykk(Slag s, QRandomGenerator &g, QWidget *vindauge) {
    QWidget *w = mottakar() ? mottakar() : vindauge;
    switch (s) {
    case Slag::Siffer:
        QTest::keyClick(w, char('0' + g.bounded(10)));
        break;
    case Slag::Skilje:
        QTest::keyClick(w, ".,:"[g.bounded(3)]);
        break;
    case Slag::Enter:
        QTest::keyClick(w, Qt::Key_Return);
        break;
    case Slag::Esc:
        QTest::keyClick(w, Qt::Key_Escape);
        break;
    case Slag::Tab:
        QTest::keyClick(w, Qt::Key_Tab);
        break;
    case Slag::Pil:
        QTest::keyClick(w, g.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
        break;
    case Slag::Sidepil:
        QTest::keyClick(w, g.bounded(2) ? Qt::Key_Left : Qt::Key_Right);
        break;
    case Slag::Meny: {
        // A menu opened by its letter and closed with Esc (the menu bar's
        // highlight too, by a second Esc). Items of the bar that open a
        // window of their own ("Hjelp") are not played.
        QList<QChar> bokstavar;
        for (const QAction *a : vindauge->findChild<QMenuBar *>()->actions())
            if (a->menu() && a->isVisible())
                bokstavar << a->text().at(a->text().indexOf(u'&') + 1).toUpper();
        if (bokstavar.isEmpty())
            break;
        QTest::keyClick(w, bokstavar[g.bounded(int(bokstavar.size()))].toLatin1(), Qt::AltModifier);
        for (int i = 0; i < 20 && !QApplication::activePopupWidget(); ++i)
            QTest::qWait(5);
        for (int i = 0; i < 20 && QApplication::activePopupWidget(); ++i) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTest::qWait(5);
        }
        if (QWidget *f = QApplication::focusWidget(); f && f->inherits("QMenuBar"))
            QTest::keyClick(f, Qt::Key_Escape);
        break;
    }
    case Slag::Delete:
        QTest::keyClick(w, Qt::Key_Delete);
        break;
    case Slag::Ins:
        QTest::keyClick(w, Qt::Key_Insert);
        break;
    case Slag::CtrlM:
        QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier);
        break;
    case Slag::Klikk:
        break;
    }
}

// What the user has typed into the box that is open, as far as the window took it.
struct Boks {
    QString skrive;
    bool roert = false; // emptied or typed into since it was opened

    void opna() { *this = {}; }
};

// Takes the key into the model when the window took it (no message came).
void ta(Boks &b, Slag s, QChar teikn, bool melding) {
    if (melding)
        return;
    switch (s) {
    case Slag::Siffer:
    case Slag::Skilje:
        if (!b.roert)
            b.skrive.clear();
        b.skrive += teikn;
        b.roert = true;
        break;
    case Slag::Delete:
        b.skrive.clear();
        b.roert = true;
        break;
    case Slag::Ins:
    case Slag::CtrlM:
        b.skrive.clear();
        break;
    default:
        break;
    }
}

} // namespace

class TstRunningEntryProperty : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theTimeEntryWindowStoresWhatWasTyped() {
        QRandomGenerator g(20261213);
        const QStringList oevelsar{"60 meter", "200 meter", "800 meter", "1500 meter"};
        int spela = 0;
        while (spela < steg()) {
            ScriptedDialogs dialogs;
            TForm_Registrere_resultat_Lop w(dialogs);
            Table h(HeatKolonne::Count, 9);
            for (int bane = 1; bane <= 8; ++bane)
                if (g.bounded(3) != 0)
                    h.setRow(bane, {QString::number(bane), "G-15", "F", "E", "2011", "IL Krim",
                                    baneTekst(bane), QString(), QString(), QString()});
            const QString oevelse = oevelsar[g.bounded(int(oevelsar.size()))];
            const int runde = qMin(80, steg() - spela);
            naarVist(w.objectName(), [&](QWidget *) {
                const HeatEntryEngine &m = w.motor();
                Boks boks;
                for (int i = 0; i < runde; ++i, ++spela) {
                    const Table foer = m.tabell();
                    const int bane = m.LoeperNummer();
                    const bool open = m.tidsfeltSynleg();
                    const int modus = m.Input_maske_modus();
                    const bool manuell = m.manuellTid();
                    const qsizetype meldingar = dialogs.shown.size();
                    const Slag s = trekkSlag(g);
                    QChar teikn;
                    if (s == Slag::Klikk) {
                        const int r = 1 + g.bounded(h.rowCount() - 1);
                        QTest::mouseClick(w.ark(), Qt::LeftButton, {},
                                          w.feltRect(r, &TStartkortLop::Tid).center());
                    } else {
                        const quint32 seed = g.generate();
                        QRandomGenerator kopi(seed);
                        QRandomGenerator bruk(seed);
                        if (s == Slag::Siffer)
                            teikn = QChar('0' + kopi.bounded(10));
                        else if (s == Slag::Skilje)
                            teikn = QChar(".,:"[kopi.bounded(3)]);
                        trykk(s, bruk, &w);
                    }
                    const bool melding = dialogs.shown.size() > meldingar;
                    const QString kva = QStringLiteral("step %1, lane %2, typed \"%3\"")
                                            .arg(spela)
                                            .arg(bane)
                                            .arg(boks.skrive);
                    // A stored time changed only in the box's lane, as typed there.
                    for (int r = 1; r < h.rowCount(); ++r) {
                        const QString no = m.tabell().cell(r, HeatKolonne::Tid);
                        if (no == foer.cell(r, HeatKolonne::Tid))
                            continue;
                        QVERIFY2(open && r == bane && boks.roert,
                                 qPrintable(kva + " row " + QString::number(r)));
                        QVERIFY2(somSkrive(boks.skrive, no, false),
                                 qPrintable(kva + " stored " + no));
                    }
                    // Settings change only by their own keys.
                    QVERIFY2(m.Input_maske_modus() == modus || s == Slag::Ins, qPrintable(kva));
                    QVERIFY2(m.manuellTid() == manuell || s == Slag::CtrlM, qPrintable(kva));
                    // Someone is due until the heat has its places: an editor is
                    // open or a runner without a time is there for the next key.
                    if (!NokonHarPlass(m.tabell()) && !AlleHarTid(m.tabell()))
                        QVERIFY2(m.tidsfeltSynleg() || m.vindfeltSynleg() || m.ventar() > 0,
                                 qPrintable(kva));
                    if (!(open && m.tidsfeltSynleg() && m.LoeperNummer() == bane) ||
                        (!melding && (s == Slag::Enter || s == Slag::Esc || s == Slag::Klikk ||
                                      s == Slag::Pil)))
                        boks.opna();
                    ta(boks, s, teikn, melding);
                }
                dialogs.answers = {false};
                kontroll<QAction>(&w, "Lukk1")->trigger();
            });
            w.registrer(h, {"t", "1. heat", oevelse, false, "G-15", g.bounded(2) == 0});
        }
    }

    void theSimpleCardStoresWhatWasTyped() {
        QRandomGenerator g(14122026);
        int spela = 0;
        while (spela < steg()) {
            QTemporaryDir dir;
            const QString fil = dir.filePath("Testløp 60 m.txt");
            QList<QStringList> loeparar;
            for (int k = 0; k < 1 + int(g.bounded(3)); ++k)
                loeparar << QStringList{QStringLiteral("L%1").arg(k), "E", "G-15"};
            skrivMappe(mappeMed({"Testløp 60 m", {}, LopsKort2, {}, false, 0, 6, 0}, loeparar),
                       fil);
            ScriptedDialogs dialogs;
            TForm_StartkortMappe_TestLop w(dialogs);
            w.resize(1040, 760);
            QVERIFY(w.opneMappe(fil).ok() && visAktiv(w));
            const TestLopEngine &m = w.motor();
            auto *felt = kontroll<QLineEdit>(&w, "Edit1");
            Boks boks;
            const int runde = qMin(80, steg() - spela);
            for (int i = 0; i < runde && !m.OvelseErFerdig(); ++i, ++spela) {
                const Table foer = m.tabell();
                const int rad = m.SkalLoepeNummer(), omgang = m.Omgangnummer();
                const int modus = w.Input_maske_modus();
                const qsizetype meldingar = dialogs.shown.size();
                const Slag s = trekkSlag(g);
                QChar teikn;
                const bool iFeltet = mottakar() == felt; // the keys reach the entry field
                const QString feltFoer = felt->text();
                if (s == Slag::CtrlM)
                    continue; // the simple card has no manual timing
                if (s == Slag::Klikk) {
                    // A click on a run box of a card, as for a correction.
                    auto *ark = w.findChild<CardSheetWidget *>();
                    const int k = ark->view().page.cardOf(1 + g.bounded(int(loeparar.size())));
                    const int nr = 1 + g.bounded(6);
                    const TFelt f = ark->sheet().onCard(k, ark->sheet().Startkort.FListe.ResFeltUV);
                    QTest::mouseClick(
                        ark, Qt::LeftButton, {},
                        QPoint(f.left + (nr - 1) * f.width + f.width / 2, f.top + f.hight / 2));
                } else {
                    const quint32 seed = g.generate();
                    QRandomGenerator kopi(seed);
                    QRandomGenerator bruk(seed);
                    if (s == Slag::Siffer)
                        teikn = QChar('0' + kopi.bounded(10));
                    else if (s == Slag::Skilje)
                        teikn = QChar(".,:"[kopi.bounded(3)]);
                    trykk(s, bruk, &w);
                }
                const bool melding = dialogs.shown.size() > meldingar;
                const QString kva = QStringLiteral("step %1, row %2 run %3, typed \"%4\"")
                                        .arg(spela)
                                        .arg(rad)
                                        .arg(omgang)
                                        .arg(boks.skrive);
                for (int r = 1; r < foer.rowCount(); ++r)
                    for (int nr = 1; nr <= AntalLop; ++nr) {
                        const QString no = merkeAv(m.tabell().cell(r, FieldColumn::Lister), nr);
                        const QString var = merkeAv(foer.cell(r, FieldColumn::Lister), nr);
                        if (no == var)
                            continue;
                        QVERIFY2(r == rad && nr == omgang, qPrintable(kva));
                        if (!boks.roert)
                            QVERIFY2(no == (var.isEmpty() ? QString("-") : var), qPrintable(kva));
                        else if (boks.skrive.isEmpty())
                            QCOMPARE(no, QString("-"));
                        else
                            QVERIFY2(somSkrive(boks.skrive, no, true),
                                     qPrintable(kva + " stored " + no));
                    }
                QVERIFY2(w.Input_maske_modus() == modus || s == Slag::Ins, qPrintable(kva));
                QVERIFY2(m.OvelseErFerdig() || m.harLopTilgode(), qPrintable(kva));
                // Enter and Esc open the box anew only in the field; elsewhere Esc
                // closes the window, which keeps a time typed and not stored.
                if (m.SkalLoepeNummer() != rad || m.Omgangnummer() != omgang ||
                    (!melding && iFeltet && (s == Slag::Esc || s == Slag::Enter)))
                    boks.opna();
                // Ins is the window's: where it switched the mask, it opened the
                // box anew wherever the keys were.
                const bool insTok = s == Slag::Ins && felt->text() != feltFoer;
                ta(boks, s, teikn, melding || (!iFeltet && !insTok));
                if (!w.isVisible())
                    break;
            }
            dialogs.answers = {false};
            w.close();
        }
    }
};

QTEST_MAIN(TstRunningEntryProperty)
#include "tst_running_entry_property.moc"
