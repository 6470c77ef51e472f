/*
 * Answers the questions of low-voltage input by searching constant tables: what a list offers
 * after a choice, and which calculation variant a finished input stands for. A table is read from
 * the top and its first matching row decides, so specific rows must stay above the general ones
 * they overlap. The list functions take codes counted from 1, while the variant functions take
 * positions counted from 0 and add 1 before the search. DaneWePradNis holds the entered state and
 * tests its completeness; DaneWeKryt picks the variant and hands the engine its inputs, both by
 * kind of source.
 */
#include "factors/electrical/rules/low_voltage_input.h"

#include "factors/electrical/rules/low_voltage_engine.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

// Numbers the texts from 1 in the order given, so a text's place is its code. Inserting or moving
// a text shifts the codes after it, and the tables here refer to those codes as bare numbers; new
// texts belong at the end.
QList<PozycjaListy> lista(std::initializer_list<const char16_t*> Teksty) {
    QList<PozycjaListy> l;
    int k = 0;
    for (const char16_t* t : Teksty)
        l.append({++k, QString::fromUtf16(t)});
    return l;
}

// A pattern of the tables below: 0 any code, -1 any code but 1 (conductive parts "Nie" or "---";
// a protection measure other than automatic disconnection), else that code.
bool pasuje(int Wzor, int Wartosc) {
    if (Wzor == 0) return true;
    // Code 0, which an unset position (-1) becomes after the 1 is added, also passes here, because
    // only 1 is refused.
    if (Wzor == -1) return Wartosc != 1;
    return Wzor == Wartosc;
}

// The dependent lists as rows: (network type, protection measure, class) patterns -> codes. The
// first matching row holds.
struct WierszListy {
    // Compared for equality, not through pasuje: 0 is no wildcard in this column.
    int Uklad;
    int Rozwiazanie;
    int Klasa;
    QList<int> Kody;
};

// After the network type: protection measures, classes (conductive parts of a circuit), earthing;
// the three TN networks alike.
const ListyZalezne& poUkladzie(bool Obwod, int Uklad) {
    // One row for TN, then TT, IT and "---", in the order the index below counts. The columns are
    // measures, classes and earthing. For example, a TT device is offered measure 1 alone, with
    // earthing 1, 5, 6, 7 or 8.
    static const ListyZalezne Urz[] = {{{1}, {1, 2, 3}, {1}},
                                       {{1}, {1, 2, 3}, {1, 5, 6, 7, 8}},
                                       {{1}, {1, 2, 3}, {1, 2, 3, 4}},
                                       {{2, 3, 4, 5, 6, 7}, {1, 2, 3, 4}, {1, 9, 10, 11, 12, 13}}};
    static const ListyZalezne Obw[] = {{{1}, {1, 2}, {1}},
                                       {{1}, {1, 2}, {1, 5, 6, 7, 8}},
                                       {{1}, {1, 2}, {1, 2, 3, 4}},
                                       {{2, 3, 4, 5, 6, 7}, {3}, {1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}}};
    // Static because the function returns a reference, which must stay valid after the call.
    static const ListyZalezne Zadne{};
    // Keeps the index below within the four rows. A network that is not chosen gets three empty
    // lists.
    if (Uklad < ukTNC || Uklad > ukBrak) return Zadne;
    // Network codes 1 to 3 share row 0; TT (4) gives 4 - 3 = 1, IT gives 2 and "---" gives 3.
    const int i = Uklad <= ukTNS ? 0 : Uklad - ukTNS;
    return Obwod ? Obw[i] : Urz[i];
}

