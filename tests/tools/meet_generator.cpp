/*
 * Generates a random but repeatable meet: a Rapport.ini and a series of start-card folder files,
 * each holding one class and one kind of event, written as Windows-1252 text with CRLF line ends.
 * One Generator owns the random source and the start-number counter, so draws happen in a fixed
 * order and start numbers run on across folder files. Each event builder makes athletes through
 * person, fills result and series, sets a comparable value and mostly ranks by it with
 * placeByValue; write then puts header lines before one semicolon-joined line per athlete.
 */
#include "tools/meet_generator.h"

#include "store/meet_info.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>

#include <algorithm>

namespace {

const QStringList boyClasses{"G-Rekr.", "G-10", "G-11",    "G-12", "G-13", "G-14",   "G-15",
                             "G-16",    "G-17", "G-18/19", "MJ",   "MS",   "M35-39", "M40-44"};
const QStringList girlClasses{"J-Rekr.", "J-10", "J-11",    "J-12", "J-13", "J-14",   "J-15",
                              "J-16",    "J-17", "J-18/19", "KJ",   "KS",   "K35-39", "K40-44"};
const QStringList firstNames{"Åse",   "Øyvind",  "Pål", "Kjærsti", "Ola",   "Kari",
                             "Bjørn", "Frøydis", "Jon", "Siv",     "Håkon", "Mia"};
const QStringList lastNames{"Ørnes", "Lærum", "Sæther", "Bø", "Åsheim", "Dal", "Berg", "Moe"};
const QStringList clubs{"Bærum IL", "Ås IL", "Tønsberg FIK", "Ski IL", "IL Gneist", "Gjøvik FIK"};

// fields are the ten semicolon-joined columns of a line: start number, first name, last name,
// club, a year, class, place, result, series, and a last column left empty; value 0 means no valid
// result.
struct Athlete {
    QString fields[10];
    int value = 0; // the result as a number, greater is better
};

class Generator {
  public:
    Generator(const QString &folder, quint32 seed) : folder_(folder), rnd_(seed) {}

    void folderFile(int number, int size);

  private:
    int pick(int bound) { return int(rnd_.bounded(quint32(bound))); }
    QString any(const QStringList &list) { return list[pick(int(list.size()))]; }
    Athlete person(const QString &klasse);
    QList<Athlete> vertical(const QString &klasse, int size);
    QList<Athlete> horizontal(const QString &klasse, int size);
    QList<Athlete> running(const QString &klasse, int size, bool directFinal);
    QList<Athlete> simpleRunning(const QString &klasse, int size);
    void placeByValue(QList<Athlete> &athletes);
    void write(const QString &name, const QStringList &header, const QList<Athlete> &athletes);

    QString folder_;
    QRandomGenerator rnd_;
    int startNumber_ = 1;
};

Athlete Generator::person(const QString &klasse) {
    Athlete a;
    // The counter lives in the Generator, so start numbers never repeat within one meet.
    a.fields[0] = QString::number(startNumber_++);
    a.fields[1] = any(firstNames);
    a.fields[2] = any(lastNames);
    a.fields[3] = any(clubs);
    a.fields[4] = QString::number(2008 + pick(10));
    a.fields[5] = klasse;
    return a;
}

// Places 1, 2, ... by value (ties share), for athletes with a value.
void Generator::placeByValue(QList<Athlete> &athletes) {
    // Only athletes with a positive value get a place; the rest keep an empty place column. Equal
    // values share the place above, so values 200, 190, 190, 180 get places 1, 2, 2, 4, and
    // stable_sort keeps file order among equals.
    QList<Athlete *> ranked;
    for (Athlete &a : athletes)
        if (a.value > 0)
            ranked << &a;
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Athlete *x, const Athlete *y) { return x->value > y->value; });
    for (int i = 0; i < ranked.size(); ++i) {
        const bool tie = i > 0 && ranked[i]->value == ranked[i - 1]->value;
        ranked[i]->fields[6] = tie ? ranked[i - 1]->fields[6] : QString::number(i + 1);
    }
}

