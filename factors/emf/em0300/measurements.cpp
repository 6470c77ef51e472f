/*
 * Describes how the summary values inherited from DaneEM0300 map to PEM0300 columns, and turns
 * them into the texts and the comparison number the framework asks for. The result getters compute
 * nothing themselves: they pass Dane() to the rule functions at each call, so they follow the
 * current values without any cached text.
 */
#include "factors/emf/em0300/measurements.h"

#include "factors/emf/rules/em0300_texts.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::emf {

TPomCzynEM0_300G::TPomCzynEM0_300G(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

const ColumnMap<TPomCzynEM0_300G>& TPomCzynEM0_300G::Mapa() {
    using P = TPomCzynEM0_300G;
    // Built on the first call and then shared by all measurements, so it holds member pointers and
    // no values of a particular object. Each entry's kind has to suit its member: CzasPStref goes
    // through real, TypZrStref through integer. A field added to DaneEM0300 is not covered by this
    // map until it gets an entry here.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PEM0300"_s)
                                         .integer(u"TypCStref"_s, &P::TypCStref)
                                         .integer(u"TypKStref"_s, &P::TypKStref)
                                         .text(u"FWCStref"_s, &P::FWCStref)
                                         .text(u"FWKStref"_s, &P::FWKStref)
                                         .text(u"SymCStref"_s, &P::SymCStref)
                                         .text(u"SymKStref"_s, &P::SymKStref)
                                         .integer(u"TypCEksp"_s, &P::TypCEksp)
                                         .integer(u"TypKEksp"_s, &P::TypKEksp)
                                         .real(u"WartWCRyz"_s, &P::WartWCRyz)
                                         .real(u"WartWKRyz"_s, &P::WartWKRyz)
                                         .text(u"FWCRyz"_s, &P::FWCRyz)
                                         .text(u"FWKRyz"_s, &P::FWKRyz)
                                         .text(u"MaxWCPolRyz"_s, &P::MaxWCPolRyz)
                                         .text(u"MaxWKPolRyz"_s, &P::MaxWKPolRyz)
                                         .text(u"FEMaxImp"_s, &P::FEMaxImp)
                                         .real(u"CzasPStref"_s, &P::CzasPStref)
                                         .integer(u"TypZrStref"_s, &P::TypZrStref);
    return mapa;
}

QString TPomCzynEM0_300G::DajNazweParamIJedn() const {
    return TytulEM0300();
}
QString TPomCzynEM0_300G::DajCzasEksp() const {
    return CzasEkspEM0300();
}
QString TPomCzynEM0_300G::DajJednCzasuEksp() const {
    return u"[h]"_s;
}
QString TPomCzynEM0_300G::DajWynikTytul() const {
    return TytulEM0300();
}
QString TPomCzynEM0_300G::DajWynikPom() const {
    return WynikPomEM0300(Dane());
}
QString TPomCzynEM0_300G::DajWynikNDS() const {
    return u" - "_s;
}
// The dash is display text only; the number used for comparing measurements comes from DajKrotn.
QString TPomCzynEM0_300G::DajWynikKrotn() const {
    return u" - "_s;
}
// Shares its rule with DajWynikPom, so a change to WynikPomEM0300 alters both texts.
QString TPomCzynEM0_300G::DajWynikPomRap() const {
    return WynikPomEM0300(Dane());
}
QString TPomCzynEM0_300G::DajZbWynikPomRap() const {
    return ZbWynikPomEM0300(Dane());
}
// Returns a zone code in the float the base signature demands; with codes 1 and 2 the result is 2,
// not a ratio to a limit.
float TPomCzynEM0_300G::DajKrotn() const {
    return KrotnoscEM0300(Dane());
}

} // namespace kelm::emf