// After the protection measure: (network, measure) -> classes / conductive parts and earthing.
struct WierszRozw {
    int Uklad;
    int Rozwiazanie; // 0: any other measure
    QList<int> Klasy;
    QList<int> Uziemienia;
};
// Rows are needed for TT and "---" only, since ListyPoRozwiazaniu returns before the search for
// other networks. The row with measure 0 accepts any measure, so it has to stay below the TT row
// for disconnection.
const QList<WierszRozw> kUrzPoRozw = {
    {ukTT, roWylaczenie, {1, 2, 3}, {5, 7, 8}},
    {ukBrak, roSeparacja, {1, 2, 3}, {1, 9, 10, 11}},
    {ukBrak, roIzolowanie, {1, 2, 3}, {1}},
    {ukBrak, roNieuziemnione, {2}, {1}},
    {ukBrak, roSELV, {4}, {1}},
    {ukBrak, roPELV, {2, 3, 4}, {1}},
    {ukBrak, roFELV, {2, 3}, {1, 12, 13}},
    // Another measure with TT (not offered by the window): class I only, earthing 6.
    {ukTT, 0, {2}, {6}},
};
// With "---" the conductive parts are always code 3, so the measure changes only the earthing list
// there.
const QList<WierszRozw> kObwPoRozw = {
    {ukTT, roWylaczenie, {1, 2}, {5, 7, 8}},
    {ukBrak, roSeparacja, {3}, {9, 10, 11, 12, 18}},
    {ukBrak, roIzolowanie, {3}, {1}},
    {ukBrak, roNieuziemnione, {3}, {1}},
    {ukBrak, roSELV, {3}, {13}},
    {ukBrak, roPELV, {3}, {13, 14, 15}},
    {ukBrak, roFELV, {3}, {15, 16, 17}},
    {ukTT, 0, {1}, {6}},
};

// After the class (conductive parts): (network, measure or 0, class or 0) -> earthing.
const QList<WierszListy> kUrzPoKlasie = {
    {ukTT, roWylaczenie, 2, {5, 7, 8}},
    {ukTT, -1, 2, {6}},
    {ukIT, 0, 2, {2, 3, 4}},
    {ukBrak, roSeparacja, 2, {9, 10, 11}},
    {ukBrak, roFELV, 2, {12, 13}},
    {ukTT, 0, 0, {1}},
    {ukIT, 0, 0, {1}},
    {ukBrak, 0, 0, {1}},
};
// The rows with class 0 catch what the rows above them leave. For TT with disconnection, answer 1
// gives earthing 5, 7, 8, while answer 2 fails the first two rows and gets earthing 1. The "---"
// row with measure 0 must stay last, or it would hide the rows for single measures.
const QList<WierszListy> kObwPoCzesci = {
    {ukTT, roWylaczenie, 1, {5, 7, 8}},
    {ukTT, -1, 1, {6}},
    {ukIT, 0, 1, {2, 3, 4}},
    {ukTT, 0, 0, {1}},
    {ukIT, 0, 0, {1}},
    {ukBrak, roSeparacja, 0, {9, 10, 11, 12, 18}},
    {ukBrak, roSELV, 0, {13}},
    {ukBrak, roPELV, 0, {13, 14, 15}},
    {ukBrak, roFELV, 0, {15, 16, 17}},
    {ukBrak, 0, 0, {1}},
};

