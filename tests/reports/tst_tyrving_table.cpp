/*
 * Loads the published Tyrving table from a text fixture and checks the compiled-in tables against
 * it, row by row. publishedLines parses each well-formed fixture line into a PublishedLine.
 * eventText rewrites a published label into the event text a result list passes to the lookup, and
 * lookupKey reduces that text to what picks the row by age. The slots feed each reference through
 * Poeng_i_tyrvingtabellen and compare coefficients. They also probe ages that no row covers, find
 * walk rows by name, and count the non-empty references for each gender.
 */
#include "reports/tyrving_points.h"
#include "tools/files.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Checks the compiled-in table against the published table kept as a fixture: every reference
// scores exactly 1000 points through the lookup, every coefficient matches, and the table holds
// no reference that the published one does not have.

namespace {

// One fixture row: gender letter, label, first age, the coefficients split on '/', and the results
// split on blanks.
struct PublishedLine {
    QChar kjonn;
    QString label; // as published: "60 m hekk 76,2/7,5", "Kule 3 kg", "Høyde u.t."
    int forste = 0;
    QStringList k;
    QStringList resultat; // one per age from forste
};

QList<PublishedLine> publishedLines() {
    // An unreadable fixture yields an empty list, so the other slots loop over nothing; only
    // fixtureIsRead then fails.
    QFile file(fixture("tyrving/tyrving-2014.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Captures gender, label up to " [", first age, last age, coefficient text and results, as in
    // "J Kule 3 kg [10-13; k=a/b/c]: r1 r2 r3 r4".
    static const QRegularExpression form(
        QStringLiteral(R"(^([JG]) (.+?) \[(\d+)-(\d+); k=([^\]]+)\]: (.*)$)"));
    QList<PublishedLine> lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch m = form.match(line.trimmed());
        if (!m.hasMatch())
            continue;
        PublishedLine p{m.captured(1)[0], m.captured(2), m.captured(3).toInt(),
                        m.captured(5).split(u'/'), m.captured(6).split(u' ')};
        // A row whose result count disagrees with its age range is dropped: [10-13] needs exactly
        // four results. Each kept row therefore has at least one result.
        if (p.resultat.size() == m.captured(4).toInt() - p.forste + 1)
            lines << p;
    }
    return lines;
}

bool isWalk(const PublishedLine &p) {
    return p.label.contains(QLatin1String("kappg"));
}

// The event text a result list passes for a published row.
QString eventText(const PublishedLine &p) {
    // "60 m hekk 76,2/7,5" gives "60 meter hekk - 76,2cm". A whole height such as 84 becomes
    // "84,0".
    static const QRegularExpression hurdles(QStringLiteral(R"(^(\d+) m hekk ([\d,]+)/)"));
    static const QRegularExpression run(QStringLiteral(R"(^(\d+) m( hinder)?$)"));
    if (const auto m = hurdles.match(p.label); m.hasMatch()) {
        QString height = m.captured(2);
        if (!height.contains(u','))
            height += QLatin1String(",0");
        return m.captured(1) + QLatin1String(" meter hekk - ") + height + QLatin1String("cm");
    }
    // "100 m hinder" gives "100 meter hinder", and "60 m" gives "60 meter".
    if (const auto m = run.match(p.label); m.hasMatch())
        return m.captured(1) + QLatin1String(" meter") + m.captured(2);
    // "Høyde u.t." gives "Høyde uten tilløp". Any other label keeps only its first word ("Kule 3
    // kg" gives "Kule"), except a label starting "Liten", which gives "Liten ball".
    if (p.label.endsWith(QLatin1String(" u.t.")))
        return p.label.chopped(5) + QString::fromUtf8(" uten tilløp");
    return p.label.section(u' ', 0, 0) == QLatin1String("Liten") ? QStringLiteral("Liten ball")
                                                                 : p.label.section(u' ', 0, 0);
}

// The event text that decides the row by age alone: short hurdles other than 110 metres are
// chosen by age whatever hurdle height the text names.
QString lookupKey(const PublishedLine &p) {
    const QString ovelse = eventText(p);
    // "60 meter hekk - 76,2cm" gives "60 meter hekk", while each 110 metre height stays a key of
    // its own.
    return ovelse.startsWith(QLatin1String("110 ")) ? ovelse
                                                    : ovelse.section(QLatin1String(" - "), 0, 0);
}

// Labels containing " m" (plain runs, hurdles, steeplechase) are passed to the lookup as running
// events.
bool isRunning(const PublishedLine &p) {
    return p.label.contains(QLatin1String(" m"));
}

QString commaText(const QString &k) {
    return QString(k).replace(u'.', u',');
}

} // namespace

class TstTyrvingTable : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Counts only the lines that matched the form and passed the range check in publishedLines.
    void fixtureIsRead() { QCOMPARE(publishedLines().size(), 121); }

    void everyReferenceScores1000() {
        for (const PublishedLine &p : publishedLines()) {
            if (isWalk(p))
                continue;
            const QString ovelse = eventText(p);
            for (int i = 0; i < p.resultat.size(); ++i) {
                const int alder = p.forste + i;
                int sum = 0;
                const bool vist = Poeng_i_tyrvingtabellen(sum, p.resultat[i], alder, p.kjonn,
                                                          ovelse, isRunning(p));
                QVERIFY2(vist && sum == 1000, qPrintable(QStringLiteral("%1 %2 %3 %4: %5")
                                                             .arg(p.kjonn)
                                                             .arg(p.label)
                                                             .arg(alder)
                                                             .arg(p.resultat[i])
                                                             .arg(sum)));
                // The row that TyrvingRad selects for this event and age, dereferenced, so the
                // lookup must find one. Its coefficients are then compared as text with the
                // published ones.
                const TTyrvingRad &rad =
                    Tyrvingtabell(p.kjonn)[*TyrvingRad(p.kjonn, ovelse, alder)];
                QCOMPARE(QString::fromUtf8(rad.k1), commaText(p.k.value(0)));
                QCOMPARE(QString::fromUtf8(rad.k2), commaText(p.k.value(1)));
                QCOMPARE(QString::fromUtf8(rad.k3), commaText(p.k.value(2)));
            }
        }
    }

    // An age that no published row of an event covers scores nothing, not even a low sum.
    void uncoveredAgesScoreNothing() {
        // Keys join the gender letter and lookupKey. covered collects every published age for a
        // key, and sample keeps the last row seen for it.
        QHash<QString, QSet<int>> covered;
        QHash<QString, PublishedLine> sample;
        for (const PublishedLine &p : publishedLines()) {
            if (isWalk(p))
                continue;
            const QString key = p.kjonn + lookupKey(p);
            sample.insert(key, p);
            for (int i = 0; i < p.resultat.size(); ++i)
                covered[key].insert(p.forste + i);
        }
        for (auto it = covered.cbegin(); it != covered.cend(); ++it) {
            const PublishedLine &p = sample[it.key()];
            // Ages 8 to 21 are probed. The first reference of the sample row is a valid result for
            // some other age, so only the age can make it score.
            for (int alder = 8; alder <= 21; ++alder) {
                if (it.value().contains(alder))
                    continue;
                // Starting at -1 proves the lookup writes 0 rather than leaving the sum untouched.
                int sum = -1;
                const bool vist = Poeng_i_tyrvingtabellen(sum, p.resultat[0], alder, p.kjonn,
                                                          eventText(p), isRunning(p));
                QVERIFY2(!vist && sum == 0, qPrintable(it.key() + QString::number(alder)));
            }
        }
    }

    // Walk rows are kept with their published references although no event selects them.
    void walkRowsHoldPublishedReferences() {
        for (const PublishedLine &p : publishedLines()) {
            if (!isWalk(p))
                continue;
            // The walk row name is built from the label's first word followed by " meter
            // Kappgang".
            const QString namn = p.label.section(u' ', 0, 0) + QLatin1String(" meter Kappgang");
            const auto tabell = Tyrvingtabell(p.kjonn);
            const auto rad = std::find_if(tabell.begin(), tabell.end(), [&](const TTyrvingRad &r) {
                return QString::fromUtf8(r.namn) == namn;
            });
            QVERIFY2(rad != tabell.end(), qPrintable(namn));
            QCOMPARE(QString::fromUtf8(rad->k1), commaText(p.k.value(0)));
            for (int i = 0; i < p.resultat.size(); ++i) {
                // referanse is indexed from age 10, so age forste + i reads index forste + i - 10.
                // startsWith lets the compiled text run longer than the published one.
                const QString ref = QString::fromUtf8(rad->referanse[p.forste + i - 10]);
                QVERIFY2(ref.startsWith(p.resultat[i]), qPrintable(namn + " " + ref));
            }
        }
    }

    void holdsNoUnpublishedReference() {
        // Every published reference already scores through the table. So an equal count of
        // non-empty compiled references means none exists beyond them.
        for (const QChar kjonn : {QChar(u'J'), QChar(u'G')}) {
            int published = 0;
            for (const PublishedLine &p : publishedLines())
                if (p.kjonn == kjonn)
                    published += p.resultat.size();
            int compiled = 0;
            for (const TTyrvingRad &rad : Tyrvingtabell(kjonn))
                for (const char *ref : rad.referanse)
                    compiled += *ref ? 1 : 0;
            QCOMPARE(compiled, published);
        }
    }
};

QTEST_GUILESS_MAIN(TstTyrvingTable)
#include "tst_tyrving_table.moc"
