/*
 * Calculates a version-1 card from its activity rows in two passes. TblNowa relates each axis to
 * its limits and yields the dominant axis with the value of that direction; ObliczKarteV1 then
 * goes over the rows itself for the daily values per axis, the crest factors and the report. Both
 * take the row fields from ObliczPolaWierszaV1, so they work with the same classes and limits.
 * Nothing is kept between calls apart from constant report texts.
 */
#include "factors/vibration_lighting/rules/vibration_card_v1.h"

#include "core/delphi.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace kelm::vibration {

namespace {

const QStringList& naglowek() {
    static const QStringList L{
        u"|---|------|-----------------|-----------------|-----------------|----|-----------------|-----------------|-----------------|"_s,
        u"|   |      | Skuteczne ważone| Szczytowe ważone|  Współczynniki  |    |Równoważne ważone| Dopuszcz. ważone|     Krotność    |"_s,
        u"|Num|Status|  przysp. drgań  |  przysp. drgań  |     szczytu     |Czas|  przysp. drgań  |  przysp. drgań  |                 |"_s,
        u"|pom|danych|-----|-----|-----|-----|-----|-----|-----|-----|-----|eksp|-----|-----|-----|-----|-----|-----|-----|-----|-----|"_s,
        u"|   |      |  X  |  Y  |  Z  |  X  |  Y  |  Z  |  X  |  Y  |  Z  |    |  X  |  Y  |  Z  |  X  |  Y  |  Z  |  X  |  Y  |  Z  |"_s,
        u"|===|======|=====|=====|=====|=====|=====|=====|=====|=====|=====|====|=====|=====|=====|=====|=====|=====|=====|=====|=====|"_s};
    return L;
}

const QString kLiniaZamykajaca =
    u"|---|------|-----|-----|-----|-----|-----|-----|-----|-----|-----|----|-----|-----|-----|-----|-----|-----|-----|-----|-----|"_s;

// The argument list must follow the placeholders one by one, and the field widths repeat the
// column widths of naglowek and kLiniaZamykajaca. A column changed in one place has to change in
// all of them.
QString liniaWiersza(const WierszDrganV1& W, const PolaWierszaV1& P, const QString& Status) {
    return core::DelphiFormat(
        u"|%3d|%6s|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%4d|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|"_s,
        {W.PomiarId,  Status,   W.AwRms[0], W.AwRms[1], W.AwRms[2], W.AwPeak[0], W.AwPeak[1],
         W.AwPeak[2], P.K[0],   P.K[1],     P.K[2],     W.T,        P.Aweq[0],   P.Aweq[1],
         P.Aweq[2],   P.Dop[0], P.Dop[1],   P.Dop[2],   P.Kr[0],    P.Kr[1],     P.Kr[2]});
}

double max3(const std::array<double, 3>& A) {
    return std::max({A[0], A[1], A[2]});
}

} // namespace

PolaWierszaV1 ObliczPolaWierszaV1(Drgania Czynnik, const WierszDrganV1& W) {
    PolaWierszaV1 P;
    for (int a = 0; a < 3; ++a) {
        // The guard avoids a division by zero; the neutral factor 1 still gives the axis a class,
        // while BladWierszaV1 reports the row.
        P.K[a] = W.AwRms[a] > 0 ? W.AwPeak[a] / W.AwRms[a] : 1.0;
        // Scales the value to 480 minutes by energy: 2 m/s^2 for 120 minutes gives sqrt(4 * 120 /
        // 480) = 1 m/s^2.
        P.Aweq[a] = std::sqrt(W.AwRms[a] * W.AwRms[a] * W.T / 480.0);
        P.Klasa[a] = KlasaWspSzczytu(P.K[a]);
        // The limit depends on the class, so the crest factor and its class have to be found
        // first.
        P.Dop[a] = DopKlasyV1(Czynnik, Os(a), P.Klasa[a]);
        P.Kr[a] = P.Aweq[a] / P.Dop[a];
    }
    return P;
}

