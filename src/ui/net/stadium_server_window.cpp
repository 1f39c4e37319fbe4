/*
 * Dialog that runs the LocalServer for the stadium network. The user picks a bind address and
 * port; startStopp gives the server the chosen meet's folder files and the mirror root, and the
 * server's started and failed signals update the shown address, status and QR code. showAddress
 * sets every control from whether the server runs and whether address_ is known, so each change
 * ends with a call to it. The printed sheet uses the same address and QR code, and feed exposes
 * the server as a LiveFeed.
 */
#include "ui/net/stadium_server_window.h"

#include "admin/main_state.h"
#include "net/local_server/local_server.h"
#include "net/local_server/mirror_files.h"
#include "net/local_server/qr_code.h"
#include "store/meet_tree.h"
#include "ui/common/named.h"
#include "ui/net/stadium_sheet.h"
#include "ui/prints/print_preview.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr quint16 defaultPort = 8080;
// Each QR module is drawn as this many screen pixels.
constexpr int qrPixels = 6; // per module on screen

const QString allAddresses = QStringLiteral("0.0.0.0");
const QString thisPcOnly = QStringLiteral("127.0.0.1");

QPixmap qrPixmap(const QrCode &code) {
    // Four modules of blank margin on each side; a code of size 21 becomes a 29-module image, then
    // 174 pixels square.
    constexpr int quiet = 4;
    QImage image(code.size + 2 * quiet, code.size + 2 * quiet, QImage::Format_Mono);
    // Every pixel starts at index 1, and only dark modules are set to index 0.
    image.fill(1);
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size; ++x)
            if (code.isDark(x, y))
                image.setPixel(x + quiet, y + quiet, 0);
    // scaled uses fast transformation by default, so each module stays a block with hard edges.
    return QPixmap::fromImage(image.scaled(image.size() * qrPixels));
}

} // namespace

