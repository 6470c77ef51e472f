#pragma once
// The texts of a 0 Hz - 300 GHz field measurement for the session grid, the cards and the summary
// reports, and its multiple.

#include "factors/emf/rules/em0300_values.h"

#include <QString>

namespace kelm::emf {

// "pomijalna", "dopuszczalna", "nadmierna", "niebezpieczna" for 0..3; empty otherwise.
QString TekstEkspozycjiEM(int Kod);
// "bezpieczna", "zagrożenia/pośrednia", "niebezpieczna" for 0..2; empty otherwise.
QString TekstStrefyEM(int Kod);
// FEMaxImp, or "nie dotyczy" when it is empty.
QString TekstImpulsuEM(const QString& FEMaxImp);

// The parameter and result title: the seven items a) to g), one a line.
QString TytulEM0300();
// The exposure time's place in the texts: it enters the exposure index.
QString CzasEkspEM0300();

// "Ciało :" and the body items a) to g); then, only when FWKRyz is not empty, "Kończyny : " and the
// limb items (e) to g) "nie dotyczy"). Lines joined by CR LF.
QString WynikPomEM0300(const DaneEM0300& D);
// The same items as column blocks laid out by UlozBlokiWKolumny, the limbs two lines lower.
QString ZbWynikPomEM0300(const DaneEM0300& D);

// The measurement's own multiple: the greater of the two zone codes (0, 1 or 2).
float KrotnoscEM0300(const DaneEM0300& D);

} // namespace kelm::emf
