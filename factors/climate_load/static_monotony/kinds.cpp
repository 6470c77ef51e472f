#include "factors/climate_load/static_monotony/kinds.h"

#include "factors/climate_load/static_monotony/panels/monotypia_panel.h"
#include "factors/climate_load/static_monotony/panels/obc_stat_panel.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

// ---------------------------------------------------------------------------------------
// Static load

TCzynnikObcStat::TCzynnikObcStat() : TRodzajKlimObc(u"TCzynnikObcStat"_s, u"Uciążliwe"_s) {}

QList<QGroupBox*> TCzynnikObcStat::DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                                      framework::TUstawOcenyGrup Ocena) {
    wlasny(P);
    TvofrmObcStat& f = TvofrmObcStat::Forma();
    f.PrzekazOceneObcStat = std::move(Ocena);
    return {f.gbObcStat};
}

void TCzynnikObcStat::ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) {
    TPomCzynnikaObcStat& p = wlasny(P);
    TvofrmObcStat::Forma().CzytajPom(p);
    p.ObliczKrotn();
}

void TCzynnikObcStat::OdswiezForm(framework::TGenPomCzynnika& P) {
    TvofrmObcStat& f = TvofrmObcStat::Forma();
    f.PokazPom(wlasny(P));
    f.DajOcene();
}

void TCzynnikObcStat::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    wlasny(P).CzasyPozycji = {};
    TRodzajKlimObc::DBReadDanePom(IdSesji, P, Tr);
}

// ---------------------------------------------------------------------------------------
// Monotony

TCzynnikMonotypia::TCzynnikMonotypia() : TRodzajKlimObc(u"TCzynnikMonotypia"_s, u"Uciążliwe"_s) {}

QList<QGroupBox*> TCzynnikMonotypia::DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                                        framework::TUstawOcenyGrup Ocena) {
    wlasny(P);
    TvofrmMonotypia& f = TvofrmMonotypia::Forma();
    f.PrzekazOceneMonotypia = std::move(Ocena);
    return {f.gbMonotypia};
}

void TCzynnikMonotypia::ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) {
    TPomCzynnikaMonotypia& p = wlasny(P);
    TvofrmMonotypia::Forma().CzytajPom(p);
    p.ObliczKrotn();
}

void TCzynnikMonotypia::OdswiezForm(framework::TGenPomCzynnika& P) {
    TvofrmMonotypia& f = TvofrmMonotypia::Forma();
    f.PokazPom(wlasny(P));
    f.ObliczOcene();
}

void TCzynnikMonotypia::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynnikaMonotypia& p = wlasny(P);
    p.LiczbaPow1 = p.LiczbaPow2 = p.LiczbaPow3 = 0;
    TRodzajKlimObc::DBReadDanePom(IdSesji, P, Tr);
}

} // namespace kelm::climate_load
