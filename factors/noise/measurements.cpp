/*
 * Joins the framework's measurement base to plain noise data records, one class for each of five
 * noise kinds. Constructors fill the record from the session's date and, for the onerous kinds,
 * the room type. They read that type from SpecCzynnik, because Spec has already been moved into
 * the base. A static column map links the record's fields to the kind's table, and limits,
 * multiples and report texts are delegated to rule functions that receive the record. Limits
 * should be current before ObliczKrotn runs, since the multiples are computed from the record as
 * it stands.
 */
#include "factors/noise/measurements.h"

#include "core/options.h"
#include "factors/noise/rules/measurement_texts.h"
#include "factors/noise/rules/multiples.h"
#include "factors/noise/rules/rating.h"
#include "framework/measurement_values.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::noise {

namespace {

// The session's date, null without a session or a date.
QDate dataSesji(const framework::TSesjaPom* Sesja) {
    return Sesja && Sesja->Data > 0 ? core::toQDate(Sesja->Data) : QDate();
}

// Uses the measurement's own date, while the constructors start from the session's date through
// dataSesji. The two can differ, so they should not be swapped. Zero or less gives a null date.
QDate dataPomiaru(const framework::TGenPomCzynnika& P) {
    return P.DataPom > 0 ? core::toQDate(P.DataPom) : QDate();
}

// The braces fill FlagiGrup by position, so the order M, K, KC, Ml has to match the order that
// type expects. All four are of one type, and the compiler would not notice a swap.
FlagiGrup flagi(qint16 M, qint16 K, qint16 KC, qint16 Ml) {
    return {M, K, KC, Ml};
}

} // namespace

// ---------------------------------------------------------------------------------------
// Harmful noise

TPomCzynnikaHalasFiz::TPomCzynnikaHalasFiz(framework::TSesjaPom* S,
                                           std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)), DaneHalasFiz(NowyHalasFiz(dataSesji(S))) {}

const ColumnMap<TPomCzynnikaHalasFiz>& TPomCzynnikaHalasFiz::Mapa() {
    using P = TPomCzynnikaHalasFiz;
    // Built on the first call and shared afterwards; C++ makes the initialisation of a local
    // static thread-safe. The strings are the database's column names and the member pointers say
    // which field each one fills, so a renamed field needs a change on the right side only. A
    // field left out here is neither read nor stored through the map.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PHalF"_s)
                                         .real(u"ZmPoz"_s, &P::ZmPoz)
                                         .real(u"DopPoz"_s, &P::DopPoz)
                                         .real(u"DopPozK"_s, &P::DopPozK)
                                         .real(u"DopPozM"_s, &P::DopPozM)
                                         .real(u"ZmSzcz"_s, &P::ZmSzcz)
                                         .real(u"DopSzcz"_s, &P::DopSzcz)
                                         .real(u"ZmMaks"_s, &P::ZmMaks)
                                         .real(u"DopMaks"_s, &P::DopMaks)
                                         .integer(u"OkresPom"_s, &P::OkresPom)
                                         .integer(u"WERSJA"_s, &P::Wersja)
                                         .real(u"DOPSZCZKM"_s, &P::DopSzczKM)
                                         .real(u"DOPMAKSKM"_s, &P::DopMaksKM)
                                         .real(u"CNP"_s, &P::CNP)
                                         .real(u"ProgDzPoz"_s, &P::ProgDzPoz)
                                         .real(u"ProgDzSzcz"_s, &P::ProgDzSzcz)
                                         .real(u"ZmPozNP"_s, &P::ZmPozNP)
                                         .real(u"ZmSzczNP"_s, &P::ZmSzczNP)
                                         .real(u"ZmMaksNP"_s, &P::ZmMaksNP)
                                         .text(u"PozUfnosc"_s, &P::PozUfnosc);
    return mapa;
}

void TPomCzynnikaHalasFiz::PoOdczycie() {
    // Adjusts the thresholds in the record after a read, so code that uses a stored measurement
    // sees the corrected values and not the raw columns.
    PoprawProgiHalasFiz(*this);
}

void TPomCzynnikaHalasFiz::UaktLimity() {
    UaktLimityHalasFiz(*this);
}

QString TPomCzynnikaHalasFiz::DajZnakNiepewnosci() const {
    // The sign depends on the card version as well as on the kind, so it may change when the
    // version is settled anew.
    return ZnakNiepewnosci(Rodzaj, Wersja);
}

