// The meet's result list as the window and krimfeld-rapport make it, for generated
// meets of 1,000, 2,000 and 4,000 athletes (75, 150 and 300 folder files): reading,
// sorting and placing alone, and with the result lines and their Tyrving points. The
// floor is reading, decoding and splitting the same files with plain Qt (QFile::readAll,
// the Windows-1252 codec, split at line ends and at ";"). Then the result list PDF of
// the largest meet against painting the same text lines plainly on as many pages.

#include "bench_common.h"
#include "reports/meet_report.h"
#include "reports/print/page_layout.h"
#include "reports/print/pdf_output.h"
#include "reports/print/result_list_document.h"
#include "reports/result_lines.h"
#include "store/meet_tree.h"
#include "tools/fakes.h"
#include "tools/meet_generator.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {

// Every line of every folder file read, decoded and split at ";" with plain Qt.
qsizetype plainRead(const QStringList &files) {
    qsizetype fields = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QStringDecoder windows1252("windows-1252");
        const QString text = windows1252.decode(file.readAll());
        for (const QString &line : text.split(QLatin1Char('\n')))
            fields += line.split(QLatin1Char(';')).size();
    }
    return fields;
}

// The lines painted as plain text, spread over `pages` pages.
void plainTextPdf(const QStringList &lines, int pages, const QString &path) {
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10 * 600 / 72);
    p.setFont(font);
    const qsizetype perPage = (lines.size() + pages - 1) / pages;
    const double step = 6.0 * 600 / 25.4;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0 && i % perPage == 0)
            writer.newPage();
        p.drawText(QPointF(20 * 600 / 25.4, 20 * 600 / 25.4 + double(i % perPage) * step),
                   lines[i]);
    }
}

const FixedClock meetClock(QDate(2026, 6, 5));

struct Meet {
    QString folder;
    QStringList files;
};

Meet generated(const QTemporaryDir &dir, int folders, int athletes) {
    const QString folder =
        QDir(dir.path()).filePath(QStringLiteral("2026/Stevne %1").arg(athletes));
    writeGeneratedMeet(folder, folders, athletes, 11);
    return {folder,
            rapportMappefiler(folder, readMeetInfo(meetInfoPath(folder), {}, meetClock).value, {})};
}

void printPdf(const QTemporaryDir &dir, const QList<TResultatlinje> &lines) {
    const Utskrift::Tittel title{QStringLiteral("Stort stevne"), QStringLiteral("Resultatliste"),
                                 QStringLiteral("Ås"), QStringLiteral("05.06.2026")};
    const int pages = int(Utskrift::layOut(Utskrift::resultatlisteDokument(lines, title)).size());
    const QStringList text = Utskrift::resultatlisteTekst(lines);
    std::printf("PDF: %d pages, %lld text lines\n", pages, qlonglong(text.size()));
    bench::print(
        "result list PDF (page engine)",
        bench::timePairs(
            5,
            [&] {
                Utskrift::skrivPdf(Utskrift::resultatlisteDokument(lines, title),
                                   dir.filePath(QStringLiteral("resultat.pdf")));
            },
            [&] { plainTextPdf(text, pages, dir.filePath(QStringLiteral("tekst.pdf"))); }));
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    bench::Growth assemblyGrowth, withPointsGrowth;
    QList<TResultatlinje> lines;
    for (const auto &[folders, athletes] : {std::pair{75, 1000}, {150, 2000}, {300, 4000}}) {
        const Meet meet = generated(dir, folders, athletes);
        const auto floor = [&] { plainRead(meet.files); };
        TStemneliste list = lesStemneliste(meet.folder, {}, meetClock).value;
        std::printf("meet: %lld folder files, %lld report rows, %lld fields\n",
                    qlonglong(meet.files.size()),
                    qlonglong(list.rapport.StringGrid_Rapport.rowCount() - 1),
                    qlonglong(plainRead(meet.files)));
        const bench::Pair assembly = bench::timePairs(
            15, [&] { list = lesStemneliste(meet.folder, {}, meetClock).value; }, floor);
        bench::print("read, sort, place", assembly);
        const bench::Pair withPoints = bench::timePairs(
            15,
            [&] {
                list = lesStemneliste(meet.folder, {}, meetClock).value;
                lines = LagResultatlinjer(list.rapport.StringGrid_Rapport, meetClock);
            },
            floor);
        bench::print("read, sort, place, result lines with points", withPoints);
        assemblyGrowth.add(athletes, assembly);
        withPointsGrowth.add(athletes, withPoints);
    }
    assemblyGrowth.print("read, sort, place");
    withPointsGrowth.print("read, sort, place, result lines with points");
    printPdf(dir, lines);
    return 0;
}
