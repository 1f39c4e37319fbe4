#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Event names of an entry file are matched exactly against the catalogue; a name
// the program does not know is put to the user once per file and the answer kept.

// What the user chose for one unknown name: card type "1", "2" or "3" and a known event.
struct UkjendtVal {
    QString Startkort;
    QString ovelse;
};

// One remembered answer.
struct TUkjendt {
    QString u_ovelse;
    QString Startkort;
    QString ovelse;
};

// Asks the user which known event an unknown name stands for. `text` is the
// question as shown: the name in double quotes followed by " er ein ukjendt øvelse!!".
class UkjendtOvelseSporsmal {
  public:
    virtual ~UkjendtOvelseSporsmal() = default;
    virtual UkjendtVal velgOvelse(const QString &text) = 0;
};

// The card type "1", "2" or "3" of a known event; nothing for an unknown one.
std::optional<QString> knownCardType(const QString &event);

// The events the unknown-event question offers for card type "1", "2" or "3".
QStringList ukjendtOvelseListe(const QString &startkort);

// The unknown-event memory of one read.
class UkjendtMinne {
  public:
    // The card type and event for the name as read: known names as they are,
    // remembered names from the memory, others asked through `sporsmal` and kept.
    UkjendtVal map(const QString &event, UkjendtOvelseSporsmal &sporsmal);
    const QList<TUkjendt> &entries() const { return entries_; }

  private:
    QList<TUkjendt> entries_;
};