namespace {
TekstyHalasFiz teksty(const TPomCzynnikaHalasFiz& P) {
    // Put together anew for each text, so a change of values, date or the RyzykoCNP option shows
    // at the next call and nothing has to be invalidated. The date is passed along because the
    // texts of this kind take it; the helpers of the other kinds pass none.
    return TekstyHalasFiz{P, dataPomiaru(P), core::Opcje().RyzykoCNP};
}
} // namespace

QString TPomCzynnikaHalasFiz::DajNazweParamIJedn() const {
    // Called on the class, without a measurement: the parameter names and the title below are the
    // same for all harmful-noise measurements. The texts that follow them need the values and go
    // through teksty.
    return TekstyHalasFiz::NazwaParamIJedn();
}
QString TPomCzynnikaHalasFiz::DajWynikTytul() const {
    return TekstyHalasFiz::WynikTytul();
}
QString TPomCzynnikaHalasFiz::DajWynikPom() const {
    return teksty(*this).WynikPom();
}
QString TPomCzynnikaHalasFiz::DajWynikNDS() const {
    return teksty(*this).WynikNDS();
}
QString TPomCzynnikaHalasFiz::DajWynikKrotn() const {
    return teksty(*this).WynikKrotn();
}
QString TPomCzynnikaHalasFiz::DajWynikPomRap() const {
    return teksty(*this).WynikPomRap();
}
QString TPomCzynnikaHalasFiz::DajZbWynikPomRap() const {
    return teksty(*this).ZbWynikPomRap();
}

QString TPomCzynnikaHalasFiz::DajDopiskOceny() const {
    // The note is worked out from the measurement's date, the rating and two pairs of figures:
    // ZmPoz and ZmSzcz, then ProgDzPoz and ProgDzSzcz. Measured values come first; all four are
    // passed by position, so keep that order.
    return DopiskOcenyHalasFiz(dataPomiaru(*this), OcenaKomp, ZmPoz, ZmSzcz, ProgDzPoz, ProgDzSzcz);
}

float TPomCzynnikaHalasFiz::DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const {
    // The noise:: prefix is needed because this member has the same name and would hide the free
    // function. The cast selects the overload for this kind's record. The same pattern serves the
    // other four classes.
    return noise::DajMaxKrotnGrup(static_cast<const DaneHalasFiz&>(*this), flagi(M, K, KC, Ml));
}

void TPomCzynnikaHalasFiz::ObliczKrotn() {
    // UstawKrotnosci stores the calculated multiples in the framework part of the measurement.
    // This kind goes on to fill the common unit, value and limit fields itself, which the other
    // kinds do not do here.
    framework::UstawKrotnosci(*this, KrotnosciHalasFiz(*this));
    Jedn = u"dB"_s;
    Wart = ZmPoz;
    // The suffixes do not pair up by letter: DopPozK goes to WartDop_Kc and DopPozM to WartDop_Ml,
    // while M and K share the general limit. With DopPoz 85, DopPozK 65 and DopPozM 80 the result
    // is M 85, K 85, Kc 65 and Ml 80.
    WartDop_M = WartDop_K = DopPoz;
    WartDop_Kc = DopPozK;
    WartDop_Ml = DopPozM;
}

// ---------------------------------------------------------------------------------------
// Harmful infrasound

TPomCzynnikaHalasInfraFiz::TPomCzynnikaHalasInfraFiz(framework::TSesjaPom* S,
                                                     std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)), DaneHalasInfraFiz(NowyHalasInfraFiz(dataSesji(S))) {}

