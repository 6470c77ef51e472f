/*
 * Holds the values of one laser measurement and answers the framework's questions about it. The
 * column map links the fields to PPrmLas and marks those a copy takes over; the kind uses it for
 * reading and copying. Result texts and the multiple come from free functions working on the
 * measurement itself, so they follow its current values and nothing is cached here except what
 * ObliczKrotn writes into the multiple fields.
 */
#include "factors/radiation/laser/measurements.h"

#include "factors/radiation/rules/laser_texts.h"
#include "framework/measurement_dates.h"
#include "framework/measurement_values.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::radiation {

TPomCzynPromLaser::TPomCzynPromLaser(framework::TSesjaPom* S,
                                     std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {
    // Only a starting value: reading a row replaces it with the stored Wersja, and SprawdzWersje
    // may change it later. DBReadDanePom constructs with a null session, so DataSesji is called
    // with null as well.
    Wersja = qint16(WersjaKartyLasera(framework::DataSesji(S)));
}

// Built once on the first call and shared from then on, so the returned reference stays valid.
const ColumnMap<TPomCzynPromLaser>& TPomCzynPromLaser::Mapa() {
    using P = TPomCzynPromLaser;
    // Columns given k belong to the copy group that KopiujPom takes. KlasaLas and OkoSkora are
    // read and written without it, so a copy leaves them alone; a new column needs k if copies are
    // to carry it.
    constexpr unsigned k = kKopiaLasera;
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PPrmLas"_s)
                                         .text(u"KlasaLas"_s, &P::KlasaLas)
                                         .small(u"OkoSkora"_s, &P::OkoSkora)
                                         .small(u"ZrodloOko"_s, &P::ZrodloOko, k)
                                         .small(u"Prom"_s, &P::Prom, k)
                                         .real(u"CzasEksp"_s, &PomiarLasera::CzasEksp, k)
                                         .real(u"DlFali"_s, &P::DlFali, k)
                                         .real(u"SrWiazki"_s, &P::SrWiazki, k)
                                         .small(u"JednPom"_s, &P::JednPom, k)
                                         .real(u"WartZm"_s, &P::WartZm, k)
                                         .real(u"WartDop"_s, &P::WartDop, k)
                                         .real(u"CzasImp"_s, &P::CzasImp, k)
                                         .real(u"LiczbaImp"_s, &P::LiczbaImp, k)
                                         .real(u"WartSr"_s, &P::WartSr, k)
                                         .real(u"WartImp"_s, &P::WartImp, k)
                                         .small(u"Wersja"_s, &P::Wersja, k)
                                         .real(u"KatAlfa"_s, &P::KatAlfa, k)
                                         .real(u"CzasJedn"_s, &P::CzasJedn, k)
                                         .real(u"CzestPr"_s, &P::CzestPr, k)
                                         .real(u"WartZm1"_s, &P::WartZm1, k)
                                         .real(u"WartZm2"_s, &P::WartZm2, k)
                                         .real(u"WartZm3"_s, &P::WartZm3, k)
                                         .real(u"WartDop1"_s, &P::WartDop1, k)
                                         .real(u"WartDop2"_s, &P::WartDop2, k)
                                         .real(u"WartDop3"_s, &P::WartDop3, k)
                                         .small(u"Jedn1"_s, &P::Jedn1, k)
                                         .small(u"Jedn2"_s, &P::Jedn2, k)
                                         .small(u"Jedn3"_s, &P::Jedn3, k);
    return mapa;
}

QString TPomCzynPromLaser::DajNazweParamIJedn() const {
    return NazwaParamLasera(*this);
}
QString TPomCzynPromLaser::DajJednCzasuEksp() const {
    return u"[s]"_s;
}
QString TPomCzynPromLaser::DajWynikTytul() const {
    return WynikTytulLasera(*this);
}
QString TPomCzynPromLaser::DajWynikPom() const {
    return WynikPomLasera(*this);
}
QString TPomCzynPromLaser::DajWynikNDS() const {
    return WynikNDSLasera(*this);
}
QString TPomCzynPromLaser::DajWynikKrotn() const {
    return WynikKrotnLasera(*this);
}
QString TPomCzynPromLaser::DajWynikPomRap() const {
    return WynikPomRapLasera(*this);
}
QString TPomCzynPromLaser::DajZbWynikPomRap() const {
    return ZbWynikPomRapLasera(*this);
}
// The group arguments are unnamed because each worker group gets the same multiple.
float TPomCzynPromLaser::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return KrotnoscPomiaruLasera(*this);
}
// Answers with the stored version, not the one the date would give, so a card keeps its version
// when the user declines the switch.
int TPomCzynPromLaser::DajWersjeKarty() const {
    return Wersja;
}
// One multiple serves both sets of four groups: a multiple of 1.5 puts 1.5 into all eight fields.
// It has to run again after a change of the values, as the fields do not follow by themselves.
void TPomCzynPromLaser::ObliczKrotn() {
    const float k = KrotnoscPomiaruLasera(*this);
    const core::KrotnosciGrup g{k, k, k, k};
    framework::UstawKrotnosci(*this, {g, g});
}

} // namespace kelm::radiation
