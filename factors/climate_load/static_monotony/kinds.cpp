/*
 * Ties the static-load and monotony measurements to their entry panels. On reading, data goes from
 * the edits to the measurement and then to its multiples; on showing, from the measurement to the
 * edits and then to the rating. Both kinds clear their values before the inherited database read.
 */
#include "factors/climate_load/static_monotony/kinds.h"

#include "factors/climate_load/static_monotony/panels/monotypia_panel.h"
#include "factors/climate_load/static_monotony/panels/obc_stat_panel.h"
#include "framework/panel_binding.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// Both panels are read back whole (nothing is taken when a text is refused), then the multiples
// are computed.
template <class F, class Pom> void czytajPanel(F& f, Pom& p) {
    // A conversion error leaves before ObliczKrotn, so the old multiples stay together with the
    // old values.
    f.CzytajPom(p);
    p.ObliczKrotn();
}

} // namespace

// ---------------------------------------------------------------------------------------
// Static load

TCzynnikObcStat::TCzynnikObcStat() : TRodzajKlimObc(u"TCzynnikObcStat"_s, u"Uciążliwe"_s) {
    PowiazPanel<TvofrmObcStat, TPomCzynnikaObcStat>(&TvofrmObcStat::PrzekazOceneObcStat)
        .Strony([](auto& f, auto&) { return QList<QGroupBox*>{f.gbObcStat}; })
        .Czytaj(czytajPanel<TvofrmObcStat, TPomCzynnikaObcStat>)
        .Pokaz([](auto& f, auto& p) {
            f.PokazPom(p);
            f.DajOcene();
        });
}

void TCzynnikObcStat::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    // Cleared first, because the base read has nothing to put here without a stored row and
    // earlier times would remain.
    wlasny(P).CzasyPozycji = {};
    TRodzajKlimObc::DBReadDanePom(IdSesji, P, Tr);
}

// ---------------------------------------------------------------------------------------
// Monotony

TCzynnikMonotypia::TCzynnikMonotypia() : TRodzajKlimObc(u"TCzynnikMonotypia"_s, u"Uciążliwe"_s) {
    PowiazPanel<TvofrmMonotypia, TPomCzynnikaMonotypia>(&TvofrmMonotypia::PrzekazOceneMonotypia)
        .Strony([](auto& f, auto&) { return QList<QGroupBox*>{f.gbMonotypia}; })
        .Czytaj(czytajPanel<TvofrmMonotypia, TPomCzynnikaMonotypia>)
        .Pokaz([](auto& f, auto& p) {
            // The order matters: ObliczOcene rates the texts in the edits, so they must show this
            // measurement first.
            f.PokazPom(p);
            f.ObliczOcene();
        });
}

void TCzynnikMonotypia::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynnikaMonotypia& p = wlasny(P);
    // Cleared before the base read for the same reason as the posture times.
    p.LiczbaPow1 = p.LiczbaPow2 = p.LiczbaPow3 = 0;
    TRodzajKlimObc::DBReadDanePom(IdSesji, P, Tr);
}

} // namespace kelm::climate_load
