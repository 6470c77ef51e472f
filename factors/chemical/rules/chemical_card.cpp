/*
 * Calculates one agent's chemical card: it groups the samples by purpose, picks a measuring scheme
 * for NDS, NDSCh and NDSP, derives an index and its multiple of the limit, and writes the report
 * on the way. ObliczKarteChem drives the work and passes one RaportObliczen through the steps, so
 * the order of calls is the order of the report lines and its error flag stands for the whole
 * card. Zakoncz ends a calculated section by turning the raw index into the stored value, multiple
 * and labels. The card version selects rule tables, index formulas and wording along this one
 * path.
 */
#include "factors/chemical/rules/chemical_card.h"

#include "core/number_format.h"

#include <algorithm>
#include <cmath>

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;
using core::DelphiFormat;

namespace {

const QString kKreska = u"-----------------------------------------------------"_s;

// The sample table of five columns (pump NDS samples, NDSP samples, first-version NDSCh).
UkladTabeli TabelaPieciokolumnowa() {
    // The widths in the row format (3, 6, 8, 6, 9) equal the runs of dashes in the header, so the
    // two must change together. The last flag is true in the tables here that have a Czas column
    // and false in the one without it.
    return {{u"|---|------|--------|------|---------|"_s, u"|Num|Status|  Numer | Czas |Oznaczone|"_s,
             u"|pom|danych| próbki |      |stężenie |"_s, u"|   |      |        | [min]| [mg/m^3]|"_s,
             u"|===|======|========|======|=========|"_s},
            u"|%3d|%6s|%8s|%6d|%9.4f|"_s,
            u"|---|------|--------|------|---------|"_s,
            true};
}

UkladTabeli TabelaStacjZCzasem() {
    return {{u"|---|------|--------|------|---------|---------|"_s,
             u"|Num|Status|  Numer | Czas |Oznaczone| Logarytm|"_s,
             u"|pom|danych| próbki |      |stężenie | stężenia|"_s,
             u"|   |      |        | [min]| [mg/m^3]| [mg/m^3]|"_s,
             u"|===|======|========|======|=========|=========|"_s},
            u"|%3d|%6s|%8s|%6d|%9.4f|%9.4f|"_s,
            u"|---|------|--------|------|---------|---------|"_s,
            true};
}

UkladTabeli TabelaDozymetru(const QString& trzeciaLinia) {
    return {{u"|---|------|--------|------|---------|---------|"_s,
             u"|Num|Status|  Numer | Czas |Oznaczone| Wskaźnik|"_s, trzeciaLinia,
             u"|   |      |        | [min]| [mg/m^3]| [mg/m^3]|"_s,
             u"|===|======|========|======|=========|=========|"_s},
            u"|%3d|%6s|%8s|%6d|%9.4f|%9.4f|"_s,
            u"|---|------|--------|------|---------|---------|"_s,
            true};
}

// Also the base of Wersja1, which copies this set and overwrites some fields. A change to a field
// that Wersja1 leaves alone, such as Pompka or Niejednorodny, therefore changes both versions.
RegulyWskaznika Wersja2() {
    RegulyWskaznika r;
    r.Schemat = {5, 6};
    r.Dozymetr = TabelaDozymetru(u"|pom|danych| próbki |      |stężenie |narażenia|"_s);
    r.Pompka = TabelaPieciokolumnowa();
    r.Jednorodny = {
        {u"|---|------|--------|---------|---------|"_s, u"|Num|Status|  Numer |Oznaczone| Logarytm|"_s,
         u"|pom|danych| próbki |stężenie | stężenia|"_s, u"|   |      |        | [mg/m^3]| [mg/m^3]|"_s,
         u"|===|======|========|=========|=========|"_s},
        u"|%3d|%6s|%8s|%9.4f|%9.4f|"_s,
        u"|---|------|--------|---------|---------|"_s,
        false};
    r.Niejednorodny = TabelaStacjZCzasem();
    r.Legenda = {u"Numery błędów"_s, u"1 - zerowy czas poboru próbki"_s,
                 u"2 - zła kolejność godziny rozpoczęcia pobierania"_s};
    return r;
}

// The first version: the upper confidence limit, no 480-minute rule, Student values to 30, the
// time column in every stationary table.
RegulyWskaznika Wersja1() {
    RegulyWskaznika r = Wersja2();
    r.Schemat = {4, 0};
    r.StudentMax = 30;
    r.GornaGranica = true;
    r.Regula480 = false;
    r.Dozymetr = TabelaDozymetru(u"|pom|danych| próbki |      |stężenie | ekspoz. |"_s);
    r.Jednorodny = TabelaStacjZCzasem();
    r.Legenda = {u"Numery błędów"_s, u"1 - zerowy czas poboru próbki"_s};
    r.LiniaWyniku = u"Końcowa wartość wskaźnika ekspozycji       %9.4f"_s;
    return r;
}

// Maps the NDS scheme code to its sentence. 0 means no samples; a code outside 0 to 5, such as -1,
// falls to the mixed-method text. The texts end in two spaces because ObliczKarteChem joins those
// of the three purposes without a separator.
QString OpisNDS(int kod, bool wersja1) {
    switch (kod) {
    case 0:
        return u"(NDS) - Brak próbek do oceny zgodności.  "_s;
    case 1:
        return u"(NDS) - Dane pomiarowe zgodne z zasadami dozymetrii indywidualnej przy zastosowaniu dozymetru pasywnego.  "_s;
    case 2:
        return u"(NDS) - Dane pomiarowe zgodne z zasadami dozymetrii indywidualnej przy zastosowaniu pompki indywidualnej z próbnikiem.  "_s;
    case 3:
        return u"(NDS) - Dane pomiarowe zgodne z zasadami pomiarów stacjonarnych dla pojedynczego stanowiska o jednorodnym procesie technologicznym.  "_s;
    case 4:
        return u"(NDS) - Dane pomiarowe zgodne z zasadami pomiarów stacjonarnych dla stanowiska o niejednorodnym procesie technologicznym.  "_s;
    case 5:
        return u"(NDS) - Dane pomiarowe zgodne z zasadami pomiarów bezpośrednich  "_s;
    default:
        return wersja1
                   ? u"(NDS) - Niejednolita metoda pomiarowa w ramach jednego czynnika lub zbyt mało próbek do wykonania obliczeń zgodnie z wamaganiami norm.  "_s
                   : u"(NDS) - Niejednolita metoda pomiarowa w ramach jednego czynnika lub zbyt mało próbek do wykonania obliczeń zgodnie z wymaganiami norm.  "_s;
    }
}

// The codes are numbered apart from those of NDS: a homogeneous stationary measurement is 3 in
// OpisNDS, 2 here and 1 in OpisNDSP. A code of one purpose must not be passed to another purpose's
// function.
QString OpisNDSCh(int kod, bool wersja1) {
    switch (kod) {
    case 0:
        return u"(NDSCh) - Brak próbek do oceny zgodności.  "_s;
    case 1:
        return u"(NDSCh) - Dane pomiarowe zgodne z zasadami dozymetrii indywidualnej.  "_s;
    case 2:
        return u"(NDSCh) - Dane pomiarowe zgodne z zasadami pomiarów stacjonarnych dla "_s +
               u"pojedynczego stanowiska o jednorodnym procesie technologicznym.  "_s;
    case 3:
        return u"(NDSCh) - Dane pomiarowe zgodne z zasadami pomiarów stacjonarnych dla "_s +
               u"stanowiska o niejednorodnym procesie technologicznym.  "_s;
    case 4:
        return u"(NDSCh) - Dane pomiarowe zgodne z zasadami pomiarów bezpośrednich.  "_s;
    default:
        return wersja1 ? u"(NDSCh) - Niejednolita metoda pomiarowa w ramach jednego czynnika.  "_s
                       : u"(NDSCh) - Niejednolita metoda pomiarowa w ramach jednego czynnika lub "_s +
                             u"zbyt mało próbek do wykonania obliczeń zgodnie z wymaganiami norm.  "_s;
    }
}

QString OpisNDSP(int kod) {
    switch (kod) {
    case 0:
        return u"(NDSP) - Brak próbek do oceny zgodności.  "_s;
    case 1:
        return u"(NDSP) - Dane pomiarowe zgodne z zasadami pomiarów stacjonarnych dla "_s +
               u"pojedynczego stanowiska o jednorodnym procesie technologicznym.  "_s;
    case 2:
        return u"(NDSP) - Dane pomiarowe zgodne z zasadami pomiarów stacjonarnych dla "_s +
               u"stanowiska o niejednorodnym procesie technologicznym.  "_s;
    default:
        return u"(NDSP) - Niejednolita metoda pomiarowa w ramach jednego czynnika.  "_s;
    }
}

// Uses the same codes as OpisNDSCh. ObliczKarteChem asks only for codes from 1 up; a code not
// listed gives an empty list.
QStringList LinieMetodyNDSCh(int kod) {
    switch (kod) {
    case 1:
        return {u"Metoda pomiarowa        : dozymetryczna"_s, u"Proces technologiczny   : jednorodny"_s};
    case 2:
        return {u"Metoda pomiarowa        : stacjonarna"_s, u"Proces technologiczny   : jednorodny"_s};
    case 3:
        return {u"Metoda pomiarowa        : stacjonarna"_s, u"Proces technologiczny   : niejednorodny"_s};
    case 4:
        return {u"Metoda                 : pomiar bezpośredni"_s, u"                         (analizator)"_s};
    default:
        return {};
    }
}

// Milliseconds of a date and time, so that whole minutes between two times come out exact.
qint64 Milisekundy(core::TDateTime t) {
    // TDateTime counts days, and a day has 86400000 ms: 07:30 is 0.3125 and gives 27000000.
    // Rounding absorbs the binary error of fractions such as 1/3 (08:00), which truncation could
    // turn into one minute less.
    return core::Round(t * 86400000.0);
}

// Both marks start as N and turn to T only when NDSChWersja2 finds the condition, so a group with
// no value at the limit reports N twice.
struct WskaznikNDSCh {
    double Indeks = 0;
    QString Czestosc = u"N"_s;
    QString Odstep = u"N"_s;
};

// The NDSCh index of version 2 with the limit-level times: the largest concentration, or for
// direct reading the largest geometric mean of consecutive groups of three 5-minute readings.
WskaznikNDSCh NDSChWersja2(const QList<Probka>& probki, const GrupaProbek& g, int kod, double limit,
                           const QStringList& legenda, RaportObliczen& r) {
    r.Dodaj({u"|---|------|--------|------|--------|---------|"_s,
             u"|Num|Status|  Numer | Czas |Godzina |Oznaczone|"_s,
             kod == 4 ? u"|pom|danych| pomiaru|      |rozpocz.|stężenie |"_s
                      : u"|pom|danych| próbki |      |rozpocz.|stężenie |"_s,
             u"|   |      |        | [min]|        |[mg/m^3] |"_s,
             u"|===|======|========|======|========|=========|"_s});
    WskaznikNDSCh w;
    QList<core::TDateTime> czasy; // starts of the periods at the limit level
    // Group means are compared with the limit as formatted text, because a cube root seldom equals
    // the limit to the last bit. Single samples are compared as exact doubles.
    const QString limitTekst = core::FormatujLiczbe(limit);
    bool jestPoprzedni = false;
    core::TDateTime poprzedni = 0;
    double iloczyn = 1;
    int wGrupie = 0;
    core::TDateTime startGrupy = 0;
    for (int i : g.Wiersze) {
        const Probka& p = probki[i];
        QString status = StatusWiersza(p, true, r);
        if (kod == 4) {
            // Start times of direct readings must not run backwards. A previous time of 0 is not
            // compared, and equal times pass. A row out of order gets the error status and sets
            // the flag, but still enters the product below.
            if (jestPoprzedni && poprzedni != 0 && p.GodzPNDSCh < poprzedni) {
                status = kStatusBlad2;
                r.Blad = true;
            }
            poprzedni = p.GodzPNDSCh;
            jestPoprzedni = true;
            if (wGrupie == 0) startGrupy = p.GodzPNDSCh;
            iloczyn *= p.Stezenie;
            if (++wGrupie == 3) {
                // Geometric mean of three readings: 0.2, 0.4 and 0.8 give the product 0.064 and
                // the mean 0.4. Groups do not overlap and follow the order of g.Wiersze; one or
                // two readings left at the end complete no group and do not affect the index.
                const double wartosc = std::cbrt(iloczyn);
                w.Indeks = std::max(w.Indeks, wartosc);
                if (core::FormatujLiczbe(wartosc) == limitTekst) czasy.append(startGrupy);
                iloczyn = 1;
                wGrupie = 0;
            }
        } else {
            w.Indeks = std::max(w.Indeks, p.Stezenie);
            if (p.Stezenie == limit) czasy.append(p.GodzPNDSCh);
        }
        r.Dodaj(
            DelphiFormat(u"|%3d|%6s|%8s|%6d|%8s|%9.4f|"_s, {p.PomiarId, status, p.NrProbki, p.Czas,
                                                            TekstGodzinyRaportu(p.GodzPNDSCh), p.Stezenie}));
    }
    if (czasy.size() > 2) w.Czestosc = u"T"_s;
    // 60 is both the start value and the bound, so only a smaller gap changes it. Every pair is
    // compared, so the times need not be sorted. Starts at 08:00 and 08:45 give 45 and T; 08:00
    // and 09:00 give 60 and N. The division drops seconds, so 59 min 59 s counts as 59.
    qint64 odstep = 60;
    for (int a = 0; a < czasy.size(); ++a)
        for (int b = a + 1; b < czasy.size(); ++b)
            odstep = std::min(odstep, std::abs(Milisekundy(czasy[a]) - Milisekundy(czasy[b])) / 60000);
    if (odstep < 60) w.Odstep = u"T"_s;
    r.Dodaj(u"|---|------|--------|------|--------|---------|"_s);
    DodajLegende(legenda, r);
    r.Dodaj(DelphiFormat(u"Wartość wskaźnika narażenia               %9.4f"_s, {w.Indeks}));
    return w;
}

// The first version's NDSCh index: the arithmetic mean of the concentrations.
double NDSChWersja1(const QList<Probka>& probki, const GrupaProbek& g, const QStringList& legenda,
                    RaportObliczen& r) {
    const UkladTabeli u = TabelaPieciokolumnowa();
    r.Dodaj(u.Naglowek);
    double suma = 0;
    for (int i : g.Wiersze) {
        const Probka& p = probki[i];
        const QString status = StatusWiersza(p, true, r);
        suma += p.Stezenie;
        r.Dodaj(DelphiFormat(u.Wiersz, {p.PomiarId, status, p.NrProbki, p.Czas, p.Stezenie}));
    }
    r.Dodaj(u.Zamkniecie);
    DodajLegende(legenda, r);
    // An empty group gives 0 instead of a division by zero.
    const double indeks = g.N() > 0 ? suma / g.N() : 0.0;
    r.Dodaj(DelphiFormat(u"Wartość wskaźnika ekspozycji               %9.4f"_s, {indeks}));
    return indeks;
}

// The NDSP index: the largest concentration.
double NDSP(const QList<Probka>& probki, const GrupaProbek& g, bool wersja1, const QStringList& legenda,
            RaportObliczen& r) {
    const UkladTabeli u = TabelaPieciokolumnowa();
    r.Dodaj(u.Naglowek);
    // Starting from 0 means that a group with no positive concentration gives 0. In version 2
    // Zakoncz then offers the limit-of-quantification edit.
    double indeks = 0;
    for (int i : g.Wiersze) {
        const Probka& p = probki[i];
        const QString status = StatusWiersza(p, true, r);
        indeks = std::max(indeks, p.Stezenie);
        r.Dodaj(DelphiFormat(u.Wiersz, {p.PomiarId, status, p.NrProbki, p.Czas, p.Stezenie}));
    }
    r.Dodaj(u.Zamkniecie);
    DodajLegende(legenda, r);
    r.Dodaj(DelphiFormat(wersja1 ? u"Wartość wskaźnika ekspozycji               %9.4f"_s
                                 : u"Wartość wskaźnika narażenia                %9.4f"_s,
                         {indeks}));
    return indeks;
}

// The measured index of a purpose with a result: the limit of quantification (version 2), the
// multiple with its labels and the two closing report lines.
void Zakoncz(WynikCelu& w, double indeks, const ZapisCelu& zapis, double limit, bool wersja1,
             RaportObliczen& r) {
    if (wersja1) {
        w.Zmierzony = indeks;
    } else {
        const GranicaOznaczalnosci g = UstalGraniceOznaczalnosci(indeks, zapis);
        w.Zmierzony = g.Wartosc;
        w.Pom = g.Pom;
        w.EdycjaWidoczna = g.EdycjaWidoczna;
        w.TekstEdycji = g.TekstEdycji;
    }
    // Taken from w.Zmierzony, not from indeks, because the step above may have put the stored
    // limit of quantification in its place. Index 0 with a stored flag of 1 and value 0.02,
    // against a limit of 0.1, gives the multiple 0.2.
    const Krotnosc k = ObliczKrotnosc(w.Zmierzony, limit);
    w.Krotnosc = k.Wartosc;
    w.EtykietaZm = k.EtykietaZm;
    w.EtykietaKr = k.EtykietaKr;
    r.Dodaj(DelphiFormat(u"Wartość dopuszczalna                       %9.4f"_s, {limit}));
    r.Dodaj(DelphiFormat(u"Krotność                                   %9.4f"_s, {w.Krotnosc}));
}

void NaglowekSekcji(const QString& tytul, const QString& podkreslenie, RaportObliczen& r) {
    r.Dodaj(kKreska);
    r.Pusta();
    r.Dodaj(tytul);
    r.Dodaj(podkreslenie);
    r.Pusta();
}

} // namespace

