/*
 * Rates one person's yearly radiation doses and works out what a changed year does to the years
 * after it. The category taken from the sex code picks the limits, each dose becomes a ratio to
 * its limit, and the largest ratio becomes the rating. The rating functions read the four-year sum
 * from the record itself, so it has to be filled in before they are called. PrzeliczNastepneLata
 * does this for later years: it sums the rows, puts the sum into a copy and rates that copy. The
 * rest are small checks and texts for the codes, years and legends, and the only lasting data are
 * constant tables.
 */
#include "factors/radiation/rules/dose_registry.h"

#include "core/delphi.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

// Pairs each column name with a member pointer, so code can walk the columns without naming the
// fields. The array size is fixed: an entry left out would become a null member pointer, which
// DomyslneDawkiRoku would then write through.
const std::array<KolumnaDawki, 16>& KolumnyDawek() {
    // The limits of the Atomic Law as the registry starts every year with them, in mSv.
    static const std::array<KolumnaDawki, 16> k{{
        {u"SkutRok", &DawkiRoku::SkutRok, 0},
        {u"SkutObciazRok", &DawkiRoku::SkutObciazRok, 0},
        {u"DopSkutRok", &DawkiRoku::DopSkutRok, 20},
        {u"DopSkutRokMl", &DawkiRoku::DopSkutRokMl, 6},
        {u"DopSkutRokWar", &DawkiRoku::DopSkutRokWar, 50},
        {u"Skut4Lata", &DawkiRoku::Skut4Lata, 0},
        {u"DopSkut5Lat", &DawkiRoku::DopSkut5Lat, 100},
        {u"RownOczyRok", &DawkiRoku::RownOczyRok, 0},
        {u"DopRownOczyRok", &DawkiRoku::DopRownOczyRok, 150},
        {u"DopRownOczyRokMl", &DawkiRoku::DopRownOczyRokMl, 50},
        {u"RownSkoraRok", &DawkiRoku::RownSkoraRok, 0},
        {u"DopRownSkoraRok", &DawkiRoku::DopRownSkoraRok, 500},
        {u"DopRownSkoraRokMl", &DawkiRoku::DopRownSkoraRokMl, 150},
        {u"RownInneRok", &DawkiRoku::RownInneRok, 0},
        {u"DopRownInneRok", &DawkiRoku::DopRownInneRok, 500},
        {u"DopRownInneRokMl", &DawkiRoku::DopRownInneRokMl, 150},
    }};
    return k;
}

// A plain DawkiRoku{} has limits of 0, which PiecLatWyczerpane takes as used up (0 <= 0). A new
// year therefore has to start from this function to be rated by its doses.
DawkiRoku DomyslneDawkiRoku() {
    DawkiRoku d;
    for (const KolumnaDawki& k : KolumnyDawek())
        d.*k.Pole = k.Domyslna;
    return d;
}

KategoriaOsoby KategoriaPlci(int Plec) {
    switch (Plec) {
    case 3:
        return KategoriaOsoby::Ciezarna;
    case 4:
    case 5:
        return KategoriaOsoby::Mlodociany;
    default:
        return KategoriaOsoby::Dorosly;
    }
}

QString TekstPlci(int Plec) {
    // Index 0 belongs to code 1, hence Plec - 1; the range test must come first because at() does
    // not accept an index outside the list.
    static const QStringList t{u"mężczyzna"_s, u"kobieta"_s, u"kob. w ciąży"_s, u"młodociany"_s,
                               u"młodociana"_s};
    return Plec >= 1 && Plec <= 5 ? t.at(Plec - 1) : QString();
}

QString TekstOcenyDawek(int OcenaRyz) {
    switch (OcenaRyz) {
    case kOcenaNieustalona:
        return u"nieustalone"_s;
    case kOcenaMala:
        return u"małe"_s;
    case kOcenaSrednia:
        return u"średnie"_s;
    case kOcenaDuza:
        return u"duże"_s;
    case kOcenaPracaWzbroniona:
        return u"praca wzbroniona"_s;
    default:
        return {};
    }
}