QList<Athlete> Generator::vertical(const QString &klasse, int size) {
    QList<Athlete> athletes;
    for (int i = 0; i < size; ++i) {
        Athlete a = person(klasse);
        // Start heights are 100 to 115 in steps of 5, and 0 to 7 heights are cleared before three
        // misses at the next; start 110 with 3 cleared ends on 125(xxx) with result 120, while
        // none cleared gives NM and value 0.
        const int start = 100 + 5 * pick(4);
        const int cleared = pick(8); // heights cleared
        QString serie;
        for (int h = 0; h < cleared; ++h)
            serie +=
                QString::number(start + 5 * h) + u'(' + any({"o", "xo", "xxo", "-", "o"}) + u')';
        serie += QString::number(start + 5 * cleared) + QStringLiteral("(xxx)");
        a.fields[8] = serie;
        a.fields[7] =
            cleared == 0 ? QStringLiteral("NM") : QString::number(start + 5 * cleared - 5);
        // The value is 5 above the shown result, which keeps the order unchanged.
        a.value = cleared == 0 ? 0 : start + 5 * cleared;
        athletes << a;
    }
    placeByValue(athletes);
    return athletes;
}

QList<Athlete> Generator::horizontal(const QString &klasse, int size) {
    QList<Athlete> athletes;
    for (int i = 0; i < size; ++i) {
        Athlete a = person(klasse);
        QString serie;
        int best = 0;
        // Six attempts, each a foul x(+0,4) or a pass -() with chance 1 in 6 apiece, otherwise a
        // mark of 300 to 590 cm in steps of 10 with a drawn wind, so 470 cm is written 4,70
        // followed by a wind such as (+1,3); only fouls and passes leave best at 0, shown as NM.
        for (int k = 0; k < 6; ++k) {
            const int kind = pick(6);
            if (kind == 0) {
                serie += QStringLiteral("x(+0,4)");
            } else if (kind == 1) {
                serie += QStringLiteral("-()");
            } else {
                const int cm = 300 + 10 * pick(30); // coarse, so that ties happen
                best = qMax(best, cm);
                serie += QStringLiteral("%1,%2(%3%4,%5)")
                             .arg(cm / 100)
                             .arg(cm % 100, 2, 10, QChar(u'0'))
                             .arg(pick(2) ? u'+' : u'-')
                             .arg(pick(3))
                             .arg(pick(10));
            }
        }
        a.fields[8] = serie;
        a.fields[7] =
            best == 0 ? QStringLiteral("NM")
                      : QStringLiteral("%1,%2").arg(best / 100).arg(best % 100, 2, 10, QChar(u'0'));
        a.value = best;
        athletes << a;
    }
    placeByValue(athletes);
    return athletes;
}

QString timeText(int hundredths) {
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QChar(u'0'));
}

QList<Athlete> Generator::running(const QString &klasse, int size, bool directFinal) {
    QList<Athlete> athletes;
    // One heat per six athletes plus one: 13 athletes make 3 heats, and athlete i runs in heat i %
    // heats on lane i / heats + 1, so athlete 7 is in heat 2 on lane 3.
    const int heats = 1 + size / 6;
    QList<QList<int>> heatTimes(heats);
    for (int i = 0; i < size; ++i) {
        Athlete a = person(klasse);
        const int heat = i % heats;
        // Times run from 11.50 to 14.45 s in hundredths; one in 15 is DNS with value 0, and faster
        // times give greater values.
        const int t = 1150 + 5 * pick(60);
        const bool dns = pick(15) == 0;
        // The series is 18 slash-joined slots: heat, lane, time, heat place, wind, then qualifier,
        // final, final lane, final time, final place and final wind, with the rest left empty.
        QStringList v(18);
        v[0] = QStringLiteral("%1. heat").arg(heat + 1);
        v[1] = QStringLiteral("Bane %1").arg(i / heats + 1);
        v[2] = dns ? QStringLiteral("DNS") : timeText(t);
        v[4] = QStringLiteral("+%1,%2").arg(pick(3)).arg(pick(10));
        a.value = dns ? 0 : 100000 - t;
        heatTimes[heat] << a.value;
        a.fields[7] = v[2];
        a.fields[8] = v.join(u'/');
        athletes << a;
    }
    // Places within each heat, and for heats and a final the best two go on.
    for (int i = 0; i < size; ++i) {
        // Heat places come in a second pass, once every value of the heat is known: a place is one
        // more than the number of greater values in the heat, so equal times share.
        QStringList v = athletes[i].fields[8].split(u'/');
        const QList<int> &times = heatTimes[i % heats];
        const int value = athletes[i].value;
        if (value > 0)
            v[3] = QString::number(
                int(std::count_if(times.begin(), times.end(), [&](int o) { return o > value; })) +
                1);
        // With heats and a final, the first two of each heat go on with a drawn lane, time and
        // place, and the final time becomes the result; DNS athletes have no heat place and so
        // never qualify.
        if (!directFinal && v[3].toInt() >= 1 && v[3].toInt() <= 2) {
            v[5] = QStringLiteral("Q");
            v[6] = QStringLiteral("Finale");
            v[7] = QStringLiteral("Bane %1").arg(pick(8) + 1);
            v[8] = timeText(1150 + 5 * pick(60));
            v[9] = QString::number(pick(2 * heats) + 1);
            v[10] = QStringLiteral("+0,3");
            athletes[i].fields[7] = v[8];
        }
        athletes[i].fields[8] = v.join(u'/');
    }
    // A direct final ranks all heats together in the place column; with heats and a final that
    // column stays empty.
    if (directFinal)
        placeByValue(athletes);
    return athletes;
}

