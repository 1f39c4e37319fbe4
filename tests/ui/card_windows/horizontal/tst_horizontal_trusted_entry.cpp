#include "ui/card_windows/horizontal/horizontal_window_fixture.h"
#include "ui/common/modal_helper.h"

#include <QAction>
#include <QMenuBar>
#include <QWheelEvent>

namespace {

const QString Tom = "()()()()()()";

// Keys to the open menu when one is open, else to the field with the focus.
QWidget *mottakar(Sektor &h) {
    if (QWidget *meny = QApplication::activePopupWidget())
        return meny;
    return h.fokus();
}

void hjulOpp(QWidget *w) {
    QWheelEvent e(QPointF(100, 100), w->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, 120),
                  Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// `antal` athletes of `klasse` who have not begun.
QList<QStringList> med(int antal, const QString &klasse) {
    QList<QStringList> u = hopparar(antal);
    for (QStringList &a : u)
        a[2] = klasse;
    return u;
}

} // namespace

// Sequences a secretary types at the sector that once stored a mark nobody
// typed or dropped one that was typed.
class TstHorizontalTrustedEntry : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Alt+I, Esc, then a mark and its wind: the keys reach the fields, and the
    // Enters neither open "Innstillinger" nor switch "Notere vind" off.
    void aMenuClosedWithEscGivesTheKeysBack() {
        LengdeVindauge h(hopparar(3), "Lengde", true);
        QVERIFY(h.opne());
        QTest::keyClick(h.fokus(), Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QVERIFY(escapeFromMenu(&h.vindauge, [&] { return h.merke()->hasFocus(); }));
        for (QChar c : QString("6121,5"))
            QTest::keyClick(mottakar(h), c.toLatin1());
        QTest::keyClick(mottakar(h), Qt::Key_Return);
        QTest::keyClick(mottakar(h), Qt::Key_Return);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(h.serier().value(0), QString("6,12(+1,5)()()()()()"));
        QVERIFY(h.paaDisk().header.Noterevind);
        QVERIFY(h.motor().vindNotert());
    }

    // Switching "Notere vind" changes what is stored: it is asked, and "Nei"
    // (the answer of a stray Enter) leaves it on.
    void windRecordingIsNotSwitchedWithoutAsking() {
        LengdeVindauge h(hopparar(2), "Lengde", true);
        QVERIFY(h.opne());
        h.dialogs.answers = {false};
        kontroll<QAction>(&h.vindauge, "Noterevind1")->trigger();
        QVERIFY(h.motor().vindNotert());
        QVERIFY(h.paaDisk().header.Noterevind);
        QCOMPARE(h.dialogs.texts().size(), 1);
    }

    // Typed digits are stored as typed: the comma follows the digits.
    void digitsAreNeverDroppedOrMoved_data() {
        QTest::addColumn<QString>("ovelse");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("tastar");
        QTest::addColumn<QString>("lagra");
        QTest::newRow("shot put of a girl of 14") << "Kule"
                                                  << "J-14"
                                                  << "812"
                                                  << "8,12()";
        QTest::newRow("a senior's shot put") << "Kule"
                                             << "MS"
                                             << "1812"
                                             << "18,12()";
        QTest::newRow("a typed comma") << "Diskos"
                                       << "G-15"
                                       << "31,5"
                                       << "31,50()";
        QTest::newRow("a long jump") << "Lengde"
                                     << "J-14"
                                     << "512"
                                     << "5,12()";
    }
    void digitsAreNeverDroppedOrMoved() {
        QFETCH(QString, ovelse);
        QFETCH(QString, klasse);
        QFETCH(QString, tastar);
        QFETCH(QString, lagra);
        LengdeVindauge h(med(2, klasse), ovelse);
        QVERIFY(h.opne());
        h.merk(tastar);
        QCOMPARE(h.serier().value(0), lagra + Tom.mid(2));
        QCOMPARE(h.dialogs.texts(), QStringList());
    }

    // A fifth digit is refused with a reason; nothing moves.
    void aDigitThatDoesNotFitIsRefused() {
        LengdeVindauge h(med(2, "MS"), "Kule");
        QVERIFY(h.opne());
        h.tast("12345");
        QCOMPARE(h.merke()->text(), QString("12,34"));
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.shown.first().kind, ScriptedDialogs::Warning);
    }

    // "81,20 i kule for J-14" is asked about; "Nei" stores nothing and keeps
    // the field for a fix.
    void anImplausibleMarkIsAskedAbout() {
        LengdeVindauge h(med(2, "J-14"), "Kule");
        QVERIFY(h.opne());
        h.dialogs.answers = {false};
        h.merk("8120");
        QCOMPARE(h.dialogs.texts(), QStringList({"81,20 i kule for J-14 — er du sikker?"}));
        QCOMPARE(h.serier().value(0), QString());
        QCOMPARE(h.due(), QList<int>({1, 1}));
        QCOMPARE(h.merke()->text(), QString("81,20"));
        h.tast(Qt::Key_Delete);
        h.merk("812");
        QCOMPARE(h.serier().value(0), QString("8,12()") + Tom.mid(2));
    }

    // "+99" in the wind field is ninety-nine, not 9,9: asked, and not stored on "Nei".
    void aWindIsNeverShifted() {
        LengdeVindauge h(hopparar(2), "Lengde", true);
        QVERIFY(h.opne());
        h.tast("612");
        QVERIFY(h.vind()->hasFocus());
        h.dialogs.answers = {false};
        h.tast("+99");
        h.tast(Qt::Key_Return);
        QCOMPARE(h.dialogs.texts(), QStringList({"Vind +99,0 — er du sikker?"}));
        QCOMPARE(h.serier().value(0), QString());
        QCOMPARE(h.vind()->text(), QString("+99"));
    }

