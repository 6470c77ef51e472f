/*
 * Translates multiples of the admissible values into risk codes, first for version 1 cards and
 * then for the later ones. The edit date chooses the rules: whether codes carry a period, how low
 * a multiple must be to skip further measurements, and whether exactly 0.5 is still small. OcenyV1
 * and OcenyV23 apply the single-multiple functions to the groups and put the results in group
 * order. Nothing is stored between calls; the one outside question goes through the Sprawdz
 * callback.
 */
#include "factors/vibration_lighting/rules/vibration_ratings.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"

using namespace Qt::Literals::StringLiterals;

namespace kelm::vibration {

double KrotnoscWyswietlana(double Krotnosc) {
    return core::WartoscWyswietlana(Krotnosc);
}

int OcenaV1(Drgania Czynnik, double Krotnosc, bool PolowaJakoMala) {
    // Matters for exactly 0.5 alone, since smaller values give the same code on the next line.
    if (PolowaJakoMala && Krotnosc <= 0.5) return core::prMale;
    if (Krotnosc < 0.5) return core::prMale;
    if (Czynnik == Drgania::Ogolne) return Krotnosc < 1.0 ? core::prSrednie : core::prDuze;
    return Krotnosc <= 1.0 ? core::prSrednie : core::prDuze;
}

OcenyGrup OcenyV1(Drgania Czynnik, double KrotnM, double KrotnK, const QDate& DataEdycji,
                  bool KlikPlaszczyzny) {
    // One flag serves both groups, so men and women are judged under the same rule for 0.5.
    const bool Polowa = !KlikPlaszczyzny && OdDnia(DataEdycji, DataPolowyJakoMalej);
    return {OcenaV1(Czynnik, KrotnM, Polowa), OcenaV1(Czynnik, KrotnK, Polowa), core::prPracaWzbroniona,
            core::prPracaWzbroniona};
}

bool StosujKodyZOkresem(Drgania Czynnik, const QDate& DataEdycji, const QDate& DataSesji) {
    // A filled edit date decides alone, even when the session date is later.
    if (DataEdycji.isValid()) return DataEdycji >= DataKodowZOkresem;
    return Czynnik == Drgania::Ogolne && OdDnia(DataSesji, DataKodowZOkresem);
}

double ProgMalejKrotnosci(const QDate& DataEdycji) {
    return OdDnia(DataEdycji, DataMalejKrotnosci02) ? 0.2 : 0.1;
}

int KodZOkresem(double Krotnosc, double ProgMalej, bool PolowaJakoMala,
                const std::function<bool()>& PoprzedniPomiar) {
    const bool Mala = Krotnosc < 0.5 || (PolowaJakoMala && Krotnosc <= 0.5);
    if (!Mala) return Krotnosc > 1.0 ? kozDuze12 : kozSrednie12;
    // With a multiple of 0.15 and a threshold of 0.2 the question is asked, and yes gives 1099;
    // with a threshold of 0.1 the result is 1024 without asking. A missing callback counts as no.
    if (Krotnosc <= ProgMalej && PoprzedniPomiar && PoprzedniPomiar()) return kozMaleBezPomiaru;
    return kozMale24;
}

int KodBezOkresu(double Krotnosc) {
    if (Krotnosc < 0.5) return core::prMale;
    return Krotnosc <= 1.0 ? core::prSrednie : core::prDuze;
}

OcenyGrup OcenyV23(Drgania Czynnik, double KrotnKM, double KrotnScisla, const QDate& DataEdycji,
                   const QDate& DataSesji, const SprawdzPoprzPomiar& Sprawdz) {
    int KodKM = 0, KodScisla = 0;
    const bool ZOkresem = StosujKodyZOkresem(Czynnik, DataEdycji, DataSesji);
    if (ZOkresem) {
        const double s = ProgMalejKrotnosci(DataEdycji);
        const bool Polowa = OdDnia(DataEdycji, DataPolowyJakoMalej);
        auto pytanie = [&](GrupaV23 Grupa) {
            // The wrapper itself is never empty, so an unset Sprawdz has to be tested inside it.
            // It holds Sprawdz by reference and must not outlive this call.
            return std::function<bool()>([&Sprawdz, Grupa, s] { return Sprawdz && Sprawdz(Grupa, s); });
        };
        // Swapping these two calls would change the order in which Sprawdz is asked about the
        // groups.
        KodScisla = KodZOkresem(KrotnScisla, s, Polowa, pytanie(GrupaV23::Scisla));
        KodKM = KodZOkresem(KrotnKM, s, Polowa, pytanie(GrupaV23::KobietyMezczyzni));
    } else {
        KodScisla = KodBezOkresu(KrotnScisla);
        KodKM = KodBezOkresu(KrotnKM);
    }
    if (Czynnik == Drgania::Miejscowe) return {KodKM, KodKM, KodScisla, KodScisla};
    return {KodKM, KodKM, ZOkresem ? int(kozWzbroniona12) : int(core::prPracaWzbroniona), KodScisla};
}

bool NiepewnoscZmieniaKlase(double Wart, double Niepewnosc, double Limit, const QDate& DataEdycji) {
    // Leaves before the divisions below, which need a nonzero limit.
    if (Limit == 0.0) return false;
    const bool Polowa = OdDnia(DataEdycji, DataPolowyJakoMalej);
    auto klasa = [Polowa](double m) {
        if (m < 0.5 || (Polowa && m <= 0.5)) return core::prMale;
        return m > 1.0 ? core::prDuze : core::prSrednie;
    };
    // With limit 1, 0.45 ± 0.1 gives 0.35 and 0.55, codes 10 and 20, so the class changes; 0.7 ±
    // 0.1 stays at 20 on both ends.
    return klasa((Wart - Niepewnosc) / Limit) != klasa((Wart + Niepewnosc) / Limit);
}

bool OcenaProguDzialania(const QDate& Data) {
    return OdDnia(Data, DataProguDzialania);
}

QString OpisProguDzialania(double RownPrzysp, double ProgDz) {
    return RownPrzysp > ProgDz ? u"Próg działania: przekroczony"_s : u"Próg działania: nieprzekroczony"_s;
}

int OcenaKrotnosci(double Krotnosc) {
    // Exactly 0.5 gives 10 here whatever the date, whereas KodBezOkresu gives 20.
    if (Krotnosc > 0.5) return Krotnosc > 1.0 ? core::prDuze : core::prSrednie;
    return core::prMale;
}

} // namespace kelm::vibration
