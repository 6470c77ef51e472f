/*
 * Calculates explosion hazard at three levels: the index of one activity, the zones around gas
 * installations, and the time-weighted index of a card. The closed-room formulas meet in
 * klasyfikuj, which picks one classification; the window and the printout both call it and differ
 * only in their wording. Inputs that are missing or do not allow a result travel as empty
 * optionals, flags or empty strings. No function keeps state between calls.
 */
#include "factors/electrical/rules/explosion.h"

#include "core/number_format.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

// ---- the activity ---------------------------------------------------------------------------------

double PrawdStrefy(double N, double t, int Strefa) {
    // Also keeps the index into the three-element table below within bounds.
    if (Strefa < 0 || Strefa > 2) return 0.0;
    static constexpr float kWspolczynnik[] = {1.0f, 0.1f, 0.001f};
    const double f = kWspolczynnik[Strefa];
    // In zone 0 f is 1, so p is 1 whatever N and t are. In zone 1 with N 0.5 and t 0, p = 1 - 0.5
    // * 0.9 = 0.55; a longer t shrinks the subtracted part and moves p towards 1.
    return 1.0 - N * std::pow(1.3, -t) * (1.0 - f);
}

WynikCzynnosci ObliczCzynnosc(const QList<Kryterium>& Kryteria, int CzasPracy, int CzasEksp, int Strefa) {
    WynikCzynnosci w;
    w.Sumy = SumujKryteria(Kryteria, false);
    // Must come before the relative time, which uses the corrected value. With exposure 600, a
    // working time of 500 becomes 600, while 400 stays 400 because it is not above the limit.
    w.CzasPracy = CzasPracy > kMaxCzasPracy && CzasPracy < CzasEksp ? CzasEksp : CzasPracy;
    w.t = CzasWzgledny(CzasEksp, w.CzasPracy);
    w.p = w.Sumy.BezZagrozenia() ? 0.0 : PrawdStrefy(w.Sumy.N, w.t, Strefa);
    return w;
}

QString NumerStrefy(int Strefa) {
    return Strefa >= 0 && Strefa <= 2 ? QString::number(Strefa) : u"brak"_s;
}

QString StrefaWydruku(int Strefa) {
    return Strefa >= 0 && Strefa <= 2 ? u" Z"_s + QString::number(Strefa) : u" Brak  "_s;
}

// ---- open spaces ------------------------------------------------------------------------------------

double PowierzchniaOtworu(double D) {
    return (D / 2) * (D / 2) * 3.14;
}

double PromienKulisty(double D, double PR, double F) {
    // For D 20, PR 0.3 and F 314 the first term is 2.6 and the second about 3.70, so the second is
    // the radius. D is a double, so dividing by 1000 loses no fraction.
    return std::max(D * 130 / 1000, 0.33 * std::sqrt((PR + 0.1) * F));
}

double PromienStozka(double D) {
    return D * 175 / 1000;
}

double PromienPolaczen(double x) {
    // Both limits belong to the power formulas; the straight line serves only values strictly
    // between them, for example 0.075 gives about 0.211.
    if (x <= 0.05) return 0.4 * std::pow(x, 0.275);
    if (x >= 0.1) return 0.6 * std::pow(x + 0.1, 0.55);
    return 1.441 * x + 0.103;
}

// ---- closed rooms -------------------------------------------------------------------------------------

double PromienLokalny(double x) {
    // The outer branches are exactly twice those of PromienPolaczen; the middle line has its own
    // coefficients, so it is only nearly double. A change to one function does not carry over to
    // the other.
    if (x <= 0.05) return 0.8 * std::pow(x, 0.275);
    if (x >= 0.1) return 1.2 * std::pow(x + 0.1, 0.55);
    return 2.883256 * x + 0.206836;
}

double Wyciek(double x) {
    if (x <= 0.05) return 0.00025 * std::sqrt(x);
    if (x >= 0.1) return 0.00053 * (x + 0.1);
    return 0.01001 * x + 0.00000580339;
}

double ZasiegZewnetrzny(double c) {
    return 38.4 * std::pow(c, 0.55);
}

double ObjetoscGazu(double c) {
    return 288000 * c;
}

std::optional<double> WspolczynnikWentylacji(int IlSc, double Wys, double Hw) {
    switch (IlSc) {
    case 1:
        // Only this case uses Wys and Hw: with 5 and 2 it gives 3.3 / 2 = 1.65.
        return 3.3 / std::sqrt(0.4 * Wys + Hw);
    case 2:
        return 2.0;
    case 3:
        return 1.33;
    case 4:
        return 1.0;
    default:
        return std::nullopt;
    }
}

QString TekstZaMaloDanych() {
    return u"\n\rZbyt mało danych, by wyznaczyć strefy zagrożeń wybuchem\n\r"_s;
}

QString TekstBrakZagrozenia() {
    return u"Brak zagrożenia wybuchem w pomieszczeniu"_s;
}

