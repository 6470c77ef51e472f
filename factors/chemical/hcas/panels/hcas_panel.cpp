/*
 * Builds the entry panel and turns its three choices into a rating. A measurement is loaded by
 * WypelnijZPomiaru with the signals held back. A user's change of OHR or LC first stores the scale
 * value in a hidden edit, then ObliczRyzyko reads the three values and passes the code to
 * PrzekazOceneHCAs. EL needs no hidden edit, since its value follows from the list position.
 */
#include "factors/chemical/hcas/panels/hcas_panel.h"

#include "core/window_style.h"
#include "factors/chemical/hcas/measurements.h"
#include "factors/chemical/rules/hcas_rules.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

// Writers and readers must use this same property name: a property that was not set reads as 0
// through toInt, without an error.
const char* const kTagHCAs = "Tag";

QComboBox* listaSkali(QWidget* Rodzic, const QString& Nazwa, const QStringList& Pozycje) {
    auto* c = new QComboBox(Rodzic);
    c->setObjectName(Nazwa);
    c->addItems(Pozycje);
    // Filling an empty combo box selects its first entry, so the choice is cleared again to show
    // that nothing has been picked.
    c->setCurrentIndex(-1);
    return c;
}

QLineEdit* ukrytaEdycja(QWidget* Rodzic, const QString& Nazwa) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setHidden(true);
    // Starts at 0, the value EL() also gives while nothing is chosen.
    e->setProperty(kTagHCAs, 0);
    return e;
}

} // namespace

TfrmHCAs::TfrmHCAs() {
    setObjectName(u"frmHCAs"_s);
    ui::setHelpContext(this, KontekstPomocy);
    gbHCAs = new QGroupBox(u"Niebezpieczne czynniki chemiczne (HCAs)"_s, this);
    gbHCAs->setObjectName(u"gbHCAs"_s);
    ui::setHelpContext(gbHCAs, KontekstPomocy);
    auto* g = new QGridLayout(gbHCAs);

    // The grey field with the agents' numbers.
    auto* pole = new QFrame(gbHCAs);
    pole->setObjectName(u"pNumZwrotR"_s);
    pole->setAutoFillBackground(true);
    core::ustawKolor(pole, ui::clSilver);
    auto* p = new QHBoxLayout(pole);
    p->addWidget(framework::etykietaPanelu(pole, u"Współczynniki ryzyka:"_s));
    lNumZwrotR = framework::etykietaPanelu(pole, QString(), u"lNumZwrotR"_s);
    QFont f = lNumZwrotR->font();
    f.setBold(true);
    lNumZwrotR->setFont(f);
    lNumZwrotR->setWordWrap(true);
    p->addWidget(lNumZwrotR, 1);
    g->addWidget(pole, 0, 0, 1, 2);

    lOHR = framework::etykietaPanelu(gbHCAs, u"Obiektywna ocena niebezpieczeństwa (OHR) :"_s, u"lOHR"_s);
    cbOHR = listaSkali(gbHCAs, u"cbOHR"_s,
                       {u"Akceptowalna"_s, u"Może być poprawiona"_s, u"Wadliwa"_s, u"Bardzo wadliwa "_s});
    lEL = framework::etykietaPanelu(gbHCAs, u"Poziom ekspozycji (EL) :"_s, u"lEL"_s);
    // The order of the entries matters: EL() takes the value from the position, so moving an entry
    // would change the meaning of stored measurements.
    cbEL = listaSkali(gbHCAs, u"cbEL"_s,
                      {u"Okazjonalnie"_s, u"Czasami przez krótki okres."_s,
                       u"Kilka razy przez krótki okres."_s, u"Ciągle, kilka razy przez długi okres."_s});
    lLC = framework::etykietaPanelu(gbHCAs, u"Poziom konsekwencji (LC) :"_s, u"lLC"_s);
    cbLC = listaSkali(gbHCAs, u"cbLC"_s,
                      {u"Mniejsze obrażenia."_s, u"Obrażenia odwracalne."_s,
                       u"Poważne, nieodwracalne obrażenia."_s, u"Ofiary śmiertelne."_s});
    g->addWidget(lOHR, 1, 0);
    g->addWidget(cbOHR, 1, 1);
    g->addWidget(lEL, 2, 0);
    g->addWidget(cbEL, 2, 1);
    g->addWidget(lLC, 3, 0);
    g->addWidget(cbLC, 3, 1);
    eOHR = ukrytaEdycja(gbHCAs, u"eOHR"_s);
    eLC = ukrytaEdycja(gbHCAs, u"eLC"_s);
    g->setColumnStretch(1, 1);
    // The empty row 4 takes the spare height and keeps the scales together at the top.
    g->setRowStretch(4, 1);

    // Connected after the lists are filled, because addItems and setCurrentIndex change the index
    // and would otherwise run the handlers on a half-built panel.
    connect(cbOHR, &QComboBox::currentIndexChanged, this, db::guard([this] { cbOHRChange(); }, this));
    connect(cbEL, &QComboBox::currentIndexChanged, this, db::guard([this] { cbELChange(); }, this));
    connect(cbLC, &QComboBox::currentIndexChanged, this, db::guard([this] { cbLCChange(); }, this));
}

TfrmHCAs& TfrmHCAs::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmHCAs>(u"TfrmHCAs"_s);
}

int TfrmHCAs::OHR() const {
    return eOHR->property(kTagHCAs).toInt();
}
int TfrmHCAs::EL() const {
    // No choice has index -1 and gives 0; the last of the four entries has index 3 and gives 4.
    return cbEL->currentIndex() + 1;
}
int TfrmHCAs::LC() const {
    return eLC->property(kTagHCAs).toInt();
}

void TfrmHCAs::WypelnijZPomiaru(const TPomCzynnikaHCAs& Pom) {
    // Without the blockers the first setCurrentIndex could start a rating from the new OHR and the
    // previous measurement's EL and LC. They also mean that filling rates nothing, so a caller
    // that wants the rating runs ObliczRyzyko afterwards.
    const QSignalBlocker b1(cbOHR), b2(cbEL), b3(cbLC);
    lNumZwrotR->setText(NumeryDoWyswietlenia(Pom.NumZwrotR));
    // Set by hand, since the blocked cbOHRChange will not do it; the same holds for eLC below.
    eOHR->setProperty(kTagHCAs, Pom.OHR);
    cbOHR->setCurrentIndex(IndeksOHR(Pom.OHR));
    cbEL->setCurrentIndex(IndeksEL(Pom.EL));
    eLC->setProperty(kTagHCAs, Pom.LC);
    cbLC->setCurrentIndex(IndeksLC(Pom.LC));
}

void TfrmHCAs::ObliczRyzyko() {
    const int Kod = KodOcenyHCAs(OHR(), EL(), LC());
    // The callback may be unset, and then the code is dropped.
    if (PrzekazOceneHCAs) PrzekazOceneHCAs(Kod, Kod, Kod, Kod, 0);
}

void TfrmHCAs::cbOHRChange() {
    // Must come before ObliczRyzyko, which reads OHR from this property and not from the combo
    // box.
    eOHR->setProperty(kTagHCAs, OHRZIndeksu(cbOHR->currentIndex()));
    ObliczRyzyko();
}

void TfrmHCAs::cbELChange() {
    ObliczRyzyko();
}

void TfrmHCAs::cbLCChange() {
    eLC->setProperty(kTagHCAs, LCZIndeksu(cbLC->currentIndex()));
    ObliczRyzyko();
}

} // namespace kelm::chemical
