#pragma once

#include "store/status.h"

#include <QLabel>

// The line of an event window that says its marks are not on disk. Every save writes
// the whole folder, so a mark that could not be saved stays on the sheet and goes to
// disk with the next save that goes through; until then this line says so in red.
class SaveNotice : public QLabel {
    Q_OBJECT

  public:
    explicit SaveNotice(QWidget *parent = nullptr);

    // Shows the outcome of a save and hands it on.
    Status etter(const Status &lagra);
    // The saver with every outcome shown here.
    template <class Lagrar> Lagrar vakta(Lagrar lagre) {
        return Lagrar([this, lagre = std::move(lagre)](const auto &...verdiar) {
            return etter(lagre(verdiar...));
        });
    }
};
