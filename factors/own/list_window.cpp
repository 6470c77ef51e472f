/*
 * Runs the window that lists own factors by assessment method and lets the user add, change or
 * delete them. The method combo drives everything: its index picks a method, whose class name
 * selects the factors read into m_czynniki and whose number is passed to the definition window and
 * to deletion. List rows and m_czynniki share their indexes, so both must change together.
 * WykonajForm prepares the controls before it shows the window, and the same window object serves
 * later openings too.
 */
#include "factors/own/list_window.h"
#include "factors/own/window_texts.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/own/definition_window.h"
#include "factors/own/own_factors.h"
#include "framework/family_registry.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

// The Risk Score parameter window, provided by the Risk Score definition when it is built.
const QString kPolecenieRiskScore = u"TfrmCzynnWl.bRiskScore"_s;

// Gives nullptr when there is no registry, so callers have a single test for whether the parameter
// window can be opened.
const framework::FamilyRegistry::WindowCommand* polecenieRiskScore() {
    return framework::FamilyRegistry::exists()
               ? framework::FamilyRegistry::current().windowCommand(kPolecenieRiskScore)
               : nullptr;
}

} // namespace

TfrmCzynnWl::TfrmCzynnWl() {
    setObjectName(u"frmCzynnWl"_s);
    setWindowTitle(u"Lista własnych czynników "_s);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    gora->addWidget(new QLabel(u"Sposób oceny czynnika"_s, this));
    cmbTypCzyn = new QComboBox(this);
    cmbTypCzyn->setObjectName(u"cmbTypCzyn"_s);
    // Three names fill indexes 0 to 2; FormShow appends "Risk score", which therefore lands on
    // index 3.
    cmbTypCzyn->addItems(TekstyMetod(false).mid(0, 3));
    gora->addWidget(cmbTypCzyn, 1);
    bRiskScore = core::przycisk(this, u"bRiskScore"_s, u"Parametry"_s, this, [this] { bRiskScoreClick(); });
    bRiskScore->setToolTip(u"Definicja parametrów Risk score"_s);
    gora->addWidget(bRiskScore);
    l->addLayout(gora);
    l->addWidget(new QLabel(u"Lista czynników z wybranego rodzaju  "_s, this));
    auto* srodek = new QHBoxLayout;
    lbCzyn = new QListWidget(this);
    lbCzyn->setObjectName(u"lbCzyn"_s);
    srodek->addWidget(lbCzyn, 1);
    auto* przyciski = new QVBoxLayout;
    bDodaj = core::przycisk(this, u"bDodaj"_s, u"Dodaj"_s, this, [this] { bDodajClick(); });
    bZmien = core::przycisk(this, u"bZmien"_s, u"Zmień"_s, this, [this] { bZmienClick(); });
    bbUsun = core::przycisk(this, u"bbUsun"_s, u"Usuń"_s, this, [this] { bbUsunClick(); });
    for (QWidget* b : std::initializer_list<QWidget*>{bDodaj, bZmien, bbUsun})
        przyciski->addWidget(b);
    przyciski->addStretch(1);
    srodek->addLayout(przyciski);
    l->addLayout(srodek, 1);
    bUtworz = core::przycisk(this, u"bUtworz"_s, u"Zamknij"_s);
    connect(bUtworz, &QPushButton::clicked, this, [this] { done(core::mrOk); });
    l->addWidget(bUtworz, 0, Qt::AlignRight);
    StatusBar = new QStatusBar(this);
    l->addWidget(StatusBar);
    // activated is emitted for the user's choice only, so the setCurrentIndex calls in FormShow do
    // not reload the list; FormShow fills it once itself.
    connect(cmbTypCzyn, &QComboBox::activated, this, db::guard([this] { WypelnijListe(); }, this));
    connect(lbCzyn, &QListWidget::itemDoubleClicked, this, db::guard([this] { bZmienClick(); }, this));
    ui::setHelpContext(this, KontekstPomocy);
    setMinimumSize(532, 356);
    resize(532, 420);
    // Comes after the default resize so that a stored size can replace it; the destructor stores
    // the size again.
    core::CzytajRozmiarFormy(this);
}

TfrmCzynnWl::~TfrmCzynnWl() {
    core::ZapiszRozmiarFormy(this);
}

void TfrmCzynnWl::WykonajForm() {
    // Must come before exec(), which returns only when the window is closed.
    FormShow();
    exec();
}

void TfrmCzynnWl::FormShow() {
    cmbTypCzyn->setCurrentIndex(0);
    // The window is reused, so on a second showing the entry is already there and must not be
    // added twice.
    if (cmbTypCzyn->findText(u"Risk score"_s) < 0) cmbTypCzyn->addItem(u"Risk score"_s);
    cmbTypCzyn->setCurrentIndex(3);
    // Fewer than 5 entries means the customer's methods are not in the combo yet; mid() skips the
    // basic ones already listed.
    if (core::Opcje().MetodyKlienta && cmbTypCzyn->count() < 5) {
        cmbTypCzyn->addItems(TekstyMetod(true).mid(LiczbaMetodPodstawowych));
        cmbTypCzyn->setCurrentIndex(3);
    }
    const bool Pelne = core::PelnePrawo(core::Prawa().RWlasneCzynn);
    // bZmien is left enabled without full rights, since it is also the way to look at a
    // definition.
    bDodaj->setEnabled(Pelne);
    bbUsun->setEnabled(Pelne);
    StatusBar->showMessage(Pelne ? QString() : core::komunikatTylkoOdczyt());
    WypelnijListe();
}