// The variant tables: (network, measure, class, phases, earthing) patterns -> variant, first match.
// With TT a measure other than disconnection (not offered by the window) has its own variant.
struct WierszWariantu {
    // Matched exactly, unlike the four pattern columns after it.
    int Uklad;
    int Rozwiazanie;
    int Klasa;
    int Fazy;
    int Uziemienie;
    // Device rows use numbers below 100 and circuit rows numbers above 100; 0 must stay free, as
    // it reports that no row matched.
    int Wariant;
};
// Device: class codes 1 = class 0, 2 = I, 3 = II, 4 = III.
const QList<WierszWariantu> kWariantyUrz = {
    {ukTNC, 0, 1, 0, 0, 28},
    {ukTNC, 0, 2, 1, 0, 1},
    {ukTNC, 0, 2, 2, 0, 2},
    {ukTNC, 0, 3, 0, 0, 30},
    {ukTNCS, 0, 1, 0, 0, 29},
    {ukTNCS, 0, 2, 1, 0, 3},
    {ukTNCS, 0, 2, 2, 0, 4},
    {ukTNCS, 0, 3, 0, 0, 14},
    {ukTNS, 0, 1, 0, 0, 29},
    {ukTNS, 0, 2, 0, 0, 5},
    {ukTNS, 0, 3, 0, 0, 14},
    {ukTT, 0, 1, 0, 0, 29},
    {ukTT, 1, 2, 0, 5, 10},
    {ukTT, -1, 2, 0, 6, 11},
    {ukTT, 1, 2, 0, 7, 12},
    {ukTT, 1, 2, 0, 8, 13},
    {ukTT, 0, 3, 0, 0, 14},
    {ukIT, 0, 1, 0, 0, 31},
    {ukIT, 0, 2, 0, 2, 6},
    {ukIT, 0, 2, 0, 3, 7},
    {ukIT, 0, 2, 0, 4, 8},
    {ukIT, 0, 3, 0, 0, 9},
    // Network "---" by protection measure.
    {ukBrak, roSeparacja, 1, 0, 0, 32},
    {ukBrak, roSeparacja, 2, 0, 9, 15},
    {ukBrak, roSeparacja, 2, 0, 10, 16},
    {ukBrak, roSeparacja, 2, 0, 11, 17},
    {ukBrak, roSeparacja, 3, 0, 0, 18},
    {ukBrak, roIzolowanie, 1, 0, 0, 33},
    {ukBrak, roIzolowanie, 2, 0, 0, 19},
    {ukBrak, roIzolowanie, 3, 0, 0, 34},
    {ukBrak, roNieuziemnione, 0, 0, 0, 20},
    {ukBrak, roSELV, 0, 0, 0, 21},
    {ukBrak, roPELV, 2, 0, 0, 22},
    {ukBrak, roPELV, 3, 0, 0, 23},
    {ukBrak, roPELV, 4, 0, 0, 24},
    {ukBrak, roFELV, 2, 0, 12, 25},
    {ukBrak, roFELV, 2, 0, 13, 26},
    {ukBrak, roFELV, 3, 0, 0, 27},
};
// Circuit: conductive parts 1 "Tak".
const QList<WierszWariantu> kWariantyObw = {
    {ukTNC, 0, 1, 1, 0, 101},
    {ukTNC, 0, 1, 2, 0, 102},
    {ukTNC, 0, -1, 0, 0, 130},
    {ukTNCS, 0, 1, 1, 0, 103},
    {ukTNCS, 0, 1, 2, 0, 104},
    {ukTNCS, 0, -1, 0, 0, 114},
    {ukTNS, 0, 1, 0, 0, 105},
    {ukTNS, 0, -1, 0, 0, 114},
    {ukTT, 1, 1, 0, 5, 110},
    {ukTT, -1, 1, 0, 6, 111},
    {ukTT, 1, 1, 0, 7, 112},
    {ukTT, 1, 1, 0, 8, 113},
    {ukTT, 0, -1, 0, 0, 114},
    {ukIT, 0, 1, 0, 2, 106},
    {ukIT, 0, 1, 0, 3, 107},
    {ukIT, 0, 1, 0, 4, 108},
    {ukIT, 0, -1, 0, 0, 109},
    // Network "---" by protection measure; the conductive parts are not looked at.
    {ukBrak, roSeparacja, 0, 0, 9, 115},
    {ukBrak, roSeparacja, 0, 0, 10, 116},
    {ukBrak, roSeparacja, 0, 0, 11, 117},
    {ukBrak, roSeparacja, 0, 0, 12, 118},
    {ukBrak, roSeparacja, 0, 0, 0, 132},
    {ukBrak, roIzolowanie, 0, 0, 0, 119},
    {ukBrak, roNieuziemnione, 0, 0, 0, 120},
    {ukBrak, roSELV, 0, 0, 0, 121},
    {ukBrak, roPELV, 0, 0, 14, 122},
    {ukBrak, roPELV, 0, 0, 15, 123},
    {ukBrak, roPELV, 0, 0, 0, 124},
    {ukBrak, roFELV, 0, 0, 16, 125},
    {ukBrak, roFELV, 0, 0, 17, 126},
    {ukBrak, roFELV, 0, 0, 0, 127},
};

// Takes codes counted from 1, not positions. Row order matters: a "---" circuit with separation
// and earthing 9 stops at variant 115, while earthing 18 passes the rows for 9 to 12 and reaches
// the wildcard row, variant 132.
int szukajWariantu(const QList<WierszWariantu>& Tabela, int Uklad, int Rozw, int Klasa, int Fazy, int Uziem) {
    for (const WierszWariantu& w : Tabela) {
        if (w.Uklad != Uklad || !pasuje(w.Rozwiazanie, Rozw) || !pasuje(w.Klasa, Klasa) ||
            !pasuje(w.Fazy, Fazy) || !pasuje(w.Uziemienie, Uziem))
            continue;
        return w.Wariant;
    }
    return 0;
}

} // namespace

