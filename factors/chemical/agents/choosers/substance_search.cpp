/*
 * Finds chemical agents by name, synonym or CAS number and passes the picked one to the chooser.
 * bSzukajClick builds the query for the ticked kind of search and drops rows that fail the hazard
 * filter currently set in the chooser window. bWybierzClick adds the selected row to the chooser's
 * list under the chooser's own rules. The two windows share no data of their own; each reaches the
 * other through the registry.
 */
#include "factors/chemical/agents/choosers/substance_search.h"

#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/chemical/agents/choosers/substance_chooser.h"
#include "factors/chemical/agents/kinds.h"
#include "framework/family_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

const QString kWarunekDaty = u" AND ((DataWpr <= :Data) AND (DataObow > :Data))"_s;

// Each variant keeps the hazard masks in columns 4 and 5, where bSzukajClick reads them, and takes
// the parameters :Data and :Wzor. Ids from 8000 up are left out of all three.
QString zapytanieSzukania(TfrmChemSzuk::RodzajSzukania Rodzaj) {
    switch (Rodzaj) {
    case TfrmChemSzuk::SzukajSynonimu:
        return u"SELECT DISTINCT DCzynn.ID,Kod,NazwaSynonim,DNDSChem.IDCzChem,TypCzynnika,TypCzynnH"
               u" FROM DCzynn, DNDSChem, DSynChem WHERE DCzynn.ID < 8000 AND DCzynn.ID = DSynChem.IDCzChem"
               u" AND DCzynn.ID = DNDSChem.IDCzChem"_s +
               kWarunekDaty + u" AND UPPER(NazwaSynonim) LIKE :Wzor ORDER BY NazwaSynonim"_s;
    // Besides the pattern, this search asks for an NDS other than -1, so it can return fewer
    // agents than a search by name.
    case TfrmChemSzuk::SzukajCas:
        return u"SELECT DISTINCT DCzynn.ID,Kod,Nazwa,IDCzChem,TypCzynnika,TypCzynnH FROM DCzynn, DNDSChem"
               u" WHERE DCzynn.ID < 8000 AND DCzynn.ID = IDCzChem AND NDS <> -1"_s +
               kWarunekDaty + u" AND NrCAS LIKE :Wzor ORDER BY Nazwa"_s;
    default:
        return u"SELECT DISTINCT DCzynn.ID,Kod,Nazwa,IDCzChem,TypCzynnika,TypCzynnH FROM DCzynn, DNDSChem"
               u" WHERE DCzynn.ID < 8000 AND DCzynn.ID = IDCzChem"_s +
               kWarunekDaty + u" AND UPPER(Nazwa) LIKE :Wzor ORDER BY Nazwa"_s;
    }
}

} // namespace

