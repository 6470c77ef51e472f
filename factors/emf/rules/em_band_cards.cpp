/*
 * Calculates and prints the measurement card of one frequency band, and corrects or words errors
 * for single rows. opisKarty supplies a constant description per band, which steers the row check,
 * the row correction and the report. ObliczKarteEM passes once over the rows, summing and printing
 * them, then fills named result columns, and finally prints the summary by looking those names up
 * again. The column names in the descriptions must therefore match those set in ObliczKarteEM, or
 * the summary shows 0.
 */
#include "factors/emf/rules/em_band_cards.h"

#include "core/delphi.h"

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;
using kelm::core::DelphiFormat;

namespace kelm::emf {

namespace {

// ObliczKarteEM compares the row's part with these two texts exactly; a row with other wording
// enters neither the body nor the limb sums.
const QString kCzescCialo = u"ciało"_s;
const QString kCzescKonczyny = u"kończyny"_s;

// What a band's card has and says.
struct OpisKartyEM {
    // The flags choose which components bladWiersza checks, and E and H also choose which ones
    // PoprawWierszKartyEM corrects.
    bool E = false, H = false, P = false;
    QStringList Naglowek; // the separator first
    QStringList Legenda;
    QList<std::pair<QString, QString>> Podsumowanie; // format with one value, card column
    QString Koniec;
    // Added after Koniec only when at least one row has an error.
    QString BladTekst;
};

// Each run of dashes is as wide as the field that liniaWiersza prints in that column, for example
// six dashes for %6.1f and five for %5.2f. Changing a width means changing the separator, the
// heading and the row format together.
const QString kSep0 = u"|---|------|----|----|------|------|------|-----|--------|------|---|"_s;
const QString kSep50 = u"|---|------|----|----|------|------|------|-----|------|------|------|-----|--------|------|---|"_s;
const QString kSepEH = u"|---|------|----|----|------|------|------|-----|------|------|------|-----|------|---|"_s;
const QString kSep300M = u"|---|------|----|----|------|------|------|-----|------|---|"_s;
const QString kSep300G = u"|---|------|----|----|-------|--------|------|---|"_s;

// The numbers are those bladWiersza counts out for a band with both components: 2 electric, 3
// magnetic, 4 height. Reordering the checks there would make this legend wrong.
const QStringList kLegendaEH = {u"1 - zerowa wartość czasu ekspozycji"_s,
                                u"2 - zerowa wartość natężenia pola elektrycznego"_s,
                                u"3 - zerowa wartość natężenia pola magnetycznego"_s,
                                u"4 - zerowa wartość wysokości"_s};

// The descriptions are built on the first call and live until the program ends, so callers may
// hold the returned reference.
const OpisKartyEM& opisKarty(PasmoEM Pasmo) {
    // With the magnetic field alone, error 2 is the magnetic value and 3 the height. The last two
    // texts stay empty because ObliczKarteEM composes the status text of this band itself.
    static const OpisKartyEM stat{
        false, true, false,
        {kSep0, u"|Num|Status|Pion|Pion| Wart.| Wart.| Wart.|Wys. | Rodzaj | Czas |Rys|"_s,
         u"|pom|danych|num.|typ | 0.7m | 1.4m | maks.|maks.| naraże-|eksp. |num|"_s,
         u"|   |      |    |    |[kA/m]|[kA/m]|[kA/m]| [m] |   nia  |[godz]|   |"_s,
         u"|===|======|====|====|======|======|======|=====|========|======|===|"_s},
        {u"1 - zerowa wartość czasu ekspozycji"_s, u"2 - zerowa wartość natężenia pola magnetycznego"_s,
         u"3 - zerowa wartość wysokości"_s},
        {{u"Największe zmierzone natężenie pola magn. dla ciała   %6.1f  [kA/m]"_s, u"HCZ"_s},
         {u"Największe zmierzone natężenie pola magn. dla kończyn %6.1f  [kA/m]"_s, u"HKZ"_s},
         {u"Obliczona doza całkowita dla ciała                    %6.1f  [(kA/m)^2h]"_s, u"DCZ"_s},
         {u"Obliczona doza całkowita dla kończyn                  %6.1f  [(kA/m)^2h]"_s, u"DKZ"_s}},
        {},
        {}};
    // The part column (ciało or kończyny) appears here and in the static band only, the two bands
    // whose sums are split between body and limbs.
    static const OpisKartyEM hz50{
        true, true, false,
        {kSep50,
         u"|Num|Status|Pion|Pion|Wart.E|Wart.E|Wart.E|Wys.E|Wart.H|Wart.H|Wart.H|Wys.H| Rodzaj | Czas |Rys|"_s,
         u"|pom|danych|num.|typ | 0.7m | 1.4m | maks.|maks.| 0.7m | 1.4m | maks.|maks.| naraże-| eksp.|num|"_s,
         u"|   |      |    |    |[V /m]|[V /m]|[V /m]| [m] |[V /m]|[V /m]|[V /m]| [m] |  nia   |[godz]|   |"_s,
         u"|===|======|====|====|======|======|======|=====|======|======|======|=====|========|======|===|"_s},
        kLegendaEH,
        {{u"Największe zmierzone natężenie pola magnet.-ciało    %6.1f  [A/m]"_s, u"H50CZ"_s},
         {u"Największe zmierzone natężenie pola magnet.-kończyny %6.1f  [A/m]"_s, u"H50KZ"_s},
         {u"Obliczona doza pola magnetycznego-ciało              %6.1f  [(A/m)^2h]"_s, u"D50CZ"_s},
         {u"Obliczona doza pola magnet.-kończyny                 %6.1f  [(A/m)^2h]"_s, u"D50KZ"_s},
         {u"Największe zmierzone natężenie pola elektrycznego    %6.1f  [V/m]"_s, u"E50CZ"_s},
         {u"Sumaryczny czas ekspozycji (pole elektr.)             %6.2f [godz]"_s, u"T50Z"_s}},
        u"Wykonano obliczenia na szczegółowych danych pomiarowych.  "_s,
        u"W danych wystąpił błąd, który może mieć wpływ na wynik oceny.  "_s};
    // Shared by the two bands that follow, which copy it while they are initialised, so it has to
    // be declared before them.
    static const QStringList naglowekEH = {
        kSepEH, u"|Num|Status|Pion|Pion|Wart.E|Wart.E|Wart.E|Wys.E|Wart.H|Wart.H|Wart.H|Wys.H| Czas |Rys|"_s,
        u"|pom|danych|num.|typ | 0.7m | 1.4m | maks.|maks.| 0.7m | 1.4m | maks.|maks.| eksp.|num|"_s,
        u"|   |      |    |    |[V /m]|[V /m]|[V /m]| [m] |[V /m]|[V /m]|[V /m]| [m] |[godz]|   |"_s,
        u"|===|======|====|====|======|======|======|=====|======|======|======|=====|======|===|"_s};
    static const OpisKartyEM k100{
        true, true, false, naglowekEH, kLegendaEH,
        {{u"Największe zmierzone natężenie pola elektrycznego %6.1f  [V/m]"_s, u"WARTEZM"_s},
         {u"Obliczona doza dla pola elektrycznego             %6.1f  [(V/m)^2h]"_s, u"WARTDEZM"_s},
         {u"Największe zmierzone natężenie pola magnetycznego %6.1f  [A/m]"_s, u"WARTHZM"_s},
         {u"Obliczona doza dla pola magnetycznego             %6.1f  [(A/m)^2h]"_s, u"WARTDHZM"_s}},
        u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s,
        u"W danych pomiarowych wykryto błąd. "_s};
    // The column T10DOP is calculated for this band but has no summary line; a caller reads it
    // from Kolumny.
    static const OpisKartyEM m10{
        true, true, false, naglowekEH, kLegendaEH,
        {{u"Największe zmierzone natężenie pola elektrycznego   %6.1f  [V/m]"_s, u"E10ZM"_s},
         {u"Największe zmierzone natężenie pola magnetycznego   %6.1f  [A/m]"_s, u"H10ZM"_s},
         {u"Sumaryczny czas ekspozycji                          %6.2f [godz]"_s, u"T10ZM"_s}},
        u"Wykonano obliczenia na szczegółowych danych pomiarowych.  "_s,
        u"We wprowadzonych danych pomiarowych wystąpił błąd.  "_s};
    // With the electric field alone, error 2 is the electric value and 3 the height, as the legend
    // says.
    static const OpisKartyEM m300{
        true, false, false,
        {kSep300M, u"|Num|Status|Pion|Pion| Wart.| Wart.| Wart.|Wys. | Czas |Rys|"_s,
         u"|pom|danych|num.|typ | 0.7m | 1.4m | maks.|maks.| eksp.|num|"_s,
         u"|   |      |    |    |[V /m]|[V /m]|[V /m]| [m] |[godz]|   |"_s,
         u"|===|======|====|====|======|======|======|=====|======|===|"_s},
        {u"1 - zerowa wartość czasu ekspozycji"_s, u"2 - zerowa wartość natężenia pola elektrycznego"_s,
         u"3 - zerowa wartość wysokości"_s},
        {{u"Największe zmierzone natężenie pola elektrycznego %6.1f  [V/m]"_s, u"WARTEZM"_s},
         {u"Sumaryczny czas ekspozycji                        %6.2f [godz]"_s, u"WARTTZM"_s}},
        u"Wykonano obliczenia na danych szczegółowych.  "_s,
        u"Podczas weryfikacji danych pomiarowych wykryto błąd.  "_s};
    // The heading has one text line more than in the other bands. The first entry must still be
    // the separator, since ObliczKarteEM repeats it under the last row.
    static const OpisKartyEM g300{
        false, false, true,
        {kSep300G, u"|   |      |    |    |Gęstość|        |      |   |"_s,
         u"|Num|Status|Pion|Pion| strum.|Wysokość| Czas |Rys|"_s, u"|pom|danych|num.|typ | mocy  |        | eksp.|num|"_s,
         u"|   |      |    |    |[W/m^2]|   [m]  |[godz]|   |"_s, u"|===|======|====|====|=======|========|======|===|"_s},
        {u"1 - zerowa wartość czasu ekspozycji"_s, u"2 - zerowa wartość gęstości strumienia mocy"_s,
         u"3 - zerowa wartość wysokości"_s},
        {{u"Największa zmierzona gęstość strum. mocy %6.1f[W/m^2]"_s, u"PZM"_s},
         {u"Sumaryczny czas ekspozycji               %6.2f[godz]"_s, u"TZM"_s}},
        u"Wykonano obliczenia na szczegółowych danych pomiarowych.  "_s,
        u"Znaleziono błąd w danych pomiarowych.  "_s};
    switch (Pasmo) {
    case PasmoEM::Stat:
        return stat;
    case PasmoEM::Hz50:
        return hz50;
    case PasmoEM::kHz100:
        return k100;
    case PasmoEM::MHz10:
        return m10;
    case PasmoEM::MHz300:
        return m300;
    // Leaving the switch instead of returning here gives the function a result on every path, so a
    // value outside the enumerators also gets the g300 description.
    case PasmoEM::GHz300:
        break;
    }
    return g300;
}

// The arguments are matched to the format by position, so both lists must change together. The
// components follow the heading of the band: electric before magnetic, with the height after the
// maximum.
QString liniaWiersza(PasmoEM Pasmo, const WierszKartyEM& w, const QString& Status) {
    switch (Pasmo) {
    case PasmoEM::Stat:
        // Only the magnetic values are printed in this band, although ObliczKarteEM also sums the
        // electric ones.
        return DelphiFormat(u"|%3d|%6s|%4d|%4s|%6.1f|%6.1f|%6.1f|%5.2f|%8s|%6.2f|%3d|"_s,
                            {w.PomiarId, Status, w.PionNum, w.PionTyp, w.H07, w.H14, w.HMaks, w.WysH, w.Czesc,
                             w.Czas, w.RysNum});
    case PasmoEM::Hz50:
        return DelphiFormat(u"|%3d|%6s|%4d|%4s|%6.1f|%6.1f|%6.1f|%5.2f|%6.1f|%6.1f|%6.1f|%5.2f|%8s|%6.2f|%3d|"_s,
                            {w.PomiarId, Status, w.PionNum, w.PionTyp, w.E07, w.E14, w.EMaks, w.WysE, w.H07,
                             w.H14, w.HMaks, w.WysH, w.Czesc, w.Czas, w.RysNum});
    case PasmoEM::kHz100:
    case PasmoEM::MHz10:
        return DelphiFormat(u"|%3d|%6s|%4d|%4s|%6.1f|%6.1f|%6.1f|%5.2f|%6.1f|%6.1f|%6.1f|%5.2f|%6.2f|%3d|"_s,
                            {w.PomiarId, Status, w.PionNum, w.PionTyp, w.E07, w.E14, w.EMaks, w.WysE, w.H07,
                             w.H14, w.HMaks, w.WysH, w.Czas, w.RysNum});
    case PasmoEM::MHz300:
        return DelphiFormat(u"|%3d|%6s|%4d|%4s|%6.1f|%6.1f|%6.1f|%5.2f|%6.2f|%3d|"_s,
                            {w.PomiarId, Status, w.PionNum, w.PionTyp, w.E07, w.E14, w.EMaks, w.WysE, w.Czas,
                             w.RysNum});
    case PasmoEM::GHz300:
        break;
    }
    // Density and height have wider fields here (7 and 8), in step with kSep300G.
    return DelphiFormat(u"|%3d|%6s|%4d|%4s|%7.1f|%8.1f|%6.2f|%3d|"_s,
                        {w.PomiarId, Status, w.PionNum, w.PionTyp, w.PMaks, w.WysP, w.Czas, w.RysNum});
}

// The error number a row shows: the last one found (0 for none).
int bladWiersza(const OpisKartyEM& o, const WierszKartyEM& w) {
    int blad = 0;
    // The later checks overwrite this number, so error 1 is shown only when nothing else is wrong.
    // A row with zero time and zero height in the 300 GHz band shows 3.
    if (w.Czas == 0) blad = 1;
    // Power density has fixed numbers and returns early, so E and H are not looked at for such a
    // band.
    if (o.P) {
        if (w.PMaks == 0) blad = 2;
        if (w.WysP == 0) blad = 3;
        return blad;
    }
    // The number moves on only for components the band has. With E or H alone the field is 2 and
    // the height 3; with both, E is 2, H is 3 and the height 4.
    int n = 2;
    if (o.E) {
        // One zero among the three values is enough; the test is for exactly 0, so negative values
        // pass it.
        if (w.E07 == 0 || w.E14 == 0 || w.EMaks == 0) blad = n;
        ++n;
    }
    if (o.H) {
        if (w.H07 == 0 || w.H14 == 0 || w.HMaks == 0) blad = n;
        ++n;
    }
    // Both heights share one number, so the status does not tell which of them is zero.
    if ((o.E && w.WysE == 0) || (o.H && w.WysH == 0)) blad = n;
    return blad;
}

// The greatest value and the dose sum of a group of rows.
struct Suma {
    double Maks = 0, Doza = 0, Czas = 0;
    int Wiersze = 0;
    void dodaj(double Wart, double t) {
        // Maks starts at 0, so negative values do not replace it and a group without rows reports
        // 0.
        if (Wart > Maks) Maks = Wart;
        // The dose adds the square of the value times the time: 3 during 2 h adds 18.
        Doza += Wart * Wart * t;
        Czas += t;
        // The count separates a group without rows from one whose values are all 0.
        ++Wiersze;
    }
};

} // namespace

// The names are compared with regard to case, and the first match wins. An absent column also
// gives 0, so the result alone does not tell a missing column from a zero value.
double WynikKartyEM::Kolumna(const QString& Nazwa) const {
    for (const auto& [k, v] : Kolumny)
        if (k == Nazwa) return v;
    return 0;
}

// Field types 0 and 1 calculate the time from P; with another type the time passed in is kept and
// only brought into range. For P = 4, type 0 gives 32 / 16.01, about 2.0 h, while type 1 gives
// about 50 h, cut to 8.
double TdopKartyEM300G(double P, int TypPola, double Tdop) {
    // The added 0.01 keeps the divisor above zero: P = 0 gives 3200, which the limit below turns
    // into 8.
    if (TypPola == 0) Tdop = 32.0 / (P * P + 0.01);
    if (TypPola == 1) Tdop = 800.0 / (P * P + 0.01);
    if (Tdop > 8) Tdop = 8;
    // Zero or negative times, possible only through the time passed in, become a small positive
    // number.
    if (Tdop <= 0) Tdop = 0.0001;
    return Tdop;
}

// TypPola and TdopDotad matter only in the 300 GHz band, where they reach TdopKartyEM300G. An
// empty list still gives a full report with the heading and a summary of zeros.
WynikKartyEM ObliczKarteEM(PasmoEM Pasmo, const QList<WierszKartyEM>& Wiersze, int TypPola, double TdopDotad) {
    const OpisKartyEM& o = opisKarty(Pasmo);
    WynikKartyEM w;
    w.Raport = o.Naglowek;
    Suma cE, cH, kE, kH, E, H, P; // body, limbs, all rows
    for (const WierszKartyEM& r : Wiersze) {
        // Only rows of type "SP" enter the sums. Other rows are still checked and printed, so an
        // error in one of them also sets Blad.
        if (r.PionTyp == u"SP"_s) {
            const bool cialo = r.Czesc == kCzescCialo, konczyny = r.Czesc == kCzescKonczyny;
            // These two bands keep body and limbs apart; the others sum all their "SP" rows
            // together, whatever the part.
            if (Pasmo == PasmoEM::Stat || Pasmo == PasmoEM::Hz50) {
                if (cialo) {
                    cH.dodaj(r.HMaks, r.Czas);
                    cE.dodaj(r.EMaks, r.Czas);
                }
                if (konczyny) {
                    kH.dodaj(r.HMaks, r.Czas);
                    kE.dodaj(r.EMaks, r.Czas);
                }
            } else {
                // All three sums get every row's time, so E.Czas, H.Czas and P.Czas are equal. The
                // switch below reads only the values its band needs.
                E.dodaj(r.EMaks, r.Czas);
                H.dodaj(r.HMaks, r.Czas);
                P.dodaj(r.PMaks, r.Czas);
            }
        }
        // The check comes after the sums and does not filter them: a row with an error still
        // counts in the maxima and doses.
        const int blad = bladWiersza(o, r);
        // Both forms are six characters wide and fill the %6s column exactly.
        const QString status = blad ? u"Błąd "_s + QString::number(blad) : u"  OK  "_s;
        if (blad) w.Blad = true;
        // One status per row in the order of the input, so the index of a status is the index of
        // its row.
        w.Statusy << status;
        w.Raport << liniaWiersza(Pasmo, r, status);
    }
    w.Raport << o.Naglowek.first();
    if (Pasmo != PasmoEM::GHz300) w.Raport << QString();
    // The legend is printed once under the table, and only when some row shows a number.
    if (w.Blad) w.Raport << u"Numery błędów"_s << o.Legenda;

    switch (Pasmo) {
    case PasmoEM::Stat:
        w.Kolumny = {{u"HCZ"_s, cH.Maks}, {u"HKZ"_s, kH.Maks}, {u"DCZ"_s, cH.Doza}, {u"DKZ"_s, kH.Doza}};
        // The wording depends on whether any "SP" row of that part was summed, not on the row
        // checks.
        w.TekstStatusu = (cH.Wiersze ? u"Dane pomiarowe dla ciała prawidłowe.  "_s
                                     : u"Brak danych pomiarowych dla ciała.  "_s) +
                         (kH.Wiersze ? u"Dane pomiarowe dla kończyn prawidłowe.  "_s
                                     : u"Brak danych pomiarowych dla kończyn.  "_s);
        // Only the body time is compared with 8 hours; exactly 8 gives no warning.
        if (cH.Czas > 8) w.TekstStatusu += u"UWAGA: Sumaryczny czas ekspozycji jest większy od 8 godzin. "_s;
        break;
    case PasmoEM::Hz50:
        // The electric field is reported as one maximum over body and limbs, while the magnetic
        // maxima and doses stay separate.
        w.Kolumny = {{u"H50CZ"_s, cH.Maks}, {u"H50KZ"_s, kH.Maks},
                     {u"D50CZ"_s, cH.Doza}, {u"D50KZ"_s, kH.Doza},
                     {u"E50CZ"_s, std::max(cE.Maks, kE.Maks)}, {u"T50Z"_s, cH.Czas}};
        // The exposure time is that of the body rows; limb rows add nothing to it, nor to T50Z.
        w.CzasEksp = cH.Czas;
        break;
    case PasmoEM::kHz100:
        w.Kolumny = {{u"WARTEZM"_s, E.Maks}, {u"WARTDEZM"_s, E.Doza}, {u"WARTHZM"_s, H.Maks}, {u"WARTDHZM"_s, H.Doza}};
        w.CzasEksp = E.Czas;
        break;
    case PasmoEM::MHz10: {
        // Comparing H x 560 with E x 80 is comparing H / 80 with E / 560 without a division, and
        // the larger share sets the time. H = 20 and E = 70 give 11200 > 5600, so 80 / 20.1, about
        // 3.98 h. The added 0.1 keeps the divisors above zero: with both fields 0 the result is
        // 5600, cut to 8.
        double Tdop = H.Maks * 560 > E.Maks * 80 ? 80 / (H.Maks + 0.1) : 560 / (E.Maks + 0.1);
        if (Tdop > 8) Tdop = 8;
        w.Kolumny = {{u"E10ZM"_s, E.Maks}, {u"H10ZM"_s, H.Maks}, {u"T10ZM"_s, E.Czas}, {u"T10DOP"_s, Tdop}};
        w.CzasEksp = E.Czas;
        break;
    }
    case PasmoEM::MHz300:
        // The 0.001 keeps the divisor above zero without readings; a maximum of 40 gives 3200 /
        // 1600.001, about 2 h.
        w.Kolumny = {{u"WARTEZM"_s, E.Maks}, {u"WARTTZM"_s, E.Czas},
                     {u"WARTTDOP"_s, 3200 / (E.Maks * E.Maks + 0.001)}};
        w.CzasEksp = E.Czas;
        break;
    case PasmoEM::GHz300:
        w.Kolumny = {{u"PZM"_s, P.Maks}, {u"TZM"_s, P.Czas}, {u"TDOP"_s, TdopKartyEM300G(P.Maks, TypPola, TdopDotad)}};
        w.CzasEksp = P.Czas;
        break;
    }
    // The static band is left out because its text was already composed in the switch and would be
    // overwritten here.
    if (Pasmo != PasmoEM::Stat) w.TekstStatusu = o.Koniec + (w.Blad ? o.BladTekst : QString());

    w.Raport << QString() << u"Informacja podsumowująca (do oceny ryzyka)"_s
             << u"=========================================="_s;
    // This has to follow the switch, because the values are looked up in w.Kolumny by name.
    for (const auto& [format, kolumna] : o.Podsumowanie)
        w.Raport << DelphiFormat(format, {w.Kolumna(kolumna)});
    return w;
}

// Works on a copy of the row and returns it with the messages, leaving the argument unchanged. In
// the 300 GHz band only a negative time is corrected, since that band has neither E nor H.
PoprawkaWierszaEM PoprawWierszKartyEM(PasmoEM Pasmo, const WierszKartyEM& Wiersz) {
    PoprawkaWierszaEM p{Wiersz, {}, false};
    WierszKartyEM& w = p.Wiersz;
    // The other bands get the same corrections without any message.
    const bool mowi = Pasmo == PasmoEM::Stat || Pasmo == PasmoEM::kHz100;
    const OpisKartyEM& o = opisKarty(Pasmo);
    auto powiedz = [&](const QString& t) {
        if (mowi) p.Komunikaty += t;
    };
    // A negative time is the only correction that sets OdNowa, and only in the bands that give
    // messages.
    if (w.Czas < 0) {
        w.Czas = 0;
        if (mowi) {
            p.Komunikaty = u"Skorygowano czas ekspozycji.  "_s;
            p.OdNowa = true;
        }
    }
    // Per component: the height values and the height of the maximum; E before H.
    struct Skladowa {
        bool jest;
        // The pointers lead into p.Wiersz, so writing through them changes the row that is
        // returned.
        double *z07, *z14, *maks, *wys;
        QString nazwa; // 1-100 kHz: "pola elektrycznego " / "pola magnetycznego "
    };
    const Skladowa skladowe[] = {
        {o.E, &w.E07, &w.E14, &w.EMaks, &w.WysE, u"pola elektrycznego"_s},
        {o.H, &w.H07, &w.H14, &w.HMaks, &w.WysH, u"pola magnetycznego"_s},
    };
    const bool stat = Pasmo == PasmoEM::Stat;
    // Negative values are cleared for both components before any maximum is compared, so the
    // messages about clearing come before those about maxima. A negative maximum is not touched in
    // this pass.
    for (const Skladowa& s : skladowe) {
        if (!s.jest) continue;
        for (auto [v, wys] : {std::pair{s.z07, u"0.7m"_s}, std::pair{s.z14, u"1.4m"_s}})
            if (*v < 0) {
                *v = 0;
                // The static band has one component, so its messages leave out the field's name.
                powiedz(stat ? QString(u"Skorygowano natężenie dla "_s + wys + u".  "_s)
                             : QString(u"Skorygowano wartość natężenia "_s + s.nazwa + u" dla "_s + wys + u".  "_s));
            }
        if (*s.wys < 0) {
            *s.wys = 0;
            powiedz(u"Skorygowano wartość wysokości.  "_s);
        }
    }
    // After the first pass the values at both heights are at least 0, so a negative maximum is
    // always replaced here. With 5 at 0.7 m, 7 at 1.4 m and a maximum of 4, it becomes 5 and then
    // 7 with height 1.4, giving two messages where the band has them. Equal values at both heights
    // keep 0.7.
    for (const Skladowa& s : skladowe) {
        if (!s.jest) continue;
        for (auto [v, wys, h] : {std::tuple{s.z07, u"0.7m"_s, 0.7}, std::tuple{s.z14, u"1.4m"_s, 1.4}})
            if (*v > *s.maks) {
                *s.maks = *v;
                *s.wys = h;
                powiedz(stat ? QString(u"Za natężenie maksymalne podstawiono natężenie dla "_s + wys + u".  "_s)
                             : QString(u"Za natężenie maksymalne "_s + s.nazwa + u" podstawiono natężenie dla "_s +
                                       wys + u".  "_s));
            }
    }
    return p;
}

// The table row is picked by the integer value of the band, so the rows must stay in the order of
// the enumerators. A null entry marks a column the band has no message for.
QString KomunikatUjemnejEM(PasmoEM Pasmo, const QString& Kolumna) {
    struct Komunikaty {
        const char16_t *Czas, *E07, *E14, *EMaks, *H07, *H14, *HMaks, *Wys, *P;
    };
    // clang-format off
    static const Komunikaty k[] = {
        {u"Wartość czasu ekspozycji nie może być mniejsza od zera.", nullptr, nullptr, nullptr,
         u"Wartość natężenia nie może być mniejsza od zera.", u"Wartość natężenia nie może być mniejsza od zera.",
         u"Wartość natężenia nie może być mniejsza od zera.", u"Wysokość nie może być mniejsza od zera.", nullptr},
        {u"Wartość czasu ekspozycji nie może być mniejsza od zera.",
         u"Natężenie pola elektrycznego nie może być ujemne.", u"Natężenie pola elektrycznego nie może być ujemne.",
         u"Maksymalne natężenia pola elektrycznego nie może być ujemne.",
         u"Natężenie pola magnetycznego nie może być ujemne.", u"Natężenie pola magnetycznego nie może być ujemne.",
         u"Maksymalne natężenie pola magnetycznego nie może być ujemne.", u"Wartość wysokości nie może być ujemna.",
         nullptr},
        {u"Wartość czasu ekspozycji nie może być mniejsza od zera.",
         u"Wartość natężenia pola elektrycznego dla 0.7m nie może być mniejsza od zera.",
         u"Wartość natężenia pola elektrycznego dla 1.4m nie może być mniejsza od zera.",
         u"Wartość maksymalnego natężenia pola elektrycznego nie może być mniejsza od zera.",
         u"Wartość natężenia pola magnetycznego dla 0.7m nie może być mniejsza od zera.",
         u"Wartość natężenia pola magnetycznego dla 1.4m nie może być mniejsza od zera.",
         u"Wartość maksymalnego natężenia pola magneycznego nie może być mniejsza od zera.",
         u"Wysokość nie może być ujemna.", nullptr},
        {u"Wartość czasu ekspozycji nie może być mniejsza od zera.",
         u"Wartość natężenia pola elektrycznego nie może być mniejsza od zera.",
         u"Wartość natężenia pola elektrycznego nie może być mniejsza od zera.",
         u"Maksymalna wartość natężenia pola elektrycznego nie może być mniejsza od zera.",
         u"Wartość natężenia pola magnetycznego dla 0.7m nie może być mniejsza od zera.",
         u"Wartość natężenia pola magnetycznego dla 1.4m nie może być mniejsza od zera.",
         u"Maksymalna wartość natężenia pola magnetycznego nie może być mniejsza od zera.",
         u"Wysokość nie może być mniejsza od zera.", nullptr},
        {u"Wartość czasu ekspozycji nie może być ujemna.", u"Natężenie pola dla 0.7m nie może być ujemne.",
         u"Natężenie pola dla 1.4m nie może być ujemne.", u"Maksymalne natężenie pola nie może być ujemne.",
         nullptr, nullptr, nullptr, u"Wysokość nie może być ujemna.", nullptr},
        {u"Wartość czasu ekspozycji nie może być mniejsza od zera.", nullptr, nullptr, nullptr, nullptr, nullptr,
         nullptr, u"Wartość wysokości nie może być mniejsza od zera.",
         u"Wartość strumienia mocy nie może być mniejsza od zera."},
    };
    // clang-format on
    const Komunikaty& m = k[int(Pasmo)];
    // The three height columns share one text per band.
    const std::pair<const char16_t*, const char16_t*> kolumny[] = {
        {u"CZASEKSPGODZ", m.Czas}, {u"WARTEZM07", m.E07}, {u"WARTEZM14", m.E14}, {u"WARTEMAKS", m.EMaks},
        {u"WYSEMAKS", m.Wys},      {u"WARTHZM07", m.H07}, {u"WARTHZM14", m.H14}, {u"WARTHMAKS", m.HMaks},
        {u"WYSHMAKS", m.Wys},      {u"WARTPMAKS", m.P},   {u"WYSPMAKS", m.Wys},
    };
    // The name is matched without regard to case. Both an unknown column and a known one without a
    // message give an empty string, so a caller cannot tell them apart.
    for (const auto& [kolumna, tekst] : kolumny)
        if (Kolumna.compare(QString::fromUtf16(kolumna), Qt::CaseInsensitive) == 0)
            return tekst ? QString::fromUtf16(tekst) : QString();
    return {};
}

// Lists the columns by the names ObliczKarteEM fills, but leaves out the calculated times T10DOP,
// WARTTDOP and TDOP. A column renamed there has to be renamed here as well.
QStringList WynikiKartyZerowaneEM(PasmoEM Pasmo) {
    switch (Pasmo) {
    case PasmoEM::Stat:
        return {u"HCZ"_s, u"HKZ"_s, u"DCZ"_s, u"DKZ"_s};
    case PasmoEM::Hz50:
        return {u"H50CZ"_s, u"H50KZ"_s, u"E50CZ"_s, u"D50CZ"_s, u"D50KZ"_s, u"T50Z"_s};
    case PasmoEM::kHz100:
        return {u"WARTHZM"_s, u"WARTEZM"_s, u"WARTDHZM"_s, u"WARTDEZM"_s};
    case PasmoEM::MHz10:
        return {u"H10ZM"_s, u"E10ZM"_s, u"T10ZM"_s};
    case PasmoEM::MHz300:
        return {u"WARTEZM"_s, u"WARTTZM"_s};
    case PasmoEM::GHz300:
        break;
    }
    // TYPPOLA is not a result of ObliczKarteEM, which sets no column of that name and takes the
    // field type as an argument.
    return {u"PZM"_s, u"TZM"_s, u"TYPPOLA"_s};
}

} // namespace kelm::emf
