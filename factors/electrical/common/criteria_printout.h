#pragma once
// TEdKryteriaR1Form: the printed criteria card of the mechanical (TEdMechR1Form) and special
// (TEdPolR1Form) factors: the six results (W, Z, n, the working time, p, the severity of the
// consequences as a text), then the criteria with their weights and values, each name in a frame
// that grows by one line for every full 132 characters. The special card prints the factor's
// description under the factor.

#include "framework/card_printout.h"

namespace kelm::electrical {

class TEdKryteriaR1Form : public framework::TRepForm {
public:
    TEdKryteriaR1Form(const QString& TabelaKarty, const QString& TabelaKryteriow, bool Specjalne);

    // The frame of a criterion row: the four vertical lines and the bottom line.
    report::Shape *qrsLp = nullptr, *qrsKol1 = nullptr, *qrsKol2 = nullptr, *qrsPrawa = nullptr,
                  *qrsDol = nullptr;

private:
    void wyniki();
    void kryteria();
    void opisCzynnika();
};

class TEdMechR1Form : public TEdKryteriaR1Form {
public:
    TEdMechR1Form() : TEdKryteriaR1Form(QStringLiteral("PCZMECH"), QStringLiteral("PMECHP"), false) {}
};

class TEdPolR1Form : public TEdKryteriaR1Form {
public:
    TEdPolR1Form() : TEdKryteriaR1Form(QStringLiteral("PCZOPER"), QStringLiteral("POPERP"), true) {}
};

} // namespace kelm::electrical
