// The meet result list of a generated meet (300 folders, 4,000 athletes): its
// assembly against merely reading and splitting the same files, and its PDF
// against painting the same text lines as plain text on as many pages.

#include "reports/meet_report.h"
#include "reports/print/page_layout.h"
#include "reports/print/pdf_output.h"
#include "reports/print/result_list_document.h"
#include "reports/result_lines.h"
#include "store/meet_tree.h"
#include "store/text_file.h"
#include "tools/fakes.h"
#include "tools/meet_generator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

struct Maal {
    double median, p95;
};

Maal maalAv(QList<double> tider) {
    std::sort(tider.begin(), tider.end());
    return {tider[tider.size() / 2], tider[qMin(int(tider.size()) - 1, int(tider.size() * 0.95))]};
}

double cpuMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall-clock and CPU times of the work and of its floor, measured in turns so that
// both meet the same load of the machine. The CPU time of the thread leaves out the
// time other programs on a busy machine take from it.
struct Tider {
    QList<double> vegg, cpu;
    void mal(const std::function<void()> &arbeid) {
        QElapsedTimer t;
        const double c = cpuMs();
        t.start();
        arbeid();
        vegg << t.nsecsElapsed() / 1e6;
        cpu << cpuMs() - c;
    }
};

void skrivEin(const char *namn, const char *klokke, Maal arbeid, Maal golv) {
    std::printf("%-34s %-4s work median %9.2f ms  p95 %9.2f ms | floor median %9.2f ms  p95 %9.2f "
                "ms | ratio %.2f\n",
                namn, klokke, arbeid.median, arbeid.p95, golv.median, golv.p95,
                arbeid.median / golv.median);
}

void mal(const char *namn, int gonger, const std::function<void()> &arbeid,
         const std::function<void()> &golv) {
    Tider a, g;
    for (int i = 0; i < gonger; ++i) {
        a.mal(arbeid);
        g.mal(golv);
    }
    skrivEin(namn, "wall", maalAv(a.vegg), maalAv(g.vegg));
    skrivEin(namn, "cpu", maalAv(a.cpu), maalAv(g.cpu));
}

// Every line of every folder file read and split at ";".
qsizetype lesOgDel(const QStringList &filer) {
    qsizetype felt = 0;
    for (const QString &fil : filer)
        for (const QString &linje : readTextLines(fil).value)
            felt += splitFields(linje, 10).size();
    return felt;
}

// The lines painted as plain text, spread over `sider` pages.
void skrivTekstPdf(const QStringList &linjer, int sider, const QString &path) {
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10 * 600 / 72);
    p.setFont(font);
    const qsizetype perSide = (linjer.size() + sider - 1) / sider;
    const double steg = 6.0 * 600 / 25.4;
    for (qsizetype i = 0; i < linjer.size(); ++i) {
        if (i > 0 && i % perSide == 0)
            writer.newPage();
        p.drawText(QPointF(20 * 600 / 25.4, 20 * 600 / 25.4 + (i % perSide) * steg), linjer[i]);
    }
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString meet = QDir(dir.path()).filePath(QStringLiteral("2026/Stort stevne"));
    writeGeneratedMeet(meet, 300, 4000, 11);
    const FixedClock klokke(QDate(2026, 6, 5));
    const QStringList filer =
        rapportMappefiler(meet, readMeetInfo(meetInfoPath(meet), {}, klokke).value, {});

    TStemneliste liste;
    QList<TResultatlinje> linjer;
    qsizetype felt = 0;
    const auto lesing = [&] { felt = lesOgDel(filer); };
    liste = lesStemneliste(meet, {}, klokke).value;
    lesing();
    std::printf("meet: %lld folder files, %lld report rows, %lld fields read\n",
                qlonglong(filer.size()), qlonglong(liste.rapport.StringGrid_Rapport.rowCount() - 1),
                qlonglong(felt));
    mal(
        "assembly (read, sort, place)", 15, [&] { liste = lesStemneliste(meet, {}, klokke).value; },
        lesing);
    mal(
        "assembly + result lines (points)", 15,
        [&] {
            liste = lesStemneliste(meet, {}, klokke).value;
            linjer = LagResultatlinjer(liste.rapport.StringGrid_Rapport, klokke);
        },
        lesing);

    const Utskrift::Tittel tittel{QStringLiteral("Stort stevne"), QStringLiteral("Resultatliste"),
                                  QStringLiteral("Ås"), QStringLiteral("05.06.2026")};
    const Utskrift::Document dokument = Utskrift::resultatlisteDokument(linjer, tittel);
    const int sider = int(Utskrift::layOut(dokument).size());
    const QStringList tekst = Utskrift::resultatlisteTekst(linjer);
    const QString pdf = dir.filePath(QStringLiteral("resultat.pdf"));
    std::printf("PDF: %d pages, %lld text lines\n", sider, qlonglong(tekst.size()));
    mal(
        "result list PDF (page engine)", 5,
        [&] { Utskrift::skrivPdf(Utskrift::resultatlisteDokument(linjer, tittel), pdf); },
        [&] { skrivTekstPdf(tekst, sider, dir.filePath("tekst.pdf")); });
    return 0;
}
