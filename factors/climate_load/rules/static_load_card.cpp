// The static-load measurement card: activity classification, OWAS posture categories, relative
// times, posture grouping, the decisive cells and the calculation report.

#include "factors/climate_load/rules/static_load.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// These sizes are both the highest valid code of each body part and the shape of the category
// table, 4 * 3 * 7 * 3 = 252 entries. DajKategoriePozycji spells out the strides 63, 21 and 3 as
// plain numbers, so a changed size has to be carried over there by hand.
constexpr int kPlecy = 4, kRamiona = 3, kNogi = 7, kKlasyObc = 3;

// The OWAS action categories: one row per back and arms code, three load classes per legs code.
constexpr std::array<int, kPlecy* kRamiona* kNogi* kKlasyObc> kKategoriePozycji = {
    // back 1
    1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, // arms 1
    1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, // arms 2
    1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 2, 2, 3, 1, 1, 1, 1, 1, 2, // arms 3
    // back 2
    2, 2, 3, 2, 2, 3, 2, 2, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 3, 3, //
    2, 2, 3, 2, 2, 3, 2, 3, 3, 3, 4, 4, 3, 4, 4, 3, 3, 4, 2, 3, 4, //
    3, 3, 4, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 2, 3, 4, //
    // back 3
    1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 3, 4, 4, 4, 1, 1, 1, 1, 1, 1, //
    2, 2, 3, 1, 1, 1, 1, 1, 2, 4, 4, 4, 4, 4, 4, 3, 3, 3, 1, 1, 1, //
    2, 2, 3, 1, 1, 1, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1, 1, //
    // back 4
    2, 3, 3, 2, 2, 3, 2, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 3, 4, //
    3, 3, 4, 2, 3, 4, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 3, 4, //
    4, 4, 4, 2, 3, 4, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 3, 4, //
};

const QString kMale = u"MAŁE"_s;
const QString kSrednie = u"ŚREDNIE"_s;
const QString kDuze = u"DUŻE"_s;
const QString kBlad = u"BŁĄD"_s;

// Any other text, an empty one included, counts as not forced for the callers of this test.
bool wymuszona(const QString& pozycja) {
    return pozycja == PozycjaWymuszona();
}

// The cell 0..5 of a posture, or -1 when it reaches none.
int komorkaPozycji(const PozycjaCiala& p) {
    // Forced postures of category 1 to 4 take cells 0 to 3, the others take cells 4 and 5 for
    // category 1 and 2. A non-forced posture of category 3 or 4, or any posture of category 0,
    // gets -1, and callers must test for that before indexing.
    if (wymuszona(p.Pozycja)) return p.Kategoria >= 1 && p.Kategoria <= 4 ? p.Kategoria - 1 : -1;
    return p.Kategoria == 1 || p.Kategoria == 2 ? p.Kategoria + 3 : -1;
}

// The identity of a posture for merging and for comparing lists. Times, numbers and the activities
// joined in it play no part.
bool takaSamaPozycja(const PozycjaCiala& a, const PozycjaCiala& b) {
    return a.Plecy == b.Plecy && a.Ramiona == b.Ramiona && a.Nogi == b.Nogi && a.KlasaObc == b.KlasaObc &&
           a.Kategoria == b.Kategoria;
}

bool takieSameListy(const QList<PozycjaCiala>& a, const QList<PozycjaCiala>& b) {
    if (a.size() != b.size()) return false;
    // The comparison goes position by position, so equal postures in a different order make the
    // lists differ.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!takaSamaPozycja(a[i], b[i])) return false;
    return true;
}

// A copy of another group's list with the load classes and categories of the group.
QList<PozycjaCiala> kopiaListy(const QList<PozycjaCiala>& zrodlo, int grupa,
                               const QList<CzynnoscObcStat>& cz) {
    QList<PozycjaCiala> lista = zrodlo;
    // Only the class and the category are worked out anew; the numbers, times and joined
    // activities stay those of the source. Rows that become alike are not merged again: with equal
    // codes, 12 kg and 25 kg are classes 2 and 3 for men and stay two rows for women, though both
    // are class 3 there.
    for (PozycjaCiala& p : lista) {
        p.KlasaObc = DajKlaseObciazeniaPozycji(p, grupa, cz);
        // Reads the load class set just above, so the two assignments cannot change places.
        p.Kategoria = DajKategoriePozycji(p.Plecy, p.Ramiona, p.KlasaObc, p.Nogi);
    }
    return lista;
}

