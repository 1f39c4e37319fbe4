/*
 * Builds four Documents for running prints from a Lopsutskrift, reading each record's values by
 * name with value(). The check-in, heat and result layouts add a keep-with-next heading band when
 * a record carries that group's heading values, then a row band for the record. The start cards
 * instead add one fixed-height card band per record. felt adds a framed field with a caption,
 * ramma frames a box already added, and kortseksjon adds a start-card round section.
 */
#include "reports/print/running_print_painter.h"

using namespace Utskrift;

namespace {

// Template sizes are pixels of 96 per inch; a point is 96/72 pixel.
double pt(double pikslar) {
    // Converts template pixels at 96 per inch to points: 16 pixels give 12 points.
    return pikslar * 72.0 / 96.0;
}

// True as soon as one named value is non-empty; an empty name list gives false.
bool harOverskrift(const Utskriftspost &p, const QStringList &namn) {
    for (const QString &n : namn)
        if (!p.value(n).isEmpty())
            return true;
    return false;
}

// A framed field with a small caption at its top left and the value below.
void felt(Band &b, const QRectF &r, const QString &tekst, const QString &verdi) {
    // The frame is an empty-text box covering the whole rect. The caption and value are separate
    // boxes inset from it, so their text stays inside the 0.3 frame.
    Box &ramme = b.addText(r, QString());
    ramme.frame.width = 0.3;
    b.addText({r.x() + 0.8, r.y() + 0.3, r.width() - 1, 3}, tekst, {Skrift::Sans, 5},
              Qt::AlignLeft | Qt::AlignTop);
    // The value fills the area below the 3-high caption strip, bold and centred.
    b.addText({r.x() + 0.5, r.y() + 3, r.width() - 1, r.height() - 3.2}, verdi,
              {Skrift::Sans, 10, true}, Qt::AlignCenter);
}

// Returns the same box, so a call can wrap addText directly and still frame what it added.
Box &ramma(Box &b) {
    b.frame.width = 0.3;
    return b;
}

// One section of a start card: the round's caption and its five fields.
void kortseksjon(Band &b, double y, const QString &tittel, const QStringList &tekstar,
                 const Utskriftspost &p, const QString &namn) {
    b.addText({2, y, 30, 9}, tittel, {Skrift::Sans, 7, true});
    // The value names are built as field name plus round suffix; with "Fo", the first field reads
    // "HeatFo". tekstar must hold at least five captions.
    const QStringList variablar{"Heat", "Bane", "Tid", "Plass", "Vind"};
    const QList<double> breidd{15, 15, 32, 15, 31};
    double x = 33;
    // The widths sum to 108, and the fields are separated by 1. Starting at 33, the last field
    // ends at 145, inside the 150-wide card outline.
    for (int i = 0; i < 5; ++i) {
        felt(b, {x, y, breidd[i], 9}, tekstar[i], p.value(variablar[i] + namn));
        x += breidd[i] + 1;
    }
}

} // namespace

Document AvkryssingDokument(const Lopsutskrift &u) {
    Document d;
    d.title = QStringLiteral("Avkryssningsliste");
    d.page.margins = {20, 20, 20, 20};
    d.pageFooter = standardFooter(d.page);
    const double w = d.page.innerWidth();
    for (const Utskriftspost &p : u.poster) {
        // A record with a value under "ONamn" starts a class group and carries its column
        // headings.
        if (!p.value("ONamn").isEmpty()) {
            Band h;
            h.height = px(80);
            h.keepWithNext = true;
            const Font stor{Skrift::Sans, pt(16), true}, liten{Skrift::Sans, pt(13), true};
            h.addText({0, 2, 50, 8}, p.value("OKlasse"), stor);
            // The event is centred over the full width, overlapping the class box, which stays at
            // the left.
            h.addText({0, 2, w, 8}, p.value("OOvelse"), stor, Qt::AlignCenter);
            h.addText({14, 13, 60, 6}, p.value("ONamn"), liten);
            h.addText({75, 13, 45, 6}, p.value("OKlubb"), liten);
            h.addText({120, 13, 25, 6}, p.value("OAvkrysning"), liten);
            h.addText({148, 13, 22, 6}, p.value("OArsbeste"), liten);
            h.addLine({0, 19.5, w, 19.5}, 0.3);
            d.records << h;
        }
        Band r;
        r.height = px(24);
        // The empty Font {} gives the start number the Font type's defaults.
        r.addText({0, 0, 11, 6}, p.value("StartNr"), {}, Qt::AlignRight | Qt::AlignVCenter);
        r.addText({14, 0, 60, 6}, p.value("Namn"));
        r.addText({75, 0, 44, 6}, p.value("Klubb"));
        // The framed 4 by 4 empty box is the square to tick; the rule from 148 to 168 is left
        // blank for writing the season best.
        ramma(r.addText({128, 1, 4, 4}, QString()));
        r.addLine({148, 5, 168, 5}, 0.2);
        d.records << r;
    }
    return d;
}

