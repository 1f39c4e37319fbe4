#pragma once

#include <QLabel>

// A one-line label that shows as much of its text as its width allows, with "…"
// where text is left out; the whole text is its tool tip. It never asks for more
// width than it is given, so a long name or path cannot push other controls away.
class ElidedLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return full_; }
    // The width the whole text needs.
    int fullWidth() const;

    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void elide();

    Qt::TextElideMode mode_;
    QString full_;
};