// Whatever is neither of the two named classes comes out as DUŻE, so there is no empty text for a
// missing class.
QString interpretacja(int klasa) {
    if (klasa == core::prMale) return kMale;
    if (klasa == core::prSrednie) return kSrednie;
    return kDuze;
}

// ---- calculation report ---------------------------------------------------------------

const QString kLiniaCzynnosci =
    u"|---|------|------|------|------------|-----|-----|-----|---|-------|---|-------|---|-------|"_s;
const QString kLiniaPozycji =
    u"|----------|-------------------|--------|-----------------------|-----------------------|"_s;
const QString kLiniaInterpretacji =
    u"|--------------------|---------------------------|-------------|--------------|"_s;
const QString kLiniaPodsumowania = u"|--------------------|------|------|------|------|------|------|"_s;

void naglowekCzynnosci(QStringList& m) {
    m << kLiniaCzynnosci
      << u"|Num|Status| Czas | Obc. |   Pozycja  | Kod | Kod | Kod |Kat| Naraż.|Kat| Naraż.|Kat| Naraż.|"_s
      << u"|pom|danych|  [s] | [kg] |            |plecy| ram.| nogi| M |   M   | K |   K   | D |   D   |"_s
      << u"|===|======|======|======|============|=====|=====|=====|===|=======|===|=======|===|=======|"_s;
}

QString liniaCzynnosci(const CzynnoscObcStat& c, const QString& status, const KlasyfikacjaCzynnosci& k) {
    // The field widths repeat the dash runs of kLiniaCzynnosci and the header columns, and the
    // arguments follow the order men, women, young. A column has to be changed in all three places
    // together.
    return core::DelphiFormat(u"|%3d|%6s|%6.2f|%6.2f|%12s|%5d|%5d|%5d|%3d|%7s|%3d|%7s|%3d|%7s|"_s,
                              {c.POMIARID, status, c.CZAS, c.OBCZEWN, c.POZYCJA, c.KODPLECY, c.KODRAMIONA,
                               c.KODNOGI, k.Kategoria[gsMezczyzni], k.Ocena[gsMezczyzni],
                               k.Kategoria[gsKobiety], k.Ocena[gsKobiety], k.Kategoria[gsMlodociane],
                               k.Ocena[gsMlodociane]});
}

void legendaBledow(QStringList& m) {
    m << u"Numery błędów"_s << u"1 - zerowa wartość czasu ekspozycji"_s
      << u"2 - niewłaściwe oznaczenie kodów położenia palców, rąk lub nóg względem pozycji pracy "_s
      << QString();
}

void tabelaPozycji(QStringList& m, const GrupowaniePozycji& g) {
    m << kLiniaPozycji
      << u"|Oznaczenie|    Oznaczenie     | Czas   |   Kategoria pozycji   |   Kategoria pozycji   |"_s
      << u"|poz. ciała|     czynności     |  [s]   |      wymuszonej       |     niewymuszonej     |"_s
      << u"|==========|===================|========|=======================|=======================|"_s;
    // Groups whose postures match may share one table, so the loop runs over the report lists and
    // takes the group number from the entry, not from its position.
    for (const ListaPozycji& l : ListyPozycjiDoRaportu(g, false)) {
        if (!l.Naglowek.isEmpty()) m << l.Naglowek;
        for (const PozycjaCiala& p : g.Listy[l.Grupa]) {
            const WierszPozycjiWydruku w = PokazPozycje(p);
            m << core::DelphiFormat(u"|%10d|%19s|%8.2f|%23s|%23s|"_s,
                                    {p.Numer, p.Czynnosci, p.Czas, w.lPozW, w.lPozNW});
        }
    }
    m << kLiniaPozycji << QString();
}