const ColumnMap<TPomCzynnikaHalasInfraFiz>& TPomCzynnikaHalasInfraFiz::Mapa() {
    using P = TPomCzynnikaHalasInfraFiz;
    // A lambda builds the map because the band columns come from loops, which a single chained
    // expression cannot hold. It runs once, when the static is initialised.
    static const ColumnMap<P> mapa = [] {
        ColumnMap<P> m(u"PHalInfF"_s);
        // These suffixes complete the column names, and their order fixes which element of Pasma
        // belongs to which band. The list has four entries, so kPasmaOktawowe must not exceed
        // four. Reordering it would attach stored values to the wrong bands.
        const QStringList pasma = {u"4"_s, u"8"_s, u"16"_s, u"31"_s};
        for (int i = 0; i < kPasmaOktawowe; ++i) {
            // For i = 2 this adds ZmPoz16, DopPoz16 and DopPoz16KM, all tied to Pasma[2]. Array
            // elements cannot be named by a plain member pointer, so accessors returning a
            // reference are used. They capture i by value because they outlive the loop.
            m.realAt(u"ZmPoz"_s + pasma[i], [i](P& p) -> float& { return p.Pasma[i].ZmPoz; })
                .realAt(u"DopPoz"_s + pasma[i], [i](P& p) -> float& { return p.Pasma[i].DopPoz; })
                .realAt(u"DopPoz"_s + pasma[i] + u"KM"_s,
                        [i](P& p) -> float& { return p.Pasma[i].DopPozKM; });
        }
        // A second pass puts the peak columns after the level columns of all bands. Peaks have a
        // measured value and a limit but, unlike the levels, no KM column.
        for (int i = 0; i < kPasmaOktawowe; ++i) {
            m.realAt(u"ZmMaks"_s + pasma[i], [i](P& p) -> float& {
                 return p.Pasma[i].ZmMaks;
             }).realAt(u"DopMaks"_s + pasma[i], [i](P& p) -> float& { return p.Pasma[i].DopMaks; });
        }
        // The single-value columns hold the G-weighted and peak figures. They share the row with
        // the bands, so one table serves all card versions, and Wersja tells which group of values
        // counts.
        m.integer(u"Wersja"_s, &P::Wersja)
            .real(u"RPozG"_s, &P::RPozG)
            .real(u"DopRPozG"_s, &P::DopRPozG)
            .real(u"DopRPGKM"_s, &P::DopRPGKM)
            .real(u"SzczPoz"_s, &P::SzczPoz)
            .real(u"DopSzcz"_s, &P::DopSzcz)
            .integer(u"OkresPom"_s, &P::OkresPom)
            .real(u"DopSzczKM"_s, &P::DopSzczKM)
            .real(u"CNP"_s, &P::CNP)
            .real(u"RPozGNP"_s, &P::RPozGNP)
            .real(u"SzczPozNP"_s, &P::SzczPozNP)
            .text(u"PozUfnosc"_s, &P::PozUfnosc);
        return m;
    }();
    return mapa;
}

void TPomCzynnikaHalasInfraFiz::UaktLimity() {
    UaktLimityHalasInfraFiz(*this);
}

namespace {
TekstyHalasInfraFiz tekstyInfraFiz(const TPomCzynnikaHalasInfraFiz& P) {
    // Takes no date, unlike the harmful-noise helper: these texts follow from the record and the
    // RyzykoCNP option.
    return TekstyHalasInfraFiz{P, core::Opcje().RyzykoCNP};
}
} // namespace

QString TPomCzynnikaHalasInfraFiz::DajNazweParamIJedn() const {
    // Asked of an object built from the measurement, not of the class as for harmful noise, so the
    // name and title can vary with the record.
    return tekstyInfraFiz(*this).NazwaParamIJedn();
}
QString TPomCzynnikaHalasInfraFiz::DajWynikTytul() const {
    return tekstyInfraFiz(*this).WynikTytul();
}
QString TPomCzynnikaHalasInfraFiz::DajWynikPom() const {
    return tekstyInfraFiz(*this).WynikPom();
}
QString TPomCzynnikaHalasInfraFiz::DajWynikNDS() const {
    return tekstyInfraFiz(*this).WynikNDS();
}
QString TPomCzynnikaHalasInfraFiz::DajWynikKrotn() const {
    return tekstyInfraFiz(*this).WynikKrotn();
}
QString TPomCzynnikaHalasInfraFiz::DajWynikPomRap() const {
    return tekstyInfraFiz(*this).WynikPomRap();
}
QString TPomCzynnikaHalasInfraFiz::DajZbWynikPomRap() const {
    return tekstyInfraFiz(*this).ZbWynikPomRap();
}

float TPomCzynnikaHalasInfraFiz::DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const {
    return noise::DajMaxKrotnGrup(static_cast<const DaneHalasInfraFiz&>(*this), flagi(M, K, KC, Ml));
}

void TPomCzynnikaHalasInfraFiz::ObliczKrotn() {
    // Sets the multiples and nothing more. Unit, value and limit fields of the framework part are
    // left as they are, so callers should not expect them to change here.
    framework::UstawKrotnosci(*this, KrotnosciHalasInfraFiz(*this));
}

