#include "factors/vibration_lighting/rules/vibration_limits.h"

#include <array>

namespace kelm::vibration {

namespace {

// Version-1 limits per crest-factor class (K <= 2, 2 < K <= 3, K > 3).
struct WierszDopV1 {
    Drgania Czynnik;
    Plaszczyzna Plaszcz; // hand-transmitted: Brak, the limits do not depend on the plane
    std::array<double, 3> Kobiety;
    std::array<double, 3> Mezczyzni;
};

constexpr WierszDopV1 kDopV1[] = {
    {Drgania::Ogolne, Plaszczyzna::XY, {0.1, 0.15, 0.3}, {0.315, 0.45, 0.9}},
    {Drgania::Ogolne, Plaszczyzna::Z, {0.13, 0.2, 0.4}, {0.4, 0.63, 1.25}},
    {Drgania::Miejscowe, Plaszczyzna::Brak, {0.26, 0.6, 0.93}, {0.8, 1.8, 2.8}},
};

// Version-2/3 limits of a group, valid from Od (inclusive) to Do (exclusive), dates written
// as yyyymmdd.
struct WierszDopV23 {
    Drgania Czynnik;
    GrupaV23 Grupa;
    int Od;        // 0: from the beginning
    int Do;        // 99991231: no end
    double Dlugi;  // exposure time above 30 min
    double Krotki; // exposure time of 30 min or less
};

constexpr WierszDopV23 kDopV23[] = {
    {Drgania::Ogolne, GrupaV23::KobietyMezczyzni, 0, 99991231, 0.8, 3.2},
    {Drgania::Ogolne, GrupaV23::Scisla, 0, 20050809, 0.25, 1.0},
    {Drgania::Ogolne, GrupaV23::Scisla, 20050809, 99991231, 0.19, 0.76},
    {Drgania::Miejscowe, GrupaV23::KobietyMezczyzni, 0, 99991231, 2.8, 11.2},
    {Drgania::Miejscowe, GrupaV23::Scisla, 0, 99991231, 1.0, 4.0},
};

const WierszDopV1& wierszV1(Drgania Czynnik, Plaszczyzna Plaszcz) {
    if (Czynnik == Drgania::Miejscowe) return kDopV1[2];
    return Plaszcz == Plaszczyzna::Z ? kDopV1[1] : kDopV1[0];
}

// The date as yyyymmdd; the empty date is 0.
int dzien(const QDate& Data) {
    return Data.isValid() ? Data.year() * 10000 + Data.month() * 100 + Data.day() : 0;
}

} // namespace

bool OdDnia(const QDate& Data, const QDate& Od) {
    return Data.isValid() && Data >= Od;
}

int WersjaKartyWgDaty(Drgania Czynnik, const QDate& DataPom, int WersjaDotad, bool DataZmieniona) {
    if (Czynnik == Drgania::Miejscowe) {
        if (!DataPom.isValid()) return WersjaDotad;
        return OdDnia(DataPom, DataWersji2) ? 2 : 1;
    }
    int Nowa = 0;
    if (DataPom.isValid()) Nowa = OdDnia(DataPom, DataWersji3) ? 3 : OdDnia(DataPom, DataWersji2) ? 2 : 1;
    return (Nowa != WersjaDotad && DataZmieniona) ? Nowa : WersjaDotad;
}

int WersjaNowegoPomiaru(Drgania Czynnik, const QDate& DataSesji) {
    if (!OdDnia(DataSesji, DataWersji2)) return 1;
    if (Czynnik == Drgania::Ogolne && OdDnia(DataSesji, DataWersji3)) return 3;
    return 2;
}

int KlasaWspSzczytu(double K) {
    return K <= 2.0 ? 1 : K <= 3.0 ? 2 : 3;
}

float DajWartDopV1(Drgania Czynnik, Plaszczyzna Plaszcz, GrupaV1 Grupa, float WspSzcz) {
    const WierszDopV1& W = wierszV1(Czynnik, Plaszcz);
    // Whole-body vibration with no plane chosen takes the first class of X,Y.
    const int Klasa =
        (Czynnik == Drgania::Ogolne && Plaszcz == Plaszczyzna::Brak) ? 1 : KlasaWspSzczytu(WspSzcz);
    const auto& Wartosci = Grupa == GrupaV1::Kobiety ? W.Kobiety : W.Mezczyzni;
    return float(Wartosci[size_t(Klasa - 1)]);
}

double DopKlasyV1(Drgania Czynnik, Os O, int Klasa) {
    return wierszV1(Czynnik, O == OsZ ? Plaszczyzna::Z : Plaszczyzna::XY).Mezczyzni[size_t(Klasa - 1)];
}

double WartoscDopV23(Drgania Czynnik, GrupaV23 Grupa, const QDate& DataPom, double CzasEksp) {
    const int Dzien = dzien(DataPom);
    for (const WierszDopV23& W : kDopV23) {
        if (W.Czynnik == Czynnik && W.Grupa == Grupa && W.Od <= Dzien && Dzien < W.Do)
            return CzasEksp > 30 ? W.Dlugi : W.Krotki;
    }
    return 0.0; // every factor, group and date has its row
}

float DajWartDopK(Drgania Czynnik, const QDate& DataPom, double CzasEksp) {
    return float(WartoscDopV23(Czynnik, GrupaV23::Scisla, DataPom, CzasEksp));
}

float DajWartDopM(Drgania Czynnik, double CzasEksp) {
    return float(WartoscDopV23(Czynnik, GrupaV23::KobietyMezczyzni, QDate(), CzasEksp));
}

float ProgDzialaniaDomyslny(Drgania Czynnik) {
    return Czynnik == Drgania::Ogolne ? 0.5f : 2.5f;
}

float ProgDzialania(Drgania Czynnik, float Zapisany) {
    return Zapisany == 0.0f ? ProgDzialaniaDomyslny(Czynnik) : Zapisany;
}

DaneDrgan NowyPomiar(Drgania Czynnik, const QDate& DataSesji) {
    DaneDrgan D;
    D.Wersja = WersjaNowegoPomiaru(Czynnik, DataSesji);
    D.ProgDz = ProgDzialaniaDomyslny(Czynnik);
    D.WartDopK = DajWartDopV1(Czynnik, Plaszczyzna::XY, GrupaV1::Kobiety, 2.0f);
    D.WartDopM = DajWartDopV1(Czynnik, Plaszczyzna::XY, GrupaV1::Mezczyzni, 2.0f);
    if (Czynnik == Drgania::Ogolne) {
        // Both later limits start at 0.8; a version-3 measurement takes the juveniles' 0.19.
        D.WartDopM01 = DajWartDopM(Czynnik, 480);
        D.WartDopK01 = D.Wersja == 3 ? DajWartDopK(Czynnik, DataSesji, 480) : D.WartDopM01;
    } else {
        D.WartDopK01 = DajWartDopK(Czynnik, DataSesji, 480);
        D.WartDopM01 = DajWartDopM(Czynnik, 480);
    }
    return D;
}

} // namespace kelm::vibration