void tabelaInterpretacji(QStringList& m, const GrupowaniePozycji& g) {
    m << kLiniaInterpretacji
      << u"|    Oznaczenie      |       poz. wymuszona      |poz.niewymusz| Interpretacja|"_s
      << u"|   pozycji ciała    |------|------|------|------|-------------| obciążenia   |"_s
      << u"|                    |Kat. 1|Kat. 2|Kat. 3|Kat. 4|Kat. 1|Kat. 2| statycznego  |"_s
      << u"|--------------------|------|------|------|------|------|------|--------------|"_s;
    for (const ListaPozycji& l : ListyPozycjiDoRaportu(g, false)) {
        if (!l.Naglowek.isEmpty()) m << l.Naglowek;
        for (const PozycjaCiala& p : g.Listy[l.Grupa]) {
            // A posture fills at most one of the six cells; the remaining ones print as blanks
            // padded to the column width.
            const CzasyPozycjiTekst t = PokazCzasyPozycji(p);
            m << core::DelphiFormat(u"|%20d|%6s|%6s|%6s|%6s|%6s|%6s|%14s|"_s,
                                    {p.Numer, t.Komorki[0], t.Komorki[1], t.Komorki[2], t.Komorki[3],
                                     t.Komorki[4], t.Komorki[5], t.Ocena});
        }
    }
    m << kLiniaInterpretacji << QString();
}