// ---------------------------------------------------------------------------------------
// Ultrasound

TPomCzynnikaHalasUltraFiz::TPomCzynnikaHalasUltraFiz(framework::TSesjaPom* S,
                                                     std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)), DaneHalasUltra(NowyHalasUltra(dataSesji(S))) {}

const ColumnMap<TPomCzynnikaHalasUltraFiz>& TPomCzynnikaHalasUltraFiz::Mapa() {
    using P = TPomCzynnikaHalasUltraFiz;
    static const ColumnMap<P> mapa = [] {
        ColumnMap<P> m(u"PHalUltF"_s);
        for (int i = 0; i < kPasmaTercjowe; ++i) {
            // The suffix stands in the middle of some names: the limit columns are "DopPoz", the
            // suffix, then "M" or "K". SufiksTercji has to keep giving the same text for the same
            // index, or stored columns would no longer be found.
            const QString b = SufiksTercji(i);
            m.realAt(u"ZmPoz"_s + b, [i](P& p) -> float& { return p.Pasma[i].ZmPoz; })
                .realAt(u"DopPoz"_s + b, [i](P& p) -> float& { return p.Pasma[i].DopPoz; })
                .realAt(u"DopPoz"_s + b + u"M"_s, [i](P& p) -> float& { return p.Pasma[i].DopPozM; })
                .realAt(u"DopPoz"_s + b + u"K"_s, [i](P& p) -> float& { return p.Pasma[i].DopPozK; })
                .realAt(u"ZmMaks"_s + b, [i](P& p) -> float& { return p.Pasma[i].ZmMaks; })
                .realAt(u"DopMaks"_s + b, [i](P& p) -> float& { return p.Pasma[i].DopMaks; });
            // Bands below kPasmaTercjowe2 get eleven columns, those from it upwards the first six.
            // With eleven bands of which seven are full, indices 7 to 10 stop here. Their Leq,
            // LMaks and DopMaksK fields are therefore not filled by a read.
            if (i >= kPasmaTercjowe2) continue; // the bands above 40 kHz end here
            // The prefix is in capitals here, unlike "DopMaks" above. Keep the spelling as it is,
            // since the name is handed to the database layer as written.
            m.realAt(u"DOPMAKS"_s + b + u"K"_s, [i](P& p) -> float& { return p.Pasma[i].DopMaksK; })
                .realAt(u"Leq"_s + b, [i](P& p) -> float& { return p.Pasma[i].Leq; })
                .realAt(u"LMaks"_s + b, [i](P& p) -> float& { return p.Pasma[i].LMaks; })
                .realAt(u"Leq"_s + b + u"NP"_s, [i](P& p) -> float& { return p.Pasma[i].LeqNP; })
                .realAt(u"LMaks"_s + b + u"NP"_s, [i](P& p) -> float& { return p.Pasma[i].LMaksNP; });
        }
        m.integer(u"CzasCzyn"_s, &P::CzasCzyn)
            .integer(u"Wersja"_s, &P::Wersja)
            .integer(u"OkresPom"_s, &P::OkresPom)
            .real(u"CNP"_s, &P::CNP)
            .text(u"PozUfnosc"_s, &P::PozUfnosc);
        return m;
    }();
    return mapa;
}

void TPomCzynnikaHalasUltraFiz::PoOdczycie() {
    // The upper bands have no column for DopMaksK, so after a read they take the value of the last
    // band that has one. With bounds of 7 and 11, indices 7 to 10 all receive Pasma[6].DopMaksK.
    // Without this step they would keep whatever they held before the read.
    for (int i = kPasmaTercjowe2; i < kPasmaTercjowe; ++i)
        Pasma[i].DopMaksK = Pasma[kPasmaTercjowe2 - 1].DopMaksK;
}

void TPomCzynnikaHalasUltraFiz::UaktLimity() {
    // Hands the whole record to the rule, which can then use the version and the exposure fields
    // beside the bands. No result comes back; the limits are changed in place.
    UaktLimityHalasUltra(*this);
}

QString TPomCzynnikaHalasUltraFiz::DajMetodyPom() const {
    // Extends the base class's text instead of replacing it. The added part starts with a space
    // because it is joined on directly.
    return TGenPomCzynnika::DajMetodyPom() + u" Ocena wg propozycji DORW"_s;
}

