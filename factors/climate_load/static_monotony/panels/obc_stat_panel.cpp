/*
 * Builds a grid of 18 number edits, three worker groups by six posture cells, and moves their
 * texts to and from a measurement. Leaving an edit runs DajOcene, which parses the whole grid
 * through Czasy, rates it with OcenyObcStat and passes the result to a callback. Edycje keeps the
 * edits in the same order as the measurement's CzasyPozycji, so PokazPom and Czasy can use one
 * index for both.
 */
#include "factors/climate_load/static_monotony/panels/obc_stat_panel.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/climate_load/static_monotony/measurements.h"
#include "factors/climate_load/static_monotony/panels/panel_edit.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/ui/help_service.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

TvofrmObcStat::TvofrmObcStat() {
    setObjectName(u"vofrmObcStat"_s);
    setWindowTitle(u"Obciążenie statyczne"_s);
    ui::setHelpContext(this, KontekstPomocy);
    gbObcStat = new QGroupBox(u"Obciążenie statyczne: "_s, this);
    gbObcStat->setObjectName(u"gbObcStat"_s);
    QWidget* p = gbObcStat;
    auto* g = new QGridLayout(p);
    g->addWidget(framework::etykietaPanelu(
                     p, u"Czas utrzymania pozycji ciała w odniesieniu do zmiany roboczej [%] :"_s),
                 0, 0, 1, 7);
    g->addWidget(framework::etykietaPanelu(p, u"Pozycje ciała"_s), 1, 1, 1, 6, Qt::AlignHCenter);
    g->addWidget(framework::etykietaPanelu(p, u"Wymuszona"_s), 2, 1, 1, 4, Qt::AlignHCenter);
    g->addWidget(framework::etykietaPanelu(p, u"Niewymuszona"_s), 2, 5, 1, 2, Qt::AlignHCenter);
    for (int k = 0; k < kKomorekGrupy; ++k)
        g->addWidget(framework::etykietaPanelu(p, u"Kat. "_s + QString::number(KategoriaKomorki(k))), 3,
                     k + 1);

    const struct {
        QString etykieta;
        QString przyrostek; // of the edit names: eW<przyrostek>1..4, eN<przyrostek>1..2
    } wiersze[kGrupObcStat] = {
        {u"Mężczyźni"_s, u"M"_s}, {u"Kobiety  i młodociani"_s, u"KMl"_s}, {u"Młodociane"_s, u"Ml"_s}};
    for (int w = 0; w < kGrupObcStat; ++w) {
        g->addWidget(framework::etykietaPanelu(p, wiersze[w].etykieta), w + 4, 0);
        for (int k = 0; k < kKomorekGrupy; ++k) {
            // The name carries the category, not the column: in the first row k = 4 is the first
            // unforced cell, so its edit is eNM1.
            const QString nazwa = (KomorkaWymuszona(k) ? u"eW"_s : u"eN"_s) + wiersze[w].przyrostek +
                                  QString::number(KategoriaKomorki(k));
            QLineEdit* e = edycjaObcMon(p, nazwa, this, [this] { DajOcene(); });
            g->addWidget(e, w + 4, k + 1);
            // The flat slot must match the measurement's column order: row 1, cell 2 lands in slot
            // 8, which is eWKMl3 below.
            Edycje[size_t(IndeksCzasu(w, k))] = e;
        }
    }
    // The named pointers are aliases of the array slots, so a change to the index order must be
    // repeated here.
    eWM1 = Edycje[0], eWM2 = Edycje[1], eWM3 = Edycje[2], eWM4 = Edycje[3], eNM1 = Edycje[4],
    eNM2 = Edycje[5];
    eWKMl1 = Edycje[6], eWKMl2 = Edycje[7], eWKMl3 = Edycje[8], eWKMl4 = Edycje[9], eNKMl1 = Edycje[10],
    eNKMl2 = Edycje[11];
    eWMl1 = Edycje[12], eWMl2 = Edycje[13], eWMl3 = Edycje[14], eWMl4 = Edycje[15], eNMl1 = Edycje[16],
    eNMl2 = Edycje[17];
}

TvofrmObcStat& TvofrmObcStat::Forma() {
    return framework::FamilyRegistry::current().panelForm<TvofrmObcStat>(u"TvofrmObcStat"_s);
}

void TvofrmObcStat::PokazPom(const TPomCzynnikaObcStat& Pom) {
    for (size_t i = 0; i < Edycje.size(); ++i)
        Edycje[i]->setText(core::FormatujLiczbeSingle(Pom.CzasyPozycji[i]));
}

CzasyPozycji TvofrmObcStat::Czasy() const {
    CzasyPozycji c{};
    for (size_t i = 0; i < Edycje.size(); ++i)
        c[i] = float(core::StrToFloat(Edycje[i]->text()));
    return c;
}

void TvofrmObcStat::CzytajPom(TPomCzynnikaObcStat& Pom) const {
    // The conversion finishes before the assignment starts, so an exception leaves the old times
    // in place.
    Pom.CzasyPozycji = Czasy();
}

void TvofrmObcStat::DajOcene() {
    const CzasyPozycji c = Czasy();
    const framework::TfrmPomiar* okno = framework::frmPomiar();
    // The juvenile counts belong to the session window, not to this panel; without a window both
    // are taken as 0.
    const OcenyGrup o =
        OcenyObcStat(c, okno ? okno->IleMlodocianych : 0, okno ? okno->IleMlodocianychKobiet : 0);
    // The callback is optional, and the rating is dropped when none is set.
    if (PrzekazOceneObcStat) PrzekazOceneObcStat(o.M, o.K, o.KC, o.Ml, 0);
}

} // namespace kelm::climate_load
