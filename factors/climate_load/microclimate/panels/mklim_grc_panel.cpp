/*
 * Builds the entry box of hot microclimate, shows a bound measurement in it and writes each choice
 * or typed WBGT straight back. The metabolism class, air movement and acclimatisation all go
 * through Przelicz, which renews the reference first, because the multiple and the codes are
 * computed from it. A new measured value leaves the reference alone and renews only the multiple
 * and the codes. The handlers share the plain pointer Pomiar: PokazPomiar sets it, Odlacz clears
 * it, and while it is null no value is stored or rated.
 */
#include "factors/climate_load/microclimate/panels/mklim_grc_panel.h"

#include "factors/climate_load/microclimate/measurements.h"
#include "factors/climate_load/microclimate/panels/microclimate_panel_support.h"
#include "factors/climate_load/rules/microclimate_hot.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// A radio group: a titled box with its buttons, item 0 first.
QButtonGroup* grupaOpcji(QGroupBox* Box, const QStringList& Pozycje) {
    // A button's id is its place in the list. The click handlers rely on this: id 0 means
    // perceptible air movement or an acclimatised person, so the order of the texts must not
    // change.
    auto* g = new QButtonGroup(Box);
    auto* l = new QVBoxLayout(Box);
    for (int i = 0; i < Pozycje.size(); ++i) {
        auto* r = new QRadioButton(Pozycje[i], Box);
        g->addButton(r, i);
        l->addWidget(r);
    }
    return g;
}

// Selecting from code must not pass for a user's choice, so the group is silent until the function
// returns. An id without a button changes nothing.
void wybierz(QButtonGroup* Grupa, int Id) {
    const QSignalBlocker b(Grupa);
    if (QAbstractButton* r = Grupa->button(Id)) r->setChecked(true);
}

} // namespace

ThofrmMKlimGrc::ThofrmMKlimGrc() {
    setObjectName(u"hofrmMKlimGrc"_s);
    setWindowTitle(u"Mikroklimat gorący"_s);
    ui::setHelpContext(this, 9100);
    gbMKlimGrc = new QGroupBox(u"Mikroklimat gorący"_s, this);
    gbMKlimGrc->setObjectName(u"gbMKlimGrc"_s);
    QWidget* p = gbMKlimGrc;
    auto* g = new QGridLayout(p);

    g->addWidget(panele::Etykieta(p, u"Klasa metabolizmu"_s), 0, 0);
    cmbMtbl = new QComboBox(p);
    cmbMtbl->setObjectName(u"cmbMtbl"_s);
    cmbMtbl->addItems({u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s});
    g->addWidget(cmbMtbl, 0, 1);

    rgrpRuchPow = new QGroupBox(u"Ruch powietrza"_s, p);
    rgrpRuchPow->setObjectName(u"rgrpRuchPow"_s);
    rgrpRuchPowGrupa =
        grupaOpcji(rgrpRuchPow, {u"&Odczuwalny ruch powietrza"_s, u"Nieo&dczuwalny ruch powietrza"_s});
    g->addWidget(rgrpRuchPow, 1, 0, 1, 2);
    rgrpZaaklim = new QGroupBox(u"Aklimatyzacja"_s, p);
    rgrpZaaklim->setObjectName(u"rgrpZaaklim"_s);
    rgrpZaaklimGrupa =
        grupaOpcji(rgrpZaaklim, {u"Osoba &zaaklimatyzowna"_s, u"Osoba &niezaaklimatyzowana"_s});
    g->addWidget(rgrpZaaklim, 1, 2, 1, 2);

    g->addWidget(panele::Etykieta(p, u"Wartość zmierzona"_s), 2, 1);
    g->addWidget(panele::Etykieta(p, u"Wartość dopuszczalna"_s), 2, 2);
    g->addWidget(panele::Etykieta(p, u"Krotność"_s), 2, 3);
    g->addWidget(panele::Etykieta(p, u"WBGT [°C]"_s), 3, 0);
    g->addWidget(eWartZmWBGT = panele::Edycja(p, u"eWartZmWBGT"_s, false), 3, 1);
    g->addWidget(eWartDopWBGT = panele::Edycja(p, u"eWartDopWBGT"_s, true, {}), 3, 2);
    g->addWidget(eKrotnWBGT = panele::Edycja(p, u"eKrotnWBGT"_s, true, {}), 3, 3);

    // Connected only after every widget exists: filling the empty combo box already selects item
    // 0, and cmbMtblChange uses both radio boxes, which are created later.
    connect(cmbMtbl, &QComboBox::currentIndexChanged, this, db::guard([this] { cmbMtblChange(); }, this));
    connect(rgrpRuchPowGrupa, &QButtonGroup::idClicked, this,
            db::guard([this] { rgrpRuchPowClick(); }, this));
    connect(rgrpZaaklimGrupa, &QButtonGroup::idClicked, this,
            db::guard([this] { rgrpZaaklimClick(); }, this));
    connect(eWartZmWBGT, &QLineEdit::editingFinished, this, db::guard([this] { eWartZmWBGTExit(); }, this));
}