StadiumServerWindow::StadiumServerWindow(const MainState &state, UserDialogs &dialogs,
                                         QWidget *parent)
    : QDialog(parent), state_(state), dialogs_(dialogs), server_(new LocalServer(this)) {
    setObjectName(QStringLiteral("StadiumServerWindow"));
    setWindowTitle(QStringLiteral("Resultat på stadionnettet"));
    addressChoice_ = named(new QComboBox, QStringLiteral("AddressChoice"));
    // Each item's data is the address to bind: all addresses first, then each of the PC's own
    // addresses, then this PC only.
    addressChoice_->addItem(QStringLiteral("Alle IPv4-adressene til PC-en"), allAddresses);
    for (const QString &address : ownAddresses())
        addressChoice_->addItem(address, address);
    addressChoice_->addItem(QStringLiteral("127.0.0.1 (berre denne PC-en)"), thisPcOnly);
    portBox_ = named(new QSpinBox, QStringLiteral("PortBox"));
    portBox_->setRange(1, 65535);
    portBox_->setValue(defaultPort);
    startStop_ = dialogButton("Start serveren", "StartStopButton");
    printSheet_ = dialogButton("Skriv ut oppslag ...", "PrintSheetButton");
    status_ = plain(named(new QLabel, QStringLiteral("StatusLabel")));
    status_->setWordWrap(true);
    addressLabel_ = plain(named(new QLabel, QStringLiteral("AddressLabel")));
    addressLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = addressLabel_->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    addressLabel_->setFont(big);
    qrLabel_ = named(new QLabel, QStringLiteral("QrLabel"));
    qrLabel_->setAlignment(Qt::AlignCenter);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Adresse:"), addressChoice_);
    form->addRow(QStringLiteral("Port:"), portBox_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(startStop_);
    buttons->addWidget(printSheet_);
    buttons->addStretch(1);
    auto *column = new QVBoxLayout(this);
    column->addWidget(plain(new QLabel(
        QStringLiteral("Publikum på same nett (til dømes stadion sitt trådlause nett) kan følgje "
                       "resultata på mobilen og på ein storskjerm, utan internett."))));
    // Item 0 is the intro label just added; its word wrap is set through the property.
    column->itemAt(0)->widget()->setProperty("wordWrap", true);
    column->addLayout(form);
    column->addLayout(buttons);
    column->addWidget(status_);
    column->addWidget(addressLabel_, 0, Qt::AlignHCenter);
    column->addWidget(qrLabel_, 1);

    connect(startStop_, &QPushButton::clicked, this, &StadiumServerWindow::startStopp);
    connect(printSheet_, &QPushButton::clicked, this, &StadiumServerWindow::skrivUtOppslag);
    connect(server_, &LocalServer::started, this, &StadiumServerWindow::started);
    connect(server_, &LocalServer::failed, this, &StadiumServerWindow::failed);
    // Starts in the stopped state with no address or QR code.
    showAddress();
}

StadiumServerWindow::~StadiumServerWindow() = default;

LiveFeed *StadiumServerWindow::feed() const {
    return server_;
}

void StadiumServerWindow::oppdaterDag() {
    const QString directory = state_.folderDirectory();
    QStringList files;
    if (!directory.isEmpty())
        for (const QString &name : listFolderFiles(directory))
            files << QDir(directory).filePath(name + QStringLiteral(".txt"));
    server_->setDay(state_.meet, files);
}

QString StadiumServerWindow::chosenAddress() const {
    return addressChoice_->currentData().toString();
}

void StadiumServerWindow::startStopp() {
    // Stopping also forgets the address, so the QR code and printing go away.
    if (server_->running()) {
        server_->stop();
        address_.clear();
        showAddress();
        return;
    }
    // The day's files are handed over again before each start, so the server gets the current
    // meet.
    oppdaterDag();
    // The button stays disabled until started or failed calls showAddress.
    startStop_->setEnabled(false);
    status_->setText(QStringLiteral("Startar ..."));
    server_->start(chosenAddress(), quint16(portBox_->value()),
                   mirrorRoot(state_.Progkat, state_.installation.krimfeldweb));
}

void StadiumServerWindow::started(quint16 port) {
    const QString bound = chosenAddress();
    const QString shown = bound == allAddresses ? ownAddresses().value(0, thisPcOnly) : bound;
    address_ = QStringLiteral("http://%1:%2/").arg(shown).arg(port);
    // The port fills %1 and the bound address fills %2.
    status_->setText(
        (bound == allAddresses
             ? QStringLiteral("Serveren lyttar på alle IPv4-adressene til PC-en, port %1.")
             : QStringLiteral("Serveren lyttar på %2, port %1."))
            .arg(port)
            .arg(bound));
    showAddress();
}

void StadiumServerWindow::failed(const QString &message) {
    // Stopping after a failure unlocks the address and port choices.
    server_->stop();
    address_.clear();
    showAddress();
    // Set after showAddress, whose stopped text would otherwise replace the message.
    status_->setText(message);
}

void StadiumServerWindow::showAddress() {
    // True only once started has set address_, not while the server is still starting.
    const bool on = server_->running() && !address_.isEmpty();
    startStop_->setEnabled(true);
    startStop_->setText(server_->running() ? QStringLiteral("Stopp serveren")
                                           : QStringLiteral("Start serveren"));
    addressChoice_->setEnabled(!server_->running());
    portBox_->setEnabled(!server_->running());
    printSheet_->setEnabled(on);
    addressLabel_->setText(address_);
    qrLabel_->setPixmap(on ? qrPixmap(qrCode(address_)) : QPixmap());
    // Status is overwritten only when stopped, so the listening text from started stays while
    // running.
    if (!server_->running())
        status_->setText(QStringLiteral("Serveren er stoppa."));
}

void StadiumServerWindow::skrivUtOppslag() {
    // No sheet can be printed before the server has an address.
    if (address_.isEmpty())
        return;
    visForhandsvisning(this, stadiumSheet(state_.meet, address_, qrCode(address_)), dialogs_,
                       QStringLiteral("Resultat på stadionnettet.pdf"));
}