int BladWierszaV1(Drgania Czynnik, const WierszDrganV1& W, const PolaWierszaV1& P) {
    auto kt = [](const std::array<double, 3>& A, auto warunek) {
        return std::any_of(A.begin(), A.end(), warunek);
    };
    int Nr = 0;
    // The tests run in ascending order and each overwrites the number before it. A row with T = 0
    // and a zero peak value therefore reports 2.
    if (W.T == 0) Nr = 1;
    // Written as !(v > 0) so that negative values and NaN count as errors too.
    if (kt(W.AwPeak, [](double v) { return !(v > 0); })) Nr = 2;
    if (kt(W.AwRms, [](double v) { return !(v > 0); })) Nr = 3;
    if (Czynnik == Drgania::Ogolne && kt(P.K, [](double v) { return v > 60; })) Nr = 4;
    return Nr;
}

AnalizaKlasV1 TblNowa(Drgania Czynnik, const QList<WierszDrganV1>& Wiersze) {
    std::array<int, 3> WKlasie{};  // axis values per crest-factor class
    std::array<double, 3> S{};     // limit-relative sums per axis
    std::array<double, 3> SumaA{}; // sums of AWRMS^2 * T per axis
    std::array<double, 3> DopMin{};
    bool Pierwszy = true;
    for (const WierszDrganV1& W : Wiersze) {
        const PolaWierszaV1 P = ObliczPolaWierszaV1(Czynnik, W);
        for (int a = 0; a < 3; ++a) {
            // Klasa must lie in 1 to 3 because it indexes the counters directly.
            ++WKlasie[size_t(P.Klasa[a] - 1)];
            // Dividing by the limit of the row's own class makes rows of different classes
            // comparable before they are summed.
            const double Wzgl = W.AwRms[a] / P.Dop[a];
            S[a] += Wzgl * Wzgl * W.T;
            SumaA[a] += W.AwRms[a] * W.AwRms[a] * W.T;
            // The first row seeds the minimum; starting from the initial 0 would leave every
            // minimum at 0.
            DopMin[a] = Pierwszy ? P.Dop[a] : std::min(DopMin[a], P.Dop[a]);
        }
        Pierwszy = false;
    }
    std::array<double, 3> R{};
    for (int a = 0; a < 3; ++a)
        R[a] = std::sqrt(S[a] / 480.0);
    AnalizaKlasV1 A;
    // A later test that holds replaces an earlier result: ties go to Z, then Y.
    if (R[0] >= R[1] && R[0] >= R[2]) A.OsDominujaca = 1;
    if (R[1] >= R[0] && R[1] >= R[2]) A.OsDominujaca = 2;
    if (R[2] >= R[0] && R[2] >= R[1]) A.OsDominujaca = 3;
    const int d = A.OsDominujaca - 1;
    const int Wszystkie = 3 * int(Wiersze.size());
    // Each row adds three counts, so one class holds them all only when its counter reaches 3 * n.
    // Without rows both sides are 0 and the card counts as one class.
    A.JednaKlasa = std::any_of(WKlasie.begin(), WKlasie.end(), [&](int n) { return n == Wszystkie; });
    // With several classes the relative result is turned back into an acceleration by the
    // strictest limit met on the axis. Two rows of 240 minutes with values 1.0 and 0.5 against
    // limits 1.0 and 0.5 give S = 480, R = 1 and a value of 0.5 * 1 = 0.5.
    A.Wartosc = A.JednaKlasa ? std::sqrt(SumaA[d] / 480.0) : DopMin[d] * R[d];
    return A;
}