namespace {
TekstyHalasUltra tekstyUltra(const TPomCzynnikaHalasUltraFiz& P) {
    // IndPasma is passed beside the record, so these texts depend on that band index too. Two
    // calls with the same values can differ if the index has changed in between.
    return TekstyHalasUltra{P, P.IndPasma, core::Opcje().RyzykoCNP};
}
} // namespace

QString TPomCzynnikaHalasUltraFiz::DajNazweParamIJedn() const {
    return tekstyUltra(*this).NazwaParamIJedn();
}
QString TPomCzynnikaHalasUltraFiz::DajWynikTytul() const {
    return tekstyUltra(*this).WynikTytul();
}
QString TPomCzynnikaHalasUltraFiz::DajWynikPom() const {
    return tekstyUltra(*this).WynikPom();
}
QString TPomCzynnikaHalasUltraFiz::DajWynikNDS() const {
    return tekstyUltra(*this).WynikNDS();
}
QString TPomCzynnikaHalasUltraFiz::DajWynikKrotn() const {
    return tekstyUltra(*this).WynikKrotn();
}
QString TPomCzynnikaHalasUltraFiz::DajWynikPomRap() const {
    return tekstyUltra(*this).WynikPomRap();
}
QString TPomCzynnikaHalasUltraFiz::DajZbWynikPomRap() const {
    return tekstyUltra(*this).ZbWynikPomRap();
}

float TPomCzynnikaHalasUltraFiz::DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const {
    return noise::DajMaxKrotnGrup(static_cast<const DaneHalasUltra&>(*this), flagi(M, K, KC, Ml));
}

void TPomCzynnikaHalasUltraFiz::ObliczKrotn() {
    // Works on all of this kind's data through the conversion to its record type, so a change to
    // bands or limits has no effect on the multiples until this is called again.
    framework::UstawKrotnosci(*this, KrotnosciHalasUltra(*this));
}

// ---------------------------------------------------------------------------------------
// The factor of the onerous kinds with its room type

THalasSpecCzynnik::THalasSpecCzynnik(const framework::TGenSpecCzynnik& Z, int Typ,
                                     framework::TStanowisko* NaStanowisku)
    : TGenSpecCzynnik(Z.ID, Z.Kod, Z.Nazwa, NaStanowisku, Z.Czynnik, Z.IdGrupy, Z.GrupaDostep, Z.Typ),
      TypPom(Typ) {}

std::unique_ptr<framework::TGenSpecCzynnik>
THalasSpecCzynnik::Klonuj(framework::TStanowisko* NaStanowisko) const {
    // Passes the room type on explicitly. A clone made as a plain TGenSpecCzynnik would lose it,
    // and TypPomieszczenia would then report 0. The clone belongs to the workstation given, not to
    // the source's, and the caller owns it.
    return std::make_unique<THalasSpecCzynnik>(*this, TypPom, NaStanowisko);
}

QString THalasSpecCzynnik::DajOpisPomieszcz() const {
    // The same type number is described by a different function for each kind, so the factor's ID
    // decides. A factor of any other ID gets an empty text.
    if (ID == int(RodzajHalasu::HalasUc)) return OpisPomieszczeniaHalasUc(TypPom);
    if (ID == int(RodzajHalasu::HalasInfraUc)) return OpisPomieszczeniaInfraUc(TypPom);
    return {};
}

int TypPomieszczenia(const framework::TGenSpecCzynnik* Spec) {
    // The cast gives null both for a null pointer and for a factor without a room type, and either
    // case ends as 0. Callers can therefore pass SpecCzynnik.get() without testing it first.
    const auto* h = dynamic_cast<const THalasSpecCzynnik*>(Spec);
    return h ? h->TypPom : 0;
}

// ---------------------------------------------------------------------------------------
// Onerous noise

TPomCzynnikaHalasUc::TPomCzynnikaHalasUc(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)),
      DaneHalasUc(NowyHalasUc(dataSesji(S), TypPomieszczenia(SpecCzynnik.get()))) {}