void TfrmCzynnWl::WypelnijListe() {
    // Hidden first, so the button stays away for an index without a method and for methods other
    // than Risk Score.
    bRiskScore->hide();
    lbCzyn->clear();
    m_czynniki.clear();
    const MetodaOceny* m = MetodaPozycji(cmbTypCzyn->currentIndex());
    if (!m) return;
    NazwaKlasy = QString::fromUtf16(m->NazwaKlasy);
    RodzajMetody = m->RodzajMetody;
    // Needs all three: the Risk Score method, full rights to it and a registered command to run.
    if (RodzajMetody == rmRiskScore && core::Prawa().RRiskScore == core::pdPelny && polecenieRiskScore())
        bRiskScore->show();
    db::Transaction Tr(core::DajBazeDanych());
    m_czynniki = CzytajCzynniki(Tr, NazwaKlasy);
    Tr.commit();
    // Added in the order of m_czynniki, so row 2 of the list is m_czynniki[2].
    for (const TziWlCzyn& c : m_czynniki)
        lbCzyn->addItem(c.Nazwa);
    lbCzyn->setProperty("scrollWidth", core::DajSzerokoscListy(lbCzyn));
    // No row is current after a refill, so changing or deleting needs a fresh choice by the user.
    lbCzyn->setCurrentRow(-1);
}

const TziWlCzyn* TfrmCzynnWl::Rekord(int Wiersz) const {
    // The pointer leads into m_czynniki and holds only until the list is refilled or a row is
    // removed. Row -1, Qt's value for no row, gives nullptr.
    return Wiersz >= 0 && Wiersz < m_czynniki.size() ? &m_czynniki[Wiersz] : nullptr;
}

void TfrmCzynnWl::bDodajClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().RWlasneCzynn, this)) return;
    // A null record asks for a new factor of the current method; the list is read again only if
    // the window reports true.
    if (frmNowyCzynnik().WykonajForm(nullptr, RodzajMetody)) WypelnijListe();
}

void TfrmCzynnWl::bZmienClick() {
    // Qt keeps the current item apart from the selection, so a row counts only when it is both.
    const TziWlCzyn* r =
        lbCzyn->currentItem() && lbCzyn->currentItem()->isSelected() ? Rekord(lbCzyn->currentRow()) : nullptr;
    if (!r) {
        ui::prompter().warning(kTytulUwagi, u" Proszę wybrać czynnik!!!"_s, this);
        return;
    }
    // r points into m_czynniki, which a refill clears; the definition window gets a copy that does
    // not depend on it.
    const TziWlCzyn Kopia = *r;
    if (frmNowyCzynnik().WykonajForm(&Kopia, RodzajMetody)) WypelnijListe();
}

void TfrmCzynnWl::bbUsunClick() {
    const int Wiersz =
        lbCzyn->currentItem() && lbCzyn->currentItem()->isSelected() ? lbCzyn->currentRow() : -1;
    const TziWlCzyn* r = Rekord(Wiersz);
    if (!r) return;
    if (!core::SprawdzPrawoZapisu(core::Prawa().RWlasneCzynn, this)) return;
    const int Id = r->Id;
    // The checks run again in the deleting transaction, for what others did while we asked.
    const auto odmowa = [this](db::Transaction& Tr, int Id) {
        // True means the deletion is refused and the user has already been told why, so callers
        // only have to stop.
        switch (SprawdzUsuniecie(Tr, Id)) {
        case OdmowaUsuniecia::NaStanowisku:
            ui::prompter().warning(
                kTytulUwagi, u" Nie można usunąć czynnika, gdyż jest przypisany do stanowiska. "_s, this);
            return true;
        case OdmowaUsuniecia::WSesji:
            ui::prompter().warning(kTytulUwagi,
                                   u" Nie można usunąć czynnika, gdyż jest w sesji pomiarowej. "_s, this);
            return true;
        case OdmowaUsuniecia::Brak:
            break;
        }
        return false;
    };
    {
        // This first check has its own transaction, finished before the question, so none stays
        // open while the user decides.
        db::Transaction Tr(core::DajBazeDanych());
        const bool Odmowa = odmowa(Tr, Id);
        Tr.commit();
        if (Odmowa) return;
    }
    if (ui::prompter().yesNo(u"Usunąć czynnik ?"_s, u"Usunąć wskazany czynnik ?"_s, ui::Answer::Yes, this) !=
        ui::Answer::Yes)
        return;
    db::Transaction Tr(core::DajBazeDanych());
    // Nothing has been written at this point, so leaving without a commit loses nothing.
    if (odmowa(Tr, Id)) return;
    UsunCzynnik(Tr, Id, RodzajMetody);
    Tr.commit();
    // The row goes only after the commit: if the deletion throws, the list still shows the factor.
    // Both removals use the same index, which keeps the later rows matched.
    m_czynniki.removeAt(Wiersz);
    // takeItem() hands the item over to the caller, who has to delete it.
    delete lbCzyn->takeItem(Wiersz);
    lbCzyn->setProperty("scrollWidth", core::DajSzerokoscListy(lbCzyn));
}

void TfrmCzynnWl::bRiskScoreClick() {
    // The command is looked up again at each click, and without one the click does nothing.
    if (const auto* Polecenie = polecenieRiskScore()) (*Polecenie)(this);
}

TfrmCzynnWl& frmCzynnWl() {
    // Unlike polecenieRiskScore, this does not test exists(), so call it only once the registry
    // has been set up.
    return framework::FamilyRegistry::current().panelForm<TfrmCzynnWl>(u"TfrmCzynnWl"_s);
}

} // namespace kelm::own