WynikKartyV1 ObliczKarteV1(Drgania Czynnik, const QList<WierszDrganV1>& Dane) {
    const QList<WierszDrganV1> Wiersze = detail::wgNumeru(Dane);
    WynikKartyV1 R;
    detail::PisarzRaportu Raport(R, naglowek());

    // The first row gives the reference classes and the first largest multiple.
    PolaWierszaV1 Pierwszy;
    if (!Wiersze.isEmpty()) Pierwszy = ObliczPolaWierszaV1(Czynnik, Wiersze.first());
    // Without rows these stay at the zeros of a default PolaWierszaV1, and so do the stored
    // results.
    std::array<double, 3> AweqMax = Pierwszy.Aweq, KMax = Pierwszy.K, KMin = Pierwszy.K;
    double M = max3(Pierwszy.Kr);
    bool ZmianaKlasy = false;

    R.Analiza = TblNowa(Czynnik, Wiersze);
    std::array<double, 3> Suma{};
    for (const WierszDrganV1& W : Wiersze) {
        const PolaWierszaV1 P = ObliczPolaWierszaV1(Czynnik, W);
        R.CzasEksp += W.T;
        for (int a = 0; a < 3; ++a) {
            // Compares limits axis by axis with the first row, not class numbers. It can stay
            // false while JednaKlasa is false as well, for instance when every row has class 1 on
            // X and class 2 on Y.
            if (P.Dop[a] != Pierwszy.Dop[a]) ZmianaKlasy = true;
            Suma[a] += W.AwRms[a] * W.AwRms[a] * W.T;
            // Starts from the first row's factors, so this is the smallest crest factor of each
            // axis over the card.
            KMin[a] = std::min(KMin[a], P.K[a]);
        }
        // The strict comparison keeps the earliest row, by activity number, among equal multiples.
        // AweqMax and KMax are taken together so that they describe the same row.
        if (P.Kr[0] > M || P.Kr[1] > M || P.Kr[2] > M) {
            M = max3(P.Kr);
            AweqMax = P.Aweq;
            KMax = P.K;
        }
        Raport.wiersz(BladWierszaV1(Czynnik, W, P), [&](const QString& S) { return liniaWiersza(W, P, S); });
    }
    Raport.linie({kLiniaZamykajaca, QString()});
    Raport.zakoncz(LegendaBledowV1(Czynnik == Drgania::Ogolne));

    // When a limit changes between rows, the card takes the daily values and crest factors of the
    // row with the largest multiple. Otherwise the rows are summed per axis and the smallest crest
    // factors are kept.
    if (ZmianaKlasy) {
        R.AWEQ = AweqMax;
        R.K = KMax;
    } else {
        for (int a = 0; a < 3; ++a)
            R.AWEQ[a] = std::sqrt(Suma[a] / 480.0);
        R.K = KMin;
    }
    const auto& E = R.AWEQ;
    // Ties go to X, then Y, so Plasz is 1 only when Z exceeds both. TblNowa resolves ties the
    // other way round.
    if (E[0] >= E[1] && E[0] >= E[2]) {
        R.WspSzcz = R.K[0], R.Plasz = 0;
    } else if (E[1] >= E[0] && E[1] >= E[2]) {
        R.WspSzcz = R.K[1], R.Plasz = 0;
    } else {
        R.WspSzcz = R.K[2], R.Plasz = 1;
    }
    // The sign carries extra information: a negative value marks a card with several crest-factor
    // classes, and its magnitude is the result.
    R.Przysp = R.Analiza.JednaKlasa ? R.Analiza.Wartosc : -R.Analiza.Wartosc;
    // The label follows the axis found by TblNowa, whereas Plasz above follows the AWEQ values.
    R.OpisPlaszczyzny = R.Analiza.OsDominujaca == 3 ? u"Z"_s : u"XY"_s;
    return R;
}

QString OpisPlaszczyzny(int Plasz) {
    return Plasz == 1 ? u"Z"_s : u"XY"_s;
}

QChar KierunekWgAweq(const std::array<double, 3>& AWEQ) {
    if (AWEQ[0] >= AWEQ[1] && AWEQ[0] >= AWEQ[2]) return u'X';
    return AWEQ[1] >= AWEQ[2] ? u'Y' : u'Z';
}

QChar KierunekDominujacyV1(Drgania Czynnik, const QList<WierszDrganV1>& Wiersze,
                           const std::array<double, 3>& AWEQ) {
    // TblNowa would name Z for an empty list, so the stored daily values decide instead.
    if (Wiersze.isEmpty()) return KierunekWgAweq(AWEQ);
    return QStringLiteral("XYZ").at(TblNowa(Czynnik, Wiersze).OsDominujaca - 1);
}

} // namespace kelm::vibration
