#pragma once
// TCzynnikPromWidz: the visible radiation kind (type 17, factor 50008), one physical factor
// behind the check box cbPromWidz. Its measurements keep their values in PPrmWidz; the entry
// panel gbPromWidz is lent by TvofrmPromWidz. Reading the panel back re-checks the method variant
// against the measurement date (a date just changed asks whether to switch; the shown values are
// converted to the new variant's units, and the card's rows of a computed card go with the next
// save of the session).

#include "factors/radiation/estimator/estimated_kind.h"
#include "factors/radiation/visible/measurements.h"

namespace kelm::radiation {

class TvofrmPromWidz;

class TCzynnikPromWidz : public TRodzajZSzacowaniem<TPomCzynPromWidz, RodzajSzacowania::Widzialne> {
public:
    TCzynnikPromWidz();

    // The limits of the measurement's values. Always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;

    // The variant re-check and the reading of the panel (see the class comment).
    static void SprawdzWariant(TvofrmPromWidz& F, TPomCzynPromWidz& P);

    // The limit and label functions under the kind's name (the reports and cards call them).
    static float DajWartDopFotochem(int Wersja, float T, float Alfa);
    static QString DajParJednFotochem(int Wersja, float T, float Alfa);
    static QString DajParFotochem(int Wersja, float T, float Alfa);
    static QString DajJednFotochem(int Wersja, float T, float Alfa);
    static float DajWartDopTerm(int Wersja, float T, float Alfa);
    static QString DajParJednTerm(int Wersja);
    static float PrzeliczWartFotochem(int Stara, int Nowa, float T, float Alfa, float X);
    static float PrzeliczWartTerm(int Stara, int Nowa, float X);
};

} // namespace kelm::radiation
