#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// A clear frame around the control that has the keyboard focus in a window, drawn
// over the window so that lists, buttons, choices and fields all show it the same
// way whatever the style draws for them. Controls that show the focus themselves
// (a sheet marking its current card) are left out. Clicks go through it.
class FocusRing : public QWidget {
  public:
    FocusRing(QWidget *window, QList<const QWidget *> showingItThemselves = {});
    ~FocusRing() override;

    // The control the ring is drawn around, or none.
    QWidget *target() const { return target_; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void follow(QWidget *now);
    void place();

    QWidget *window_;
    QList<const QWidget *> leftOut_;
    QPointer<QWidget> target_;
    QList<QPointer<QWidget>> watched_; // the target and its parents inside the window
    QMetaObject::Connection focusChanges_;
};
