/*
 * After brukNorskeQtTekstar is applied, Qt's own edit-field menu, non-native save dialog and print
 * preview must show none of their English texts. Each data row pairs a factory that builds the
 * widget with the English strings it must not show. The test gathers every label, button and
 * action text of the built widget and fails on the first English one, printing all texts shown.
 * The translations are installed once in initTestCase, before any row runs.
 */
#include "ui/common/qt_texts.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

// The texts a user reads in the standard dialogs and menus that Qt builds for the
// program are Norwegian, not Qt's English.
namespace {

// Every text shown by `w`: its children's labels, buttons and actions, without
// mnemonics and shortcuts.
QStringList tekstar(QWidget *w) {
    QStringList ut;
    for (auto *l : w->findChildren<QLabel *>())
        ut << l->text();
    for (auto *b : w->findChildren<QAbstractButton *>())
        ut << b->text();
    // An action text can carry its shortcut after a tab, as in "Copy\tCtrl+C"; section keeps only
    // the part before the tab.
    for (auto *a : w->findChildren<QAction *>())
        ut << a->text().section(u'\t', 0, 0);
    // Dropping every "&" removes mnemonic markers, so "&Save" compares equal to "Save".
    ut.replaceInStrings(QStringLiteral("&"), QString());
    return ut;
}

} // namespace

class TstQtTexts : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs once before every row, so each widget is built after the translators are installed and
    // takes its texts from them.
    void initTestCase() { brukNorskeQtTekstar(*QCoreApplication::instance()); }

    void qtsOwnTextsAreNorwegian_data() {
        QTest::addColumn<std::function<QWidget *()>>("lag");
        QTest::addColumn<QStringList>("engelsk");
        QTest::newRow("edit field menu") << std::function<QWidget *()>([] {
            // The field is static so it stays alive after the lambda returns; only the menu is
            // handed to the test, which deletes it.
            static QLineEdit felt(QStringLiteral("tekst"));
            return felt.createStandardContextMenu();
        }) << QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Select All"};
        QTest::newRow("save dialog") << std::function<QWidget *()>([] {
            auto *d = new QFileDialog;
            // Qt's own dialog, not the platform's, so its texts live in child widgets that
            // findChildren can reach.
            d->setOption(QFileDialog::DontUseNativeDialog);
            d->setAcceptMode(QFileDialog::AcceptSave);
            return d;
        }) << QStringList{"Save", "Cancel", "Look in:", "File name:", "Files of type:"};
        QTest::newRow("print preview")
            << std::function<QWidget *()>([] { return new QPrintPreviewDialog; })
            << QStringList{"Next page", "Previous page", "Zoom in", "Zoom out", "Print"};
    }
    void qtsOwnTextsAreNorwegian() {
        QFETCH(std::function<QWidget *()>, lag);
        QFETCH(QStringList, engelsk);
        // The unique_ptr deletes the widget at the end of each row, also when a QVERIFY2 fails and
        // returns early.
        std::unique_ptr<QWidget> w(lag());
        const QStringList vist = tekstar(w.get());
        for (const QString &e : engelsk)
            QVERIFY2(!vist.contains(e), qPrintable(e + QStringLiteral(" in ") + vist.join(u'|')));
    }
};

QTEST_MAIN(TstQtTexts)
#include "tst_qt_texts.moc"
