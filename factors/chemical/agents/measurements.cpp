/*
 * Holds one chemical agent's measured values and limits and turns them into the texts, multiples
 * and ratings the framework asks for. The values sit in the DaneCzChem base, which the column map
 * stores, UstawZeSlownika fills for a new measurement and the panel's read-back replaces. The
 * calculations are left to the rule functions; the methods here pass them the current values and
 * spread the results over the framework's fields for the four groups. Multiples and ratings are
 * therefore snapshots, to be computed again after the values change.
 */
#include "factors/chemical/agents/measurements.h"

#include "core/options.h"
#include "core/worker_groups.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;
using kelm::framework::Null;

namespace kelm::chemical {

TPomCzynnikaChem::TPomCzynnikaChem(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {
    // The base constructor has already stored the session, so DataSesji can be asked here. Without
    // a session the version is chosen for a null date.
    Wersja = WersjaKartyChem(DataSesji());
}

// A missing session and a session date of 0 both give a null date, so callers need no test of
// their own.
QDate TPomCzynnikaChem::DataSesji() const {
    return Sesja && Sesja->Data > 0 ? core::toQDate(Sesja->Data) : QDate();
}

const ColumnMap<TPomCzynnikaChem>& TPomCzynnikaChem::Mapa() {
    using P = TPomCzynnikaChem;
    // A stored NULL measure reads as "none" (-1); the below-quantification flags belong to the card
    // editor once the row exists.
    constexpr Null brak = Null::AsMinusOne;
    // Built on the first call and shared from then on. A measure without a value must come back as
    // -1 and not 0, since the panel shows 0 as a real reading and hides a row whose limit is -1.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PCzChem"_s)
                                         .integer(u"TypCzyn"_s, &P::TypCzyn)
                                         .real(u"NDSZm"_s, &P::NDSZm, 0, brak)
                                         .real(u"NDSWz"_s, &P::NDSWz, 0, brak)
                                         .real(u"NDSPZm"_s, &P::NDSPZm, 0, brak)
                                         .real(u"NDSPWz"_s, &P::NDSPWz, 0, brak)
                                         .real(u"NDSChZm"_s, &P::NDSChZm, 0, brak)
                                         .real(u"NDSChWz"_s, &P::NDSChWz, 0, brak)
                                         .text(u"CzySum"_s, &P::CzySum)
                                         .real(u"NDSLaczKrot"_s, &P::NDSLaczKrot)
                                         .real(u"CNP"_s, &P::CNP)
                                         .real(u"NDSZmNP"_s, &P::NDSZmNP)
                                         .real(u"NDSChZmNP"_s, &P::NDSChZmNP)
                                         .real(u"NDSPZmNP"_s, &P::NDSPZmNP)
                                         .text(u"CzyCzasNDSCh"_s, &P::CzyCzasNDSCh)
                                         .text(u"CzyStezNDSCh"_s, &P::CzyStezNDSCh)
                                         .integer(u"Wersja"_s, &P::Wersja)
                                         .text(u"NumZwrotR"_s, &P::NumZwrotR)
                                         .text(u"KatZagr"_s, &P::KatZagr)
                                         .integer(u"StanSkup"_s, &P::StanSkup)
                                         .real(u"TempWrz"_s, &P::TempWrz, 0, brak)
                                         .real(u"TempRob"_s, &P::TempRob, 0, brak)
                                         .integer(u"PozLotn"_s, &P::PozLotn)
                                         .integer(u"IloscSubst"_s, &P::IloscSubst)
                                         .text(u"PozUfnosc"_s, &P::PozUfnosc)
                                         .integer(u"NDSPOM"_s, &P::NDSPOM)
                                         .insertOnly()
                                         .integer(u"NDSCHPOM"_s, &P::NDSCHPOM)
                                         .insertOnly()
                                         .integer(u"NDSPPOM"_s, &P::NDSPPOM)
                                         .insertOnly();
    return mapa;
}

void TPomCzynnikaChem::UstawZeSlownika(const std::optional<WierszNDSChem>& Wiersz) {
    // Replaces the whole DaneCzChem part, measured values and version included, so it suits a new
    // measurement and would wipe one already filled in.
    static_cast<DaneCzChem&>(*this) = NowyPomiarChem(DataSesji(), Wiersz);
}

TekstyChem TPomCzynnikaChem::teksty() const {
    // Made anew for each request, so a text follows the measurement's present values and the
    // present RyzykoCNP setting.
    return TekstyChem{*this, core::Opcje().RyzykoCNP};
}

QString TPomCzynnikaChem::DajNazweParamIJedn() const {
    // Where the chemical rules have no text of their own, the framework's stands in. value_or
    // takes a finished argument, so the base method runs in both cases.
    return teksty().NazwaParamIJedn().value_or(TGenPomCzynnika::DajNazweParamIJedn());
}
QString TPomCzynnikaChem::DajWynikTytul() const {
    return teksty().NazwaParamIJedn().value_or(TGenPomCzynnika::DajWynikTytul());
}
QString TPomCzynnikaChem::DajWynikPom() const {
    // Unlike the limit and multiple texts, the result has no framework fallback: whatever the
    // rules return is shown.
    return teksty().WynikPom();
}
QString TPomCzynnikaChem::DajWynikNDS() const {
    return teksty().WynikNDS().value_or(TGenPomCzynnika::DajWynikNDS());
}
QString TPomCzynnikaChem::DajWynikKrotn() const {
    return teksty().WynikKrotn().value_or(TGenPomCzynnika::DajWynikKrotn());
}
QString TPomCzynnikaChem::DajWynikPomRap() const {
    return teksty().WynikPomRap();
}
QString TPomCzynnikaChem::DajZbWynikPomRap() const {
    return teksty().ZbWynikPomRap();
}

float TPomCzynnikaChem::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    // One figure serves whichever groups are asked for; the rules' result is narrowed to float for
    // the framework's signature.
    return float(DajMaxKrotnGrupChem(DoOceny()));
}

float TPomCzynnikaChem::DajKrotn() const {
    return float(DajKrotnChem(DoOceny()));
}

// Exposure limits here do not differ by group, so the four groups get the same multiple and the
// same limit. Wart and WartDop carry the NDS pair even if another parameter gives the largest
// multiple: with NDSZm 0.5 and NDSWz 2 they hold 0.5 and 2.
void TPomCzynnikaChem::ObliczKrotn() {
    const KrotnosciChem k = KrotnosciPomiaruChem(*this);
    MAKS_M = MAKS_K = MAKS_KC = MAKS_ML = k.Maks;
    WYB_M = WYB_K = WYB_KC = WYB_ML = k.Wyb;
    Jedn = u"mg/m3"_s;
    Wart = NDSZm;
    WartDop_M = WartDop_K = WartDop_Kc = WartDop_Ml = NDSWz;
}

// Rates from the stored values, not from the multiples left by ObliczKrotn, so neither call
// depends on the other. The reference parameter accepts only an array of exactly four counts.
void TPomCzynnikaChem::ObliczRyzyko(const int (&Zatrudnieni)[4]) {
    const core::OcenyGrup o = ObliczRyzykoChem(DoOceny());
    OcenaM = o.M;
    OcenaK = o.K;
    OcenaKC = o.KC;
    OcenaMl = o.Ml;
    // Comes after the group ratings because the combined one is built from those same four results
    // and the head counts.
    OcenaKomp = OcenaKompleksowa(o, Zatrudnieni);
}

} // namespace kelm::chemical