QList<Athlete> Generator::simpleRunning(const QString &klasse, int size) {
    QList<Athlete> athletes;
    for (int i = 0; i < size; ++i) {
        Athlete a = person(klasse);
        // 600 to 899 s plus a drawn tenth, written m:ss,t, so 625 s with tenth 3 gives 10:25,3;
        // value 10000 - t ranks faster first.
        const int t = 600 + pick(300);
        a.fields[7] =
            QStringLiteral("%1:%2,%3").arg(t / 60).arg(t % 60, 2, 10, QChar(u'0')).arg(pick(10));
        a.fields[8] = QStringLiteral("1(%1)").arg(a.fields[7]);
        a.value = 10000 - t;
        athletes << a;
    }
    placeByValue(athletes);
    return athletes;
}

void Generator::write(const QString &name, const QStringList &header,
                      const QList<Athlete> &athletes) {
    // Header lines come first, then one line per athlete; the whole text, with CRLF after every
    // line, is encoded as Windows-1252.
    QStringList lines = header;
    for (const Athlete &a : athletes) {
        QStringList fields;
        for (const QString &f : a.fields)
            fields << f;
        lines << fields.join(u';');
    }
    QFile file(QDir(folder_).filePath(name + QStringLiteral(".txt")));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    QStringEncoder encoder("windows-1252");
    file.write(encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

void Generator::folderFile(int number, int size) {
    // The class is drawn before any athlete, and the event kind follows the index in a cycle of
    // six: Høyde, Stav, a horizontal event, heats with a final, a direct final, and 3000 meter.
    const QString klasse = any(pick(2) ? boyClasses : girlClasses);
    const int kind = number % 6;
    // The index is padded to three digits, and / in a class such as G-18/19 becomes - so that it
    // cannot split the file path.
    const QString name = QStringLiteral("Mappe %1 %2")
                             .arg(number, 3, 10, QChar(u'0'))
                             .arg(klasse)
                             .replace(u'/', u'-');
    if (kind == 0 || kind == 1) {
        const QString event = kind == 0 ? QStringLiteral("Høyde") : QStringLiteral("Stav");
        write(name, {event, QString(), "Startkorttype=1", "Oppflytting="}, vertical(klasse, size));
    } else if (kind == 2) {
        const QString event = any({"Lengde", "Kule", "Spyd", "Diskos", "Tresteg"});
        write(name, {event, QString(), "Startkorttype=2", "Noterevind=1"},
              horizontal(klasse, size));
    } else if (kind == 3) {
        write(name,
              {any({"60 meter", "100 meter", "200 meter"}), QStringLiteral("Forsøk og finale"),
               "Startkorttype=3", "Heatoppsett=1;AntalBanar=6;Finaleuttak=2"},
              running(klasse, size, false));
    } else if (kind == 4) {
        write(name,
              {any({"60 meter", "600 meter"}), QString(), "Startkorttype=3",
               "Heatoppsett=0;AntalBanar=8;Finaleuttak=0"},
              running(klasse, size, true));
    } else {
        write(name, {QStringLiteral("3000 meter"), QString(), "Startkorttype=4", "Noterevind=0"},
              simpleRunning(klasse, size));
    }
}

} // namespace

void writeGeneratedMeet(const QString &meetFolder, int folders, int athletes, quint32 seed) {
    QDir().mkpath(meetFolder);
    TMeetInfo info;
    info.meetName = QStringLiteral("Generert stevne på Ås");
    info.place = QStringLiteral("Ås stadion");
    info.firstDate = info.lastDate = QDate(2026, 6, 5);
    info.organiser = QStringLiteral("Ås IL");
    writeMeetInfo(QDir(meetFolder).filePath(QStringLiteral("Rapport.ini")), info);
    Generator generator(meetFolder, seed);
    // Athletes are spread evenly, with the first athletes % folders files getting one more: 100
    // athletes over 7 folders make 2 files of 15 and 5 of 14.
    for (int i = 0; i < folders; ++i)
        generator.folderFile(i, athletes / folders + (i < athletes % folders ? 1 : 0));
}
