/*
 * Calculates the later cards by finding an 8-hour value and a short-exposure value and letting
 * wybierzWynik choose the one to store. The two version-2 cards share kartaSumy, which works on
 * one vector sum per row, and differ in their limits, report layout and labels. Version 3 keeps
 * the axes apart, accumulates them in an EkspozycjaOsi and compares only their maxima. In each
 * calculation the choice comes after the last row, and the result label comes after the choice
 * because it depends on WynikKrotki.
 */
#include "factors/vibration_lighting/rules/vibration_card_v23.h"

#include "factors/vibration_lighting/rules/vibration_exposure.h"
#include "factors/vibration_lighting/rules/vibration_ratings.h"

#include "core/delphi.h"
#include "core/number_format.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace kelm::vibration {

namespace {

// The limits a card compares with: 8 hours and 30 minutes, lower and upper.
struct Limity {
    // Filled by position in limityOgolnych and ObliczKarteMiejscoweV2, so the order of the fields
    // must not change: K holds the lower limits, M the upper ones.
    double K8, K30, M8, M30;
};

// The report of a vector-sum card (version 2).
struct RaportSumy {
    QStringList Naglowek;
    // Receives the number, the status, three axis values, the vector sum and the time, in that
    // order; kartaSumy passes the same list for both layouts.
    QString Wiersz;
    QString Zamkniecie;
};

RaportSumy raportOgolnychV2() {
    return {{u"|---|------|-----------------|-----------------|----|"_s,
             u"|   |      | Skuteczne ważone|                 |    |"_s,
             u"|Num|Status|  przysp. drgań  |  Suma wektorowa |Czas|"_s,
             u"|pom|danych|-----|-----|-----|  przysp. drgań  |eksp|"_s,
             u"|   |      |  X  |  Y  |  Z  |                 |    |"_s,
             u"|===|======|=====|=====|=====|=====|=====|=====|====|"_s},
            u"|%3d|%6s|%5.2f|%5.2f|%5.2f|      %5.2f      |%4d|"_s,
            u"|---|------|-----|-----|-----|-----------------|----|"_s};
}

RaportSumy raportMiejscowychV2() {
    return {{u"|---|------|-----------------|-----------------|----|"_s,
             u"|   |      |Skuteczne skoryg.|                 |    |"_s,
             u"|Num|Status|  przysp. drgań  |  Suma wektorowa |Czas|"_s,
             u"|pom|danych|-----|-----|-----|  przysp. drgań  |eksp|"_s,
             u"|   |      |  X  |  Y  |  Z  |                 |    |"_s,
             u"|===|======|=====|=====|=====|=================|====|"_s},
            u"|%3d|%6s|%5.3f|%5.3f|%5.3f|      %5.3f     |%4d|"_s,
            u"|---|------|-----|-----|-----|-----------------|----|"_s};
}

// Picks the result: the short-exposure value when the total time is at most 30 minutes or
// when its multiple is not below the 8-hour one.
void wybierzWynik(WynikKartyV23& R, const Limity& L, double A8, double A30, int CzasCalk, int TMax) {
    // The 8-hour value is kept whichever result is chosen.
    R.RownPrzysp = A8;
    // Each value is divided by its own upper limit, since the two limits differ. With M8 = 2 and
    // M30 = 8, A8 = 1 and A30 = 5 give 0.5 <= 0.625, so the short result wins although both are
    // within their limits. Equal ratios also choose it, as does a card without rows, whose total
    // time is 0.
    R.WynikKrotki = CzasCalk <= 30 || A8 / L.M8 <= A30 / L.M30;
    if (R.WynikKrotki) {
        // Time, value and both limits switch together, so the stored limits are those of the
        // exposure that was chosen.
        R.CzasEksp = TMax, R.Przysp01 = A30, R.WartDopK01 = L.K30, R.WartDopM01 = L.M30;
    } else {
        R.CzasEksp = CzasCalk, R.Przysp01 = A8, R.WartDopK01 = L.K8, R.WartDopM01 = L.M8;
    }
}

WynikKartyV23 kartaSumy(Drgania Czynnik, const QList<WierszDrganV23>& Dane, const Limity& L,
                        const RaportSumy& F) {
    WynikKartyV23 R;
    detail::PisarzRaportu Raport(R, F.Naglowek);
    double S = 0.0, AMax = 0.0;
    int CzasCalk = 0, TMax = 0;
    for (const WierszDrganV23& W : detail::wgNumeru(Dane)) {
        const double AWS = SumaWektorowa(Czynnik, W.AwRms);
        CzasCalk += W.T;
        // Sums the squares weighted by time; the root and the division by 480 minutes follow once,
        // after the loop.
        S += AWS * AWS * W.T;
        if (AWS > AMax) AMax = AWS, TMax = W.T;
        Raport.wiersz(BladWierszaV23(W), [&](const QString& Status) {
            return core::DelphiFormat(F.Wiersz,
                                      {W.PomiarId, Status, W.AwRms[0], W.AwRms[1], W.AwRms[2], AWS, W.T});
        });
    }
    Raport.linie({F.Zamkniecie, QString()});
    Raport.zakoncz(LegendaBledowV23());
    wybierzWynik(R, L, std::sqrt(S / 480.0), AMax, CzasCalk, TMax);
    return R;
}

// The last line is also used by ObliczKarteOgolneV3 to close the table, so it has to remain the
// rule line.
const QStringList& naglowekV3() {
    static const QStringList L{
        u"|---|------|-----------------|------|-----------------------------------|"_s,
        u"|Num|Status|Skuteczne skoryg.| Czas |   Przyspieszenie drgań [m/s^2]    |"_s,
        u"|pom|danych| przysp. drgań   | eksp.|-----------------------------------|"_s,
        u"|   |      |     [m/s^2]     |      |dzienna ekspoz.  |maks.dla t<=30min|"_s,
        u"|   |      |-----|-----|-----|      |-----|-----|-----|-----|-----|-----|"_s,
        u"|   |      |  X  |  Y  |  Z  |      | 1.4 | 1.4 | a_wz| 1.4 | 1.4 | a_wz|"_s,
        u"|   |      |     |     |     |      | a_wx| a_wy|     | a_wx| a_wy|     |"_s,
        u"|===|======|=====|=====|=====|======|=====|=====|=====|=====|=====|=====|"_s};
    return L;
}

const QStringList& podsumowanieV3() {
    static const QStringList L{
        u"|-----------------------------------|"_s, u"|    Przyspieszenie drgań [m/s^2]   |"_s,
        u"|-----------------------------------|"_s, u"|dzienna ekspoz.  |maks.dla t<=30min|"_s,
        u"|-----|-----|-----|-----|-----|-----|"_s, u"| 1.4 | 1.4 | a_wz| 1.4 | 1.4 | a_wz|"_s,
        u"| a_wx| a_wy|     | a_wx| a_wy|     |"_s, u"|=====|=====|=====|=====|=====|=====|"_s};
    return L;
}

// The single-precision limits of whole-body vibration (8 hours, 30 minutes) for the given
// lower-limit date.
Limity limityOgolnych(const QDate& DataPom) {
    return {double(DajWartDopK(Drgania::Ogolne, DataPom, 480)),
            double(DajWartDopK(Drgania::Ogolne, DataPom, 30)), double(DajWartDopM(Drgania::Ogolne, 480)),
            double(DajWartDopM(Drgania::Ogolne, 30))};
}

} // namespace