// The outer max keeps the annual limit as a floor: with S4 = 95 only 5 mSv of the five-year limit
// remain, yet the result is 20. The floor holds even when S4 exceeds the five-year limit, so this
// value alone cannot show that it is used up; PiecLatWyczerpane tells that.
float LimitSkutRoczny(const DawkiRoku& D, float S4) {
    return std::max(D.DopSkutRok, std::min(D.DopSkut5Lat - S4, D.DopSkutRokWar));
}

bool PiecLatWyczerpane(const DawkiRoku& D, float S4) {
    return D.DopSkut5Lat <= S4;
}

// Infinity for a dose without a positive limit passes through Najwiekszy and ends as rating 30,
// while no dose gives 0 and leaves the other ratios to decide. It also avoids dividing by zero.
float Stosunek(float Dawka, float Limit) {
    if (Limit > 0) return Dawka / Limit;
    return Dawka > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
}

// One organ over its limit decides the year; the ratios are neither added nor averaged. Ratios of
// 0.1, 0.2, 1.2 and 0 give 1.2.
float StosunkiDawek::Najwiekszy() const {
    return std::max({Skut, Oczy, Skory, Inne});
}

float StosunekSkut(KategoriaOsoby K, const DawkiRoku& D) {
    if (PiecLatWyczerpane(D, D.Skut4Lata)) return kStosunekPoWyczerpaniu;
    if (K == KategoriaOsoby::Mlodociany) return Stosunek(D.SkutRok, D.DopSkutRokMl);
    return Stosunek(D.SkutRok, LimitSkutRoczny(D, D.Skut4Lata));
}

float StosunekOczy(KategoriaOsoby K, const DawkiRoku& D) {
    return Stosunek(D.RownOczyRok, K == KategoriaOsoby::Mlodociany ? D.DopRownOczyRokMl : D.DopRownOczyRok);
}

float StosunekSkory(KategoriaOsoby K, const DawkiRoku& D) {
    return Stosunek(D.RownSkoraRok,
                    K == KategoriaOsoby::Mlodociany ? D.DopRownSkoraRokMl : D.DopRownSkoraRok);
}

float StosunekInne(KategoriaOsoby K, const DawkiRoku& D) {
    return Stosunek(D.RownInneRok, K == KategoriaOsoby::Mlodociany ? D.DopRownInneRokMl : D.DopRownInneRok);
}

StosunkiDawek Stosunki(KategoriaOsoby K, const DawkiRoku& D) {
    // The values are matched by position to Skut, Oczy, Skory, Inne; all are floats, so a swapped
    // pair would still compile.
    return {StosunekSkut(K, D), StosunekOczy(K, D), StosunekSkory(K, D), StosunekInne(K, D)};
}

int OcenaStosunku(float Najwiekszy) {
    // The single-precision ratio widened, not rounded: 6 / 20 as a float lies above 0.3.
    const double r = Najwiekszy;
    // Comparing with 0.3f instead would move the boundary: 150 of 500 gives the same float as 6 of
    // 20, slightly above 0.3, and would drop from 20 to 10.
    if (r <= 0.3) return kOcenaMala;
    if (r <= 1.0) return kOcenaSrednia;
    return kOcenaDuza;
}

// The order of the tests matters: pregnancy gives 40 even with no dose at all, and a used-up
// five-year limit gives 30 before this year's own doses are looked at.
int OcenaRoku(int Plec, const DawkiRoku& D) {
    const KategoriaOsoby K = KategoriaPlci(Plec);
    if (K == KategoriaOsoby::Ciezarna) return kOcenaPracaWzbroniona;
    if (PiecLatWyczerpane(D, D.Skut4Lata)) return kOcenaDuza;
    return OcenaStosunku(Stosunki(K, D).Najwiekszy());
}

// Makes the same tests in the same order as OcenaRoku, so barring NaN it is true where that gives
// 30 or 40 and false for 10 or 20. Change the two together.
bool JestPrzekroczenie(int Plec, const DawkiRoku& D) {
    const KategoriaOsoby K = KategoriaPlci(Plec);
    if (K == KategoriaOsoby::Ciezarna) return true;
    if (PiecLatWyczerpane(D, D.Skut4Lata)) return true;
    return double(Stosunki(K, D).Najwiekszy()) > 1.0;
}

