/*
 * Holds one band's values as a measurement and answers the framework by passing the band and those
 * values to the rule functions. Mapa turns the band's column rows into bindings between table
 * columns and array elements, so storage needs no code per band. ObliczKrotn copies the highest
 * multiple into the group fields and has to run again after the values change. UtworzPomiarPasma
 * chooses the concrete class for a band.
 */
#include "factors/emf/bands/measurements.h"

#include "factors/emf/rules/em_bands_texts.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::emf {

// NowePasmoEM gets the parameter and not m_pasmo, because base classes are initialised before
// members.
TPomCzynPasmaEM::TPomCzynPasmaEM(PasmoEM Pasmo, framework::TSesjaPom* S,
                                 std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)), WartosciPasmaEM(NowePasmoEM(Pasmo)), m_pasmo(Pasmo) {}

ColumnMap<TPomCzynPasmaEM> TPomCzynPasmaEM::Mapa(const OpisPasmaEM& Opis) {
    using P = TPomCzynPasmaEM;
    ColumnMap<P> mapa(QString::fromUtf16(Opis.Tabela));
    for (const KolumnaPasmaEM& k : Opis.Kolumny) {
        const QString nazwa = QString::fromUtf16(k.Nazwa);
        const int i = k.Wielkosc;
        switch (k.Co) {
        case KolumnaPasmaEM::Zmierzona:
            // The index is captured by value since the accessor is used after the loop has ended:
            // with Wielkosc 2 it yields p.Zm[2].
            mapa.realAt(nazwa, [i](P& p) -> float& { return p.Zm[size_t(i)]; });
            break;
        case KolumnaPasmaEM::Dopuszczalna:
            mapa.realAt(nazwa, [i](P& p) -> float& { return p.Dop[size_t(i)]; });
            break;
        case KolumnaPasmaEM::Stala:
            // The constant is copied into the lambda and the measurement is ignored, so a changed
            // Dop does not alter what is written to this column.
            mapa.computed(nazwa, [v = k.Wartosc](const P&) { return QVariant(double(v)); });
            break;
        case KolumnaPasmaEM::RodzajPola:
            mapa.integer(nazwa, &P::TypPola);
            break;
        }
    }
    return mapa;
}

QString TPomCzynPasmaEM::DajNazweParamIJedn() const {
    return NazwaParamIJednEM(m_pasmo, *this);
}

QString TPomCzynPasmaEM::DajCzasEksp() const {
    if (m_pasmo == PasmoEM::Stat || m_pasmo == PasmoEM::kHz100) return {};
    return TGenPomCzynnika::DajCzasEksp();
}

QString TPomCzynPasmaEM::DajJednCzasuEksp() const {
    return m_pasmo == PasmoEM::Stat ? u"[-]"_s : u"[h]"_s;
}

QString TPomCzynPasmaEM::DajWynikTytul() const {
    if (m_pasmo == PasmoEM::Stat || m_pasmo == PasmoEM::Hz50) return u"Fizyczne"_s;
    return TGenPomCzynnika::DajWynikTytul();
}

QString TPomCzynPasmaEM::DajWynikPom() const {
    return WynikPomEM(m_pasmo, *this);
}

QString TPomCzynPasmaEM::DajWynikNDS() const {
    return WynikNDSEM(m_pasmo, *this);
}

QString TPomCzynPasmaEM::DajWynikKrotn() const {
    return WynikKrotnEM(m_pasmo, *this);
}

QString TPomCzynPasmaEM::DajWynikPomRap() const {
    // The report text may set the admissible time of 0.3-300 GHz, which the measurement keeps.
    return WynikPomRapEM(m_pasmo, const_cast<TPomCzynPasmaEM&>(*this).Wartosci());
}

float TPomCzynPasmaEM::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return MaxKrotnoscEM(m_pasmo, *this);
}

void TPomCzynPasmaEM::ObliczKrotn() {
    // One figure serves every group: a highest multiple of 1.4 puts 1.4 in all eight fields, so
    // comparing groups cannot tell them apart.
    const float k = MaxKrotnoscEM(m_pasmo, *this);
    MAKS_M = MAKS_K = MAKS_KC = MAKS_ML = k;
    WYB_M = WYB_K = WYB_KC = WYB_ML = k;
}

std::unique_ptr<TPomCzynPasmaEM> UtworzPomiarPasma(PasmoEM Pasmo, framework::TSesjaPom* S,
                                                    std::unique_ptr<framework::TGenSpecCzynnik> Spec) {
    // GHz300 leaves the switch for the final return, so every path yields an object. A new band
    // needs its own case, or it would get the 0.3-300 GHz class.
    switch (Pasmo) {
    case PasmoEM::Stat:
        return std::make_unique<TPomCzynEMstat>(S, std::move(Spec));
    case PasmoEM::Hz50:
        return std::make_unique<TPomCzynEM50Hz>(S, std::move(Spec));
    case PasmoEM::kHz100:
        return std::make_unique<TPomCzyn100k>(S, std::move(Spec));
    case PasmoEM::MHz10:
        return std::make_unique<TPomCzynEM10M>(S, std::move(Spec));
    case PasmoEM::MHz300:
        return std::make_unique<TPomCzynEM10do300M>(S, std::move(Spec));
    case PasmoEM::GHz300:
        break;
    }
    return std::make_unique<TPomCzynEM300G>(S, std::move(Spec));
}

} // namespace kelm::emf
