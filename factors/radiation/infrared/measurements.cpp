/*
 * Keeps one session's infrared measurement: its starting values, its mapping to table columns, and
 * the texts and multiples the rest of the program asks it for. The constructor prepares a new
 * record, and Mapa links the fields to their columns and marks those an estimate may replace.
 * After an estimate, PoSzacowaniu brings the dependent fields back in line. The text and multiple
 * methods hand the whole object to shared infrared rules, so the rules choose by the data what to
 * return.
 */
#include "factors/radiation/infrared/measurements.h"

#include "core/database_connection.h"
#include "factors/radiation/estimator/estimator.h"
#include "factors/radiation/rules/uv_ir_limits.h"
#include "framework/measurement_dates.h"
#include "framework/measurement_values.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::radiation {

// Both version-1 limits are derived from the starting times here, so a new measurement has limits
// that agree with its times before any panel shows it.
TPomCzynPromPodczerw::TPomCzynPromPodczerw(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomSzacowany(S, std::move(Spec)) {
    WartDopNapOko = DajWartDopOka(CzasEkspOko);
    WartDopNapSk = DajWartDopSkory(CzasEkspSkora);
    // Without a session date: the middle version.
    const int w = WersjaPodczerwieni(framework::DataSesji(S));
    // A result of 0 means no version could be told from the date, so 2 is stored; a result of 3
    // stays 3.
    Wersja = qint16(w == 0 ? 2 : w);
}

const ColumnMap<TPomCzynPromPodczerw>& TPomCzynPromPodczerw::Mapa() {
    using P = TPomCzynPromPodczerw;
    // Columns tagged with this group can be copied as a set after an estimate. Wersja and Bodziec
    // carry no tag, so such a copy leaves them as they were.
    constexpr unsigned s = kPoSzacowaniuIR;
    // The map is built on the first call and shared by all measurements, so it must hold member
    // pointers and no values of a single object.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PPrmPodc"_s)
                                         .real(u"WartZmNaprOko"_s, &P::WartZmNaprOko, s)
                                         .real(u"WartZmNaprSkora"_s, &P::WartZmNaprSkora, s)
                                         .real(u"CzasEkspOko"_s, &P::CzasEkspOko, s)
                                         .real(u"CzasEkspSkora"_s, &P::CzasEkspSkora, s)
                                         .real(u"WartDopNapOko"_s, &P::WartDopNapOko, s)
                                         .real(u"WartDopNapSk"_s, &P::WartDopNapSk, s)
                                         .real(u"CzasEksp"_s, &P::CzasEksp, s)
                                         .real(u"CzasEksp_rog"_s, &P::CzasEksp_rog, s)
                                         .real(u"CzasEksp_st"_s, &P::CzasEksp_st, s)
                                         .real(u"CzasEksp_sr"_s, &P::CzasEksp_sr, s)
                                         .real(u"Alfa"_s, &P::Alfa, s)
                                         .real(u"WartPorRogowki"_s, &P::WartPorRogowki, s)
                                         .real(u"WartPorSiatkowki"_s, &P::WartPorSiatkowki, s)
                                         .real(u"WartPorSkory"_s, &P::WartPorSkory, s)
                                         .real(u"WartPorSkory_r"_s, &P::WartPorSkory_r, s)
                                         .real(u"WartDopRogowki"_s, &P::WartDopRogowki, s)
                                         .real(u"WartDopSiatkowki"_s, &P::WartDopSiatkowki, s)
                                         .real(u"WartDopSkory"_s, &P::WartDopSkory, s)
                                         .real(u"WartDopSkory_r"_s, &P::WartDopSkory_r, s)
                                         .small(u"Wersja"_s, &P::Wersja)
                                         .small(u"Bodziec"_s, &P::Bodziec);
    return mapa;
}

void TPomCzynPromPodczerw::PoSzacowaniu(bool Wiersz) {
    // Bodziec is outside the copy group, so taking over the row cannot change it and it is reset
    // by hand. The time below is set with or without a row.
    if (Wiersz) Bodziec = 0;
    UstawCzasEkspV1(*this);
}

QString TPomCzynPromPodczerw::DajNazweParamIJedn() const {
    return NazwaParamPodczerwieni(*this);
}
QString TPomCzynPromPodczerw::DajJednCzasuEksp() const {
    return u"[s]"_s;
}
QString TPomCzynPromPodczerw::DajWynikTytul() const {
    return WynikTytulPodczerwieni(*this);
}
QString TPomCzynPromPodczerw::DajWynikPom() const {
    return WynikPomPodczerwieni(*this);
}
QString TPomCzynPromPodczerw::DajWynikNDS() const {
    return WynikNDSPodczerwieni(*this);
}
QString TPomCzynPromPodczerw::DajWynikKrotn() const {
    return WynikKrotnPodczerwieni(*this);
}
QString TPomCzynPromPodczerw::DajWynikPomRap() const {
    return WynikPomRapPodczerwieni(*this);
}
QString TPomCzynPromPodczerw::DajZbWynikPomRap() const {
    return ZbWynikPomRapPodczerwieni(*this);
}
// The arguments are unnamed because they do not affect the result: two calls with different groups
// on the same data give the same number.
float TPomCzynPromPodczerw::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return MaksKrotnPodczerwieni(*this);
}
int TPomCzynPromPodczerw::DajWersjeKarty() const {
    return Wersja;
}
// Works from the values and limits stored at that moment, so limits must be brought up to date
// before this is called.
void TPomCzynPromPodczerw::ObliczKrotn() {
    framework::UstawKrotnosci(*this, KrotnosciPodczerwieni(*this));
}

} // namespace kelm::radiation
