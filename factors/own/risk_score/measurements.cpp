/*
 * Keeps one assessment as flat fields, maps them to the columns of its table and derives the
 * result texts and multiples from them. Pary and UstawPary convert between the fields and the pair
 * structure used by the tab and the rules. The multiples depend only on R before measures and
 * WartDop, so both must be set before ObliczKrotn; the texts are built anew on each request.
 */
#include "factors/own/risk_score/measurements.h"

#include "core/database_connection.h"
#include "core/options.h"
#include "factors/own/risk_score.h"
#include "framework/workstation_factor.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::own {

TPomCzynnikRiskScore::TPomCzynnikRiskScore(framework::TSesjaPom* S,
                                           std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

// The map is built once, on the first call, and then shared. It is what ties a field to its
// column, so a new stored field needs an entry here as well as a member.
const ColumnMap<TPomCzynnikRiskScore>& TPomCzynnikRiskScore::Mapa() {
    using P = TPomCzynnikRiskScore;
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PCzynnWl_RiskScore"_s)
                                         .real(u"Wart_P_Przed"_s, &P::Wart_P_Przed)
                                         .text(u"Opis_P_Przed"_s, &P::Opis_P_Przed)
                                         .real(u"Wart_E_Przed"_s, &P::Wart_E_Przed)
                                         .text(u"Opis_E_Przed"_s, &P::Opis_E_Przed)
                                         .real(u"Wart_S_Przed"_s, &P::Wart_S_Przed)
                                         .text(u"Opis_S_Przed"_s, &P::Opis_S_Przed)
                                         .real(u"Wart_Ryz_Przed"_s, &P::Wart_Ryz_Przed)
                                         .text(u"Opis_Ryz_Przed"_s, &P::Opis_Ryz_Przed)
                                         .real(u"Wart_P_Po"_s, &P::Wart_P_Po)
                                         .text(u"Opis_P_Po"_s, &P::Opis_P_Po)
                                         .real(u"Wart_E_Po"_s, &P::Wart_E_Po)
                                         .text(u"Opis_E_Po"_s, &P::Opis_E_Po)
                                         .real(u"Wart_S_Po"_s, &P::Wart_S_Po)
                                         .text(u"Opis_S_Po"_s, &P::Opis_S_Po)
                                         .real(u"Wart_Ryz_Po"_s, &P::Wart_Ryz_Po)
                                         .text(u"Opis_Ryz_Po"_s, &P::Opis_Ryz_Po)
                                         .small(u"Wersja"_s, &P::Wersja)
                                         .real(u"WartDop"_s, &P::WartDop);
    return mapa;
}

// Version and admissible value come from one read, so they belong together. The number is narrowed
// to qint16, which holds values up to 32767.
void TPomCzynnikRiskScore::UstawNajnowszaWersje() {
    db::Transaction Tr(core::DajBazeDanych());
    const NajnowszaRiskScore n = CzytajNajnowszaRiskScore(Tr);
    Tr.commit();
    Wersja = qint16(n.Wersja);
    WartDop = n.WartDop;
}

// The list is positional: P, E, S and R before measures, then the same four after them. It has to
// follow the member order of ParyRiskScore, or values would silently change places.
ParyRiskScore TPomCzynnikRiskScore::Pary() const {
    return {{Wart_P_Przed, Opis_P_Przed},     {Wart_E_Przed, Opis_E_Przed}, {Wart_S_Przed, Opis_S_Przed},
            {Wart_Ryz_Przed, Opis_Ryz_Przed}, {Wart_P_Po, Opis_P_Po},       {Wart_E_Po, Opis_E_Po},
            {Wart_S_Po, Opis_S_Po},           {Wart_Ryz_Po, Opis_Ryz_Po}};
}

// Overwrites all eight pairs, so an empty ParyRiskScore clears the whole assessment, as the
// re-assessment and the database read do. Wersja and WartDop are not touched.
void TPomCzynnikRiskScore::UstawPary(const ParyRiskScore& P) {
    const std::pair<const TWartOpis*, std::pair<float*, QString*>> pola[] = {
        {&P.PPrzed, {&Wart_P_Przed, &Opis_P_Przed}}, {&P.EPrzed, {&Wart_E_Przed, &Opis_E_Przed}},
        {&P.SPrzed, {&Wart_S_Przed, &Opis_S_Przed}}, {&P.RPrzed, {&Wart_Ryz_Przed, &Opis_Ryz_Przed}},
        {&P.PPo, {&Wart_P_Po, &Opis_P_Po}},          {&P.EPo, {&Wart_E_Po, &Opis_E_Po}},
        {&P.SPo, {&Wart_S_Po, &Opis_S_Po}},          {&P.RPo, {&Wart_Ryz_Po, &Opis_Ryz_Po}}};
    for (const auto& [z, c] : pola) {
        *c.first = z->Wartosc;
        *c.second = z->Opis;
    }
}

// The option is read from the database on each call. A failure turns into false instead of an
// exception, so a result text can still be built, without the after S.
bool SkutkiPoRiskScore() {
    try {
        return core::CzytajOParam(core::DajBazeDanych()).ORiskScoreSkutki;
    } catch (const std::exception&) {
        return false;
    }
}

QString TPomCzynnikRiskScore::DajNazweParamIJedn() const {
    return NazwaParamRiskScore();
}
QString TPomCzynnikRiskScore::DajWynikTytul() const {
    return NazwaParamRiskScore();
}
QString TPomCzynnikRiskScore::DajWynikPom() const {
    return WynikRiskScore(Pary(), SkutkiPoRiskScore());
}
QString TPomCzynnikRiskScore::DajWynikNDS() const {
    return u" - "_s;
}
QString TPomCzynnikRiskScore::DajWynikKrotn() const {
    return u" - "_s;
}
QString TPomCzynnikRiskScore::DajWynikPomRap() const {
    return DajWynikPom();
}
QString TPomCzynnikRiskScore::DajZbWynikPomRap() const {
    return WynikRiskScore(Pary(), SkutkiPoRiskScore(), true);
}
// The group arguments are ignored: the assessment is made once for the factor, so whichever groups
// are asked for get the same multiple.
float TPomCzynnikRiskScore::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return KrotnoscRiskScore(Wart_Ryz_Przed, WartDop);
}
// One multiple goes into all eight fields, the maximum and the chosen value of each of the four
// groups. R after measures plays no part in it.
void TPomCzynnikRiskScore::ObliczKrotn() {
    const float k = KrotnoscRiskScore(Wart_Ryz_Przed, WartDop);
    MAKS_M = MAKS_K = MAKS_KC = MAKS_ML = k;
    WYB_M = WYB_K = WYB_KC = WYB_ML = k;
}

} // namespace kelm::own
