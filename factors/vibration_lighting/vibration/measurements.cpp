/*
 * Keeps one session's vibration measurement and links it to its table and to the rules. A single
 * template produces the column maps of both tables, which differ in one letter of the names. The
 * text methods pack the current values through DajPomiar and leave the wording to the rule
 * functions. Multiples are computed separately, by ObliczKrotn, so they match the values only
 * after it has run.
 */
#include "factors/vibration_lighting/vibration/measurements.h"

#include "core/options.h"
#include "factors/vibration_lighting/rules/vibration_multiples.h"
#include "framework/measurement_values.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::vibration {

namespace {

// A null session, or one whose date is not above 0, gives an invalid QDate.
QDate dataSesji(const framework::TSesjaPom* Sesja) {
    return Sesja && Sesja->Data > 0 ? core::toQDate(Sesja->Data) : QDate();
}

// The columns the kind reads and writes, in the order of its statements; Sufiks is "O"
// (PDrgOgln) or "K" (PDrgKonc), as in PlaszDrgO / PlaszDrgK.
template <class P> ColumnMap<P> mapaDrgan(const QString& Tabela, const QString& S) {
    // With "O" the names become PlaszDrgO, WspSzczOk and WartDopOK01, with "K" PlaszDrgK,
    // WspSzczKk and WartDopKK01; the small k of the crest factor belongs to both tables.
    return ColumnMap<P>(Tabela)
        .integer(u"PlaszDrg"_s + S, &P::Plaszcz)
        .real(u"WspSzcz"_s + S + u"k"_s, &P::WspSzcz)
        .real(u"PrzyspDrg"_s + S, &P::Przysp)
        .real(u"WartDop"_s + S + u"K"_s, &P::WartDopK)
        .real(u"WartDop"_s + S + u"M"_s, &P::WartDopM)
        .real(u"PrzyspDrg"_s + S + u"01"_s, &P::Przysp01)
        .real(u"WartDop"_s + S + u"K01"_s, &P::WartDopK01)
        .real(u"WartDop"_s + S + u"M01"_s, &P::WartDopM01)
        .integer(u"Wersja"_s, &P::Wersja)
        .real(u"ProgDz"_s, &P::ProgDz)
        .real(u"RownPrzyspDrg"_s + S, &P::RownPrzysp)
        .real(u"CNP"_s, &P::CNP)
        .text(u"PozUfnosc"_s, &P::PozUfnosc);
}

} // namespace

// The base classes are initialised before the members, so NowyPomiar gets the parameter C; Czynnik
// has no value yet at that moment. Being const, it keeps the factor for the object's whole life.
TPomCzynnikaDrgan::TPomCzynnikaDrgan(Drgania C, framework::TSesjaPom* S,
                                     std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)), DaneDrgan(NowyPomiar(C, dataSesji(S))), Czynnik(C) {}

TPomCzynnikaDrgOgln::TPomCzynnikaDrgOgln(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomCzynnikaDrgan(Rodzaj, S, std::move(Spec)) {}

TPomCzynnikaDrgKonc::TPomCzynnikaDrgKonc(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomCzynnikaDrgan(Rodzaj, S, std::move(Spec)) {}

// The map is built on the first call and lives until the program ends, so the returned reference
// may be kept.
const ColumnMap<TPomCzynnikaDrgOgln>& TPomCzynnikaDrgOgln::Mapa() {
    static const ColumnMap<TPomCzynnikaDrgOgln> mapa = mapaDrgan<TPomCzynnikaDrgOgln>(u"PDrgOgln"_s, u"O"_s);
    return mapa;
}

const ColumnMap<TPomCzynnikaDrgKonc>& TPomCzynnikaDrgKonc::Mapa() {
    static const ColumnMap<TPomCzynnikaDrgKonc> mapa = mapaDrgan<TPomCzynnikaDrgKonc>(u"PDrgKonc"_s, u"K"_s);
    return mapa;
}

void TPomCzynnikaDrgan::PoOdczycie() {
    ProgDz = ProgDzialania(Czynnik, ProgDz);
}

// Uses the measurement's own date, not the session's date that set the defaults; a value not above
// 0 gives an invalid QDate.
QDate TPomCzynnikaDrgan::DajDatePomiaru() const {
    return DataPom > 0 ? core::toQDate(DataPom) : QDate();
}

// Put together anew at each call, so the texts follow a changed value, date or option without any
// refresh step.
PomiarDrgan TPomCzynnikaDrgan::DajPomiar() const {
    return PomiarDrgan{Czynnik, *this, DajDatePomiaru(), CzasEksp, core::Opcje().RyzykoCNP};
}

// The namespace prefix is needed here and in the methods below: without it the name would find the
// method itself, not the rule function.
QString TPomCzynnikaDrgan::DajNazweParamIJedn() const {
    return vibration::DajNazweParamIJedn(DajPomiar());
}
QString TPomCzynnikaDrgan::DajCzasEksp() const {
    return vibration::DajCzasEksp(DajPomiar());
}
QString TPomCzynnikaDrgan::DajWynikTytul() const {
    return vibration::DajWynikTytul(Czynnik);
}
QString TPomCzynnikaDrgan::DajWynikPom() const {
    return vibration::DajWynikPom(DajPomiar());
}
QString TPomCzynnikaDrgan::DajWynikNDS() const {
    return vibration::DajWynikNDS(DajPomiar());
}
QString TPomCzynnikaDrgan::DajWynikKrotn() const {
    return vibration::DajWynikKrotn(DajPomiar());
}
QString TPomCzynnikaDrgan::DajWynikPomRap() const {
    return vibration::DajWynikPomRap(DajPomiar());
}
QString TPomCzynnikaDrgan::DajZbWynikPomRap() const {
    return vibration::DajZbWynikPomRap(DajPomiar());
}

// The vibration rule has precedence; the general remark of the base class is used only when the
// rule returns an empty text.
QString TPomCzynnikaDrgan::DajDopiskOceny() const {
    const QString Dopisek = vibration::DajDopiskOceny(DajPomiar(), OcenaKomp);
    return Dopisek.isEmpty() ? TGenPomCzynnika::DajDopiskOceny() : Dopisek;
}

float TPomCzynnikaDrgan::DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const {
    return vibration::DajMaxKrotnGrup(Czynnik, *this, FlagiGrup{M, K, KC, Ml});
}

// Reads the values from this object and puts the multiples back into it, so it has to run again
// after the values change, as the panel binding does after reading.
void TPomCzynnikaDrgan::ObliczKrotn() {
    framework::UstawKrotnosci(*this, vibration::ObliczKrotn(*this));
}

} // namespace kelm::vibration
