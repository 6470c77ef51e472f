/*
 * Gives the five lighting measurements their starting values, column maps, texts and multiples.
 * The base constructor sets Wersja from the session's date first, because derived constructors
 * branch on it. A row then passes through Mapa(), PoOdczycie corrects the values just read, and
 * DajPomiar copies those the rules need into a plain struct. TPomOswTeksty hands that struct to
 * the rule functions whenever a text or multiple is asked for, so apart from what ObliczKrotn
 * stores in the base class no result is kept.
 */
#include "factors/vibration_lighting/lighting/measurements.h"

#include "core/delphi.h"
#include "core/options.h"
#include "factors/vibration_lighting/lighting/spec_factor.h"
#include "factors/vibration_lighting/rules/lighting_limits.h"
#include "framework/measurement_values.h"
#include "framework/session.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::lighting {

namespace {

// Without a session, or with a date of 0 or less, the result is a null QDate, which the
// constructor below passes on to the choice of the version.
QDate dataSesjiOsw(const framework::TSesjaPom* Sesja) {
    return Sesja && Sesja->Data > 0 ? core::toQDate(Sesja->Data) : QDate();
}

bool cnp() {
    return core::Opcje().RyzykoCNP;
}

// All eight multiples of a measurement rated by one multiple.
void ustawJednaKrotnosc(framework::TGenPomCzynnika& P, double k) {
    const float f = float(k);
    framework::UstawKrotnosci(P, core::KrotnosciPomiaru{{f, f, f, f}, {f, f, f, f}});
    P.MaxMinKrotn = 1;
}

// The result texts of the measurements whose values carry an uncertainty, and of the others.
QString wynikPom(const PomiarNatezenia& p) {
    return DajWynikPom(p, cnp());
}
QString wynikPom(const PomiarRownomiernosci& p) {
    return DajWynikPom(p, cnp());
}
QString wynikPom(const PomiarOlsnienia& p) {
    return DajWynikPom(p, cnp());
}
// The three overloads above win over this template for their exact types, which leaves it the
// colour rendering and flicker values, whose rule takes no risk option. A new type whose text
// depends on the option needs its own overload.
template <class Dane> QString wynikPom(const Dane& p) {
    return DajWynikPom(p);
}
QString wynikPomRap(const PomiarNatezenia& p) {
    return DajWynikPomRap(p, cnp());
}
QString wynikPomRap(const PomiarRownomiernosci& p) {
    return DajWynikPomRap(p, cnp());
}
QString wynikPomRap(const PomiarOlsnienia& p) {
    return DajWynikPomRap(p, cnp());
}
template <class Dane> QString wynikPomRap(const Dane& p) {
    return DajWynikPomRap(p);
}

} // namespace

// Spec is moved into the base, so from here on the factor copy is reached only through
// SpecCzynnik. A row read through a map later replaces Wersja with the stored version.
TPomCzynnikaOsw::TPomCzynnikaOsw(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)), Wersja(WersjaNowegoPomiaru(dataSesjiOsw(S))) {}

QDate TPomCzynnikaOsw::DajDatePomiaru() const {
    return DataPom > 0 ? core::toQDate(DataPom) : QDate();
}

const TOswSpecCzynnik* TPomCzynnikaOsw::Pomieszczenie() const {
    return JakoOswSpec(SpecCzynnik.get());
}

// ---------------------------------------------------------------------------------------
// Illuminance