// The order must agree with the RozwOchrony codes: PELV is the sixth text and roPELV is 6. The
// list is built on the first call and lives until the program ends, so the reference may be kept.
const QList<PozycjaListy>& RozwiazaniaOchrony() {
    static const QList<PozycjaListy> l =
        lista({u"Samoczynne wyłączenie zasilania", u"Separacja elektryczna", u"Izolowanie stanowiska",
               u"Nieuziemnione połączenia wyrównawcze", u"SELV", u"PELV", u"FELV"});
    return l;
}

const QList<PozycjaListy>& KlasyOchronnosci() {
    static const QList<PozycjaListy> l = lista({u"Klasa ochronności 0 ", u"Klasa ochronności I ",
                                                u"Klasa ochronności II ", u"Klasa ochronności III "});
    return l;
}

// "Nie" and "---" both satisfy the pattern -1, so a circuit gets the same variant for either.
const QList<PozycjaListy>& CzesciPrzewodzace() {
    static const QList<PozycjaListy> l = lista({u"Tak", u"Nie", u"---"});
    return l;
}

// Neighbouring literals without a comma between them form one item. A comma added or lost inside a
// long text would shift all later codes, which the earthing columns of the device tables rely on.
const QList<PozycjaListy>& UziemieniaUrzadzenia() {
    static const QList<PozycjaListy> l = lista({
        u"---",
        u"Uziemnienie indywidualne dostępnych części przewodzących urządzenia",
        u"Uziemnienie grupowe lub wspólne dostępnych części przewodzących urządzeń",
        u"Uziemn. grup. lub wspólne dostęp. części przewodz. urządzeń (wspólne z uziemn. ochronnym urządzeń "
        u"WN)",
        u"Uziemn. indyw. części przewodz., brak połączeń wyrówn. i uziomu wyrówn. i wyłącznika ochr. "
        u"napięciowego",
        u"Uziemn. indyw. dostępnych części przewodz. urządzenia, są połaczenia wyrówn. miejscowe i uziom "
        u"wyrówn.",
        u"Uziemn. indyw. dostępnych części przewodz. urządzenia, jest wyłącznik ochronny napięciowy",
        u"Uziemnienie grupowe dostępnych części przewodzących urządzeń",
        u"Jeden odbiornik, brak połączeń wyrównawczych z przewodzącą podłogą",
        u"Jeden odbiornik, są połączenia wyrównawcze z przewodzącą podłogą",
        u"Więcej niż jeden odbiornik",
        u"Zasilanie z obwodu TN, TT lub IT, są iziemnione przewody obwodu pierwotnego",
        u"Zasilanie z obwodu separowanego, posiadającego nieuziemnione przewody wyrównawcze",
    });
    return l;
}

