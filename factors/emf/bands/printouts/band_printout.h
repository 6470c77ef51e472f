#pragma once
// The printed cards of the six field bands before 2001-07-23: one printout on TRepForm filled per
// band from its row of the table of band printouts (result lines with their multiples, red bars
// above 1, the detail columns), and the six classes TEdEM0HR1Form ... TEdEM300GR1Form.

#include "factors/emf/rules/em_bands.h"
#include "framework/card_printout.h"

#include <QList>
#include <memory>
#include <utility>

namespace kelm::emf {

class TRepPasmaEM : public framework::TRepForm {
public:
    explicit TRepPasmaEM(PasmoEM Pasmo);

    PasmoEM Pasmo() const { return m_pasmo; }

protected:
    void PrzedDrukiem() override;

private:
    void TblCalcFields();
    void wyniki();
    void szczegoly();

    PasmoEM m_pasmo;
    // The red bar of a multiple and the multiple's field.
    QList<std::pair<report::Shape*, QString>> m_znaczniki;
};

template <PasmoEM P> class TRepPasma final : public TRepPasmaEM {
public:
    TRepPasma() : TRepPasmaEM(P) {}
};

using TEdEM0HR1Form = TRepPasma<PasmoEM::Stat>;
using TEdEM50HR1Form = TRepPasma<PasmoEM::Hz50>;
using TEdEM100KR1Form = TRepPasma<PasmoEM::kHz100>;
using TEdEM10MR1Form = TRepPasma<PasmoEM::MHz10>;
using TEdEM300MR1Form = TRepPasma<PasmoEM::MHz300>;
using TEdEM300GR1Form = TRepPasma<PasmoEM::GHz300>;

QString KlasaWydrukuEM(PasmoEM Pasmo);
std::unique_ptr<TRepPasmaEM> UtworzWydrukEM(PasmoEM Pasmo);
// A printed multiple: measured / admissible when the admissible value is above 0, else 0.
double KrotnoscWydrukuEM(double Zmierzona, double Dopuszczalna);

} // namespace kelm::emf
