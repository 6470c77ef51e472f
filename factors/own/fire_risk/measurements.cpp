/*
 * Keeps the two values of a fire-risk assessment, ties them to their table columns and passes them
 * to the FR text functions for display and reports. Defaults come from the same five-step
 * definition record that is looked up by factor id, read in a transaction of its own.
 */
#include "factors/own/fire_risk/measurements.h"

#include "core/database_connection.h"
#include "factors/own/own_factors.h"
#include "factors/own/rules/customer_methods.h"
#include "framework/workstation_factor.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::own {

TPomCzynnikFR::TPomCzynnikFR(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

const framework::ColumnMap<TPomCzynnikFR>& TPomCzynnikFR::Mapa() {
    using P = TPomCzynnikFR;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const framework::ColumnMap<P> mapa =
        framework::ColumnMap<P>(u"PCZYNNWL_FR"_s).small(u"WAGA"_s, &P::WAGA).small(u"PRAWD"_s, &P::PRAWD);
    return mapa;
}

void TPomCzynnikFR::CzytajDomyslne() {
    db::Transaction Tr(core::DajBazeDanych());
    const std::optional<Definicja5Krok> D = Czytaj5Krok(Tr, DajIdCzynn());
    Tr.commit();
    if (!D) return;
    // The definition's severity becomes the weight: Ciezkosc 4 with Prawdop 2 gives WAGA 4 and
    // PRAWD 2.
    WAGA = qint16(D->Ciezkosc);
    PRAWD = qint16(D->Prawdop);
}

QString TPomCzynnikFR::DajNazweParamIJedn() const {
    return NazwaParamFR();
}
QString TPomCzynnikFR::DajWynikTytul() const {
    return WynikTytulFR();
}
QString TPomCzynnikFR::DajWynikPom() const {
    return WynikPomFR(WAGA, PRAWD);
}
QString TPomCzynnikFR::DajWynikNDS() const {
    return u" - "_s;
}
QString TPomCzynnikFR::DajWynikKrotn() const {
    return u" - "_s;
}
QString TPomCzynnikFR::DajWynikPomRap() const {
    return WynikPomFR(WAGA, PRAWD);
}
QString TPomCzynnikFR::DajZbWynikPomRap() const {
    return ZbWynikPomRapFR(WAGA, PRAWD);
}

} // namespace kelm::own
