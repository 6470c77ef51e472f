/*
 * Builds one modal dialog with two grids of check boxes, one per list of dust kinds, and shows the
 * grid that fits the reference date. The boxes are made once in the constructor; WykonajForm then
 * refreshes visibility and enabling through UstawWidok before each run. The class neither numbers
 * nor ticks the boxes, so the caller has to set their Tag before Box can find one. Ticks stay as
 * they are after both "Ok" and "Anuluj", so they must be set anew before the next use.
 */
#include "factors/chemical/dusts/dust_dialog.h"

#include "core/access_rights.h"
#include "core/program_state.h"
#include "core/window_style.h"
#include "factors/chemical/rules/dust_kinds.h"
#include "framework/family_registry.h"
#include "platform/ui/help_service.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {
const QString kNazwaDialogu = u"TfrmPylyDefCzynnika"_s;
}

TfrmPylyDefCzynnika::TfrmPylyDefCzynnika() {
    setObjectName(u"frmPylyDefCzynnika"_s);
    setWindowTitle(u"Pyły ..."_s);
    setModal(true);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    l->addWidget(
        new QLabel(u"Zaznacz wszystkie rodzaje pyłów, które mogą występować na danym stanowisku"_s, this));
    auto panel = [this, l](const QString& Nazwa) {
        auto* p = new QWidget(this);
        p->setObjectName(Nazwa);
        auto* g = new QGridLayout(p);
        g->setContentsMargins(0, 0, 0, 0);
        l->addWidget(p, 1);
        return std::pair{p, g};
    };
    auto [p1, g1] = panel(u"pPyly"_s);
    pPyly = p1;
    int i = 0;
    for (const RodzajPylu& r : RodzajePylow()) {
        auto* cb = new QCheckBox(r.Tytul, pPyly);
        // The object name is the key by which UstawWidok finds single boxes, so the names in the
        // kind table and there must agree.
        cb->setObjectName(r.CheckBox);
        // Fills column by column, ten to a column: box 13 goes to row 3 of column 1.
        g1->addWidget(cb, i % 10, i / 10);
        ++i;
    }
    auto [p2, g2] = panel(u"pPyly2018"_s);
    pPyly2018 = p2;
    i = 0;
    for (const RodzajPylu2018& r : RodzajePylow2018()) {
        auto* cb = new QCheckBox(r.Tytul, pPyly2018);
        cb->setObjectName(r.CheckBox);
        g2->addWidget(cb, i % 12, i / 12);
        ++i;
    }
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s);
    bOk->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    l->addLayout(przyciski);
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    ui::setHelpContext(this, KontekstPomocy);
}

TfrmPylyDefCzynnika& TfrmPylyDefCzynnika::Forma() {
    framework::FamilyRegistry& R = framework::FamilyRegistry::current();
    if (!R.hasPanelForm(kNazwaDialogu))
        R.registerPanelForm(kNazwaDialogu, [] { return std::make_unique<TfrmPylyDefCzynnika>(); });
    return R.panelForm<TfrmPylyDefCzynnika>(kNazwaDialogu);
}

// Takes direct children in the order the constructor made them. TCzynnikPyly::Dialog numbers the
// boxes by this order.
QList<QCheckBox*> TfrmPylyDefCzynnika::CheckBoxy() const {
    QList<QCheckBox*> wynik = pPyly->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    wynik += pPyly2018->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    return wynik;
}

// A box without a Tag reads as 0, so the search has a meaning only after numbering.
QCheckBox* TfrmPylyDefCzynnika::Box(int Tag) const {
    for (QCheckBox* cb : CheckBoxy())
        if (cb->property("Tag").toInt() == Tag) return cb;
    return nullptr;
}

void TfrmPylyDefCzynnika::UstawWidok() {
    const bool tylkoOdczyt = core::Prawa().ACZYNSTAN == core::pdOdczyt;
    for (QCheckBox* cb : CheckBoxy())
        cb->setEnabled(!tylkoOdczyt);
    const QDate d = core::programState().DataStanu;
    // Without a valid reference date the older list is shown.
    const bool nowe = d.isValid() && d >= DataPylow2018();
    pPyly->setHidden(nowe);
    pPyly2018->setHidden(!nowe);
    // Before DataPylowWlokna, or without a date, the two separate fibre boxes are offered; from
    // that date the single box cbWlokSztCer replaces them. Hiding a box does not untick it.
    const bool osobne = !d.isValid() || d < DataPylowWlokna();
    for (const QString& n : {u"cbWlCeram"_s, u"cbWloknaSzt"_s})
        pPyly->findChild<QCheckBox*>(n)->setHidden(!osobne);
    pPyly->findChild<QCheckBox*>(u"cbWlokSztCer"_s)->setHidden(osobne);
}

bool TfrmPylyDefCzynnika::WykonajForm() {
    UstawWidok();
    return exec() == QDialog::Accepted;
}

} // namespace kelm::chemical
