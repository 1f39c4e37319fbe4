/*
 * Maps the fields of entry and athlete files to title texts and to columns counted from 1. The
 * column can come from a title that contains the field's name, or from where a title cell falls in
 * one canonical title line. The file also holds the conversions each field value goes through.
 */
#include "import/column_map.h"

#include "store/catalogue.h"
#include "store/classes.h"

#include <QRegularExpression>

namespace {

const QString canonical =
    QStringLiteral("Fornavn,Etternavn,Fødselsdato,Kjønn,Klubb,Øvelse,Klasse,Dato");

constexpr Felt allFields[] = {Felt::Fornavn, Felt::Etternavn, Felt::Klubb,  Felt::Fdato,
                              Felt::Kjonn,   Felt::Klasse,    Felt::Ovelse, Felt::Dato};

} // namespace

QString feltTittel(Felt felt) {
    switch (felt) {
    case Felt::Fornavn:
        return QStringLiteral("Fornavn");
    case Felt::Etternavn:
        return QStringLiteral("Etternavn");
    case Felt::Klubb:
        return QStringLiteral("Klubb");
    case Felt::Fdato:
        return QStringLiteral("Fødselsdato");
    case Felt::Kjonn:
        return QStringLiteral("Kjønn");
    case Felt::Klasse:
        return QStringLiteral("Klasse");
    case Felt::Ovelse:
        return QStringLiteral("Øvelse");
    case Felt::Dato:
        return QStringLiteral("Dato");
    }
    return {};
}

QString Kolonnar::verdi(const QStringList &fields, Felt felt) const {
    const int column = (*this)[felt];
    // A column past the end of the row also gives an empty value, because value() returns a
    // default there.
    return column > 0 ? fields.value(column - 1) : QString();
}

Kolonnar kolonnarFraTittellinje(const QStringList &titles) {
    Kolonnar k;
    for (Felt felt : allFields)
        for (int i = 0; i < titles.size(); ++i)
            if (titles[i].contains(feltTittel(felt)))
                k[felt] = i + 1;
    return k;
}

Kolonnar kolonnarFraTittelrad(const QStringList &titles, bool athleteFile) {
    Kolonnar k;
    const QString title =
        athleteFile ? canonical.left(canonical.indexOf(QLatin1String(",Øvelse"))) : canonical;
    for (int i = 0; i < titles.size(); ++i) {
        if (titles[i].isEmpty())
            continue;
        const qsizetype at = title.indexOf(titles[i]);
        for (Felt felt : allFields)
            if (at >= 0 && at == title.indexOf(feltTittel(felt)))
                k[felt] = i + 1;
    }
    return k;
}

QString feltTekst(QString value) {
    return value.remove(u';').remove(u'"').simplified();
}

std::optional<QString> fodselsaar(const QString &text) {
    // With no ".", lastIndexOf gives -1, so the +1 keeps the whole text.
    const QString year = text.mid(text.lastIndexOf(u'.') + 1).trimmed();
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    if (!fourDigits.match(year).hasMatch() || !isPlausibleBirthYear(year))
        return std::nullopt;
    return year;
}

QString kjonnBokstav(const QString &text) {
    return TilJuniorBokstav(text);
}

QString klassekode(const QString &klasse) {
    const qsizetype blank = klasse.indexOf(u' ');
    if (blank < 0)
        return klasse;
    // For "Gutter 14" the blank is at 6, so "G" plus " 14" gives "G 14".
    return klasse.left(1) + klasse.mid(blank);
}

QDate lesDato(const QString &text) {
    const QString t = text.trimmed();
    // Formats are tried in order and the first valid date wins; an invalid QDate means none
    // fitted.
    for (const char *format : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(t, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return {};
}
