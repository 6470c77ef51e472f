/*
 * Holds an own factor's assessment by a customer method and passes it, with the method's
 * descriptor, to the customer rules for texts and multiples. DefinicjaKlienta supplies the scale,
 * trimmed to the pairs the method uses, both for new measurements and for the kind's later
 * comparison. Multiples also depend on a reference date, so a changed date calls for ObliczKrotn
 * just as a changed value does.
 */
#include "factors/own/customer/measurements.h"

#include "factors/own/scale_measurement.h"
#include "framework/session.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::own {

TPomCzynnikKlienta::TPomCzynnikKlienta(const OpisPomiaruKlienta& O, framework::TSesjaPom* S,
                                       std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)), Opis(O) {}

ColumnMap<TPomCzynnikKlienta> TPomCzynnikKlienta::Mapa(const OpisPomiaruKlienta& O) {
    return MapaSkali<TPomCzynnikKlienta>(O.Tabela, O.Pary());
}

std::optional<TDaneSkali> DefinicjaKlienta(int IdCzynn, const OpisPomiaruKlienta& O, bool TylkoTejMetody) {
    const std::optional<SkalaDefinicji> S = CzytajSkaleDefinicji(IdCzynn);
    if (!S || (TylkoTejMetody && S->TypMetody != O.TypMetody)) return std::nullopt;
    // Works on a copy whose unused pairs are cleared: with Pary() equal to 3, indexes 3 to
    // kMaksParSkali - 1 become 0 for men and women.
    TDaneSkali D = S->Dane;
    // Only the method's pairs.
    for (int i = O.Pary(); i < kMaksParSkali; ++i) D.WartDopM[size_t(i)] = D.WartDopK[size_t(i)] = 0;
    return D;
}

void TPomCzynnikKlienta::PrzejmijDefinicjeCzynnika() {
    const std::optional<TDaneSkali> D = DefinicjaKlienta(DajIdCzynn(), Opis, true);
    if (!D) return;
    PrzejmijDefinicje(*D);
    // Uses the TypDanych taken over in the line before, so the order matters.
    WartOc = TypDanych == 0 ? -1 : 0;
}

QDate TPomCzynnikKlienta::DataOdniesienia() const {
    // A DataPom of 0 means no date of its own; without a session either, the result is an invalid
    // QDate.
    if (DataPom != 0) return core::toQDate(DataPom);
    return Sesja ? core::toQDate(Sesja->Data) : QDate();
}

QString TPomCzynnikKlienta::DajNazweParamIJedn() const {
    return NazwaParamKlienta(*this);
}
QString TPomCzynnikKlienta::DajWynikTytul() const {
    return NazwaParam;
}
QString TPomCzynnikKlienta::DajWynikPom() const {
    return WynikPomKlienta(Opis, *this);
}
QString TPomCzynnikKlienta::DajWynikNDS() const {
    return WynikNDSKlienta(Opis, *this);
}
QString TPomCzynnikKlienta::DajWynikKrotn() const {
    return WynikKrotnKlienta(Opis, *this);
}
QString TPomCzynnikKlienta::DajWynikPomRap() const {
    return WynikPomRapKlienta(Opis, *this);
}
QString TPomCzynnikKlienta::DajZbWynikPomRap() const {
    return ZbWynikPomRapKlienta(Opis, *this);
}

float TPomCzynnikKlienta::DajMaxKrotnGrup(qint16 M, qint16 K, qint16, qint16) const {
    return DajMaxKrotnGrupKlienta(Opis, *this, M > 0, K > 0, DataOdniesienia());
}

void TPomCzynnikKlienta::ObliczKrotn() {
    const KrotnosciKlienta k = ObliczKrotnKlienta(Opis, *this, DataOdniesienia());
    MAKS_M = WYB_M = k.M;
    // The rules give one multiple for women, which also stands for the two remaining groups.
    MAKS_K = MAKS_KC = MAKS_ML = WYB_K = WYB_KC = WYB_ML = k.K;
}

} // namespace kelm::own
