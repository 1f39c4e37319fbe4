#pragma once

#include <QString>
#include <QStringList>

#include <map>

// The ordered word tree behind the club, class and heat lists: distinct words in
// ascending order, compared by their upper-case form code unit by code unit. Of
// words that differ only in case the spelling inserted first is the one kept.
class TOrdnode {
  public:
    // Adds `ord` unless an equal word (ignoring case) is already there; returns
    // whether it was added.
    bool insert(const QString &ord);
    QStringList words() const;

  private:
    std::map<QString, QString> byUpperCase_;
};

// The distinct words of `words` in ascending order, first spelling kept.
QStringList sortedDistinctWords(const QStringList &words);
