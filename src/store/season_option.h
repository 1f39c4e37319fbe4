#pragma once

#include <QDate>
#include <QString>

// The new-season option: the season runs from 1 November, so in November and
// December the main window offers to compute ages as in the coming year. The
// ticked state is not part of this type; the main window holds it as a bool.
class NySesong {
  public:
    explicit NySesong(QDate today) : today_(today) {}

    // Shown in November and December only.
    bool visible() const { return today_.month() >= 11; }
    // Text of the label `Sesong`.
    QString labelText() const;
    // Caption of the check box `NySesong`.
    QString caption() const;

  private:
    QDate today_;
};