double SumaWektorowa(Drgania Czynnik, const std::array<double, 3>& AwRms) {
    // The direction factor applies to X and Y of whole-body vibration only. For the axis values 3,
    // 0 and 4 the hand-transmitted sum is 5, while the whole-body sum with the factor 1.4 is
    // sqrt(4.2^2 + 4^2) = 5.8.
    const double c = Czynnik == Drgania::Ogolne ? kWspKierunkowyXY : 1.0;
    const double X = c * AwRms[0], Y = c * AwRms[1], Z = AwRms[2];
    return std::sqrt(X * X + Y * Y + Z * Z);
}

int BladWierszaV23(const WierszDrganV23& W) {
    int Nr = 0;
    if (W.T == 0) Nr = 1;
    // Placed second so that a zero axis value takes precedence over a zero time. The test is for
    // exactly 0, unlike the not-above-0 test of BladWierszaV1.
    if (std::any_of(W.AwRms.begin(), W.AwRms.end(), [](double v) { return v == 0.0; })) Nr = 2;
    return Nr;
}

WynikKartyV23 ObliczKarteOgolneV2(const QList<WierszDrganV23>& Wiersze, double ZapisanaWartDopK01,
                                  const QDate& DataPom) {
    Limity L = limityOgolnych(DataPom);
    // A card that stores one of the lower limits in force before 2005-08-09 keeps them.
    if (ZapisanaWartDopK01 == 0.25 || ZapisanaWartDopK01 == 1.0) L.K8 = 0.25, L.K30 = 1.0;
    WynikKartyV23 R = kartaSumy(Drgania::Ogolne, Wiersze, L, raportOgolnychV2());
    R.OpisWyniku = R.WynikKrotki
                       ? u"Maksymalna suma wektorowa przyspieszeń drgań [m/s^2]"_s
                       : u"Równoważna dla 8 godzin wartość sumy wektorowej przyspieszeń drgań [m/s^2]"_s;
    return R;
}

WynikKartyV23 ObliczKarteMiejscoweV2(const QList<WierszDrganV23>& Wiersze, const QDate& DataPom) {
    const Drgania C = Drgania::Miejscowe;
    // The lower limits come from the group Scisla and the upper ones from KobietyMezczyzni, each
    // for 480 and then 30 minutes.
    const Limity L{WartoscDopV23(C, GrupaV23::Scisla, DataPom, 480),
                   WartoscDopV23(C, GrupaV23::Scisla, DataPom, 30),
                   WartoscDopV23(C, GrupaV23::KobietyMezczyzni, DataPom, 480),
                   WartoscDopV23(C, GrupaV23::KobietyMezczyzni, DataPom, 30)};
    WynikKartyV23 R = kartaSumy(C, Wiersze, L, raportMiejscowychV2());
    // The short result is tested first, so the date affects the label only when the 8-hour value
    // was chosen.
    if (R.WynikKrotki)
        R.OpisWyniku = u"Maksymalna suma wektorowa przyspieszeń drgań [m/s^2]"_s;
    else if (OcenaProguDzialania(DataPom))
        R.OpisWyniku = u"\r\nDzienna ekspozycja na drgania [m/s^2]"_s;
    else
        R.OpisWyniku = u"Równoważna dla 8 godzin wartość sumy wektorowej przyspieszeń drgań [m/s^2]"_s;
    return R;
}

