// Static load: posture-time classes, the entry panel's rating, the measurement's texts and
// multiples.

#include "factors/climate_load/rules/static_load.h"

#include "core/number_format.h"
#include "core/utils.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// A posture whose class grows with the time: class 10 up to Do10, 20 up to Do20, 30 above.
struct GraniceCzasu {
    // Wymuszona and Kategoria together are the lookup key, so a pair may appear in just one row:
    // the search stops at the first match.
    bool Wymuszona;
    int Kategoria;
    float Do10;
    float Do20;
};

// Used as Do20 for a posture that has no class 30: every finite time is within the bound, so the
// large class is not reached.
constexpr float kBezKlasy30 = std::numeric_limits<float>::infinity();

// The rows are built on the first call and shared by reference afterwards. Forced categories 3 and
// 4 have no row, because their classes split at exactly 0 and their upper bound belongs to the
// higher class.
const QList<GraniceCzasu>& TabelaGranicCzasu() {
    static const QList<GraniceCzasu> rows = {
        {true, 1, 50, 70},
        {true, 2, 30, 50},
        {false, 1, 70, kBezKlasy30},
        {false, 2, 50, 70},
    };
    return rows;
}

// Forced categories 3 and 4: any time at all is medium, from 30 % on large.
constexpr float kGranicaWymuszonej34 = 30;

// Both arrays are indexed by GrupaObcStat, so their order must follow that enum.
const QString kNazwyGrup[kGrupObcStat] = {u"M"_s, u"K"_s, u"D"_s};
const QString kPrzedrostkiWyniku[kGrupObcStat] = {u"Mężczyzni: "_s, u"Kobiety i młodociani: "_s,
                                                  u"Młodociane: "_s};

float najwiekszyCzas(const CzasyPozycji& c, int grupa) {
    float m = c[IndeksCzasu(grupa, 0)];
    for (int k = 1; k < kKomorekGrupy; ++k)
        m = std::max(m, c[IndeksCzasu(grupa, k)]);
    return m;
}

} // namespace

QStringList KolumnyCzasowPozycji() {
    QStringList kolumny;
    // Groups outside and cells inside give each name the position that IndeksCzasu computes: group
    // 1, cell 4 is index 10, the column CZASN1K.
    for (const QString& g : kNazwyGrup)
        for (int k = 0; k < kKomorekGrupy; ++k)
            kolumny << (KomorkaWymuszona(k) ? u"CZASW"_s : u"CZASN"_s) +
                           QString::number(KategoriaKomorki(k)) + g;
    return kolumny;
}

int KlasaCzasuPozycji(bool Wymuszona, int Kategoria, float Czas) {
    // This case must come before the table search, which would find no row and return 0. Example:
    // a time of 0 rates 10, 0.5 rates 20 and 30 rates 30.
    if (Wymuszona && (Kategoria == 3 || Kategoria == 4)) {
        if (Czas == 0) return core::prMale;
        return Czas >= kGranicaWymuszonej34 ? core::prDuze : core::prSrednie;
    }
    for (const GraniceCzasu& g : TabelaGranicCzasu()) {
        if (g.Wymuszona != Wymuszona || g.Kategoria != Kategoria) continue;
        // The bounds are inclusive and tested in ascending order: forced category 2 at 50 fails
        // the bound of 30, meets the one of 50 and rates 20.
        if (Czas <= g.Do10) return core::prMale;
        if (Czas <= g.Do20) return core::prSrednie;
        return core::prDuze;
    }
    return 0;
}

int OcenaGrupyObcStat(const CzasyPozycji& Czasy, int Grupa) {
    int ocena = 0;
    for (int k = 0; k < kKomorekGrupy; ++k)
        ocena = std::max(
            ocena, KlasaCzasuPozycji(KomorkaWymuszona(k), KategoriaKomorki(k), Czasy[IndeksCzasu(Grupa, k)]));
    return ocena;
}

