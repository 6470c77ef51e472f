/*
 * Builds the entry box of moderate microclimate with its two edits, PMV and PPD, and writes typed
 * numbers straight into the bound measurement. Only PMV enters the rating, so the codes are sent
 * when a measurement is shown and when a new PMV is stored. Both handlers do nothing while Pomiar
 * is null.
 */
#include "factors/climate_load/microclimate/panels/mklim_umiar_panel.h"

#include "factors/climate_load/microclimate/measurements.h"
#include "factors/climate_load/microclimate/panels/microclimate_panel_support.h"
#include "factors/climate_load/rules/microclimate_pmv.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

ThofrmMKlimUmiar::ThofrmMKlimUmiar() {
    setObjectName(u"hofrmMKlimUmiar"_s);
    setWindowTitle(u"Mikroklimat umiarkowany"_s);
    ui::setHelpContext(this, 11700);
    gbMKlimUmiar = new QGroupBox(u"Mikroklimat umiarkowany"_s, this);
    gbMKlimUmiar->setObjectName(u"gbMKlimUmiar"_s);
    QWidget* p = gbMKlimUmiar;
    auto* g = new QGridLayout(p);
    g->addWidget(panele::Etykieta(p, u"Wartość zmierzona"_s), 0, 1);
    g->addWidget(panele::Etykieta(p, u"PMV"_s), 1, 0);
    g->addWidget(ePMV = panele::Edycja(p, u"ePMV"_s, false), 1, 1);
    g->addWidget(panele::Etykieta(p, u"PPD"_s), 2, 0);
    g->addWidget(ePPD = panele::Edycja(p, u"ePPD"_s, false), 2, 1);
    g->addWidget(panele::Etykieta(p, u"metoda zalecana do stosowania dla :    -2 <= PMV <= 2"_s), 3, 0, 1, 2);
    // editingFinished comes on Enter or when the edit loses focus, not on setText, so filling the
    // edits in PokazPomiar does not start the handlers.
    connect(ePMV, &QLineEdit::editingFinished, this, db::guard([this] { ePMVExit(); }, this));
    connect(ePPD, &QLineEdit::editingFinished, this, db::guard([this] { ePPDExit(); }, this));
}

ThofrmMKlimUmiar& ThofrmMKlimUmiar::Forma() {
    return framework::FamilyRegistry::current().panelForm<ThofrmMKlimUmiar>(u"ThofrmMKlimUmiar"_s);
}

// Ends with a rating, so PrzekazOcene must be set before this call if the codes of the shown
// measurement are to arrive.
void ThofrmMKlimUmiar::PokazPomiar(TPomCzynMKLimUmiar& Pom) {
    Pomiar = &Pom;
    ePMV->setText(panele::F(Pom.WartZmPMV));
    ePPD->setText(panele::F(Pom.WartZmPPD));
    OcenRyzyko();
}

void ThofrmMKlimUmiar::ePMVExit() {
    if (!Pomiar) return;
    const std::optional<float> v = panele::Liczba(ePMV);
    if (!v) return;
    Pomiar->WartZmPMV = *v;
    OcenRyzyko();
}

// A text that is no number brings the error box and keeps the stored PPD.
void ThofrmMKlimUmiar::ePPDExit() {
    if (!Pomiar) return;
    if (const std::optional<float> v = panele::Liczba(ePPD)) Pomiar->WartZmPPD = *v;
}

// Can be called at any time: with no measurement bound, no codes are sent.
void ThofrmMKlimUmiar::OcenRyzyko() {
    if (Pomiar) panele::Przekaz(PrzekazOcene, OcenRyzykoPMV(Pomiar->WartZmPMV));
}

} // namespace kelm::climate_load