PolaWierszaV3 ObliczPolaWierszaV3(const WierszDrganV23& W) {
    PolaWierszaV3 P;
    for (int a = 0; a < 3; ++a) {
        const double c = a == OsZ ? 1.0 : kWspKierunkowyXY;
        // The direction factor stands outside the root, so it scales the result linearly. On X, a
        // value of 1 for 30 minutes gives 1.4 * sqrt(30 / 480) = 0.35, while AWSwsp below gives
        // the full 1.4.
        P.AWScz[a] = c * std::sqrt(W.AwRms[a] * W.AwRms[a] * W.T / 480.0);
        // Exactly 30 minutes still counts as short.
        P.AWSwsp[a] = W.T <= 30 ? c * W.AwRms[a] : 0.0;
        // Gets the value whatever the time is, because the function receives T as well and decides
        // about the \"-\" itself.
        P.AWSwspTekst[a] = FormatujWartDo30Min(W.T, c * W.AwRms[a]);
    }
    return P;
}

WynikKartyV3 ObliczKarteOgolneV3(const QList<WierszDrganV23>& Dane, const QDate& DataPom) {
    const Limity L = limityOgolnych(DataPom);
    WynikKartyV3 R;
    detail::PisarzRaportu Raport(R, naglowekV3());
    EkspozycjaOsi E;
    int CzasCalk = 0;
    for (const WierszDrganV23& W : detail::wgNumeru(Dane)) {
        CzasCalk += W.T;
        // E carries the running state of all three axes from row to row, so each row must be
        // passed exactly once.
        ObliczEkspozycjeOsi(E, W.AwRms[0], W.AwRms[1], W.AwRms[2], W.T);
        // These fields serve only the report line; the card result comes from E.
        const PolaWierszaV3 P = ObliczPolaWierszaV3(W);
        Raport.wiersz(BladWierszaV23(W), [&](const QString& Status) {
            return core::DelphiFormat(u"|%3d|%6s|%5.3f|%5.3f|%5.3f|%6d|%5.3f|%5.3f|%5.3f|%5s|%5s|%5s|"_s,
                                      {W.PomiarId, Status, W.AwRms[0], W.AwRms[1], W.AwRms[2], W.T,
                                       P.AWScz[0], P.AWScz[1], P.AWScz[2], P.AWSwspTekst[0], P.AWSwspTekst[1],
                                       P.AWSwspTekst[2]});
        });
    }
    // Has to follow the last row and precede every reading of Sx, Sy and Sz below.
    ZamknijEkspozycjeOsi(E);
    R.A8Osi = {E.Sx, E.Sy, E.Sz};
    R.A30Osi = {E.MaxX, E.MaxY, E.MaxZ};
    const double A8 = std::max({E.Sx, E.Sy, E.Sz});
    // All three maxima at 0 are taken as no short exposure. A30 is then 0 and the labels show a
    // dash, but one axis above 0 is enough for all three labels to show numbers.
    const bool SaKrotkie = E.MaxX != 0 || E.MaxY != 0 || E.MaxZ != 0;
    const double A30 = SaKrotkie ? std::max({E.MaxX, E.MaxY, E.MaxZ}) : 0.0;
    for (int a = 0; a < 3; ++a) {
        R.OpisA8[a] = core::FormatujLiczbe(R.A8Osi[a]);
        R.OpisA30[a] = SaKrotkie ? core::FormatujLiczbe(R.A30Osi[a]) : u"-"_s;
    }

    const QString& Linia = naglowekV3().last();
    Raport.linie({Linia, QString()});
    // A second table under the rows gives the card totals in the same six columns: three daily
    // exposures, then three short-exposure maxima.
    Raport.linie(podsumowanieV3());
    Raport.linie({core::DelphiFormat(u"|%5.3f|%5.3f|%5.3f|%5.3f|%5.3f|%5.3f|"_s,
                                     {E.Sx, E.Sy, E.Sz, E.MaxX, E.MaxY, E.MaxZ}),
                  u"|=====|=====|=====|=====|=====|=====|"_s});
    Raport.zakoncz(LegendaBledowV23());

    // A8 and A30 may come from different axes, since each is the largest of its own three values.
    wybierzWynik(R, L, A8, A30, CzasCalk, E.TMax);
    // Only the 8-hour label starts with a line break, as with the daily exposure label of
    // ObliczKarteMiejscoweV2.
    R.OpisWyniku = R.WynikKrotki ? DajOpisWyniku(1, true) : u"\r\n"_s + DajOpisWyniku(2, true);
    return R;
}

} // namespace kelm::vibration
