/*
 * Shows the web-display picture and label as one row and decides when that row is visible and how
 * it reacts. oppdater hides the row and clears the status line. Only when a meet is chosen and its
 * automatic publishing is on does it start a network test, whose answer nettsvar applies if it is
 * still the latest. visPaalogging restyles the label for the current logon state. Clicks on either
 * label, and Enter or Space on the label, reach Image_WEB_modeClick through eventFilter.
 */
#include "ui/net/web_display_link.h"

#include "admin/main_state.h"
#include "net/remote_files.h"
#include "net/web_publishing.h"
#include "store/user_dialogs.h"
#include "ui/net/net_test.h"
#include "ui/net/web_browser_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

WebDisplayLink::WebDisplayLink(const MainState &state, UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent), state_(state), dialogs_(dialogs), Image_WEB_mode(new QLabel),
      Label_WEB_visning(new QLabel) {
    setObjectName(QStringLiteral("Panel_WEB_visning"));
    Image_WEB_mode->setObjectName(QStringLiteral("Image_WEB_mode"));
    Label_WEB_visning->setObjectName(QStringLiteral("Label_WEB_visning"));
    // The icon is one text line high plus 4 pixels, so a 16-pixel line gives a 20×20 icon;
    // devicePixelRatioF keeps it sharp on scaled screens.
    const int side = fontMetrics().height() + 4;
    Image_WEB_mode->setPixmap(style()
                                  ->standardIcon(QStyle::SP_DriveNetIcon)
                                  .pixmap(QSize(side, side), devicePixelRatioF()));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Image_WEB_mode);
    row->addWidget(Label_WEB_visning, 1);
    // The widget filters both labels' events, so a click on either one reaches eventFilter.
    for (QLabel *w : {Image_WEB_mode, Label_WEB_visning})
        w->installEventFilter(this);
    QSizePolicy policy = sizePolicy(); // the row keeps its height, shown or not
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    // The row stays hidden until a network test started by oppdater answers with success.
    hide();
    visPaalogging();
}

void WebDisplayLink::oppdater() {
    // Each call raises the counter, so after two calls (1, then 2) an answer tagged 1 is dropped
    // in nettsvar.
    const int sporsmaal = ++sporsmaal_; // an answer for an earlier meet is too late
    hide();
    Q_EMIT statusText({});
    // With no meet, or with publishing off, the row stays hidden and no test is started.
    if (state_.meet.isEmpty() || !state_.meetInfo.autoWebPublishing)
        return;
    provNettilgang(
        state_.installation, dialogs_, this,
        [this, sporsmaal](const Status &connection) { nettsvar(sporsmaal, connection); });
}

void WebDisplayLink::nettsvar(int sporsmaal, const Status &connection) {
    if (sporsmaal != sporsmaal_)
        return;
    // A failed test keeps the row hidden and sends the reason to the status line instead.
    setVisible(connection.ok());
    if (!connection.ok())
        Q_EMIT statusText(noNetworkText(connection));
}

void WebDisplayLink::visPaalogging() {
    const bool admin = state_.sharing.LoggetPaaOK;
    Label_WEB_visning->setText(admin ? QStringLiteral("Rediger WEB-side")
                                     : QStringLiteral("Atomatisk WEB-visning"));
    QFont font = Label_WEB_visning->font();
    font.setUnderline(admin);
    Label_WEB_visning->setFont(font);
    QPalette palette = this->palette();
    // Only an administrator gets blue; everyone else gets the widget's own palette, which also
    // undoes an earlier blue.
    if (admin)
        palette.setColor(QPalette::WindowText, Qt::blue);
    Label_WEB_visning->setPalette(palette);
    Label_WEB_visning->setFocusPolicy(admin ? Qt::StrongFocus : Qt::NoFocus);
    for (QLabel *w : {Image_WEB_mode, Label_WEB_visning})
        w->setCursor(admin ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void WebDisplayLink::Image_WEB_modeClick() {
    // The isVisible check keeps the editor closed while the network test has failed or is still
    // pending.
    if (!state_.sharing.LoggetPaaOK || state_.meet.isEmpty() || !isVisible())
        return;
    TForm_WEB_Browser editor(dialogs_, window());
    editor.visStemne(state_.installation, webMeet(state_.meetInfo, state_.installation));
}

bool WebDisplayLink::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Image_WEB_modeClick();
        return true;
    }
    // Keys are checked only on the label, because it is the only one of the two that can take
    // focus, and only for an administrator.
    if (watched == Label_WEB_visning && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Image_WEB_modeClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
