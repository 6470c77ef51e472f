/*
 * Carries the hazard numbers from a factor object into a measurement and ties the measurement to
 * its PHCAs columns. A clone of the factor keeps the numbers, and a new TPomCzynnikaHCAs takes
 * them from its factor through NumeryHCAs. From then on the measurement has its own string, so the
 * two must be brought in line explicitly when one changes. The result texts are worked out from
 * the three scales by hcas_rules.h at each call.
 */
#include "factors/chemical/hcas/measurements.h"

#include "factors/chemical/rules/hcas_rules.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::chemical {

THCAsSpecCzynnik::THCAsSpecCzynnik(int ID, const QString& Kod, const QString& Nazwa, const QString& Numery,
                                   framework::TStanowisko* Stanowisko, framework::TGenCzynnik* Czynnik,
                                   int IdGrupy, const QString& GrupaDostep, int Typ)
    : TGenSpecCzynnik(ID, Kod, Nazwa, Stanowisko, Czynnik, IdGrupy, GrupaDostep, Typ), NumZwrotR(Numery) {}

THCAsSpecCzynnik::THCAsSpecCzynnik(const framework::TGenSpecCzynnik& Z, const QString& Numery,
                                   framework::TStanowisko* Stanowisko)
    : THCAsSpecCzynnik(Z.ID, Z.Kod, Z.Nazwa, Numery, Stanowisko, Z.Czynnik, Z.IdGrupy, Z.GrupaDostep, Z.Typ) {
}

std::unique_ptr<THCAsSpecCzynnik> THCAsSpecCzynnik::Create(int ID, framework::TGenCzynnik* Czynnik,
                                                           framework::TStanowisko* Stanowisko) {
    // The base reads the factor as a plain object, which has no place for the numbers, so its
    // values are copied into a new object of the derived type.
    const auto Plain = TGenSpecCzynnik::Create(ID, Czynnik, Stanowisko);
    return std::make_unique<THCAsSpecCzynnik>(*Plain, QString(), Stanowisko);
}

std::unique_ptr<framework::TGenSpecCzynnik>
THCAsSpecCzynnik::Klonuj(framework::TStanowisko* NaStanowisko) const {
    return std::make_unique<THCAsSpecCzynnik>(*this, NumZwrotR, NaStanowisko);
}

QString NumeryHCAs(const framework::TGenSpecCzynnik* Spec) {
    // The cast gives null for a plain factor and for a null Spec alike, so both end in an empty
    // string.
    const auto* h = dynamic_cast<const THCAsSpecCzynnik*>(Spec);
    return h ? h->NumZwrotR : QString();
}

TPomCzynnikaHCAs::TPomCzynnikaHCAs(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {
    // Spec has been handed to the base by now, so the numbers are read through SpecCzynnik.
    NumZwrotR = NumeryHCAs(SpecCzynnik.get());
}

const ColumnMap<TPomCzynnikaHCAs>& TPomCzynnikaHCAs::Mapa() {
    using P = TPomCzynnikaHCAs;
    // Built once, on the first call, and shared by later ones. A further stored field needs its
    // column paired with its member here.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PHCAs"_s)
                                         .integer(u"OHR"_s, &P::OHR)
                                         .integer(u"EL"_s, &P::EL)
                                         .integer(u"LC"_s, &P::LC)
                                         .text(u"NUMZWROTR"_s, &P::NumZwrotR);
    return mapa;
}

QString TPomCzynnikaHCAs::DajNazweParamIJedn() const {
    return NazwaParamHCAs();
}
QString TPomCzynnikaHCAs::DajWynikTytul() const {
    return WynikTytulHCAs();
}
QString TPomCzynnikaHCAs::DajWynikPom() const {
    return WynikPomHCAs(OHR, EL, LC);
}
// A fixed dash, whatever the scales hold; DajWynikKrotn does the same.
QString TPomCzynnikaHCAs::DajWynikNDS() const {
    return u" - "_s;
}
QString TPomCzynnikaHCAs::DajWynikKrotn() const {
    return u" - "_s;
}
QString TPomCzynnikaHCAs::DajWynikPomRap() const {
    return DajWynikPom();
}
QString TPomCzynnikaHCAs::DajZbWynikPomRap() const {
    return ZbWynikPomRapHCAs(OHR, EL, LC);
}

} // namespace kelm::chemical