namespace {

// Which classification the room reaches; the texts differ between the window and the printout.
enum class Klasa { Brak, ZaMalo, Lokalne, LokalneWentylacja, CaleZ1, CaleZ2 };

// K starts as ZaMalo, so the exits for missing data set only the flag in S.
struct Klasyfikacja {
    Klasa K = Klasa::ZaMalo;
    StrefyPomieszczenia S;
};

// Runs from the cheapest decision to the one that needs most inputs and stops at the first that
// settles the room. Values computed before an early return stay in S, so a room without dimensions
// still reports Rl. The callers rely on Rz being set whenever the result is CaleZ1.
Klasyfikacja klasyfikuj(const DanePomieszczenia& P) {
    Klasyfikacja k;
    StrefyPomieszczenia& s = k.S;
    const double x = P.PrMax.value_or(0);
    // A missing PrMax was turned into 0 above and so counts as no hazard, while the default
    // PolRozl of -1 counts as having connections. Comparing as float lets a pressure that was held
    // in single precision still equal the limit.
    if (P.PolRozl == 0 || float(x) <= float(kBrakZagrozeniaMPa)) {
        s.BrakZagrozenia = true;
        k.K = Klasa::Brak;
        return k;
    }
    s.Rl = PromienLokalny(x);
    const double c = Wyciek(x);
    if (!P.Szer || !P.Wys || !P.Dlug) {
        s.ZaMaloDanych = true;
        return k;
    }
    s.Rz = ZasiegZewnetrzny(c);
    s.V = *P.Wys * *P.Szer * *P.Dlug;
    s.G = ObjetoscGazu(c);
    // The room can hold the gas. At x 0.04 the leak is 0.00005 and G is 14.4, so a room of 18
    // stops here and one of 12 goes on to ventilation.
    if (*s.G <= *s.V) {
        k.K = Klasa::Lokalne;
        return k;
    }
    // Mechanical ventilation needs only QWent at this point. A missing IlSc passes here as "not
    // one wall" and is caught later, when the coefficient is looked up.
    const bool dosc = P.WentMech ? P.QWent.has_value()
                                 : P.FWent.has_value() && (P.IlSc.value_or(0) != 1 || P.Hw.has_value());
    if (!dosc) {
        s.ZaMaloDanych = true;
        return k;
    }
    // When the mechanical flow is smaller than G, the room is not rejected but judged by its
    // natural ventilation below.
    if (P.WentMech && *s.G <= *P.QWent) {
        k.K = Klasa::LokalneWentylacja;
        return k;
    }
    // Natural ventilation decides: it needs its openings, the number of walls (1 to 4) and, for
    // one wall, the height of the roof ventilators.
    const std::optional<double> v = P.FWent && P.IlSc && (*P.IlSc != 1 || P.Hw)
                                        ? WspolczynnikWentylacji(*P.IlSc, *P.Wys, P.Hw.value_or(0))
                                        : std::nullopt;
    // Also reached when IlSc is outside 1 to 4, since the coefficient is then empty.
    if (!v) {
        s.ZaMaloDanych = true;
        return k;
    }
    // With c 0.00005 and two walls the required area is 374 * 2 * 0.00005 = 0.0374: openings of
    // 0.03 give zone 1, 0.05 gives zone 2. An area equal to the limit gives zone 2.
    k.K = *P.FWent < 374 * *v * c ? Klasa::CaleZ1 : Klasa::CaleZ2;
    return k;
}

} // namespace

StrefyPomieszczenia StrefyZamkniete(const DanePomieszczenia& P) {
    Klasyfikacja k = klasyfikuj(P);
    const QString Rl = k.S.Rl ? core::FormatujLiczbe(*k.S.Rl) : QString();
    const QString Brak = u"\n\r"_s + u"Brak stref zewnętrznych wokół otworów "_s + u"\n\r"_s +
                         u"prowadzących z pomieszczenia na zewnątrz"_s;
    switch (k.K) {
    case Klasa::Lokalne:
        k.S.Tekst = u"Wewnątrz pomieszczenia lokalne strefy 2 \n\rwokół źródeł emisji gazu o zasięgu : "_s +
                    Rl + Brak;
        break;
    case Klasa::LokalneWentylacja:
        k.S.Tekst =
            u"Wewnątrz pomieszczenia lokalne strefy 2 \n\rwokół źródeł emisji gazu o zasięgu :"_s + Rl + Brak;
        break;
    case Klasa::CaleZ1:
        k.S.Tekst =
            u"Całe pomieszczenie strefa 1 \n\rWokół otworów prowadzących z pomieszczenia na zewnątrz - "
            u"strefy 2 (zewnętrzne) o zasięgu : "_s +
            core::FormatujLiczbe(*k.S.Rz);
        break;
    case Klasa::CaleZ2:
        k.S.Tekst = u"Całe pomieszczenie - strefa 2 \n\rBrak stref zewnętrznych wokół otworów prowadzących z "
                    u"pomieszczenia na zewnątrz"_s;
        break;
    // Tekst stays empty for these two; the caller tells them apart by BrakZagrozenia and
    // ZaMaloDanych.
    case Klasa::Brak:
    case Klasa::ZaMalo:
        break;
    }
    return k.S;
}