GranicaOznaczalnosci UstalGraniceOznaczalnosci(double Xg, const ZapisCelu& Zapis, bool TylkoZero,
                                               bool Oferowana) {
    GranicaOznaczalnosci g;
    g.Wartosc = Xg;
    // A usable result passes through with Pom 0 and the edit hidden. With TylkoZero a negative Xg
    // passes through as well.
    const bool brakWyniku = TylkoZero ? Xg == 0 : Xg <= 0;
    if (!Oferowana || !brakWyniku) return g;
    g.EdycjaWidoczna = true;
    g.Pom = 1;
    // Taking over the stored value keeps an earlier limit of quantification when the card is
    // calculated again. Without the flag the stored number is an ordinary earlier result, so it is
    // ignored and Wartosc keeps Xg.
    if (Zapis.Pom == 1 && Zapis.Zmierzony >= 0) {
        g.Wartosc = Zapis.Zmierzony;
        g.TekstEdycji = core::FormatujLiczbe(Zapis.Zmierzony);
    } else {
        g.TekstEdycji = u"0.0"_s;
    }
    return g;
}

QString KomunikatGranicyOznaczalnosci() {
    return u"Niepoprawny format danych: pole - poziom oznaczalności metody."_s;
}

Krotnosc ObliczKrotnosc(double Zmierzony, double Limit) {
    Krotnosc k;
    // The first test rules out both a missing limit (-1) and a division by zero, the second a
    // missing index (-1). 0.5 against a limit of 2 gives 0.25.
    if (Limit > 0 && Zmierzony >= 0) {
        k.Wartosc = Zmierzony / Limit;
        k.EtykietaZm = core::FormatujLiczbe(Zmierzony);
        k.EtykietaKr = core::FormatujLiczbe(k.Wartosc);
    } else {
        k.EtykietaZm = k.EtykietaKr = u" - "_s;
    }
    return k;
}

