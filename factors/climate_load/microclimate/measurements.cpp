/*
 * Implements the measurements of the three microclimate kinds: their database columns, reference
 * values, multiples and result texts. Each measurement also is its kind's plain data structure, so
 * it passes itself to the rule functions, which do the computing and word the texts. The stored
 * multiples do not follow the values by themselves: ObliczKrotn has to run after a measured value,
 * a reference or a version changes. DajMaxKrotnGrup, in contrast, computes from the current values
 * at each call. The moderate kind holds only PMV and PPD, with no reference to compare them with.
 */
#include "factors/climate_load/microclimate/measurements.h"

#include "factors/climate_load/rules/microclimate_hot.h"
#include "framework/measurement_dates.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::climate_load {

namespace {

// The eight stored multiples of the worker groups, all the same.
void ustawKrotnosci(framework::TGenPomCzynnika& P, float K) {
    P.MAKS_M = P.MAKS_K = P.MAKS_KC = P.MAKS_ML = K;
    P.WYB_M = P.WYB_K = P.WYB_KC = P.WYB_ML = K;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Hot

TPomCzynMKlimGrc::TPomCzynMKlimGrc(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {
    // Gives a new measurement a reference that matches its initial class and flags before anything
    // is edited or loaded.
    UaktWartDop();
}

const ColumnMap<TPomCzynMKlimGrc>& TPomCzynMKlimGrc::Mapa() {
    using P = TPomCzynMKlimGrc;
    // Built once, on the first call, and shared by all measurements of the kind; it holds pointers
    // to members, not values. The names are those of the database table and must match it.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PMKlmGrc"_s)
                                         .integer(u"Mtbl"_s, &P::Mtbl)
                                         .flagTN(u"OdczRuch"_s, &P::OdczRuch)
                                         .flagTN(u"OsZaaklim"_s, &P::OsZaaklim)
                                         .real(u"WartZm"_s, &P::WartZm)
                                         .real(u"WartDop"_s, &P::WartDop);
    return mapa;
}

void TPomCzynMKlimGrc::UaktWartDop() {
    // WartDop is stored although it follows from the other three values, so this must be called
    // after any change of Mtbl, OdczRuch or OsZaaklim. Otherwise the multiples are computed
    // against the reference of the former conditions.
    WartDop = DajWartDopWBGT(Mtbl, OdczRuch, OsZaaklim);
}

QString TPomCzynMKlimGrc::DajNazweParamIJedn() const {
    return TekstyMKlimGrc::NazwaParamIJedn();
}
QString TPomCzynMKlimGrc::DajWynikTytul() const {
    return TekstyMKlimGrc::WynikTytul();
}
QString TPomCzynMKlimGrc::DajWynikPom() const {
    return TekstyMKlimGrc::WynikPom(*this);
}
QString TPomCzynMKlimGrc::DajWynikNDS() const {
    return TekstyMKlimGrc::WynikNDS(*this);
}
QString TPomCzynMKlimGrc::DajWynikKrotn() const {
    return TekstyMKlimGrc::WynikKrotn(*this);
}
QString TPomCzynMKlimGrc::DajWynikPomRap() const {
    return TekstyMKlimGrc::WynikPomRap(*this);
}
// The hot kind uses one report text for both the single and the collective result; the cold and
// moderate kinds have a separate text for each.
QString TPomCzynMKlimGrc::DajZbWynikPomRap() const {
    return TekstyMKlimGrc::WynikPomRap(*this);
}
// The four group arguments are ignored, because this multiple depends only on the measured value
// and the reference. That is also why ObliczKrotn can store one number for all the groups.
float TPomCzynMKlimGrc::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return KrotnoscMKlim(WartZm, WartDop);
}
void TPomCzynMKlimGrc::ObliczKrotn() {
    ustawKrotnosci(*this, KrotnoscMKlim(WartZm, WartDop));
}

// ---------------------------------------------------------------------------------------
// Cold

TPomCzynMKLimZimny::TPomCzynMKLimZimny(framework::TSesjaPom* S,
                                       std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)), DanePomMKlimZimny(NowyMKlimZimny(framework::DataSesji(S))) {}

const ColumnMap<TPomCzynMKLimZimny>& TPomCzynMKLimZimny::Mapa() {
    using P = TPomCzynMKLimZimny;
    // MaxMinKrotn is not among these columns; ObliczKrotn sets it for versions 2 and 3.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PMKlmZim"_s)
                                         .real(u"WartZm"_s, &P::WartZm)
                                         .real(u"WartDop"_s, &P::WartDop)
                                         .integer(u"Wersja"_s, &P::Wersja)
                                         .integer(u"PracaNaZewn"_s, &P::PracaNaZewn)
                                         .real(u"ICLr"_s, &P::ICLr)
                                         .real(u"IREQMin"_s, &P::IREQMin)
                                         .real(u"IREQn"_s, &P::IREQn)
                                         .text(u"DozwCzas"_s, &P::DozwCzas);
    return mapa;
}

void TPomCzynMKLimZimny::UaktWartDop() {
    // When the rule has no reference for the version, WartDop keeps the value it already had
    // instead of being cleared.
    if (const auto d = DajWartDopMKlimZimny(Wersja)) WartDop = *d;
}

QString TPomCzynMKLimZimny::DajDozwCzasTxt() const {
    // The namespace is needed because the member of the same name hides the free function, and the
    // member takes no argument.
    return climate_load::DajDozwCzasTxt(DozwCzas);
}

QString TPomCzynMKLimZimny::DajNazweParamIJedn() const {
    return TekstyMKlimZimny::NazwaParamIJedn(*this);
}
QString TPomCzynMKLimZimny::DajWynikTytul() const {
    return TekstyMKlimZimny::WynikTytul(*this);
}
QString TPomCzynMKLimZimny::DajWynikPom() const {
    return TekstyMKlimZimny::WynikPom(*this);
}
QString TPomCzynMKLimZimny::DajWynikNDS() const {
    return TekstyMKlimZimny::WynikNDS(*this);
}
QString TPomCzynMKLimZimny::DajWynikKrotn() const {
    return TekstyMKlimZimny::WynikKrotn(*this);
}
QString TPomCzynMKLimZimny::DajWynikPomRap() const {
    return TekstyMKlimZimny::WynikPomRap(*this);
}
QString TPomCzynMKLimZimny::DajZbWynikPomRap() const {
    return TekstyMKlimZimny::ZbWynikPomRap(*this);
}
// Takes its value from DajKrotnoscMKlimZimny, the rule ObliczKrotn stores from. DajKrotn below
// calls a different rule with a very similar name, so the two are not interchangeable.
float TPomCzynMKLimZimny::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return DajKrotnoscMKlimZimny(Wersja, *this).Krotn;
}
float TPomCzynMKLimZimny::DajKrotn() const {
    return float(DajKrotnMKlimZimny(Wersja, *this));
}
void TPomCzynMKLimZimny::ObliczKrotn() {
    // One call yields both the multiple and the flag, so the two describe the same computation.
    // The multiple is stored for every version.
    const KrotnoscMKlimZimny k = DajKrotnoscMKlimZimny(Wersja, *this);
    ustawKrotnosci(*this, k.Krotn);
    // A flag left from an earlier computation would name the wrong criterion.
    if (Wersja == 2 || Wersja == 3) MaxMinKrotn = qint16(k.MaxMinKrotn);
}

