/*
 * Connects a dust measurement to its stored columns and to the free functions that hold the dust
 * rules. The values sit in the DanePylu base, so most methods pass the object itself, with
 * kontekst() where the date, attribute and uncertainty option matter. The constructor picks the
 * card version, UstawZRekordu() copies the limits, and ObliczKrotn() and ObliczRyzyko() write
 * their results into inherited fields.
 */
#include "factors/chemical/dusts/measurements.h"

#include "core/options.h"
#include "core/program_state.h"
#include "factors/chemical/dusts/dust_limits.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::chemical {

TPomCzynnikaPylyGen::TPomCzynnikaPylyGen(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {
    // Spec has already been moved into the base, so the test and the identifier come from the
    // base's member. Without a specification the version is chosen for identifier 0.
    Wersja = WersjaKartyPylu(DataSesji(), SpecCzynnik ? DajIdCzynn() : 0);
}

QDate TPomCzynnikaPylyGen::DataSesji() const {
    return Sesja && Sesja->Data > 0 ? core::toQDate(Sesja->Data) : QDate();
}

QDate TPomCzynnikaPylyGen::DataPomiaru() const {
    return DataPom > 0 ? core::toQDate(DataPom) : QDate();
}

QDate TPomCzynnikaPylyGen::DataRekordu() const {
    // A session without a date gives an invalid QDate and falls back to the reference date, like
    // one dated too early.
    const QDate s = DataSesji();
    // The version was raised from 3 to 4 by the identifier: a session before the 2018 list.
    if (!s.isValid() || s < DataPylow2018()) return core::programState().DataStanu;
    return s;
}

void TPomCzynnikaPylyGen::UstawZRekordu(const std::optional<WierszNDSPylu>& W) {
    // With no record a default row is copied, so limits and units from an earlier record do not
    // linger.
    const WierszNDSPylu w = W.value_or(WierszNDSPylu{});
    NDSCalk = w.NDSCalk;
    NDSResp = w.NDSResp;
    TypCzynnika = w.TypCzynn;
    Oznaczenie = w.Oznaczenie;
    JednCalk = w.JednCalk;
    JednResp = w.JednResp;
    // This can only switch summing off. Calling it again with a summable record does not bring
    // back an earlier T.
    if (!W || NDSCalk == -1 || (TypCzynnika & kPylBit1)) CzySum = u"N"_s;
}

const ColumnMap<TPomCzynnikaPylyGen>& TPomCzynnikaPylyGen::Mapa() {
    using P = TPomCzynnikaPylyGen;
    // Built once, on the first call. In the columns read with AsMinusOne, -1 means nothing was
    // entered: the panel shows a negative value there as an empty edit and reads an empty edit
    // back as -1, which keeps a measured 0 distinct from no measurement.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PPyly"_s)
                                         .real(u"NDSResp"_s, &P::NDSResp)
                                         .real(u"NDSCalk"_s, &P::NDSCalk)
                                         .real(u"PomResp"_s, &P::PomResp, 0, framework::Null::AsMinusOne)
                                         .real(u"PomCalk"_s, &P::PomCalk, 0, framework::Null::AsMinusOne)
                                         .integer(u"TypCzynnika"_s, &P::TypCzynnika)
                                         .real(u"ZawKrzem"_s, &P::ZawKrzem, 0, framework::Null::AsMinusOne)
                                         .text(u"CzySum"_s, &P::CzySum)
                                         .real(u"NDSLaczKrot"_s, &P::NDSLaczKrot)
                                         .real(u"CNP"_s, &P::CNP)
                                         .real(u"PomRespNP"_s, &P::PomRespNP)
                                         .real(u"PomCalkNP"_s, &P::PomCalkNP)
                                         .integer(u"Wersja"_s, &P::Wersja)
                                         .integer(u"PomRespPOM"_s, &P::PomRespPOM)
                                         .integer(u"PomCalkPOM"_s, &P::PomCalkPOM)
                                         .text(u"PozUfnosc"_s, &P::PozUfnosc)
                                         .text(u"JednCalk"_s, &P::JednCalk)
                                         .text(u"JednResp"_s, &P::JednResp)
                                         .integer(u"Oznaczenie"_s, &P::Oznaczenie);
    return mapa;
}

KontekstPylu TPomCzynnikaPylyGen::kontekst() const {
    // Built afresh for each text, so a changed attribute, measurement date or uncertainty option
    // takes effect at once.
    return {DajIdCzynn(), NazwaAtryb, DataPomiaru(), core::Opcje().RyzykoCNP};
}

QString TPomCzynnikaPylyGen::DajNazweParamIJedn() const {
    return NazwaParamIJednPylu(*this, kontekst());
}
QString TPomCzynnikaPylyGen::DajWynikTytul() const {
    return WynikTytulPylu();
}
QString TPomCzynnikaPylyGen::DajWynikPom() const {
    return WynikPomPylu(*this, kontekst());
}
QString TPomCzynnikaPylyGen::DajWynikNDS() const {
    return WynikNDSPylu(*this);
}
QString TPomCzynnikaPylyGen::DajWynikKrotn() const {
    return WynikKrotnPylu(*this);
}
QString TPomCzynnikaPylyGen::DajWynikPomRap() const {
    return WynikPomRapPylu(*this, kontekst());
}
QString TPomCzynnikaPylyGen::DajZbWynikPomRap() const {
    return ZbWynikPomRapPylu(*this, kontekst());
}

float TPomCzynnikaPylyGen::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    // The four group arguments are ignored; the result depends on the dust's own values.
    return float(DajMaxKrotnGrupPylu(DoOceny()));
}

float TPomCzynnikaPylyGen::DajKrotn() const {
    return float(DajKrotnPylu(DoOceny()));
}

void TPomCzynnikaPylyGen::ObliczKrotn() {
    const KrotnosciPylu k = ObliczKrotnPylu(*this);
    MAKS_M = k.Krotnosci.Maks.M;
    MAKS_K = k.Krotnosci.Maks.K;
    MAKS_KC = k.Krotnosci.Maks.KC;
    MAKS_ML = k.Krotnosci.Maks.Ml;
    WYB_M = k.Krotnosci.Wyb.M;
    WYB_K = k.Krotnosci.Wyb.K;
    WYB_KC = k.Krotnosci.Wyb.KC;
    WYB_ML = k.Krotnosci.Wyb.Ml;
    Jedn = u"mg/m3"_s;
    Wart = k.Wart;
    // One permissible value serves all four groups, although the multiples above are kept per
    // group.
    WartDop_M = WartDop_K = WartDop_Kc = WartDop_Ml = k.WartDop;
}

void TPomCzynnikaPylyGen::ObliczRyzyko(const int (&Zatrudnieni)[4]) {
    const core::OcenyGrup o = ObliczRyzykoPylu(DoOceny());
    OcenaM = o.M;
    OcenaK = o.K;
    OcenaKC = o.KC;
    OcenaMl = o.Ml;
    OcenaKomp = OcenaKompleksowa(o, Zatrudnieni);
}

} // namespace kelm::chemical