void podsumowanie(QStringList& m, const CzasyPozycji& c) {
    m << u"Informacja podsumowująca (do oceny ryzyka)"_s << u"=========================================="_s
      << u" Czasy względne z podziałem na kategorie i grupy zawodowe"_s
      << u"|--------------------|---------------------------|-------------|"_s
      << u"|                    |        P. wymuszona       |P. niewymusz.|"_s
      << u"|--------------------|------|------|------|------|-------------|"_s
      << u"|                    |Kat. 1|Kat. 2|Kat. 3|Kat. 4|Kat. 1|Kat. 2|"_s << kLiniaPodsumowania;
    // The patterns are indexed by group number, so their order must follow the numbering of the
    // groups.
    const QString wzory[kGrupObcStat] = {u"|Mężczyźni           |%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|"_s,
                                         u"|Kobiety i młodociani|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|"_s,
                                         u"|Młodociane          |%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|"_s};
    // Unlike the posture tables, the summary prints a row for each group, even when the groups
    // have equal postures.
    for (int g = 0; g < kGrupObcStat; ++g) {
        auto t = [&](int k) { return double(c[IndeksCzasu(g, k)]); };
        m << core::DelphiFormat(wzory[g], {t(0), t(1), t(2), t(3), t(4), t(5)}) << kLiniaPodsumowania;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------
// Activities

QString PozycjaNiewymuszona() {
    return u"niewymuszona"_s;
}
QString PozycjaWymuszona() {
    return u"wymuszona"_s;
}
QStringList PozycjeCiala() {
    return {PozycjaNiewymuszona(), PozycjaWymuszona()};
}

QString BladParametruObcStat() {
    return u"Nieprawidłowa wartość parametru !!!"_s;
}

// An empty kind is accepted. OcenaPozycjiObcStat then gives an empty rating, while komorkaPozycji
// places the posture among the non-forced ones.
bool PoprawnaPozycjaCiala(const QString& Pozycja) {
    return Pozycja.isEmpty() || PozycjeCiala().contains(Pozycja);
}

int MaksKodCzesciCiala(CzescCiala Czesc) {
    switch (Czesc) {
    case ccPlecy:
        return kPlecy;
    case ccRamiona:
        return kRamiona;
    case ccNogi:
        return kNogi;
    }
    // For a value outside the enumeration the limit is 0, which makes PoprawnyKodCzesciCiala
    // reject every code.
    return 0;
}

bool PoprawnyKodCzesciCiala(CzescCiala Czesc, int Kod) {
    return Kod >= 1 && Kod <= MaksKodCzesciCiala(Czesc);
}

std::span<const GraniceObciazenia> TabelaGranicObciazenia() {
    // Static storage is needed because the returned span only points at the rows and is used after
    // the call ends.
    static constexpr GraniceObciazenia rows[] = {
        {gsMezczyzni, 10, 20},
        {gsKobiety, 5, 10},
        {gsMlodociane, 2, 6},
    };
    return rows;
}

int KlasaObciazenia(int Grupa, double Obciazenie) {
    for (const GraniceObciazenia& g : TabelaGranicObciazenia()) {
        if (g.Grupa != Grupa) continue;
        if (Obciazenie < g.OdKlasy2) return 1;
        return Obciazenie <= g.DoKlasy2 ? 2 : 3;
    }
    return 0;
}

std::span<const int> TabelaKategoriiPozycji() {
    return kKategoriePozycji;
}

// The load class comes before the legs code in the parameters, while in the table the class runs
// fastest. All four are plain ints, so swapped arguments still compile. Any value out of range
// gives 0, meaning no category, and keeps the index inside the table.
int DajKategoriePozycji(int Plecy, int Ramiona, int KlasaObc, int Nogi) {
    if (Plecy < 1 || Plecy > kPlecy || Ramiona < 1 || Ramiona > kRamiona || Nogi < 1 || Nogi > kNogi ||
        KlasaObc < 1 || KlasaObc > kKlasyObc)
        return 0;
    // Back 2, arms 3, legs 4 and class 2 give 63 + 42 + 9 + 1 = 115, which holds category 4.
    return kKategoriePozycji[63 * (Plecy - 1) + 21 * (Ramiona - 1) + 3 * (Nogi - 1) + (KlasaObc - 1)];
}

QString OcenaPozycjiObcStat(const QString& Pozycja, int Kategoria, double CzasWzg, int Grupa) {
    const double t = CzasWzg;
    if (Pozycja == PozycjaNiewymuszona()) {
        switch (Kategoria) {
        case 1:
            // Category 1 without a forced posture is never rated DUŻE; exactly 70 is already
            // ŚREDNIE.
            return t >= 70 ? kSrednie : kMale;
        case 2:
            // Both 50 and 70 are ŚREDNIE, and only a share above 70 is DUŻE.
            return t >= 50 ? (t > 70 ? kDuze : kSrednie) : kMale;
        case 3:
        case 4:
            // The rating doubles as an error mark: ObliczKarteObcStat looks for this text and
            // reports error 2 for the activity.
            return kBlad;
        default:
            return {};
        }
    }
    if (Pozycja == PozycjaWymuszona()) {
        switch (Kategoria) {
        case 1:
            // The lower limit is exclusive here: 50 is still MAŁE and 70 still ŚREDNIE. Category 2
            // works the same way with 30 and 50.
            return t > 50 ? (t > 70 ? kDuze : kSrednie) : kMale;
        case 2:
            return t > 30 ? (t > 50 ? kDuze : kSrednie) : kMale;
        case 3:
        case 4:
            // At exactly 30 men get DUŻE while the other groups get ŚREDNIE, so the two
            // comparisons are not interchangeable. MAŁE does not occur in these categories.
            if (Grupa == gsMezczyzni) return t >= 30 ? kDuze : kSrednie;
            return t > 30 ? kDuze : kSrednie;
        default:
            return {};
        }
    }
    return {};
}

KlasyfikacjaCzynnosci KlasyfikujCzynnosc(const CzynnoscObcStat& c) {
    KlasyfikacjaCzynnosci k;
    // One code out of range leaves the whole result at its initial values for all groups, and
    // Sklasyfikowana is not set.
    if (!PoprawnyKodCzesciCiala(ccPlecy, c.KODPLECY) || !PoprawnyKodCzesciCiala(ccRamiona, c.KODRAMIONA) ||
        !PoprawnyKodCzesciCiala(ccNogi, c.KODNOGI))
        return k;
    k.Sklasyfikowana = true;
    // The loop counter serves as the group number in the limits table and as the index of the
    // result arrays, so the groups must be numbered from 0 without gaps.
    for (int g = 0; g < kGrupObcStat; ++g) {
        k.KodObc[g] = KlasaObciazenia(g, c.OBCZEWN);
        k.Kategoria[g] = DajKategoriePozycji(c.KODPLECY, c.KODRAMIONA, k.KodObc[g], c.KODNOGI);
        // Uses the relative time already stored in the activity; ObliczCzasyWzgledne has to run
        // before this for the rating to reflect the current times.
        k.Ocena[g] = OcenaPozycjiObcStat(c.POZYCJA, k.Kategoria[g], c.CZASWZG, g);
    }
    return k;
}

// Spreads the part of the exposure left after breaks over the activities in proportion to their
// times. With a break of 48 in an exposure of 480, p is 10; activities of 60 s and 180 s then get
// 60 * 90 / 240 = 22.5 and 67.5, together 90. The break and the exposure must be in the same unit,
// which may differ from that of the activities.
bool ObliczCzasyWzgledne(QList<CzynnoscObcStat>& Czynnosci, double CzasPrzerwy, double CzasEksp) {
    // Without an exposure time there is no break share to take off.
    const double p = CzasEksp != 0 ? CzasPrzerwy * 100 / CzasEksp : 0;
    double s = 0;
    for (const CzynnoscObcStat& c : Czynnosci)
        s += c.CZAS;
    // Written as a negation so that a sum that is not a number is refused as well. On false the
    // activities keep the relative times they came with.
    if (!(s > 0)) return false;
    // The stored column is single precision; the card and its printout group the stored values.
    for (CzynnoscObcStat& c : Czynnosci)
        c.CZASWZG = double(float(c.CZAS * (100 - p) / s));
    return true;
}

// ---------------------------------------------------------------------------------------
// Postures

int DajKlaseObciazeniaPozycji(const PozycjaCiala& Pozycja, int Grupa,
                              const QList<CzynnoscObcStat>& Czynnosci) {
    QList<int> klasy;
    double obcCzas = 0, czas = 0, obc = 0;
    // The indexes refer to the list the postures were grouped from, so the caller must pass that
    // same list in the same order.
    for (int i : Pozycja.Indeksy) {
        const CzynnoscObcStat& c = Czynnosci[i];
        klasy << KlasyfikujCzynnosc(c).KodObc[Grupa];
        obcCzas += c.OBCZEWN * c.CZAS;
        czas += c.CZAS;
        obc += c.OBCZEWN;
    }
    // A posture without activities has no class; the check also keeps front() below from being
    // called on an empty list.
    if (klasy.isEmpty()) return 0;
    // When the activities agree, their common class stands and no mean is needed.
    if (std::all_of(klasy.begin(), klasy.end(), [&](int k) { return k == klasy.front(); }))
        return klasy.front();
    // Differing classes are settled by the time-weighted mean load, or by the plain mean when no
    // time is given. For women, 4 kg and 12 kg for 100 s each are classes 1 and 3; the mean of 8
    // kg makes the posture class 2.
    const double srednie = czas > 0 ? obcCzas / czas : obc / double(klasy.size());
    return KlasaObciazenia(Grupa, srednie);
}

// Each group first gets its own list, since the same load may fall into different classes. If any
// activities were joined for one group, lists of later groups are then rebuilt from it, so that
// they share its division and numbering of postures.
GrupowaniePozycji GrupujPozycje(const QList<CzynnoscObcStat>& Czynnosci) {
    GrupowaniePozycji g;
    // Records for each group whether at least one activity joined an existing posture; this
    // decides below which list is copied.
    bool polaczone[kGrupObcStat] = {};
    for (qsizetype i = 0; i < Czynnosci.size(); ++i) {
        const CzynnoscObcStat& c = Czynnosci[i];
        const KlasyfikacjaCzynnosci k = KlasyfikujCzynnosc(c);
        for (int grupa = 0; grupa < kGrupObcStat; ++grupa) {
            PozycjaCiala nowa;
            nowa.Pozycja = c.POZYCJA;
            nowa.Plecy = c.KODPLECY;
            nowa.Ramiona = c.KODRAMIONA;
            nowa.Nogi = c.KODNOGI;
            nowa.KlasaObc = k.KodObc[grupa];
            nowa.Kategoria = k.Kategoria[grupa];
            QList<PozycjaCiala>& lista = g.Listy[grupa];
            auto it = std::find_if(lista.begin(), lista.end(),
                                   [&](const PozycjaCiala& p) { return takaSamaPozycja(p, nowa); });
            // A joined activity adds its times and its number to the first matching posture, whose
            // own number and kind stay as they were.
            if (it != lista.end()) {
                it->CzasWzg += c.CZASWZG;
                it->Czas += c.CZAS;
                it->Czynnosci += u',' + QString::number(c.POMIARID);
                it->Indeksy << int(i);
                polaczone[grupa] = true;
            } else {
                // Numbers run from 1 in order of first appearance, so the size is read before the
                // posture is appended.
                nowa.Numer = int(lista.size()) + 1;
                nowa.CzasWzg = c.CZASWZG;
                nowa.Czas = c.CZAS;
                nowa.Czynnosci = QString::number(c.POMIARID);
                nowa.Indeksy << int(i);
                lista << nowa;
            }
        }
    }
    // Joining for men takes precedence. With equal codes, 3 kg and 8 kg are both class 1 for men
    // but classes 1 and 2 for women. The copy keeps the single joined posture, and with equal
    // times its mean of 5.5 kg gives women class 2.
    if (polaczone[gsMezczyzni]) {
        g.Listy[gsKobiety] = kopiaListy(g.Listy[gsMezczyzni], gsKobiety, Czynnosci);
        g.Listy[gsMlodociane] = kopiaListy(g.Listy[gsMezczyzni], gsMlodociane, Czynnosci);
    } else if (polaczone[gsKobiety]) {
        g.Listy[gsMlodociane] = kopiaListy(g.Listy[gsKobiety], gsMlodociane, Czynnosci);
    }
    // The lists are compared only now, because the copying above may have replaced them.
    g.KRownaM = takieSameListy(g.Listy[gsKobiety], g.Listy[gsMezczyzni]);
    g.DRownaM = takieSameListy(g.Listy[gsMlodociane], g.Listy[gsMezczyzni]);
    g.DRownaK = takieSameListy(g.Listy[gsMlodociane], g.Listy[gsKobiety]);
    return g;
}

QList<ListaPozycji> ListyPozycjiDoRaportu(const GrupowaniePozycji& G, bool Wydruk) {
    // With both groups equal to men, one table without a heading serves everybody.
    if (G.KRownaM && G.DRownaM) return {{QString(), gsMezczyzni}};
    const QString m = u"Mężczyźni:"_s;
    if (!G.KRownaM && !G.DRownaM) {
        // When women and young workers match each other but not men, they share the table taken
        // from the women's list. Otherwise each of the three groups gets its own, and Wydruk only
        // selects the shorter heading for women.
        if (G.DRownaK) return {{m, gsMezczyzni}, {u"Pozostali:"_s, gsKobiety}};
        return {{m, gsMezczyzni},
                {Wydruk ? u"Kob./Młodociani:"_s : u"Kobiety i młodociani:"_s, gsKobiety},
                {u"Młodociane:"_s, gsMlodociane}};
    }
    if (!G.KRownaM) return {{m, gsMezczyzni}, {QString(), gsKobiety}};
    return {{m, gsMezczyzni}};
}

// Reduces the postures of a group to a single decisive cell. The times are first gathered by cell,
// then the highest class reached is found, and the longest time within that class is kept. All
// other cells of the result are 0.
KomorkiGrupy WynikGrupyObcStat(const QList<PozycjaCiala>& Pozycje) {
    KomorkiGrupy komorki{};
    for (const PozycjaCiala& p : Pozycje) {
        const int k = komorkaPozycji(p);
        // Postures sharing a cell are not added up; the longest one represents them.
        if (k >= 0) komorki[k] = std::max(komorki[k], p.CzasWzg);
    }
    std::array<int, kKomorekGrupy> klasy{};
    int x = 0;
    for (int k = 0; k < kKomorekGrupy; ++k) {
        // A cell with no time keeps class 0 and so cannot become decisive while another has a
        // class.
        if (komorki[k] != 0)
            klasy[k] = KlasaCzasuPozycji(KomorkaWymuszona(k), KategoriaKomorki(k), float(komorki[k]));
        x = std::max(x, klasy[k]);
    }
    KomorkiGrupy wynik{};
    // No cell has a class, as with an empty list, so the result is all zeros.
    if (x == 0) return wynik;
    double t = 0;
    // Lets the first cell of the highest class be taken whatever its time, without relying on the
    // starting value of t.
    bool jest = false;
    for (int k = 0; k < kKomorekGrupy; ++k)
        if (klasy[k] == x && (!jest || komorki[k] > t)) {
            t = komorki[k];
            jest = true;
        }
    // Going down from the last cell settles equal times in favour of the higher index: if cells 1
    // and 3 share the highest class with 40 each, cell 3 gets the 40. The exact comparison works
    // because t was copied from one of these cells.
    for (int k = kKomorekGrupy - 1; k >= 0; --k)
        if (klasy[k] == x && komorki[k] == t) {
            wynik[k] = t;
            break;
        }
    return wynik;
}

CzasyPozycjiTekst PokazCzasyPozycji(const PozycjaCiala& Pozycja) {
    CzasyPozycjiTekst t;
    const int k = komorkaPozycji(Pozycja);
    // A posture that reaches no cell leaves all six texts unset, yet it still gets an
    // interpretation below.
    if (k >= 0) t.Komorki[k] = core::FormatujLiczbe(Pozycja.CzasWzg);
    t.Ocena = interpretacja(
        KlasaCzasuPozycji(wymuszona(Pozycja.Pozycja), Pozycja.Kategoria, float(Pozycja.CzasWzg)));
    return t;
}

// The category goes into the column of forced or of non-forced postures, never into both.
WierszPozycjiWydruku PokazPozycje(const PozycjaCiala& Pozycja) {
    WierszPozycjiWydruku w;
    w.lPozC = QString::number(Pozycja.Numer);
    w.lCzynn = Pozycja.Czynnosci;
    w.lCzas = core::FormatujLiczbe(Pozycja.Czas);
    (wymuszona(Pozycja.Pozycja) ? w.lPozW : w.lPozNW) = QString::number(Pozycja.Kategoria);
    w.lKatObc = QString::number(Pozycja.KlasaObc);
    return w;
}

// ---------------------------------------------------------------------------------------
// The calculation

KartaObcStat ObliczKarteObcStat(QList<CzynnoscObcStat> Czynnosci, double CzasPrzerwy, double CzasEksp) {
    KartaObcStat karta;
    // Has to come first, since the ratings and the grouping both read the relative times. If it
    // returns false, the calculation goes on with the times already stored.
    ObliczCzasyWzgledne(Czynnosci, CzasPrzerwy, CzasEksp);
    // A reference into the result, so the table functions below write straight into the returned
    // report.
    QStringList& m = karta.MeasInfo;
    naglowekCzynnosci(m);
    for (const CzynnoscObcStat& c : Czynnosci) {
        const KlasyfikacjaCzynnosci k = KlasyfikujCzynnosc(c);
        QString status = u"  OK  "_s;
        if (c.CZAS == 0) {
            status = u"Błąd 1"_s;
            karta.Blad = true;
        }
        // Checked after the zero time, so an activity with both errors shows error 2. One group
        // with the error mark is enough.
        if (k.Ocena[gsMezczyzni] == kBlad || k.Ocena[gsKobiety] == kBlad || k.Ocena[gsMlodociane] == kBlad) {
            status = u"Błąd 2"_s;
            karta.Blad = true;
        }
        m << liniaCzynnosci(c, status, k);
        karta.Klasyfikacje << k;
    }
    m << kLiniaCzynnosci << QString();

    const GrupowaniePozycji g = GrupujPozycje(Czynnosci);
    // The legend depends on the error flag, which is final only after all activities have been
    // gone through.
    if (karta.Blad) legendaBledow(m);
    // The grouped results are stored in single precision, and must be in place before the summary
    // is printed from them.
    for (int grupa = 0; grupa < kGrupObcStat; ++grupa) {
        const KomorkiGrupy w = WynikGrupyObcStat(g.Listy[grupa]);
        for (int k = 0; k < kKomorekGrupy; ++k)
            karta.Czasy[IndeksCzasu(grupa, k)] = float(w[k]);
    }
    tabelaPozycji(m, g);
    tabelaInterpretacji(m, g);
    podsumowanie(m, karta.Czasy);

    karta.Status =
        u"Wykonano obliczenia na danych szczegółowych.  "_s +
        (karta.Blad ? u"Stwierdzono błąd w danych pomiarowych.  "_s : u"Wprowadzone dane są prawidłowe.  "_s);
    // Moved only at the end, because grouping and the report still need the list; the postures
    // keep indexes into it, not references.
    karta.Czynnosci = std::move(Czynnosci);
    return karta;
}

} // namespace kelm::climate_load
