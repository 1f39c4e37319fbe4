#pragma once

// The start-card sheet of a field-event window: one card per athlete stacked
// from the top of the window's client area. This file holds the card records
// and their layout computed from the client size; everything is in integer
// pixels of the client area.

// One rectangle.
struct TFelt {
    int top = 0;
    int left = 0;
    int width = 0;
    int hight = 0;

    int bottom() const { return top + hight; }
    int right() const { return left + width; }
    // The rectangle moved by (dx, dy).
    TFelt moved(int dx, int dy) const { return {top + dy, left + dx, width, hight}; }
    // The point lies inside the rectangle, not on its edges.
    bool strictlyContains(int x, int y) const {
        return x > left && x < right() && y > top && y < bottom();
    }
    bool operator==(const TFelt &) const = default;
};

// The attempt list of a card. The vertical-jump layout fills `HoydeFelt`,
// `ForsoksFelt` and `AntalFelt` (the last two relative to the list); the
// horizontal layout fills `ResFeltUV`, `ResFeltMV` and `VindFelt` (relative to
// the card). `Ramme` is relative to the card in both.
struct TFListe {
    TFelt Ramme;
    TFelt HoydeFelt;   // first height field
    TFelt ForsoksFelt; // first attempt box of a height field
    int AntalFelt = 0; // height fields on a card
    TFelt ResFeltUV;   // first result box without wind; its width is the attempt pitch
    TFelt ResFeltMV;   // first result box with wind
    TFelt VindFelt;    // first wind box
    bool operator==(const TFListe &) const = default;
};

// The card layout of one window. `Startkort` holds the card's size; the other
// fields are relative to a card's top-left corner. `InputForsok` (vertical
// jumps) is the size of the cursor box.
struct TStartkort {
    TFelt Startkort;
    TFelt Startnr;
    TFelt Navn;
    TFelt Klubb;
    TFelt Ovelse;
    TFelt Notat;
    TFelt Plass;
    TFelt Klasse;
    TFelt Resultat;
    TFListe FListe;
    int Avstand = 0;
    int TMarg = 0;
    int BMarg = 0;
    int VMarg = 0;
    int HMarg = 0;
    TFelt InputForsok;
    bool operator==(const TStartkort &) const = default;
};

// The vertical jumps; the horizontal jumps and throws; the simple running
// card, laid out as the horizontal card with a top margin of 2.
enum class CardVariant { Vertical, Horizontal, SimpleRunning };

// The layout of a window's sheet: the card record and how many cards fit.
struct CardSheet {
    CardVariant variant = CardVariant::Vertical;
    TStartkort Startkort;
    int StartkortPerSide = 0;

    // Top edge of card k (1-based) of the page.
    int cardTop(int k) const {
        return Startkort.TMarg + (k - 1) * (Startkort.Startkort.hight + Startkort.Avstand);
    }
    // A card-relative rectangle placed on card k.
    TFelt onCard(int k, const TFelt &field) const {
        return field.moved(Startkort.VMarg, cardTop(k));
    }
    // The whole of card k.
    TFelt card(int k) const {
        return {cardTop(k), Startkort.VMarg, Startkort.Startkort.width, Startkort.Startkort.hight};
    }
    // Card k is one of the page's card places.
    bool onPage(int k) const { return k >= 1 && k <= StartkortPerSide; }
};

// Lays the sheet out for a client area of the given size. `nameLineHeight` is
// the height kept free below the cards: the vertical window's name-line label
// or the simple running card's page label (the horizontal window keeps none). A window too low for
// one card gets no card place.
CardSheet SettStartKort(CardVariant variant, int clientWidth, int clientHeight,
                        int nameLineHeight = 0);

// Vertical jumps: height field j (0-based) of card k.
TFelt heightField(const CardSheet &sheet, int k, int j);
// Vertical jumps: attempt box i (0 to 2) of height field j (0-based) of card k.
TFelt attemptBox(const CardSheet &sheet, int k, int j, int i);
// Vertical jumps: the cursor box (`InputForsok` size, inside the attempt box) of
// height group `group` (1-based) and attempt `attempt` (0 to 2) of card k.
TFelt cursorBox(const CardSheet &sheet, int k, int group, int attempt);

// Horizontal jumps and throws: attempt pitch, the width of `ResFeltUV`.
int attemptPitch(const CardSheet &sheet);
// Result box of attempt i (0 to 5) of card k, with or without wind noted.
TFelt resultBox(const CardSheet &sheet, int k, int i, bool wind);
// Wind box of attempt i (0 to 5) of card k.
TFelt windBox(const CardSheet &sheet, int k, int i);

// Horizontal jumps and throws: where the mark and wind entry fields go.
struct EntryFields {
    bool markShown = false;
    bool windShown = false;
    TFelt mark;
    TFelt wind;
};
// The entry fields over attempt `attempt` (1 to 6) of card k; hidden when the
// attempt is past 6, the card is not on the page, the competition is finished
// or there is no athlete.
EntryFields Flytt_intasting_til_den_som_skal_hoppe(const CardSheet &sheet, int attempt, int k,
                                                   bool wind, bool finished, int athletes);