// For 2021 the years 2017 to 2020 count and 2021 itself does not. Two rows of the same year are
// both added, so the list should hold one person's rows only.
float SumaCzterechLat(const QList<WierszRoku>& Wiersze, int Rok) {
    double Suma = 0;
    for (const WierszRoku& w : Wiersze)
        if (w.Rok >= Rok - 4 && w.Rok <= Rok - 1) Suma += w.Dawki.SkutRok;
    return float(Suma);
}

// A dose counts in the sums of the next four years and no further: a change in 2020 reaches 2021
// to 2024, while 2025 sums 2021 to 2024. The rows passed in must already hold the new dose of Rok
// and go back to Rok - 3, which the sum for Rok + 1 needs.
QList<NowaOcenaRoku> PrzeliczNastepneLata(int Plec, int Rok, const QList<WierszRoku>& WierszeOsoby) {
    QList<NowaOcenaRoku> Wynik;
    for (const WierszRoku& w : WierszeOsoby) {
        if (w.Rok <= Rok || w.Rok > Rok + 4) continue;
        // Works on a copy, so the caller's rows stay as they were and the results have to be
        // stored from the returned list. Only the sum is replaced, never SkutRok, so the order of
        // the rows does not affect the results.
        DawkiRoku d = w.Dawki;
        d.Skut4Lata = SumaCzterechLat(WierszeOsoby, w.Rok);
        Wynik.append({w.Id, d.Skut4Lata, OcenaRoku(Plec, d)});
    }
    return Wynik;
}

int NastepnyKwartal(int Poprzedni) {
    return Poprzedni < 4 ? Poprzedni + 1 : 4;
}

bool PoprawnyKod(int Wartosc) {
    // Checks against the pick list itself, so a code added there is accepted here too; 0 is not an
    // item and needs its own test.
    return Wartosc == 0 || ListaKodow().contains(QString::number(Wartosc));
}

QStringList ListaKodow() {
    return {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
}

const QStringList& LegendaOkolicznosci() {
    static const QStringList l{
        u"1 - powstało w wyniku wykonywania rutynowych czynności"_s,
        u"2 - powstało na skutek przypadku, o którym mowa w art. 16 ust. 1 ustawy Prawo Atomowe"_s,
        u"3 - powstałe w szczególnych przypadkach, o których mowa w art. 19 ust. w ustawy Prawo Atomowe"_s,
        u"4 - powstałe na skutek narażenia wyjątkowego, o którym mowa w art. 20 ust. 1 ustawy Prawo Atomowe"_s,
    };
    return l;
}

const QStringList& LegendaSposobuOceny() {
    static const QStringList l{
        u"1 - ocena dokonana na podstawie dozymetrii indywidualnej"_s,
        u"2 - ocena dokonana na podstawie pomiarów skażeń wewnętrznych"_s,
        u"3 - ocena dokonana na podstawie wyników pomiarów dozymetrycznych w środowisku pracy"_s,
        u"4 - ocena dokonana na podstawie pomiarów dawek indywidualnych przeprowadzonych dla innych "
        u"narażonych pracowników kategorii A"_s,
    };
    return l;
}

std::optional<int> RokZTekstu(const QString& Tekst) {
    const std::optional<int> Rok = core::TryStrToInt(Tekst.trimmed());
    // The lower bound also keeps out year 0, which QDate does not have, so the result can go to
    // DataWRoku.
    if (!Rok || *Rok < 1 || *Rok > 9999) return std::nullopt;
    return Rok;
}

// Without a valid reference date the result is 1 January. The day is cut to the length of the
// target month, since QDate(2021, 2, 29) would be an invalid date.
QDate DataWRoku(int Rok, const QDate& DataStanu) {
    const QDate Wzor = DataStanu.isValid() ? DataStanu : QDate(Rok, 1, 1);
    return QDate(Rok, Wzor.month(), std::min(Wzor.day(), QDate(Rok, Wzor.month(), 1).daysInMonth()));
}

QString TekstZakresuLat(int Od, int Do) {
    if (Od == Do) return u" dla roku : "_s + QString::number(Od);
    return u" w latach : "_s + QString::number(Od) + u" - "_s + QString::number(Do);
}

} // namespace kelm::radiation