    // A "-" after digits is the wind's sign (or refused without a wind): it
    // never stores a pass and throws the digits away.
    void aMinusAfterDigits() {
        LengdeVindauge utan(hopparar(2), "Kule");
        QVERIFY(utan.opne());
        utan.tast("520-");
        QCOMPARE(utan.serier().value(0), QString());
        QCOMPARE(utan.dialogs.shown.size(), 1);
        utan.tast(Qt::Key_Return);
        QCOMPARE(utan.serier().value(0), QString("5,20()") + Tom.mid(2));

        LengdeVindauge med(hopparar(2), "Lengde", true);
        QVERIFY(med.opne());
        med.tast("52-");
        QVERIFY(med.vind()->hasFocus());
        med.merk("1,2");
        QCOMPARE(med.serier().value(0), QString("5,20(-1,2)()()()()()"));
    }

    // Enter on an empty field says why and stays on the athlete.
    void enterOnAnEmptyFieldSaysWhy() {
        LengdeVindauge h(hopparar(3), "Kule");
        QVERIFY(h.opne());
        h.tast("a");
        h.tast(Qt::Key_Return);
        QCOMPARE(h.due(), QList<int>({1, 1}));
        QCOMPARE(h.dialogs.shown.size(), 2);
        QVERIFY(h.dialogs.texts().last().startsWith("Ingen resultat er skrevet inn."));
        QCOMPARE(h.serier().value(0), QString());
    }

    // After a correction the athlete due is the next without a mark; Esc in
    // a correction returns there too.
    void aCorrectionReturnsToTheAthleteDue() {
        LengdeVindauge h(hopparar(4), "Kule");
        QVERIFY(h.opne());
        h.merk("8");
        h.merk("7");
        h.klikkForsok(1, 1);
        QCOMPARE(h.due(), QList<int>({1, 1}));
        h.merk("812");
        QCOMPARE(h.serier().value(0), QString("8,12()") + Tom.mid(2));
        QCOMPARE(h.due(), QList<int>({3, 1}));
        QCOMPARE(h.merke()->text(), QString());
        h.klikkForsok(2, 1);
        QCOMPARE(h.due(), QList<int>({2, 1}));
        h.tast(Qt::Key_Escape);
        QCOMPARE(h.due(), QList<int>({3, 1}));
        // Typing now goes to the athlete due, not over a stored mark.
        h.merk("9");
        QCOMPARE(h.serier().value(1), QString("7,00()") + Tom.mid(2));
        QCOMPARE(h.serier().value(2), QString("9,00()") + Tom.mid(2));
    }

    // A correction in the first three attempts once the final attempts have
    // begun, that would take an athlete into the eight, names him.
    void aCorrectionThatChangesTheFinalistsWarns() {
        QList<QStringList> u;
        for (int i = 1; i <= 8; ++i)
            u << QStringList{
                QString("Finalist%1").arg(i), "Li", "MS",
                QString("1%1,00()x()x()%2").arg(i).arg(i == 1 ? "13,00()()()" : "()()()")};
        u << QStringList{"Kari", "Utanfor", "MS", "9,00()x()x()()()()", "9,00"};
        LengdeVindauge h(u, "Kule");
        QVERIFY(h.opne({1040, 1100}));
        QVERIFY(h.kort(9) > 0);
        QCOMPARE(h.due(), QList<int>({2, 4}));
        h.klikkForsok(9, 2);
        h.merk("2000");
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.shown.first().kind, ScriptedDialogs::Warning);
        QVERIFY(h.dialogs.texts().first().contains("\"Kari Utanfor\""));
        QCOMPARE(h.due(), QList<int>({2, 4}));
    }

    // After the due row wraps to row 1 the sheet shows the whole first page,
    // also when the wheel had moved the sheet.
    void theWrapShowsTheFirstPage() {
        LengdeVindauge h(hopparar(12), "Kule");
        QVERIFY(h.opne({1040, 560}));
        const int perSide = h.layout().StartkortPerSide;
        QVERIFY(perSide >= 2 && perSide < 12);
        for (int i = 0; i < 11; ++i)
            h.merk("5");
        QCOMPARE(h.due(), QList<int>({12, 1}));
        hjulOpp(h.ark());
        QVERIFY(h.ark()->view().page.StartKortFra > 1);
        h.merk("5");
        QCOMPARE(h.due(), QList<int>({1, 2}));
        QCOMPARE(h.ark()->view().page, (CardPage{1, perSide}));
    }

    // "Utøvermeny ..." (Ctrl+U) opens any athlete's pop-up by start number:
    // a "ikke møtt" is undone without the mouse.
    void didNotStartIsUndoneByKeyboard() {
        LengdeVindauge h({{"Ola", "Nordmann", "G-15", ""},
                          {"Per", "Hansen", "G-15", "", "DNS"},
                          {"Kari", "Li", "G-15", ""}},
                         "Kule");
        QVERIFY(h.opne());
        naarVist("Form_Sok_startnummer", [](QWidget *d) {
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Startnummer"), "2");
            QTest::keyClick(kontroll<QLineEdit>(d, "Edit_Startnummer"), Qt::Key_Return);
            velFyrstePunkt("Opphev ikke møtt");
        });
        h.tast(Qt::Key_U, Qt::ControlModifier);
        QTRY_COMPARE(h.resultat(), QStringList({"", "", ""}));
    }
};

QTEST_MAIN(TstHorizontalTrustedEntry)
#include "tst_horizontal_trusted_entry.moc"