const ColumnMap<TPomCzynnikaHalasUc>& TPomCzynnikaHalasUc::Mapa() {
    using P = TPomCzynnikaHalasUc;
    // The room type is stored in column RodzPomieszcz but lives in the field TypPom. The other
    // onerous kind uses the column's name for its field too, and TypPomiaru in the kind template
    // evens out that difference.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PHalU"_s)
                                         .real(u"ZmPoz"_s, &P::ZmPoz)
                                         .real(u"DopPoz"_s, &P::DopPoz)
                                         .real(u"ZmSzcz"_s, &P::ZmSzcz)
                                         .real(u"DopSzcz"_s, &P::DopSzcz)
                                         .real(u"ZmMaks"_s, &P::ZmMaks)
                                         .real(u"DopMaks"_s, &P::DopMaks)
                                         .integer(u"RodzPomieszcz"_s, &P::TypPom)
                                         .real(u"DOPSZCZKM"_s, &P::DopSzczKM)
                                         .real(u"DOPMAKSKM"_s, &P::DopMaksKM)
                                         .real(u"CNP"_s, &P::CNP)
                                         .integer(u"WERSJA"_s, &P::Wersja)
                                         .real(u"ZmPozNP"_s, &P::ZmPozNP)
                                         .real(u"ZmSzczNP"_s, &P::ZmSzczNP)
                                         .real(u"ZmMaksNP"_s, &P::ZmMaksNP)
                                         .text(u"PozUfnosc"_s, &P::PozUfnosc);
    return mapa;
}

void TPomCzynnikaHalasUc::UaktLimity(int TypPomieszczenia) {
    // The parameter hides the free function TypPomieszczenia inside this method. The type is
    // passed in because the caller may prefer the workstation's to the one stored here.
    UaktLimityHalasUc(*this, TypPomieszczenia);
}

QString TPomCzynnikaHalasUc::DajZnakNiepewnosci() const {
    // Same rule as for harmful noise, called with this class's own Rodzaj.
    return ZnakNiepewnosci(Rodzaj, Wersja);
}

namespace {
TekstyHalasUc tekstyUc(const TPomCzynnikaHalasUc& P) {
    // Reads the option at call time, so switching RyzykoCNP takes effect on the next text without
    // reloading the measurement.
    return TekstyHalasUc{P, core::Opcje().RyzykoCNP};
}
} // namespace

QString TPomCzynnikaHalasUc::DajNazweParamIJedn() const {
    // Name and title do not depend on the measurement for this kind, so no text object is built
    // for them.
    return TekstyHalasUc::NazwaParamIJedn();
}
QString TPomCzynnikaHalasUc::DajWynikTytul() const {
    return TekstyHalasUc::WynikTytul();
}
QString TPomCzynnikaHalasUc::DajWynikPom() const {
    return tekstyUc(*this).WynikPom();
}
QString TPomCzynnikaHalasUc::DajWynikNDS() const {
    return tekstyUc(*this).WynikNDS();
}
QString TPomCzynnikaHalasUc::DajWynikKrotn() const {
    return tekstyUc(*this).WynikKrotn();
}
QString TPomCzynnikaHalasUc::DajWynikPomRap() const {
    return tekstyUc(*this).WynikPomRap();
}
QString TPomCzynnikaHalasUc::DajZbWynikPomRap() const {
    return tekstyUc(*this).ZbWynikPomRap();
}

float TPomCzynnikaHalasUc::DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const {
    return noise::DajMaxKrotnGrup(static_cast<const DaneHalasUc&>(*this), flagi(M, K, KC, Ml));
}

void TPomCzynnikaHalasUc::ObliczKrotn() {
    // The room type affects the multiples through the limits it selected, so after a change of
    // type UaktLimity has to come first.
    framework::UstawKrotnosci(*this, KrotnosciHalasUc(*this));
}

// ---------------------------------------------------------------------------------------
// Onerous infrasound

TPomCzynnikaHalasInfraUc::TPomCzynnikaHalasInfraUc(framework::TSesjaPom* S,
                                                   std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)),
      DaneHalasInfraUc(NowyHalasInfraUc(dataSesji(S), TypPomieszczenia(SpecCzynnik.get()))) {}