// These codes are separate from the device ones: 12 is a separated circuit with a class II
// receiver here, but a supply from a TN, TT or IT circuit there. The separated circuit with a
// class 0 receiver stands last, as 18, which is why the separation rows list 9, 10, 11, 12, 18.
const QList<PozycjaListy>& UziemieniaObwodu() {
    static const QList<PozycjaListy> l = lista({
        u"---",
        u"Uziemnienie indywidualne dostępnych części przewodzących dostęp. i obcych elemen. obwodu "
        u"instalacji",
        u"Uziemn. grup. lub wspólne dostęp. części przewodz. dostęp. i obcych elem. obwodu instal. (odrębne "
        u"z "
        u"uziem. ochr. urządzeń WN)",
        u"Uziemn. grup. lub wspólne dostęp. części przewodz. dostęp. i obcych elem. obwodu instal. (wspólne "
        u"z "
        u"uziem. ochr. urządzeń WN)",
        u"Uziemn. indyw. części przewodz. dostęp. i obcych elem. obwodu instal., brak połączeń wyrówn. i "
        u"uziomu wyrówn. i wyłączn. ochr. napięc.",
        u"Uziemn. indyw. części przewodz. dostęp. i obcych elem. obwodu instal., są połaczenia wyrówn. "
        u"miejscowe i uziom wyrówn.",
        u"Uziemn. indyw. części przewodz. dostęp. i obcych elem. obwodu instal., jest wyłącznik ochronny "
        u"napięciowy",
        u"Uziemnienie grupowe części przewodzących dostępnych i obcych elementów obwodu instalacji",
        u"Jeden odbiornik I klasy ochronności w obwodzie separowanym, brak połączeń wyrównawczych z "
        u"przewodzącą podłogą",
        u"Jeden odbiornik I klasy ochronności w obwodzie separowanym, są połączenia wyrównawcze z "
        u"przewodzącą "
        u"podłogą",
        u"Więcej niż jeden odbiornik I klasy ochronności w obwodzie separowanym",
        u"Obwód separowany z odbiornikiem II klasy ochronności",
        u"Obwód z odbiornikiem III klasy ochronności",
        u"Obwód z odbiornikiem I klasy ochronności",
        u"Obwód z odbiornikiem II klasy ochronności",
        u"Obwód z odbiornikiem I klasy ochronności zasilany z obwodu innego niż separowany, są uziemione "
        u"przewody obwodu pierwotnego",
        u"Obwód z odbiornikiem I klasy ochronności zasilany z obwodu separowanego, są nie uziemione przewody "
        u"wyrównawcze",
        u"Obwód separowany z odbiornikiem klasy ochronności 0",
    });
    return l;
}

QList<PozycjaListy> Pozycje(const QList<PozycjaListy>& Lista, const QList<int>& Kody) {
    QList<PozycjaListy> l;
    // The outer loop runs over the codes, which gives the result their order. A code the list
    // lacks is skipped, and a repeated code gives a repeated item.
    for (int k : Kody)
        for (const PozycjaListy& p : Lista)
            if (p.Kod == k) l.append(p);
    return l;
}

ListyZalezne ListyPoUkladzie(bool Obwod, int Uklad) {
    return poUkladzie(Obwod, Uklad);
}

// No value means the lists stay as they are; a value with empty lists means nothing is on offer.
// The measures member is left empty in every result, as the measure has just been chosen.
std::optional<ListyZalezne> ListyPoRozwiazaniu(bool Obwod, int Uklad, int Rozwiazanie) {
    if (Uklad != ukTT && Uklad != ukBrak) return std::nullopt;
    for (const WierszRozw& w : Obwod ? kObwPoRozw : kUrzPoRozw)
        if (w.Uklad == Uklad && (w.Rozwiazanie == Rozwiazanie || w.Rozwiazanie == 0))
            return ListyZalezne{{}, w.Klasy, w.Uziemienia};
    // Reached for "---" with disconnection, for instance, which has no row.
    return ListyZalezne{};
}

// Follows the same convention: no value for the TN networks, an empty list when no row matches.
// Klasa is a class code for a device and a conductive-parts code for a circuit, each searched in
// its own table.
std::optional<QList<int>> UziemieniaPoKlasie(bool Obwod, int Uklad, int Rozwiazanie, int Klasa) {
    if (Uklad != ukTT && Uklad != ukIT && Uklad != ukBrak) return std::nullopt;
    for (const WierszListy& w : Obwod ? kObwPoCzesci : kUrzPoKlasie)
        if (w.Uklad == Uklad && pasuje(w.Rozwiazanie, Rozwiazanie) && pasuje(w.Klasa, Klasa)) return w.Kody;
    return QList<int>{};
}

// Example: TN-C (0), phase position 0 and class I (1) become codes 1, 1 and 2, which match variant
// 1; phase position 1 gives variant 2. Measure and earthing are wildcards in those rows.
int WariantUrzadzenia(int TypUkl, int LiczFaz, int KlasOchr, int RozwOchr, int RodzUziem) {
    return szukajWariantu(kWariantyUrz, TypUkl + 1, RozwOchr + 1, KlasOchr + 1, LiczFaz + 1, RodzUziem + 1);
}