// ---------------------------------------------------------------------------------------
// Moderate

TPomCzynMKLimUmiar::TPomCzynMKLimUmiar(framework::TSesjaPom* S,
                                       std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

const ColumnMap<TPomCzynMKLimUmiar>& TPomCzynMKLimUmiar::Mapa() {
    using P = TPomCzynMKLimUmiar;
    // Only the two results are stored with the measurement.
    static const ColumnMap<P> mapa =
        ColumnMap<P>(u"PMKlmUmiar"_s).real(u"WartZmPMV"_s, &P::WartZmPMV).real(u"WartZmPPD"_s, &P::WartZmPPD);
    return mapa;
}

QString TPomCzynMKLimUmiar::DajNazweParamIJedn() const {
    return TekstyMKlimUmiar::NazwaParamIJedn();
}
// The title is the same text as the parameter name with its unit; this kind has no separate
// wording for it.
QString TPomCzynMKLimUmiar::DajWynikTytul() const {
    return TekstyMKlimUmiar::NazwaParamIJedn();
}
QString TPomCzynMKLimUmiar::DajWynikPom() const {
    return TekstyMKlimUmiar::WynikPom(*this);
}
// Without a reference value there is no limit to print and no multiple to derive from it, so this
// text and the next are empty.
QString TPomCzynMKLimUmiar::DajWynikNDS() const {
    return {};
}
QString TPomCzynMKLimUmiar::DajWynikKrotn() const {
    return {};
}
QString TPomCzynMKLimUmiar::DajWynikPomRap() const {
    return TekstyMKlimUmiar::WynikPomRap(*this);
}
QString TPomCzynMKLimUmiar::DajZbWynikPomRap() const {
    return TekstyMKlimUmiar::ZbWynikPomRap(*this);
}

} // namespace kelm::climate_load
