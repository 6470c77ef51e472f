/*
 * Builds the entry box for a biological agent and turns its state into ratings. The group label is
 * itself the working value: PokazPom writes it, a click on the lowering box rewrites it, and Grupa
 * reads it back as a number for CzytajPom to store. Showing a measurement and clicking either box
 * both end in DajOcene, which calls PrzekazOceneBiol if it is set.
 */
#include "factors/climate_load/biological/panels/biol_panel.h"

#include "core/delphi.h"
#include "core/window_style.h"
#include "factors/climate_load/biological/measurements.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

constexpr ui::TColor kKolorGrupyBiol = 15987699;

// Whether the measurement window counts anybody forbidden work concerns.
bool pracaWzbronionaDotyczyOkna() {
    const framework::TfrmPomiar* o = framework::frmPomiar();
    // Without a measurement window the answer is no, and the forbidden-work box stays hidden.
    return o && PracaWzbronionaDotyczy(o->IleKobietWCiazy, o->IleMlodocianych, o->IleMlodocianychKobiet);
}

} // namespace

TfrmBiol::TfrmBiol() {
    setObjectName(u"frmBiol"_s);
    setWindowTitle(u"Czynniki biologiczne"_s);
    ui::setHelpContext(this, KontekstPomocy);
    gbBiol = new QGroupBox(this);
    gbBiol->setObjectName(u"gbBiol"_s);
    auto* g = new QGridLayout(gbBiol);
    g->addWidget(framework::etykietaPanelu(gbBiol, u"Grupa zagrożenia:   "_s), 0, 0);
    lGrZagr = framework::etykietaPanelu(gbBiol, u"0"_s, u"lGrZagr"_s);
    lGrZagr->setAutoFillBackground(true);
    lGrZagr->setMinimumWidth(30);
    core::ustawKolor(lGrZagr, kKolorGrupyBiol);
    g->addWidget(lGrZagr, 0, 1);
    cbUszczGrZagr = new QCheckBox(u"pracownik NIE wykonuje czynności manualnych"_s, gbBiol);
    cbUszczGrZagr->setObjectName(u"cbUszczGrZagr"_s);
    g->addWidget(cbUszczGrZagr, 1, 0, 1, 3);
    cbPrWzbrKcMl =
        new QCheckBox(u"pracownik (młodociany lub kobieta w ciąży)  wykonuje prace zawarte w wykazie prac "
                      u"im wzbronionych umieszczonych w odpowiednich aktach prawnych"_s,
                      gbBiol);
    cbPrWzbrKcMl->setObjectName(u"cbPrWzbrKcMl"_s);
    g->addWidget(cbPrWzbrKcMl, 2, 0, 1, 3);
    g->setColumnStretch(2, 1);
    g->setRowStretch(3, 1);
    // The signal must be clicked, which setChecked does not emit. With toggled, showing a stored
    // group 2 that was already lowered from 3 would tick the box and lower it again to 1.
    connect(cbUszczGrZagr, &QCheckBox::clicked, this, db::guard([this] { cbUszczGrZagrClick(); }, this));
    connect(cbPrWzbrKcMl, &QCheckBox::clicked, this, db::guard([this] { cbPrWzbrKcMlClick(); }, this));
}

TfrmBiol& TfrmBiol::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmBiol>(u"TfrmBiol"_s);
}

int TfrmBiol::Grupa() const {
    return core::StrToInt(lGrZagr->text());
}

void TfrmBiol::PokazPom(const TPomCzynnikaBiol& Pom) {
    // Filled without running the boxes' handlers (they answer clicks only).
    lGrZagr->setText(QString::number(Pom.GrZagr));
    // One form serves successive measurements, so both boxes are cleared first. CzytajPom reads
    // this one even when it is hidden, and a tick left from the previous agent would be stored as
    // a lowering.
    cbUszczGrZagr->setChecked(false);
    cbUszczGrZagr->setHidden(true);
    cbPrWzbrKcMl->setChecked(false);
    cbPrWzbrKcMl->setHidden(true);
    if (Pom.UszczGrZagr == 1) {
        cbUszczGrZagr->setHidden(false);
        cbUszczGrZagr->setChecked(Pom.OgrZagr == 1);
    }
    if (pracaWzbronionaDotyczyOkna()) {
        cbPrWzbrKcMl->setHidden(false);
        cbPrWzbrKcMl->setChecked(Pom.PrWzbrKcMl == 2);
    }
    // The stored group already includes any lowering, so it is rated as it stands.
    DajOcene(Pom.GrZagr, cbPrWzbrKcMl->isChecked());
}

void TfrmBiol::CzytajPom(TPomCzynnikaBiol& Pom) const {
    const int g = Grupa();
    Pom.GrZagr = g;
    Pom.OgrZagr = cbUszczGrZagr->isChecked() ? 1 : 0;
    // isHidden reflects the box's own setting; isVisible would also be false while a parent is not
    // shown, and an answer would then be stored as not asked.
    Pom.PrWzbrKcMl = KodPracyWzbronionej(!cbPrWzbrKcMl->isHidden(), cbPrWzbrKcMl->isChecked());
}

void TfrmBiol::DajOcene(int GrZagr, bool PracaWzbroniona) {
    const OcenyGrup o = OcenyBiol(GrZagr, PracaWzbroniona, pracaWzbronionaDotyczyOkna());
    if (PrzekazOceneBiol) PrzekazOceneBiol(o.M, o.K, o.KC, o.Ml, 0);
}

void TfrmBiol::cbUszczGrZagrClick() {
    // Starts from the group shown, which carries the earlier state of the box: ticking turns 3
    // into 2, and clearing it turns 2 back into 3.
    const int g = GrupaPoZmianieObnizenia(Grupa(), cbUszczGrZagr->isChecked());
    lGrZagr->setText(QString::number(g));
    DajOcene(g, cbPrWzbrKcMl->isChecked());
}

void TfrmBiol::cbPrWzbrKcMlClick() {
    DajOcene(Grupa(), cbPrWzbrKcMl->isChecked());
}

} // namespace kelm::climate_load