// Takes the conductive-parts answer where the device function takes the class. TN-S with position
// 0 gives variant 105, and with position 1 variant 114, through the pattern -1.
int WariantObwodu(int TypUkl, int LiczFaz, int CzescPrzew, int RozwOchr, int RodzUziem) {
    return szukajWariantu(kWariantyObw, TypUkl + 1, RozwOchr + 1, CzescPrzew + 1, LiczFaz + 1, RodzUziem + 1);
}

// Needs no table: positions 0 to 3 map to 201 to 204 in order.
int WariantPracy(int RodzPrac) {
    return RodzPrac >= 0 && RodzPrac <= 3 ? 201 + RodzPrac : 0;
}

double CzestoscDotykuZPozycji(int Pozycja) {
    constexpr double k[] = {500, 50, 10, 1};
    return Pozycja >= 0 && Pozycja < 4 ? k[Pozycja] : -1;
}

double CzasDotykuZPozycji(int Pozycja) {
    constexpr double k[] = {0.0004, 0.0001, 0.000002};
    return Pozycja >= 0 && Pozycja < 3 ? k[Pozycja] : -1;
}

double NapiecieZTekstu(const QString& Tekst, bool SiecIT, bool Trojfazowe) {
    bool ok = false;
    const int U = Tekst.trimmed().toInt(&ok);
    // An empty text or one with a decimal part, such as "230.5", fails the conversion and ends
    // here.
    if (!ok) return -1;
    // For example, 230 in a three-phase IT network becomes about 398.4; in other cases the number
    // is returned unchanged.
    return SiecIT && Trojfazowe ? U * std::sqrt(3.0) : U;
}

void DaneWePradNis::Wyczysc() {
    // Saved first, because the assignment of a fresh object resets this flag to false as well.
    const bool z = Zapisano;
    *this = DaneWePradNis{};
    Zapisano = z;
}

bool DaneWePradNis::Kompletne(RodzajZrodla Rodzaj, bool JestPomieszczenie) const {
    if (Nazwa.isEmpty() || Napiecie == -1 || WarRaz == -1 || !JestPomieszczenie) return false;
    // Work has no network, contact or earthing data, so those fields are not asked for and may
    // stay unset.
    if (Rodzaj == RodzajZrodla::Praca) return RodzPrac != -1;
    // Only the field that belongs to the kind of source is tested; the other one may stay at -1.
    const qint16 Klasa = Rodzaj == RodzajZrodla::Obwod ? CzescPrzew : KlasOchr;
    return CzestoscDotyku != -1 && CzasDotyku != -1 && TypUkl != -1 && LiczFaz != -1 && Klasa != -1 &&
           SposUzytk != -1 && RozwOchr != -1 && RodzUziem != -1;
}

// Members left at their default 0 count as the first position, not as unset: a default object is a
// TN-C device of class 0 and gives variant 28.
int DaneWeKryt::Wariant() const {
    switch (Rodzaj) {
    case RodzajZrodla::Urzadzenie:
        return WariantUrzadzenia(TypUkl, LiczFaz, KlasOchr, RozwOchr, RodzUziem);
    case RodzajZrodla::Obwod:
        return WariantObwodu(TypUkl, LiczFaz, CzescPrzew, RozwOchr, RodzUziem);
    case RodzajZrodla::Praca:
        return WariantPracy(RodzPrac);
    }
    return 0;
}

// Passes inputs only; the variant number has to be taken from Wariant separately. WarRaz goes
// through unchanged because it is already a code from 1 to 4 here, unlike the positions beside it.
void DaneWeKryt::UstawSilnik(SilnikPradNis& Silnik) const {
    switch (Rodzaj) {
    case RodzajZrodla::Urzadzenie:
        Silnik.UstawDaneWeWar1do34(WarRaz, Napiecie, CzestoscDotyku, CzasDotyku, SposUzytk);
        break;
    case RodzajZrodla::Obwod:
        Silnik.UstawDaneWeWar101do132(WarRaz, Napiecie, CzestoscDotyku, CzasDotyku, SposUzytk);
        break;
    case RodzajZrodla::Praca:
        Silnik.UstawDaneWeWar201do204(WarRaz, Napiecie);
        break;
    }
}

} // namespace kelm::electrical