QString OpisStrefWydruku(int Przestrzen, const DaneStrefOtwartych& O, const DanePomieszczenia& P) {
    QStringList l;
    if (Przestrzen == 0) {
        // The outlet data is required for the whole memo: PR2 alone prints nothing, although its
        // own radius needs no other input.
        if (!O.D || !O.PR || !O.F) return {};
        l << u" Uwaga: \n\r\n\rPrzestrzenie otwarte. Wyloty rur wydmuchowych z zaworów odpowietrzajacych i upustowych"_s
          << u"Strefa zagrożenia wybuchem Z2 o promieniu: "_s +
                 core::FormatujLiczbe(PromienKulisty(*O.D, *O.PR, *O.F)) + u" [m] "_s + u"\n\r"_s
          << u"Promień podstawy stozka ograniczającego dolną część strefy zagrożenia wybuchem: "_s +
                 core::FormatujLiczbe(PromienStozka(*O.D)) + u" [mm] "_s + u"\n\r"_s
          << u"Zaleca się wyznaczenie dodatkowej kulistej strefy zagrożenia Z1 o promieniu nie większym niż "
             u"1 [m], "
             u"uwzględniającą ewentualne nieszczelności armatury zaporowej\n\r"_s;
        if (O.PR2)
            l << u"Przestrzenie otwarte. Połączenia rozłączne\n\r"_s
              << u"Strefa zagrożenia wybuchem Z2 o promieniu: "_s +
                     core::FormatujLiczbe(PromienPolaczen(*O.PR2)) + u" [m] "_s + u"\n\r"_s;
        return l.join(u'\n');
    }
    // Recomputed from the room's inputs, so the printout reaches the same class as the window. Any
    // Przestrzen other than 0 comes here.
    const Klasyfikacja k = klasyfikuj(P);
    const QString Rl = k.S.Rl ? core::FormatujLiczbe(*k.S.Rl) : QString();
    const QString Brak = u"\n\r"_s + u"Brak stref zewnętrznych wokół otworów "_s +
                         u"prowadzących z pomieszczenia na zewnątrz"_s;
    switch (k.K) {
    case Klasa::Brak:
        return u"Uwaga: \n\rPrzestrzenie zamknięte. Brak zagrożenia wybuchem"_s;
    case Klasa::ZaMalo:
        return {};
    case Klasa::Lokalne:
        return u"Uwaga: \n\rWewnątrz pomieszczenia strefy lokalne Z2 wokół źródeł emisji gazu o zasięgu : "_s +
               Rl + u" [m]"_s + Brak;
    case Klasa::LokalneWentylacja:
        return u"Uwaga: \n\r\n\rWewnątrz pomieszczenia strefy lokalne Z2 wokół źródeł emisji gazu o zasięgu :"_s +
               Rl + u" [m]"_s + Brak;
    case Klasa::CaleZ1:
        return u" Uwaga: \n\r\n\rCałe pomieszczenie strefa Z1 \n\rWokół otworów prowadzących z pomieszczenia "
               u"na "
               u"zewnątrz - strefy Z2 (zewnętrzne) o zasięgu : "_s +
               core::FormatujLiczbe(*k.S.Rz) + u" [m]"_s;
    case Klasa::CaleZ2:
        return u" Uwaga: \n\r\n\rCałe pomieszczenie - strefa Z2 \n\rBrak stref zewnętrznych wokół otworów "
               u"prowadzących z pomieszczenia na zewnątrz"_s;
    }
    return {};
}

// ---- the card
// ----------------------------------------------------------------------------------------------

std::optional<WynikKartyWybuchu> ObliczKarteWybuchu(const QList<CzynnoscKarty>& Czynnosci) {
    // Sums stay in single precision; a double total could differ in the last digits. Two hours at
    // 0.5 and six at 0.1 give S 1.6 and T 8, so the index is 0.2.
    float T = 0, S = 0;
    for (const CzynnoscKarty& c : Czynnosci) {
        T += float(c.Godziny);
        S += float(c.Godziny) * c.p;
    }
    if (T == 0) return std::nullopt;
    return WynikKartyWybuchu{S / T, T};
}

std::optional<double> UdzialCzasu(int Godziny, int Suma) {
    if (Suma == 0) return std::nullopt;
    // The cast prevents integer division, which would turn 2 of 8 hours into 0 instead of 0.25.
    // The result is a fraction, not a percentage.
    return double(Godziny) / Suma;
}

} // namespace kelm::electrical
