#pragma once

#include "events/running/simple_card.h"
#include "store/folder_file.h"
#include "ui/card_windows/card_sheet_widget.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class TForm_Feilmelding_Lop;
class TForm_Info_tekst;

// The simple running card of a free-text running event: six runs per runner,
// the time typed into an entry field on the run box due, Enter stores it and
// saves. After the sixth round, or on "Lag resultatliste", the runners of
// each class are ranked by their best time. It prints its own cards.
class TForm_StartkortMappe_TestLop : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_StartkortMappe_TestLop(UserDialogs &dialogs, QWidget *parent = nullptr);
    ~TForm_StartkortMappe_TestLop() override;

    // Shows a folder with its caption; it counts as finished when every
    // runner has a result.
    void visMappe(const Folder &mappe, const QString &filnamn, const QString &namn);
    Status opneMappe(const QString &filnamn);

    Folder mappe() const;
    const TestLopEngine &motor() const { return motor_; }
    CardSheetWidget *ark() const { return ark_; }
    // The printer "Skriv ut startkort..." prints on after its dialog.
    QPrinter *printer() const { return printer_.get(); }
    int Input_maske_modus() const { return modus_; }

  protected:
    bool eventFilter(QObject *objekt, QEvent *hending) override;
    void done(int r) override;

  private:
    void byggMenyar();
    void teikn(bool nySide = false);
    void lastFelt();
    void plasserFelt();
    void tomFelt();
    void oppdaterMenyar();
    bool tast(QKeyEvent *tast);
    void FormMouseDown(QPoint punkt, Qt::MouseButton knapp);
    void bla(bool fram);
    void SkrivuttilExcel1Click();

    UserDialogs &dialogs_;
    TestLopEngine motor_;
    FolderHeader header_;
    QString filnamn_;
    int modus_ = 0; // the time mask, kept from one opening to the next
    bool redig_modus = false;
    std::unique_ptr<QPrinter> printer_;

    CardSheetWidget *ark_;
    QLineEdit *Edit1;
    QPushButton *SideOpp;
    QPushButton *SideNed;
    QMenu *Startmappe1 = nullptr;
    QAction *Skrivut1 = nullptr;
    QAction *Finnplassering1 = nullptr;
    QAction *Redigerresultatliste1 = nullptr;
    TForm_Info_tekst *infoTekst_;
    TForm_Feilmelding_Lop *hjelp_;
};
