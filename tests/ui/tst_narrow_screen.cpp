#include "ui/common/screen_setup.h"
#include "ui/main_window/main_window_fixture.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

// The program on an old 4:3 screen of 1024x768: the offscreen platform is given
// that one screen, with window frames, before the application starts.
namespace {

// Where column `column` of a list ends, seen from the left edge of what the list shows.
int columnEnd(const QTreeWidget *list, int column) {
    return list->header()->sectionViewportPosition(column) + list->columnWidth(column);
}

// The columns named lie whole within the list as it stands, not scrolled sideways.
QString shownWhole(const QTreeWidget *list, const QList<int> &columns) {
    if (list->horizontalScrollBar()->value() != 0)
        return QStringLiteral("scrolled sideways");
    for (int c : columns)
        if (list->columnWidth(c) < 20 || columnEnd(list, c) > list->viewport()->width())
            return list->headerItem()->text(c) + QStringLiteral(" ends at %1 of %2")
                                                     .arg(columnEnd(list, c))
                                                     .arg(list->viewport()->width());
    return {};
}

} // namespace

class TstNarrowScreen : public QObject {
    Q_OBJECT

  public:
    static void initMain() { useOneScreen(1024, 768); }

  private Q_SLOTS:
    // Both athlete lists show, without scrolling sideways, each athlete's club, and the
    // folder's list the class too (the register shows the sex by the icon of each row).
    void theListsShowClubAndClass() {
        MainWindowFixture f;
        f.makeMeet(QString::fromUtf8("Vår"), "05.06.2026");
        writeBytes(f.path(QString::fromUtf8("2026/Vår/Mappe.txt")),
                   "Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                   "1;Ingrid Marianne;Fjellheim-Olsen;Ullensaker/Kisa IL;2011;J-15;;;;\r\n");
        f.openOnFolder(QString::fromUtf8("Vår"), QStringLiteral("Mappe"));
        QVERIFY(omraade().contains(f.window->frameGeometry()));
        QApplication::processEvents();
        QCOMPARE(shownWhole(f.control<QTreeWidget>("ListView_Utover_i_Startmapper"), {3, 5}),
                 QString());
        QCOMPARE(shownWhole(f.control<QTreeWidget>("ListView_Deltaktar_arkiv"), {3}), QString());
    }
};

QTEST_MAIN(TstNarrowScreen)
#include "tst_narrow_screen.moc"
