// The heats of the first round: the heat list, the athletes without heat and
// the lanes of the selected heat, changed by drag and drop or from the keyboard.
#include "events/running/running_table.h"
#include "store/folder_grid.h"
#include "ui/main_window/athlete_list_view.h"
#include "ui/running/running_window.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>

namespace {

// The lane list: "Ctrl+Up"/"Ctrl+Down" move the selected athlete one lane.
// The list of athletes without heat: Enter puts the selected into the heat.
void snarveg(QWidget *liste, const QKeySequence &tast, std::function<void()> gjer) {
    auto *s = new QShortcut(tast, liste);
    s->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(s, &QShortcut::activated, liste, std::move(gjer));
}

} // namespace

void TForm_StartkortMappe_Lop::koplaLister() {
    connect(ListBox_heat_runde1, &QListWidget::currentTextChanged, this,
            [this](const QString &heat) {
                if (heat.isEmpty() || heat == motor_.valtHeat())
                    return;
                motor_.velHeat(heat);
                ListBox_heat_runde1Click();
            });
    connect(ListView1, &TAthleteListView::athletesDropped, this,
            &TForm_StartkortMappe_Lop::sleppPaaHeat);
    connect(ListView, &TAthleteListView::athletesDropped, this,
            &TForm_StartkortMappe_Lop::sleppPaaUtanHeat);
    connect(ListView1, &TAthleteListView::deletePressed, this,
            [this] { sleppPaaUtanHeat(QStringLiteral("ListView1")); });
    snarveg(ListView, QKeySequence(Qt::Key_Return), [this] { leggValdeIHeat(); });
    snarveg(ListView, QKeySequence(Qt::Key_Enter), [this] { leggValdeIHeat(); });
    snarveg(ListView1, QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { flyttBane(-1); });
    snarveg(ListView1, QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { flyttBane(1); });
}

// The heat list, the athletes without heat and the lanes of the selected heat.
void TForm_StartkortMappe_Lop::visLister() {
    const Table &t = motor_.tabell();
    ListView->clear();
    for (int r : motor_.utanHeat()) {
        auto *item = new QTreeWidgetItem(
            ListView, {t.cell(r, FieldColumn::Stnr), t.cell(r, FieldColumn::Fornamn),
                       t.cell(r, FieldColumn::Etternamn), t.cell(r, FieldColumn::Klubb),
                       t.cell(r, FieldColumn::FAar), t.cell(r, FieldColumn::Klasse)});
        const QString klasse = t.cell(r, FieldColumn::Klasse);
        QPixmap bilete(12, 12);
        bilete.fill(klasse.startsWith(u'G') || klasse.startsWith(u'M') ? QColor(40, 90, 200)
                                                                       : QColor(200, 50, 60));
        item->setIcon(0, QIcon(bilete));
    }
    {
        const QSignalBlocker blokk(ListBox_heat_runde1);
        ListBox_heat_runde1->clear();
        ListBox_heat_runde1->addItems(motor_.heatliste());
        const QList<QListWidgetItem *> valt =
            ListBox_heat_runde1->findItems(motor_.valtHeat(), Qt::MatchExactly);
        if (!valt.isEmpty())
            ListBox_heat_runde1->setCurrentItem(valt.first());
    }
    ListBox_heat_runde1Click();
}

void TForm_StartkortMappe_Lop::ListBox_heat_runde1Click() {
    ListView1->clear();
    if (motor_.valtHeat().isEmpty()) {
        ListView1->setVisible(true);
        return;
    }
    const Result<QList<int>> baner = motor_.banerIValtHeat();
    ListView1->setVisible(baner.ok());
    visBaner(ListView1, baner.value,
             {FieldColumn::Stnr, FieldColumn::Fornamn, FieldColumn::Etternamn, FieldColumn::Klubb,
              FieldColumn::FAar, LopKolonne::Aarsbeste, runde(1).tid, runde(1).plass});
    aktiverKontrollar();
}

// A drop on the lanes: athletes from the list without heat take lanes from the
// lane dropped on; a lane dropped on another exchanges the two athletes, on
// empty space it moves its athlete to a new last lane.
void TForm_StartkortMappe_Lop::sleppPaaHeat(const QString &kjelde, int rad) {
    if (kjelde == QLatin1String("ListView")) {
        const QList<int> utan = motor_.utanHeat();
        QList<int> rader;
        for (int i : ListView->selectedRows())
            rader << utan.value(i);
        motor_.leggInnIHeat(rader, rad + 1);
    } else {
        const QList<int> valde = ListView1->selectedRows();
        if (!valde.isEmpty())
            motor_.bytBane(valde.first() + 1, rad + 1);
    }
    oppdater();
}

// A drop on the list without heat takes the selected lanes' athletes out of
// the heat (the Delete key in the lanes does the same).
void TForm_StartkortMappe_Lop::sleppPaaUtanHeat(const QString &kjelde) {
    if (kjelde != QLatin1String("ListView1") || motor_.Forsoksrunde_Ferdig())
        return;
    QList<int> baner;
    for (int i : ListView1->selectedRows())
        baner << i + 1;
    motor_.taUtAvHeat(baner);
    oppdater();
}

// From the keyboard: the selected athletes without heat into the first empty
// lane of the selected heat and on.
void TForm_StartkortMappe_Lop::leggValdeIHeat() {
    if (motor_.valtHeat().isEmpty() || !ListView->dragEnabled())
        return;
    const QList<int> baner = motor_.banerIValtHeat().value;
    const int tom = int(baner.indexOf(0));
    sleppPaaHeat(QStringLiteral("ListView"), tom);
}

// From the keyboard: the selected lane's athlete one lane up or down.
void TForm_StartkortMappe_Lop::flyttBane(int steg) {
    const QList<int> valde = ListView1->selectedRows();
    if (valde.isEmpty() || !ListView1->dragEnabled())
        return;
    const int til = valde.first() + steg;
    if (til < 0 || til >= ListView1->topLevelItemCount())
        return;
    motor_.bytBane(valde.first() + 1, til + 1);
    oppdater();
    ListView1->selectRows({til});
    ListView1->setCurrentItem(ListView1->topLevelItem(til));
}