std::optional<WpisanaGranica> PrzyjmijGraniceOznaczalnosci(const QString& Tekst, double Limit) {
    const std::optional<double> liczba = core::TryStrToFloat(Tekst);
    if (!liczba) return std::nullopt;
    return WpisanaGranica{*liczba, ObliczKrotnosc(*liczba, Limit)};
}

QString TekstGodzinyRaportu(core::TDateTime Godzina) {
    // The modulo removes the date part. In C++ the sign survives %, so a day is added and the
    // modulo taken again to stay between 0 and 86399999. The last division drops seconds: 0.3125
    // gives 27000000 ms, then 450 minutes, shown as 7:30.
    const qint64 minuty = (Milisekundy(Godzina) % 86400000 + 86400000) % 86400000 / 60000;
    return u" "_s + QString::number(minuty / 60) + u":"_s + QString::number(minuty % 60) + u"  "_s;
}

const RegulyWskaznika& RegulyNDSChem(int Wersja) {
    // Both sets are built once, at the first call, and live until the program ends, so callers may
    // keep the returned reference.
    static const RegulyWskaznika wersja2 = Wersja2();
    static const RegulyWskaznika wersja1 = Wersja1();
    return Wersja > 1 ? wersja2 : wersja1;
}

WynikKartyChem ObliczKarteChem(const DaneKartyChem& Dane, int Wersja) {
    const bool wersja1 = Wersja <= 1;
    const RegulyWskaznika& reguly = RegulyNDSChem(Wersja);
    WynikKartyChem wynik;
    RaportObliczen r;

    const GrupaProbek nds = PrzegladProbek(Dane.Probki, kNDS);
    const GrupaProbek ndsch = PrzegladProbek(Dane.Probki, kNDSCh);
    const GrupaProbek ndsp = PrzegladProbek(Dane.Probki, kNDSP);
    wynik.NDS.Schemat = SchematPomiaruNDS(nds, reguly.Schemat);
    wynik.NDSCh.Schemat = SchematPomiaruNDSCh(ndsch, !wersja1);
    wynik.NDSP.Schemat = SchematPomiaruNDSP(ndsp);
    wynik.Opis = OpisNDS(wynik.NDS.Schemat, wersja1) + OpisNDSCh(wynik.NDSCh.Schemat, wersja1) +
                 OpisNDSP(wynik.NDSP.Schemat);
    // A code of -1 calculates nothing for that purpose, since the sections below need 1 or more,
    // but it flags the card. A code of 0, no samples, skips the section without an error.
    if (wynik.NDS.Schemat == -1 || wynik.NDSCh.Schemat == -1 || wynik.NDSP.Schemat == -1) r.Blad = true;

    // NDS
    if (wynik.NDS.Schemat >= 1) {
        r.Dodaj({u"Wyniki pomiarów ze względu na NDS"_s, u"================================="_s, QString()});
        r.Dodaj(LinieMetodyNDS(wynik.NDS.Schemat, nds.N()));
        const WskaznikNDS x =
            ObliczWskaznikNDS(Dane.Probki, nds, wynik.NDS.Schemat, reguly, Dane.WzorDozym, QString(), r);
        Zakoncz(wynik.NDS, x.Xg, Dane.ZapisNDS, Dane.NDS, wersja1, r);
        // Compared after Zakoncz, so a limit of quantification taken over unchanged does not count
        // as a change. The doubles are compared exactly, and without an NDS result the mark stays
        // false.
        wynik.ZmienionyNDS = !wersja1 && Dane.ZapisNDS.Zmierzony != wynik.NDS.Zmierzony;
    }

    // NDSCh
    if (wynik.NDSCh.Schemat >= 1) {
        NaglowekSekcji(u"Wyniki pomiarów ze względu na NDSCh"_s, u"==================================="_s, r);
        r.Dodaj(LinieMetodyNDSCh(wynik.NDSCh.Schemat));
        double indeks = 0;
        if (wersja1) {
            indeks = NDSChWersja1(Dane.Probki, ndsch, reguly.Legenda, r);
        } else {
            const WskaznikNDSCh w =
                NDSChWersja2(Dane.Probki, ndsch, wynik.NDSCh.Schemat, Dane.NDSCh, reguly.Legenda, r);
            indeks = w.Indeks;
            // Odstep belongs to the time mark and Czestosc to the concentration mark. Both are
            // plain strings, so a swap would compile unnoticed.
            wynik.CzyCzasNDSCh = w.Odstep;
            wynik.CzyStezNDSCh = w.Czestosc;
        }
        Zakoncz(wynik.NDSCh, indeks, Dane.ZapisNDSCh, Dane.NDSCh, wersja1, r);
    }

    // NDSP
    if (wynik.NDSP.Schemat >= 1) {
        NaglowekSekcji(u"Wyniki pomiarów ze względu na NDSP"_s, u"=================================="_s, r);
        r.Dodaj(wynik.NDSP.Schemat == 1 ? QStringList{u"Metoda pomiarowa        : stacjonarna"_s,
                                                      u"Proces technologiczny   : jednorodny"_s}
                                        : QStringList{u"Metoda pomiarowa        : stacjonarna"_s,
                                                      u"Proces technologiczny   : niejednorodny"_s});
        const double indeks = NDSP(Dane.Probki, ndsp, wersja1, reguly.Legenda, r);
        Zakoncz(wynik.NDSP, indeks, Dane.ZapisNDSP, Dane.NDSP, wersja1, r);
    }

    wynik.Raport = r.Linie;
    wynik.Blad = r.Blad;
    return wynik;
}

} // namespace kelm::chemical