const ColumnMap<TPomCzynnikaHalasInfraUc>& TPomCzynnikaHalasInfraUc::Mapa() {
    using P = TPomCzynnikaHalasInfraUc;
    // Built once by a lambda, as for harmful infrasound, but the band limits have no KM columns
    // here. A column list shared by the two kinds would therefore not fit both tables.
    static const ColumnMap<P> mapa = [] {
        ColumnMap<P> m(u"PHalInfU"_s);
        // Position in this list is the index into Pasma: for i = 3 the loops add ZmPoz31,
        // DopPoz31, ZmMaks31 and DopMaks31, all tied to Pasma[3].
        const QStringList pasma = {u"4"_s, u"8"_s, u"16"_s, u"31"_s};
        for (int i = 0; i < kPasmaOktawowe; ++i)
            m.realAt(u"ZmPoz"_s + pasma[i], [i](P& p) -> float& {
                 return p.Pasma[i].ZmPoz;
             }).realAt(u"DopPoz"_s + pasma[i], [i](P& p) -> float& { return p.Pasma[i].DopPoz; });
        for (int i = 0; i < kPasmaOktawowe; ++i)
            m.realAt(u"ZmMaks"_s + pasma[i], [i](P& p) -> float& {
                 return p.Pasma[i].ZmMaks;
             }).realAt(u"DopMaks"_s + pasma[i], [i](P& p) -> float& { return p.Pasma[i].DopMaks; });
        // RodzPomieszcz, Wersja and PracaKonc are stored with the measurement because they decide
        // how it is shown and rated later. PracaKonc also chooses the controls the panel makes
        // visible. Of the G-weighted values, the 8h limit has a KM column and the Te limit has
        // none.
        m.integer(u"RodzPomieszcz"_s, &P::RodzPomieszcz)
            .integer(u"Wersja"_s, &P::Wersja)
            .integer(u"PracaKonc"_s, &P::PracaKonc)
            .real(u"RPozG8h"_s, &P::RPozG8h)
            .real(u"DopRPozG8h"_s, &P::DopRPozG8h)
            .real(u"DopRPozG8hKM"_s, &P::DopRPozG8hKM)
            .real(u"RPozGTe"_s, &P::RPozGTe)
            .real(u"DopRPozGTe"_s, &P::DopRPozGTe)
            .integer(u"OkresPom"_s, &P::OkresPom)
            .real(u"RPozG8hNP"_s, &P::RPozG8hNP)
            .real(u"RPozGTeNP"_s, &P::RPozGTeNP)
            .text(u"PozUfnosc"_s, &P::PozUfnosc);
        return m;
    }();
    return mapa;
}

void TPomCzynnikaHalasInfraUc::UaktLimity() {
    // No room type is passed, unlike for onerous noise: the rule has the record, which carries its
    // own RodzPomieszcz. A type changed on the workstation does not reach the limits through this
    // call.
    UaktLimityHalasInfraUc(*this);
}

namespace {
TekstyHalasInfraUc tekstyInfraUc(const TPomCzynnikaHalasInfraUc& P) {
    // The record carries the version and the room type, so the texts can follow both without
    // further arguments.
    return TekstyHalasInfraUc{P, core::Opcje().RyzykoCNP};
}
} // namespace

QString TPomCzynnikaHalasInfraUc::DajNazweParamIJedn() const {
    return tekstyInfraUc(*this).NazwaParamIJedn();
}
QString TPomCzynnikaHalasInfraUc::DajWynikTytul() const {
    return tekstyInfraUc(*this).NazwaParamIJedn();
}
QString TPomCzynnikaHalasInfraUc::DajWynikPom() const {
    return tekstyInfraUc(*this).WynikPom();
}
QString TPomCzynnikaHalasInfraUc::DajWynikNDS() const {
    return tekstyInfraUc(*this).WynikNDS();
}
QString TPomCzynnikaHalasInfraUc::DajWynikKrotn() const {
    return tekstyInfraUc(*this).WynikKrotn();
}
QString TPomCzynnikaHalasInfraUc::DajWynikPomRap() const {
    return tekstyInfraUc(*this).WynikPomRap();
}
QString TPomCzynnikaHalasInfraUc::DajZbWynikPomRap() const {
    return tekstyInfraUc(*this).ZbWynikPomRap();
}

float TPomCzynnikaHalasInfraUc::DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const {
    return noise::DajMaxKrotnGrup(static_cast<const DaneHalasInfraUc&>(*this), flagi(M, K, KC, Ml));
}

void TPomCzynnikaHalasInfraUc::ObliczKrotn() {
    // The kind calls this after each successful read of the panel, including for versions that
    // have no method and whose edits were not read. KrotnosciHalasInfraUc must therefore cope with
    // such a record.
    framework::UstawKrotnosci(*this, KrotnosciHalasInfraUc(*this));
}

} // namespace kelm::noise
