#pragma once
// The measurements of the six field bands before 2001-07-23 (factors 40001 to 40006): one class
// holding the band's values (rules/em_bands.h) and answering with its band's texts and multiples,
// and the six band classes the kinds create. The column map of a band's table follows the band's
// row of the table of bands.

#include "factors/emf/rules/em_bands.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::emf {

class TPomCzynPasmaEM : public framework::TGenPomCzynnika, public WartosciPasmaEM {
public:
    // Create: every band value 0 but the band's initial admissible values.
    TPomCzynPasmaEM(PasmoEM Pasmo, framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);

    PasmoEM Pasmo() const { return m_pasmo; }
    const OpisPasmaEM& Opis() const { return OpisPasma(m_pasmo); }
    WartosciPasmaEM& Wartosci() { return *this; }
    const WartosciPasmaEM& Wartosci() const { return *this; }

    // The band table's columns: measured and admissible values read and written, the fixed
    // admissible values written only.
    static framework::ColumnMap<TPomCzynPasmaEM> Mapa(const OpisPasmaEM& Opis);

    QString DajNazweParamIJedn() const override;
    // 0 Hz and 1-100 kHz give doses instead of an exposure time.
    QString DajCzasEksp() const override;
    QString DajJednCzasuEksp() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    // For 0.3-300 GHz an admissible time of 0 becomes 8 here, and stays.
    QString DajWynikPomRap() const override;
    // The highest multiple (the groups are not looked at).
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    // The highest multiple in all eight group multiples.
    void ObliczKrotn() override;

private:
    PasmoEM m_pasmo;
};

template <PasmoEM P> class TPomCzynPasma final : public TPomCzynPasmaEM {
public:
    TPomCzynPasma(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
        : TPomCzynPasmaEM(P, Sesja, std::move(Spec)) {}
};

using TPomCzynEMstat = TPomCzynPasma<PasmoEM::Stat>;
using TPomCzynEM50Hz = TPomCzynPasma<PasmoEM::Hz50>;
using TPomCzyn100k = TPomCzynPasma<PasmoEM::kHz100>;
using TPomCzynEM10M = TPomCzynPasma<PasmoEM::MHz10>;
using TPomCzynEM10do300M = TPomCzynPasma<PasmoEM::MHz300>;
using TPomCzynEM300G = TPomCzynPasma<PasmoEM::GHz300>;

// A new measurement of the band's class.
std::unique_ptr<TPomCzynPasmaEM> UtworzPomiarPasma(PasmoEM Pasmo, framework::TSesjaPom* Sesja,
                                                    std::unique_ptr<framework::TGenSpecCzynnik> Spec);

} // namespace kelm::emf
