#include "ui/main_window/main_window_fixture.h"
#include "ui/common/elided_label.h"
#include "ui/common/modal_helper.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"

#include <QLabel>

namespace {

const QString markup = QStringLiteral("<b>x</b>");

// The labels below `root` that would show a text holding markup as formatting.
QStringList formattingLabels(const QWidget *root) {
    QStringList found;
    for (const QLabel *label : root->findChildren<QLabel *>())
        if (label->text().contains(u'<') && label->textFormat() != Qt::PlainText)
            found << label->objectName() + u'=' + label->text();
    return found;
}

} // namespace

// Names, clubs and comments are shown as they are written: a first name "<b>x</b>"
// is those eight characters, never bold text.
class TstMarkupInNames : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theHighJumpWindowShowsMarkupAsWritten() {
        HoppVindauge h(
            {{markup, "Nordmann", "G-13", "120()"}, {"Per", "<i>y</i>", "G-13", "120()"}},
            "120,125,130 +5");
        QVERIFY(h.opne());
        auto *hoppar = kontroll<ElidedLabel>(&h.vindauge, "Label_hoppar");
        QCOMPARE(hoppar->fullText(), markup + " Nordmann hoppar");
        QCOMPARE(hoppar->textFormat(), Qt::PlainText);
        QCOMPARE(formattingLabels(&h.vindauge), QStringList());
    }

    void theMainWindowShowsMarkupAsWritten() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        Folder folder = hoppmappe({{markup, "Nordmann", "G-13", ""}});
        folder.header.oevelseinfo = "<i>kommentar</i>";
        folder.athletes.first().Klubb = "<u>IL</u>";
        skrivMappe(folder, f.path("2026/Vår/Høyde G13.txt"));
        f.openOnFolder("Vår", "Høyde G13");
        QCOMPARE(f.window->state().folder.athletes.size(), 1);
        QCOMPARE(formattingLabels(f.window.get()), QStringList());
    }
};

QTEST_MAIN(TstMarkupInNames)
#include "tst_markup_in_names.moc"
