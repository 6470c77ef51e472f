/*
 * Puts one factor kind on a workstation or takes it off through a single check box. WykonajForm
 * lets the kind set up the dialog for the workstation, runs it modally, and goes back to the kind
 * for the factor list once the user accepts. A click in between reaches ZaznaczCzynnik, which asks
 * the kind to fill in the factor and shows the answer in the box. Both share m_stanowisko, which
 * is set just for the length of the WykonajForm call.
 */
#include "factors/chemical/hcas/list_dialog.h"

#include "core/access_rights.h"
#include "core/small_windows.h"
#include "core/widget_utils.h"
#include "framework/factor_check_boxes.h"
#include "framework/factor_kind.h"
#include "framework/factor_manager.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {
const QString kTytulHCAs = u"Zagrożenie wybuchem i pożarem przez czynniki chemiczne (HCAs)"_s;
}

TfrmListaHCAs::TfrmListaHCAs() : TFormaWyboru(u"frmListaHCAs"_s, kTytulHCAs, KontekstPomocy) {
    auto* l = new QVBoxLayout(this);
    cbHCAs = new QCheckBox(kTytulHCAs, this);
    cbHCAs->setObjectName(u"cbHCAs"_s);
    framework::UstawTypCzynnika(cbHCAs, TypCzynnika);
    l->addWidget(cbHCAs);
    l->addStretch(1);
    l->addWidget(Przyciski());
    // The clicked signal comes from a user's click and not from setChecked, so ticking the box
    // from code does not start ZaznaczCzynnik.
    connect(cbHCAs, &QCheckBox::clicked, this,
            db::guard([this] { ZaznaczCzynnik(cbHCAs, framework::DajTypCzynnika(cbHCAs)); }, this));
    setFixedSize(sizeHint().expandedTo(QSize(480, 120)));
}

TfrmListaHCAs& TfrmListaHCAs::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmListaHCAs>(u"TfrmListaHCAs"_s);
}

void TfrmListaHCAs::FormShow() {
    // Read only: the box cannot be changed.
    cbHCAs->setEnabled(core::Prawa().ACZYNSTAN >= core::pdPelny);
    core::centrujNaEkranie(this);
}

bool TfrmListaHCAs::WykonajForm(framework::TStanowisko* Stanowisko) {
    m_stanowisko = Stanowisko;
    framework::TGenCzynnik* Rodzaj = framework::ZarzadcaCzynnikow().DajCzynnik(TypCzynnika);
    framework::PowiazCheckBoxy(this);
    Rodzaj->IniPolaFormCzynnNaStan(Stanowisko);
    FormShow();
    const bool Ok = exec() == QDialog::Accepted;
    if (Ok) Rodzaj->UaktListeCzynnNaStan(Stanowisko);
    // Cleared so that a click handled outside this call finds no workstation and stops at the
    // first test of ZaznaczCzynnik.
    m_stanowisko = nullptr;
    return Ok;
}

void TfrmListaHCAs::ZaznaczCzynnik(QAbstractButton* CheckBox, int Typ) {
    if (!CheckBox->isChecked() || !m_stanowisko) return;
    // Until the kind answers the box stays clear: a failure leaves it so.
    core::SilentCheck(CheckBox, false);
    const bool Wynik =
        framework::ZarzadcaCzynnikow().DajCzynnik(Typ)->UzupCzynnNaStan(m_stanowisko, CheckBox);
    core::SilentCheck(CheckBox, Wynik);
}

} // namespace kelm::chemical