Document HeatlisteDokument(const Lopsutskrift &u) {
    Document d;
    d.title = u.tittel;
    d.page.margins = {10, 20, 10, 10};
    d.pageFooter = standardFooter(d.page);
    const double w = d.page.innerWidth();
    // The report title height is given directly in millimetres, unlike the record heights passed
    // through px.
    d.reportTitle.height = 12;
    d.reportTitle.addText({0, 0, w, 10}, u.tittel, {Skrift::Sans, pt(21), true});
    for (const Utskriftspost &p : u.poster) {
        if (!p.value("ONamn").isEmpty()) {
            Band h;
            h.height = px(60);
            h.keepWithNext = true;
            h.addText({0, 1, 120, 8}, p.value("OHeat"), {Skrift::Sans, pt(19), true});
            h.addText({140, 1, w - 140, 8}, p.value("Ovind"), {Skrift::Sans, 10, true});
            const Font liten{Skrift::Sans, 9, true};
            h.addText({20, 10, 15, 5}, p.value("OStnr"), liten, Qt::AlignCenter);
            h.addText({37, 10, 70, 5}, p.value("ONamn"), liten);
            h.addText({108, 10, 50, 5}, p.value("OKlubb"), liten);
            h.addText({160, 10, 30, 5}, p.value("OTid"), liten, Qt::AlignCenter);
            d.records << h;
        }
        Band r;
        r.height = px(30);
        ramma(
            r.addText({0, 0, 20, 7.5}, p.value("Bane"), {Skrift::Sans, 10, true}, Qt::AlignCenter));
        ramma(r.addText({20, 0, 15, 7.5}, p.value("StartNr"), {}, Qt::AlignCenter));
        // Two leading spaces keep the name off the left frame line.
        ramma(r.addText({35, 0, 72, 7.5}, u8"  " + p.value("Namn")));
        ramma(r.addText({107, 0, 52, 7.5}, u8"  " + p.value("Klubb")));
        // The last framed cell is left empty to be written in.
        ramma(r.addText({159, 0, 31, 7.5}, QString()));
        d.records << r;
    }
    return d;
}

