/*
 * Builds the group box for the psychophysical load and turns each change of its points into one
 * rating for four groups. Forma() registers a factory under a fixed name and lets the registry
 * create and hold the form, while Zrobiona() looks it up without registering anything. Typing in
 * ePunkty runs ePunktyChange(), which passes the rating to the callback stored in
 * PrzekazOceneKyForm at that moment.
 */
#include "factors/chemical/dusts/ky_form.h"

#include "core/delphi.h"
#include "core/window_style.h"
#include "factors/chemical/rules/dust_rating.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {
const QString kNazwaKyForm = u"TkyForm"_s;
}

TkyForm::TkyForm() {
    setObjectName(u"kyForm"_s);
    core::ustawKolor(this, core::kKolorPaneli);

    gbObcPsych = new QGroupBox(u"Obciążenie psychiczne"_s, this);
    gbObcPsych->setObjectName(u"gbObcPsych"_s);
    auto* l = new QGridLayout(gbObcPsych);
    l->addWidget(framework::etykietaPanelu(gbObcPsych, u"Podaj liczbę punktów na skali:"_s), 0, 0);
    ePunkty = framework::edycjaPanelu(gbObcPsych, u"ePunkty"_s, false);
    l->addWidget(ePunkty, 0, 1);
    eNDS = framework::edycjaPanelu(gbObcPsych, u"eNDS"_s, true);
    eKrotnosc = framework::edycjaPanelu(gbObcPsych, u"eKrotnosc"_s, true);
    l->addWidget(eNDS, 1, 0);
    l->addWidget(eKrotnosc, 1, 1);
    eNDS->hide();
    eKrotnosc->hide();
    l->setRowStretch(2, 1);
    l->setColumnStretch(2, 1);
    connect(ePunkty, &QLineEdit::textChanged, this, db::guard([this] { ePunktyChange(); }, this));
}

TkyForm::~TkyForm() = default;

void TkyForm::Zarejestruj(framework::FamilyRegistry& R) {
    // Forma() comes through here on every call, so a second registration has to be skipped.
    if (!R.hasPanelForm(kNazwaKyForm))
        R.registerPanelForm(kNazwaKyForm, [] { return std::make_unique<TkyForm>(); });
}

TkyForm& TkyForm::Forma() {
    framework::FamilyRegistry& R = framework::FamilyRegistry::current();
    Zarejestruj(R);
    return R.panelForm<TkyForm>(kNazwaKyForm);
}

TkyForm* TkyForm::Zrobiona() {
    return framework::FamilyRegistry::current().madePanelForm<TkyForm>(kNazwaKyForm);
}

void TkyForm::ePunktyChange() {
    const QString Tekst = ePunkty->text();
    // Clearing the edit sends no rating, so the receiver keeps the one it got last.
    if (Tekst.isEmpty()) return;
    const int Ocena = OcenaPunktow(core::StrToInt(Tekst));
    if (PrzekazOceneKyForm) PrzekazOceneKyForm(Ocena, Ocena, Ocena, Ocena, 0);
}

} // namespace kelm::chemical