OcenyGrup OcenyObcStat(const CzasyPozycji& Czasy, int LiczbaMlodocianych, int LiczbaMlodocianychKobiet) {
    const int rm = OcenaGrupyObcStat(Czasy, gsMezczyzni);
    const int rk = OcenaGrupyObcStat(Czasy, gsKobiety);
    const int rd = OcenaGrupyObcStat(Czasy, gsMlodociane);
    // The D rating stands unless one of the two cases below replaces it. With 5 juveniles of whom
    // 2 are girls the larger of K and D is taken; with 2 of 2 it stays D; with no girls the D row
    // is ignored even if it holds times.
    int ml = rd;
    if (LiczbaMlodocianychKobiet == 0)
        ml = rk;
    else if (LiczbaMlodocianych > LiczbaMlodocianychKobiet)
        ml = std::max(rk, rd);
    return {rm, rk, rk, ml};
}

QString NazwaParamObcStat() {
    return u"Czas utrzymywania pozycji ciała w czasie zmiany roboczej[%]"_s;
}

QString WynikTytulObcStat() {
    return u"Czas utrzymywania pozycji ciała"_s;
}

QString WynikPomObcStat(const CzasyPozycji& Czasy) {
    QString wynik;
    for (int g = 0; g < kGrupObcStat; ++g) {
        const int klasa = OcenaGrupyObcStat(Czasy, g);
        for (int k = 0; k < kKomorekGrupy; ++k) {
            const float czas = Czasy[IndeksCzasu(g, k)];
            // A cell at 0 also rates 10, so without the first test an unused posture could be
            // reported for a group of class 10. The class is worked out again per cell to find
            // which one caused the group's rating.
            if (czas == 0 || KlasaCzasuPozycji(KomorkaWymuszona(k), KategoriaKomorki(k), czas) != klasa)
                continue;
            wynik += kPrzedrostkiWyniku[g] +
                     (KomorkaWymuszona(k) ? u"Pozycja wymuszona, Kat."_s : u"Pozycja niewymuszona, Kat."_s) +
                     QString::number(KategoriaKomorki(k)) + u", Czas = "_s +
                     core::FormatujLiczbeSingle(czas) + u"\r\n"_s;
            // One line per group: with forced category 1 at 60 and forced category 2 at 40, both
            // class 20, only category 1 is written.
            break;
        }
    }
    return wynik;
}

float KrotnoscGrupyObcStat(const CzasyPozycji& Czasy, int Grupa) {
    // The multiple follows the longest time and not the class: forced category 3 at 30 rates large
    // but gives 0.3, while unforced category 1 at 80 rates medium and gives 0.8.
    return najwiekszyCzas(Czasy, Grupa) / 100.0f;
}

KrotnosciPomiaru KrotnosciObcStat(const CzasyPozycji& Czasy) {
    const float m = KrotnoscGrupyObcStat(Czasy, gsMezczyzni);
    const float k = KrotnoscGrupyObcStat(Czasy, gsKobiety);
    const float d = KrotnoscGrupyObcStat(Czasy, gsMlodociane);
    // The K value stands twice because women and pregnant women share one row of times.
    const core::KrotnosciGrup g{m, k, k, d};
    return {g, g};
}

float DajMaxKrotnGrupObcStat(const CzasyPozycji& Czasy, FlagiGrup Flagi) {
    float wynik = 0;
    if (Flagi.M > 0) wynik = std::max(wynik, KrotnoscGrupyObcStat(Czasy, gsMezczyzni));
    // Either flag brings in the same K row, so one test covers both. Juveniles are taken from D
    // alone here, whereas OcenyObcStat may rate them by K.
    if (Flagi.K > 0 || Flagi.KC > 0) wynik = std::max(wynik, KrotnoscGrupyObcStat(Czasy, gsKobiety));
    if (Flagi.Ml > 0) wynik = std::max(wynik, KrotnoscGrupyObcStat(Czasy, gsMlodociane));
    return wynik;
}

} // namespace kelm::climate_load