Document StartkortDokument(const Lopsutskrift &u) {
    Document d;
    d.title = QStringLiteral("Startkort");
    // Each record becomes one card band. A card that does not fit under the previous ones moves
    // whole to the next page.
    d.page.margins = {2, 2, 10, 10};
    d.pageFooter = standardFooter(d.page);
    for (const Utskriftspost &p : u.poster) {
        Band k;
        // The band is 62 high around a 59-high dotted outline, leaving 3 mm between cards.
        k.height = 62;
        Box &kant = k.addText({0, 0, 150, 59}, QString());
        kant.frame.width = 0.3;
        kant.frame.style = Qt::DotLine;
        felt(k, {2, 1.5, 26, 9}, QStringLiteral("Startnr."), p.value("Startnr"));
        felt(k, {29, 1.5, 119, 9}, QStringLiteral("Navn og lag"), p.value("Namn"));
        felt(k, {2, 12, 26, 9}, QStringLiteral("Konkurr.klasse"), p.value("Klasse"));
        felt(k, {29, 12, 22, 9}, QStringLiteral("Deltakerens fødselsår"), p.value("Fodt"));
        felt(k, {52, 12, 28, 9}, QStringLiteral("LØP/DISTANSE"), p.value("Dist"));
        felt(k, {81, 12, 22, 9}, QStringLiteral("HEKKEHØYDE"), p.value("HekkH"));
        k.addText({104, 12, 22, 9}, QStringLiteral("HEKKELØP  :  HK\nHINDERLØP:   H\nOppgis i cm"),
                  {Skrift::Sans, 5}, Qt::AlignLeft | Qt::AlignVCenter)
            .wrap = true;
        felt(k, {127, 12, 21, 9}, QStringLiteral("→ ÅRSBESTE - FOR SEEDING"), p.value("TidBest"));
        // The sections start at 23, 34 and 45, 11 apart for 9-high fields. The last ends at 54,
        // inside the 59-high outline.
        kortseksjon(k, 23, QStringLiteral("FORSØKSHEAT"),
                    {"Heat", "Bane", "Tid:", "Plass", "Vindstyrke*   :"}, p, "Fo");
        kortseksjon(k, 34, QStringLiteral("MELLOMHEAT"),
                    {"Heat", "Bane", "Tid:", "Plass", "Vindstyrke*   :"}, p, "Me");
        kortseksjon(k, 45, QStringLiteral("FINALE(R) :"),
                    {"Heat", "Bane", "TID:", "PLASS:", "VINDSTYRKE *"}, p, "Fi");
        d.records << k;
    }
    return d;
}

Document ResultatDokument(const Lopsutskrift &u, const Tittel &tittel) {
    Document d = listedokument(tittel);
    // The margins are set after listedokument has built the title block and footer with the
    // default page setup.
    d.page.margins = {20, 20, 20, 20};
    const double w = d.page.innerWidth();
    const QStringList overskrifter{"KlasseOverskr", "OvelseOverskr", "HeatOverskrift"};
    for (const Utskriftspost &p : u.poster) {
        // A heading band goes in when any of the class, event or heat headings is non-empty.
        if (harOverskrift(p, overskrifter)) {
            Band h;
            h.height = px(75);
            h.keepWithNext = true;
            const Font stor{Skrift::Sans, pt(16), true}, mid{Skrift::Sans, pt(13), true};
            h.addText({0, 1, 40, 7}, p.value("KlasseOverskr"), stor);
            h.addText({40, 1, w - 40, 7}, p.value("OvelseOverskr"), stor);
            h.addText({40, 7.5, w - 40, 4}, p.value("OvelseInfo"), {Skrift::Sans, pt(12)});
            h.addText({0, 11, 90, 5}, p.value("HeatOverskrift"), mid);
            h.addText({90, 11, w - 90, 5}, p.value("Vind_HeatOverskrift"), mid);
            const Font kol{Skrift::Sans, 9, true};
            h.addText({15, 15.5, 58, 4}, p.value("NamnOverskr"), kol);
            h.addText({75, 15.5, 48, 4}, p.value("KlubbOverskr"), kol);
            h.addText({125, 15.5, 26, 4}, p.value("ResOverskr"), kol);
            h.addText({152, 15.5, 18, 4}, p.value("PoengOverskr"), kol, Qt::AlignRight);
            h.addLine({0, 19.8, w, 19.8}, 0.2);
            d.records << h;
        }
        Band r;
        r.height = px(20);
        r.addText({0, 0, 13, 5}, p.value("Plassering"));
        r.addText({15, 0, 58, 5}, p.value("Namn_og_Fodaar"));
        r.addText({75, 0, 48, 5}, p.value("Klubb"));
        r.addText({125, 0, 26, 5}, p.value("Res"));
        // Points are right-aligned under their right-aligned column heading.
        r.addText({152, 0, 18, 5}, p.value("Poent_tyrving"), {}, Qt::AlignRight | Qt::AlignVCenter);
        d.records << r;
    }
    return d;
}
