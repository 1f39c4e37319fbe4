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
#include <functional>

namespace {

struct Maal {
    double median, p95;
};

Maal mal(int gonger, const std::function<void()> &arbeid) {
    QList<double> tider;
    for (int i = 0; i < gonger; ++i) {
        QElapsedTimer t;
        t.start();
        arbeid();
        tider << t.nsecsElapsed() / 1e6;
    }
    std::sort(tider.begin(), tider.end());
    return {tider[tider.size() / 2], tider[qMin(int(tider.size()) - 1, int(tider.size() * 0.95))]};
}

void skriv(const char *namn, Maal arbeid, Maal golv) {
    std::printf("%-34s work median %9.2f ms  p95 %9.2f ms | floor median %9.2f ms  p95 %9.2f ms "
                "| ratio %.2f\n",
                namn, arbeid.median, arbeid.p95, golv.median, golv.p95,
                arbeid.median / golv.median);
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
    const Maal samling = mal(7, [&] { liste = lesStemneliste(meet, {}, klokke).value; });
    QList<TResultatlinje> linjer;
    const Maal medLinjer = mal(7, [&] {
        liste = lesStemneliste(meet, {}, klokke).value;
        linjer = LagResultatlinjer(liste.rapport.StringGrid_Rapport, klokke);
    });
    qsizetype felt = 0;
    const Maal lesing = mal(7, [&] { felt = lesOgDel(filer); });
    std::printf("meet: %lld folder files, %lld report rows, %lld fields read\n",
                qlonglong(filer.size()), qlonglong(liste.rapport.StringGrid_Rapport.rowCount() - 1),
                qlonglong(felt));
    skriv("assembly (read, sort, place)", samling, lesing);
    skriv("assembly + result lines (points)", medLinjer, lesing);

    const Utskrift::Tittel tittel{QStringLiteral("Stort stevne"), QStringLiteral("Resultatliste"),
                                  QStringLiteral("Ås"), QStringLiteral("05.06.2026")};
    const Utskrift::Document dokument = Utskrift::resultatlisteDokument(linjer, tittel);
    const int sider = int(Utskrift::layOut(dokument).size());
    const QStringList tekst = Utskrift::resultatlisteTekst(linjer);
    const QString pdf = dir.filePath(QStringLiteral("resultat.pdf"));
    const Maal motor =
        mal(5, [&] { Utskrift::skrivPdf(Utskrift::resultatlisteDokument(linjer, tittel), pdf); });
    const Maal rein = mal(5, [&] { skrivTekstPdf(tekst, sider, dir.filePath("tekst.pdf")); });
    std::printf("PDF: %d pages, %lld text lines\n", sider, qlonglong(tekst.size()));
    skriv("result list PDF (page engine)", motor, rein);
    return 0;
}