TPomCzynnikaOswNatz::TPomCzynnikaOswNatz(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomOswTeksty(S, std::move(Spec)) {
    // Version 1 without room data leaves both the type and the requirement at 0. Version 2 sets
    // only the type; the requirement keeps the 0 from the class.
    if (Wersja == 1) {
        if (const TOswSpecCzynnik* o = Pomieszczenie()) {
            IDPomiesz = o->IDPom;
            WartDopOswN = o->DopNatz;
        }
    } else {
        IDPomiesz = 10;
    }
}

const ColumnMap<TPomCzynnikaOswNatz>& TPomCzynnikaOswNatz::Mapa() {
    using P = TPomCzynnikaOswNatz;
    // Built at the first call and shared by all objects, so it holds member pointers and no
    // values. A field left out here is not stored through the map.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"POswNatz"_s)
                                         .integer(u"IDPomiesz"_s, &P::IDPomiesz)
                                         .real(u"OswNatz"_s, &P::OswNatz)
                                         .real(u"WartDopOswN"_s, &P::WartDopOswN)
                                         .integer(u"NrPlaszcz"_s, &P::NrPlaszcz)
                                         .text(u"NazwaPlaszcz"_s, &P::NazwaPlaszcz)
                                         .text(u"NazwaPomiesz"_s, &P::NazwaPomiesz)
                                         .real(u"OswNatzOt"_s, &P::OswNatzOt)
                                         .real(u"WartDopOswNOt"_s, &P::WartDopOswNOt)
                                         .integer(u"Wersja"_s, &P::Wersja)
                                         .real(u"OswNatNP"_s, &P::OswNatNP)
                                         .text(u"PozUfnosc"_s, &P::PozUfnosc);
    return mapa;
}

// The column is a real and may hold a fraction: 12.4 becomes 12, so the rules work with the same
// whole number that the form shows.
void TPomCzynnikaOswNatz::PoOdczycie() {
    OswNatNP = float(core::Round(OswNatNP));
}

// The values are passed by position and those after Wersja are all floats, so two swapped fields
// would still compile and silently change texts and multiples.
PomiarNatezenia TPomCzynnikaOswNatz::DajPomiar() const {
    return {Wersja, OswNatz, WartDopOswN, OswNatzOt, WartDopOswNOt, OswNatNP};
}

// ---------------------------------------------------------------------------------------
// Uniformity

TPomCzynnikaOswRown::TPomCzynnikaOswRown(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomOswTeksty(S, std::move(Spec)) {}

const ColumnMap<TPomCzynnikaOswRown>& TPomCzynnikaOswRown::Mapa() {
    using P = TPomCzynnikaOswRown;
    static const ColumnMap<P> mapa = ColumnMap<P>(u"POswRown"_s)
                                         .integer(u"RodzPomieszR"_s, &P::RodzPomieszR)
                                         .real(u"OswRown"_s, &P::OswRown)
                                         .real(u"WartDopOswR"_s, &P::WartDopOswR)
                                         .integer(u"NrPlaszcz"_s, &P::NrPlaszcz)
                                         .text(u"NazwaPlaszcz"_s, &P::NazwaPlaszcz)
                                         .real(u"OswRownOt"_s, &P::OswRownOt)
                                         .real(u"WartDopOswROt"_s, &P::WartDopOswROt)
                                         .integer(u"Wersja"_s, &P::Wersja)
                                         .real(u"OswRownNP"_s, &P::OswRownNP)
                                         .text(u"PozUfnosc"_s, &P::PozUfnosc);
    return mapa;
}

// For a version other than 2 this also removes the 0.5 that the class gives WartDopOswROt; with a
// requirement of 0 the form leaves the surroundings' multiple blank.
void TPomCzynnikaOswRown::PoOdczycie() {
    if (Wersja == 2) return;
    OswRownOt = 0;
    WartDopOswROt = 0;
    OswRownNP = 0;
    PozUfnosc.clear();
}

PomiarRownomiernosci TPomCzynnikaOswRown::DajPomiar() const {
    return {Wersja, OswRown, WartDopOswR, OswRownOt, WartDopOswROt, OswRownNP};
}

// ---------------------------------------------------------------------------------------
// Glare

TPomCzynnikaOswOlsn::TPomCzynnikaOswOlsn(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomOswTeksty(S, std::move(Spec)) {
    // Version 1 keeps the class's 2200 as its limit; without room data the type and glare class
    // stay 0. Version 2 replaces the limit, so the unit of WartDopOswO depends on Wersja.
    if (Wersja == 1) {
        if (const TOswSpecCzynnik* o = Pomieszczenie()) {
            IDPomiesz = o->IDPom;
            KlasaOlsn = o->KlasaOlsn;
        }
    } else {
        WartDopOswO = kLuminancjaGranicznaV2;
    }
}

const ColumnMap<TPomCzynnikaOswOlsn>& TPomCzynnikaOswOlsn::Mapa() {
    using P = TPomCzynnikaOswOlsn;
    static const ColumnMap<P> mapa = ColumnMap<P>(u"POswOlsn"_s)
                                         .integer(u"IDPomiesz"_s, &P::IDPomiesz)
                                         .real(u"OswNatz"_s, &P::OswNatz)
                                         .integer(u"KlasaOlsn"_s, &P::KlasaOlsn)
                                         .integer(u"PlaOpr"_s, &P::PlaOpr)
                                         .integer(u"TypOpr"_s, &P::TypOpr)
                                         .integer(u"KatOpr"_s, &P::KatOpr)
                                         .real(u"OswOlsn"_s, &P::OswOlsn)
                                         .real(u"WartDopOswO"_s, &P::WartDopOswO)
                                         .integer(u"Wersja"_s, &P::Wersja)
                                         .real(u"OswOlsnNP"_s, &P::OswOlsnNP)
                                         .text(u"PozUfnosc"_s, &P::PozUfnosc);
    return mapa;
}

// Only the glare value, its limit and its uncertainty go to the rules with the version; the other
// columns of the row have no part in the texts or the multiple.
PomiarOlsnienia TPomCzynnikaOswOlsn::DajPomiar() const {
    return {Wersja, OswOlsn, WartDopOswO, OswOlsnNP};
}

// ---------------------------------------------------------------------------------------
// Colour rendering

TPomCzynnikaOswBarw::TPomCzynnikaOswBarw(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomOswTeksty(S, std::move(Spec)) {
    // Index 0 is also the starting value of RodzPomieszB, so type and requirement agree from the
    // start. In version 2 the requirement stays 0.
    if (Wersja == 1) WartDopOswB = DajWartDopRa(0);
}

const ColumnMap<TPomCzynnikaOswBarw>& TPomCzynnikaOswBarw::Mapa() {
    using P = TPomCzynnikaOswBarw;
    static const ColumnMap<P> mapa = ColumnMap<P>(u"POswBarw"_s)
                                         .integer(u"RodzPomieszB"_s, &P::RodzPomieszB)
                                         .real(u"OswBarw"_s, &P::OswBarw)
                                         .real(u"WartDopOswB"_s, &P::WartDopOswB)
                                         .text(u"NazwaPom"_s, &P::NazwaPom)
                                         .integer(u"Wersja"_s, &P::Wersja);
    return mapa;
}

PomiarBarw TPomCzynnikaOswBarw::DajPomiar() const {
    return {Wersja, OswBarw, WartDopOswB};
}

// ---------------------------------------------------------------------------------------
// Flicker

TPomCzynnikaOswTetn::TPomCzynnikaOswTetn(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomOswTeksty(S, std::move(Spec)) {}

const ColumnMap<TPomCzynnikaOswTetn>& TPomCzynnikaOswTetn::Mapa() {
    using P = TPomCzynnikaOswTetn;
    static const ColumnMap<P> mapa = ColumnMap<P>(u"POswTetn"_s)
                                         .integer(u"RodzMaszynT"_s, &P::RodzMaszynT)
                                         .integer(u"Wersja"_s, &P::Wersja);
    return mapa;
}

PomiarTetnienia TPomCzynnikaOswTetn::DajPomiar() const {
    return {Wersja, RodzMaszynT};
}

// ---------------------------------------------------------------------------------------
// Texts and multiples

template <class S, class D, bool K> QString TPomOswTeksty<S, D, K>::DajNazweParamIJedn() const {
    // The member hides the rule function of the same name; without lighting:: the call would find
    // the member and fail to compile.
    return lighting::DajNazweParamIJedn(dane());
}
template <class S, class D, bool K> QString TPomOswTeksty<S, D, K>::DajWynikTytul() const {
    return lighting::DajWynikTytul(dane());
}
template <class S, class D, bool K> QString TPomOswTeksty<S, D, K>::DajWynikPom() const {
    return wynikPom(dane());
}
template <class S, class D, bool K> QString TPomOswTeksty<S, D, K>::DajWynikNDS() const {
    return lighting::DajWynikNDS(dane());
}
template <class S, class D, bool K> QString TPomOswTeksty<S, D, K>::DajWynikKrotn() const {
    return lighting::DajWynikKrotn(dane());
}
template <class S, class D, bool K> QString TPomOswTeksty<S, D, K>::DajWynikPomRap() const {
    return wynikPomRap(dane());
}
template <class S, class D, bool K> QString TPomOswTeksty<S, D, K>::DajZbWynikPomRap() const {
    return wynikPomRap(dane());
}
template <class S, class D, bool K>
float TPomOswTeksty<S, D, K>::DajMaxKrotnGrup(qint16 M, qint16 Ko, qint16 KC, qint16 Ml) const {
    // With multiples the four arguments are ignored, and the value comes from the current fields,
    // not from what ObliczKrotn stored.
    if constexpr (K)
        return float(KrotnoscPomiaru(dane()));
    else
        return TPomCzynnikaOsw::DajMaxKrotnGrup(M, Ko, KC, Ml);
}
template <class S, class D, bool K> void TPomOswTeksty<S, D, K>::ObliczKrotn() {
    // For flicker this does nothing, and the multiples in the base class stay as they were.
    if constexpr (K) ustawJednaKrotnosc(*this, KrotnoscObliczona(dane()));
}

// The member bodies are visible only in this file, so their code is generated here, after the
// definitions. A further class derived from TPomOswTeksty needs its own line; the last argument
// decides whether it has multiples.
template class TPomOswTeksty<TPomCzynnikaOswNatz, PomiarNatezenia, true>;
template class TPomOswTeksty<TPomCzynnikaOswRown, PomiarRownomiernosci, true>;
template class TPomOswTeksty<TPomCzynnikaOswOlsn, PomiarOlsnienia, true>;
template class TPomOswTeksty<TPomCzynnikaOswBarw, PomiarBarw, true>;
template class TPomOswTeksty<TPomCzynnikaOswTetn, PomiarTetnienia, false>;

} // namespace kelm::lighting