ThofrmMKlimGrc& ThofrmMKlimGrc::Forma() {
    return framework::FamilyRegistry::current().panelForm<ThofrmMKlimGrc>(u"ThofrmMKlimGrc"_s);
}

void ThofrmMKlimGrc::PokazPomiar(TPomCzynMKlimGrc& Pom) {
    Pomiar = &Pom;
    wybierz(rgrpZaaklimGrupa, Pom.OsZaaklim ? 0 : 1);
    wybierz(rgrpRuchPowGrupa, Pom.OdczRuch ? 0 : 1);
    {
        const QSignalBlocker b(cmbMtbl);
        // For a class outside the list findText gives -1, which leaves the combo box without a
        // selection. The signal is blocked so that the recalculation does not start before the
        // measured value is shown.
        cmbMtbl->setCurrentIndex(cmbMtbl->findText(QString::number(Pom.Mtbl)));
    }
    eWartZmWBGT->setText(panele::F(Pom.WartZm));
    // Called by hand because the signal was blocked. Showing a measurement therefore also runs
    // UaktWartDop on it and sends its codes.
    cmbMtblChange();
}

void ThofrmMKlimGrc::UstawRuchPowietrza() {
    rgrpZaaklim->setEnabled(true);
    // Without a selection the text is empty and toInt gives 0, the same as for class 0, so the
    // index is tested too.
    rgrpRuchPow->setEnabled(RuchPowietrzaZmieniaWartDopWBGT(cmbMtbl->currentText().toInt()) &&
                            cmbMtbl->currentIndex() >= 0);
}

void ThofrmMKlimGrc::cmbMtblChange() {
    UstawRuchPowietrza();
    if (!Pomiar) return;
    // A stored class outside the list keeps its number.
    if (cmbMtbl->currentIndex() >= 0) Pomiar->Mtbl = cmbMtbl->currentText().toInt();
    Przelicz();
}

void ThofrmMKlimGrc::rgrpRuchPowClick() {
    if (!Pomiar) return;
    Pomiar->OdczRuch = rgrpRuchPowGrupa->checkedId() == 0;
    Przelicz();
}

void ThofrmMKlimGrc::rgrpZaaklimClick() {
    if (!Pomiar) return;
    Pomiar->OsZaaklim = rgrpZaaklimGrupa->checkedId() == 0;
    Przelicz();
}

void ThofrmMKlimGrc::eWartZmWBGTExit() {
    if (!Pomiar) return;
    const std::optional<float> v = panele::Liczba(eWartZmWBGT);
    if (!v) return;
    Pomiar->WartZm = *v;
    PokazKrotnosc();
    OcenRyzyko();
}

// Pomiar must be bound, as it is used here and in PokazKrotnosc without a test. The reference has
// to be renewed before the other two steps read WartDop.
void ThofrmMKlimGrc::Przelicz() {
    Pomiar->UaktWartDop();
    eWartDopWBGT->setText(panele::F(Pomiar->WartDop));
    PokazKrotnosc();
    OcenRyzyko();
}

void ThofrmMKlimGrc::PokazKrotnosc() {
    eKrotnWBGT->setText(panele::F(KrotnoscMKlim(Pomiar->WartZm, Pomiar->WartDop)));
}

void ThofrmMKlimGrc::OcenRyzyko() {
    if (!Pomiar) return;
    // The session date is read again for each rating, so a changed date counts from the next
    // rating on.
    panele::Przekaz(PrzekazOcene, OcenRyzykoWBGT(Pomiar->WartZm, Pomiar->WartDop, panele::DataPomiaru(),
                                                 panele::SprawdzPoprzPomiar()));
}

} // namespace kelm::climate_load
