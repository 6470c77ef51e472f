/*
 * Turns the stored values of a vibration card into what its printouts show: multiples of the
 * limit, label texts, uncertainty and warnings. The functions keep no state and do not call one
 * another, so a printout can ask for each item separately. Exposure of 30 minutes is the dividing
 * line for the labels, and the uncertainty and the warning share one strict date test.
 */
#include "factors/vibration_lighting/rules/vibration_printouts.h"

#include "factors/vibration_lighting/rules/vibration_exposure.h"
#include "factors/vibration_lighting/rules/vibration_ratings.h"

#include "core/number_format.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace kelm::vibration {

namespace {

// A date after the action-threshold date (the printouts' test; the entry panels test "on or
// after").
bool poProguDzialania(const QDate& DataPom) {
    // An empty date gives false, so an undated card gets neither the warning nor, for
    // hand-transmitted vibration, the uncertainty.
    return DataPom.isValid() && DataPom > DataProguDzialania;
}

} // namespace

double KrotnoscKarty(double Wynik, double Dop, bool Modul) {
    // Written as a negated comparison so that NaN is caught together with zero and negative
    // limits; the division below then has a positive divisor.
    if (!(Dop > 0)) return 0.0;
    const double k = Wynik / Dop;
    // With Wynik -0.6 and Dop 0.8 the quotient is -0.75; Modul makes it 0.75. Without Modul the
    // sign stays, and a negative multiple cannot raise the red bar.
    return Modul ? std::fabs(k) : k;
}

bool CzerwonyPasekKrotnosci(double Krotnosc) {
    return Krotnosc > 1;
}

QString DrugaLiniaWynikuV1(double Przysp, QChar Kierunek) {
    return (Przysp >= 0 ? u" drgań w kierunku dominującym "_s : u" Kierunek  dominujący  drgań -"_s) +
           Kierunek;
}

OpisyWynikuV23 OpisyWynikuOgolneV2(double CzasEksp) {
    // Exactly 30 minutes still counts as short exposure.
    if (CzasEksp > 30)
        return {u"Równoważna dla 8 godz. wartość sumy wektorowej"_s, u"przyspieszeń drgań"_s,
                u"Sumaryczny czas ekspozycji"_s, false};
    return {u"Maksymalna suma wektorowa"_s, u"przyspieszeń drgań"_s, u"Sumaryczny czas ekspozycji"_s, false};
}

OpisyWynikuV23 OpisyWynikuOgolneV3(double CzasEksp) {
    if (CzasEksp > 30) return {DajOpisWyniku(2, false), QString(), u"Czas ekspozycji"_s, false};
    return {DajOpisWyniku(1, false), QString(), u"Czas"_s, true};
}

OpisyWynikuV23 OpisyWynikuMiejscoweV2(double CzasEksp, const QDate& DataPom) {
    if (CzasEksp > 30) {
        // The date matters only above 30 minutes. This test includes the threshold day itself,
        // unlike poProguDzialania, so the two must not be swapped.
        if (OcenaProguDzialania(DataPom))
            return {u"Dzienna ekspozycja na drgania"_s, QString(), u"Sumaryczny czas ekspozycji"_s, false};
        return {u"Równoważna dla 8 godz. wartość sumy wektorowej"_s, u"przyspieszeń drgań"_s,
                u"Sumaryczny czas ekspozycji"_s, false};
    }
    return {u"Maksymalna suma wektorowa"_s, u"przyspieszeń drgań"_s, u"Czas ekspozycji"_s, true};
}

bool NiepewnoscNaWydruku(Drgania Czynnik, int Wersja, const QDate& DataPom, bool RyzykoCNP) {
    if (!RyzykoCNP) return false;
    if (Czynnik == Drgania::Ogolne) return Wersja >= 3;
    return Wersja >= 2 && poProguDzialania(DataPom);
}

QString TekstNiepewnosciWydruku(double CNP, bool Pokaz) {
    return Pokaz && CNP != 0 ? u" ± "_s + core::FormatujLiczbe(CNP) : QString();
}

bool OstrzezenieProguWydruku(Drgania Czynnik, int Wersja, const QDate& DataPom, double RownPrzysp,
                             float ProgDz, double KrotnM) {
    // An exposure of 0.6 against a threshold of 0.5 warns at a multiple of 0.75 but not at 1,
    // where the limit itself is already reached.
    return Wersja >= 2 && poProguDzialania(DataPom) && RownPrzysp > double(ProgDzialania(Czynnik, ProgDz)) &&
           KrotnM < 1;
}

QString TekstOstrzezeniaProgu(Drgania Czynnik) {
    return Czynnik == Drgania::Ogolne ? u" Przekroczona wartość progu działania  (0.5 m/s   ) "_s
                                      : u" Przekroczona wartość progu działania  (2.5 m/s   ) "_s;
}

} // namespace kelm::vibration
