#include "ui/card_windows/vertical/vertical_window_fixture.h"
#include "ui/common/modal_helper.h"

#include <QLineEdit>
#include <QMenu>

namespace {

const QString Plan = QStringLiteral("120,125,130 +3");

// Keys go where a user's keys go: to the open menu, else to the focus.
void trykk(HoppVindauge &h, int tast, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QApplication::setActiveWindow(&h.vindauge);
    QWidget *mottakar = QApplication::activePopupWidget();
    if (!mottakar)
        mottakar = QApplication::focusWidget() ? QApplication::focusWidget() : &h.vindauge;
    QTest::keyClick(mottakar, Qt::Key(tast), mod);
}

} // namespace

// Keys of a secretary at the high jump that once went astray.
class TstVerticalTrustedEntry : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A menu opened by its letter and closed with Esc gives the keys back to
    // the sheet: the next mark is stored, Enter opens no menu.
    void aMenuClosedWithEscGivesTheKeysBack() {
        HoppVindauge h(hopparar(3, {"120()", "120()", "120()"}), Plan);
        QVERIFY(h.opne());
        const bool varsle = h.vindauge.motor().VarsleNyHoyde;
        const bool sekretariat = h.vindauge.motor().sekretariatModus();
        for (int tast : {int(Qt::Key_I), int(Qt::Key_S)}) {
            trykk(h, tast, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QVERIFY(escapeFromMenu(&h.vindauge, [&] { return h.ark()->hasFocus(); }));
        }
        trykk(h, Qt::Key_Return);
        QVERIFY(!QApplication::activePopupWidget());
        trykk(h, Qt::Key_O);
        QCOMPARE(h.serier().value(0), QString("120(o)125()"));
        QCOMPARE(h.vindauge.motor().VarsleNyHoyde, varsle);
        QCOMPARE(h.vindauge.motor().sekretariatModus(), sekretariat);
    }

    // "Utøvermeny ..." (Ctrl+U) opens the pop-up of any athlete by start number.
    void anyAthletesMenuByStartNumber() {
        HoppVindauge h({{"Ola", "Nordmann", "G-15", "120()"},
                        {"Per", "Hansen", "G-15", "120()", "DNS"},
                        {"Kari", "Li", "G-15", "120()"}},
                       Plan);
        QVERIFY(h.opne());
        naarVist("Form_Sok_startnummer", [](QWidget *d) {
            auto *felt = kontroll<QLineEdit>(d, "Edit_Startnummer");
            QTest::keyClicks(felt, "2");
            QTest::keyClick(felt, Qt::Key_Return);
            naarVist("PopupMenu_Startkort", [](QWidget *w) {
                auto *meny = qobject_cast<QMenu *>(w);
                QCOMPARE(meny->actions().value(0)->text(),
                         QString("Fjern DNS, da \"Per Hansen\" har møtt likevell"));
                meny->setActiveAction(meny->actions().value(0));
                QTest::keyClick(meny, Qt::Key_Return);
            });
        });
        trykk(h, Qt::Key_U, Qt::ControlModifier);
        QTRY_COMPARE(h.resultat(), QStringList({"", "", ""}));
    }
};

QTEST_MAIN(TstVerticalTrustedEntry)
#include "tst_vertical_trusted_entry.moc"