TfrmChemSzuk::TfrmChemSzuk() {
    setObjectName(u"frmChemSzuk"_s);
    setWindowTitle(u"Wyszukiwanie czynników"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    eSlowo = new QLineEdit(this);
    eSlowo->setObjectName(u"eSlowo"_s);
    l->addWidget(eSlowo);
    rgWybTyp = new QGroupBox(u" Rodzaj wyszukiwania "_s, this);
    rgWybTyp->setObjectName(u"rgWybTyp"_s);
    auto* rl = new QVBoxLayout(rgWybTyp);
    rbNazwa = new QRadioButton(u"nazwa czynnika"_s, rgWybTyp);
    rbSynonim = new QRadioButton(u"synonim czynnika"_s, rgWybTyp);
    rbCas = new QRadioButton(u"numer CAS"_s, rgWybTyp);
    rbNazwa->setObjectName(u"rbNazwa"_s);
    rbSynonim->setObjectName(u"rbSynonim"_s);
    rbCas->setObjectName(u"rbCas"_s);
    rbNazwa->setChecked(true);
    for (QRadioButton* r : {rbNazwa, rbSynonim, rbCas})
        rl->addWidget(r);
    l->addWidget(rgWybTyp);
    auto* wzorce = new QHBoxLayout;
    wzorce->addWidget(new QLabel(u"Wzorce zapytań:"_s, this));
    // Examples of LIKE patterns, where % stands for any run of characters: aceton finds only that
    // whole name, acet% names beginning so, and %7-64% a CAS number such as 67-64-1.
    for (const QString& w : {u"aceton"_s, u"acet%"_s, u"%acet"_s, u"%acet%"_s, u"%7-64%"_s})
        wzorce->addWidget(new QLabel(w, this));
    l->addLayout(wzorce);
    l->addWidget(core::przycisk(this, u"bSzukaj"_s, u"Szukaj"_s, this, [this] { bSzukajClick(); }));
    l->addWidget(new QLabel(u"Lista dopasowanych czynników chemicznych"_s, this));
    lbWyszCzChem = new QListWidget(this);
    lbWyszCzChem->setObjectName(u"lbWyszCzChem"_s);
    lbWyszCzChem->setSortingEnabled(true);
    lbWyszCzChem->setToolTip(u"wpisz pierwszą literę pozycji z listy"_s);
    l->addWidget(lbWyszCzChem, 1);
    auto* dol = new QHBoxLayout;
    dol->addWidget(core::przycisk(this, u"bWybierz"_s, u"Wybierz"_s, this, [this] { bWybierzClick(); }));
    dol->addWidget(core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { done(core::mrCancel); }));
    l->addLayout(dol);
    setFixedWidth(300);
    setMinimumHeight(450);
    resize(300, 500);
    // Comes after the default size, so that the default does not replace what is read here.
    core::CzytajRozmiarFormy(this);
}

TfrmChemSzuk::~TfrmChemSzuk() {
    core::ZapiszRozmiarFormy(this);
}

void TfrmChemSzuk::WykonajForm() {
    exec();
}

TfrmChemSzuk::RodzajSzukania TfrmChemSzuk::Rodzaj() const {
    // The name search is the fallback when neither of the other buttons is checked.
    return rbSynonim->isChecked() ? SzukajSynonimu : rbCas->isChecked() ? SzukajCas : SzukajNazwy;
}

// Starts from an empty list at each search. The text is used as the pattern as typed, so an empty
// field looks for an empty name and does not list everything.
void TfrmChemSzuk::bSzukajClick() {
    lbWyszCzChem->clear();
    const RodzajSzukania R = Rodzaj();
    // Names and synonyms are compared through UPPER, so the pattern has to be in capitals too. CAS
    // numbers are compared as they are.
    const QString Wzor = R == SzukajCas ? eSlowo->text() : eSlowo->text().toUpper();
    const TfrmWybZwChem& Wybor = frmWybZwChem();
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, zapytanieSzukania(R));
    q.bind({{u"Data"_s, core::programState().DataStanu}, {u"Wzor"_s, Wzor}}).exec();
    while (q.next()) {
        const int T = q.value(4).toInt();
        const int H = q.value(5).toInt();
        // The filter masks stay in the chooser, so a box ticked there narrows this search even
        // before its own list is read again.
        if (!Wybor.PrzechodziFiltr(T, H)) continue;
        DodajPozycje(lbWyszCzChem,
                     TCzynnikChem::CreateZDanymi(q.value(0).toInt(), q.value(1).toString().trimmed(),
                                                 q.value(2).toString(), T, H));
    }
    Tr.commit();
    lbWyszCzChem->setProperty("scrollWidth", core::DajSzerokoscListy(lbWyszCzChem));
}

void TfrmChemSzuk::bWybierzClick() {
    QListWidgetItem* e = lbWyszCzChem->currentItem();
    TfrmWybZwChem& Wybor = frmWybZwChem();
    // The right is tested here because DodajDoWybranych does not do it.
    if (e && e->isSelected() && Wybor.MoznaZmieniac())
        if (const auto P = Pozycja(e)) Wybor.DodajDoWybranych(*P);
    // Closes in each case, also when nothing was selected or the agent was already on the chosen
    // list.
    done(core::mrOk);
}

TfrmChemSzuk& frmChemSzuk() {
    return framework::FamilyRegistry::current().panelForm<TfrmChemSzuk>(u"TfrmChemSzuk"_s);
}

} // namespace kelm::chemical
