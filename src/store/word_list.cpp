/*
 * try_emplace leaves an existing upper-case key untouched, so the first spelling stays, and the
 * map's key order gives the ascending output.
 */
#include "store/word_list.h"

bool TOrdnode::insert(const QString &ord) {
    return byUpperCase_.try_emplace(ord.toUpper(), ord).second;
}

QStringList TOrdnode::words() const {
    QStringList out;
    for (const auto &[key, ord] : byUpperCase_)
        out << ord;
    return out;
}

QStringList sortedDistinctWords(const QStringList &words) {
    TOrdnode tree;
    for (const QString &word : words)
        tree.insert(word);
    return tree.words();
}
