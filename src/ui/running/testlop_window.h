#pragma once

#include "events/running/simple_card.h"
#include "events/running/time_typing.h"
#include "store/folder_file.h"
#include "ui/card_windows/card_sheet_window.h"

class QAction;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class TForm_Feilmelding_Lop;

// The simple running card of a free-text running event: six runs per runner,
// the time typed into an entry field on the run box due, Enter stores it and
// saves. After the sixth round, or on "Lag resultatliste", the runners of
// each class are ranked by their best time. It prints its own cards.
class TForm_StartkortMappe_TestLop : public CardSheetWindow {
    Q_OBJECT

  public:
    explicit TForm_StartkortMappe_TestLop(UserDialogs &dialogs, QWidget *parent = nullptr);
    ~TForm_StartkortMappe_TestLop() override;

    Folder mappe() const override;
    const TestLopEngine &motor() const { return motor_; }
    // The printer "Skriv ut startkort..." prints on after its dialog.
    QPrinter *printer() const { return printer_.get(); }
    int Input_maske_modus() const { return modus_; }
    // The season's "Resultatliste" folder, where a print to a file goes.
    void settResultatliste(const QString &mappe) { resultatliste_ = mappe; }

  protected:
    // Shows a folder; it counts as finished when every runner has a result.
    void showFolder(const FolderOpening &opening) override;
    bool eventFilter(QObject *objekt, QEvent *hending) override;
    void done(int r) override;

  private:
    void byggMenyar();
    void teikn(bool nySide = false);
    void lastFelt();
    void plasserFelt();
    void tomFelt();
    static QStringList maskar();
    void skrivTeikn(QChar teikn);
    bool lagreFelt();
    void oppdaterMenyar();
    bool tast(QKeyEvent *tast);
    void FormMouseDown(QPoint punkt, Qt::MouseButton knapp) override;
    void FormMouseWheel(bool ned) override { bla(ned); }
    void sheetResized() override { teikn(true); }
    const Table &cardTable() const override { return motor_.tabell(); }
    // The simple card has no pop-up menu.
    CardMenu cardMenu(int) const override { return CardMenu::None; }
    QString cardMenuText(int) const override { return {}; }
    void chooseCardMenu(int, CardMenu) override {}
    void settNotat(int rad, const QString &tekst) override;
    int visDialog(QDialog *dialog) override;
    void bla(bool fram);
    void SkrivuttilExcel1Click();

    UserDialogs &dialogs_;
    TestLopEngine motor_;
    FolderHeader header_;
    int modus_ = 0;           // the time mask, kept from one opening to the next
    bool redig_modus = false; // a new value is being typed
    TimeTyping skriving_;
    std::unique_ptr<QPrinter> printer_;
    QString resultatliste_;

    QLineEdit *Edit1;
    QPushButton *SideOpp;
    QPushButton *SideNed;
    QMenu *Startmappe1 = nullptr;
    QAction *Skrivut1 = nullptr;
    QAction *Finnplassering1 = nullptr;
    QAction *Redigerresultatliste1 = nullptr;
    TForm_Feilmelding_Lop *hjelp_;
};
