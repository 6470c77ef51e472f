/*
 * Lets the user build one list of chemical agents out of another, with a single window serving
 * both a workstation and the predefined list. WykonajForm resets the boxes and masks, has
 * bPokazClick read the names, loads the chosen list, shows the window and saves on OK. MaskaZrodel
 * picks the queries to run, while MaskaTypow and MaskaCLP filter the rows they return. A clicked
 * entry goes through wybierzPozycje, which reads its details and lets podswietl colour the hazard
 * boxes. Where boxes are changed with SilentCheck, the masks are set by hand to match.
 */
#include "factors/chemical/agents/choosers/substance_chooser.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/memo_window.h"
#include "core/program_state.h"
#include "core/small_windows.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/chemical/agents/choosers/hazard_boxes.h"
#include "factors/chemical/agents/choosers/substance_search.h"
#include "factors/chemical/agents/kinds.h"
#include "factors/chemical/rules/agent_selection.h"
#include "framework/factor_manager.h"
#include "framework/family_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

// The colour value keeps blue in its high byte, so 0xFF0000 is blue here and not red.
constexpr ui::TColor kNiebieski = 0xFF0000; // clBlue
constexpr ui::TColor kCzarny = 0;

// The column order is a contract with dodajWiersze, which reads the id, code and name from 0 to 2
// and the two hazard masks from 4 and 5.
const QString kZapytanieKolumny = u"SELECT DISTINCT DCzynn.ID,Kod,Nazwa,IDCzChem,TypCzynnika,TypCzynnH"_s;
// The validity period is half-open: a row valid from 1 January to 1 July counts on 1 January and
// no longer on 1 July. Each query that ends with this text needs :Data bound.
const QString kZapytanieDaty = u" AND ((DataWpr <= :Data) AND (DataObow > :Data))"_s;

// The query lines of a name source (bit 1, 2, 4 or 8; 0 for the predefined agents), without the
// ordering line.
QString zapytanieZrodla(int Bit) {
    // Ids below 8000 and ids from 8000 up are kept apart, so source 8 never overlaps the others.
    // Sources 1 and 4 split the lower ids by limit values: one limit other than -1 puts a row in
    // source 1, and three times -1 puts it in source 4. The text ends inside the WHERE clause, so
    // a caller can still append a condition before its ORDER BY.
    switch (Bit) {
    case 1:
        return kZapytanieKolumny +
               u" FROM DCzynn, DNDSChem WHERE DCzynn.ID < 8000 AND DCzynn.ID = IDCzChem AND "
               u" (NDS <>-1 OR NDSCh<>-1 OR NDSP<>-1)"_s +
               kZapytanieDaty;
    // The synonym stands in the third column in place of the name, so the rows can be read like
    // those of the other sources. An agent with three synonyms gives three rows with the same id.
    case 2:
        return u"SELECT DISTINCT DCzynn.ID,Kod,NazwaSynonim,DNDSChem.IDCzChem,TypCzynnika,TypCzynnH"
               u" FROM DCzynn, DNDSChem, DSynChem WHERE DCzynn.ID < 8000 AND DCzynn.ID = DSynChem.IDCzChem"
               u" AND DCzynn.ID = DNDSChem.IDCzChem"_s +
               kZapytanieDaty;
    case 4:
        return kZapytanieKolumny +
               u" FROM DCzynn, DNDSChem WHERE DCzynn.ID < 8000 AND DCzynn.ID = IDCzChem AND "
               u" (NDS = -1 AND NDSCh = -1 AND NDSP = -1)"_s +
               kZapytanieDaty;
    case 8:
        return kZapytanieKolumny +
               u" FROM DCzynn, DNDSChem WHERE DCzynn.ID >= 8000 AND DCzynn.ID = IDCzChem"_s + kZapytanieDaty;
    default:
        return kZapytanieKolumny + u" FROM DCzynn, DNDSChem WHERE DCzynn.ID = IDCzChem AND TYP = 1"_s +
               kZapytanieDaty;
    }
}

QCheckBox* box(QWidget* Rodzic, const QString& Nazwa, const QString& Tytul) {
    auto* b = new QCheckBox(Tytul, Rodzic);
    b->setObjectName(Nazwa);
    return b;
}

QLineEdit* poleTylkoDoOdczytu(QWidget* Rodzic, const QString& Nazwa) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setReadOnly(true);
    return e;
}

QListWidget* lista(QWidget* Rodzic, const QString& Nazwa, bool Sortowana) {
    auto* l = new QListWidget(Rodzic);
    l->setObjectName(Nazwa);
    l->setSortingEnabled(Sortowana);
    if (Sortowana) l->setToolTip(u"wpisz pierwszą literę pozycji z listy"_s);
    return l;
}

void ustawSzerokosc(QListWidget* l) {
    l->setProperty("scrollWidth", core::DajSzerokoscListy(l));
}

QDate dataStanu() {
    return core::programState().DataStanu;
}

} // namespace

// Builds the widgets, ties the boxes to the masks and hands the chosen list to the chemical kind.
// Nothing is read from the agent tables here; that waits for WykonajForm, which runs at each
// opening of the same window.
TfrmWybZwChem::TfrmWybZwChem()
    : TFormaWyboru(u"frmWybZwChem"_s, u"Wybór związków chemicznych"_s, KontekstPomocy) {
    bOk->setObjectName(u"bOK"_s);
    bOk->setDefault(true);
    bAnuluj->setToolTip(u"Anulowanie wprowadzonych danych."_s);
    auto* glowny = new QVBoxLayout(this);

    // The lists.
    auto* listy = new QHBoxLayout;
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(u"Nazwy czynników chemicznych"_s, this));
    lbNazwCzChem = lista(this, u"lbNazwCzChem"_s, true);
    // Without this policy the list would not emit customContextMenuRequested, which opens the menu
    // connected below.
    lbNazwCzChem->setContextMenuPolicy(Qt::CustomContextMenu);
    lewa->addWidget(lbNazwCzChem, 1);
    lewa->addWidget(core::przycisk(this, u"bSzukChem"_s, u"Szukaj"_s, this, [this] { bSzukChemClick(); }));
    auto* srodek = new QVBoxLayout;
    srodek->addStretch(1);
    bDodaj = core::przycisk(this, u"bDodaj"_s, u" &Dodaj"_s, this, [this] { bDodajClick(); });
    bUsun = core::przycisk(this, u"bUsun"_s, u" &Usuń"_s, this, [this] { bUsunClick(); });
    srodek->addWidget(bDodaj);
    srodek->addWidget(bUsun);
    srodek->addStretch(1);
    auto* prawa = new QVBoxLayout;
    lWybrane = new QLabel(u"Lista wybranych czynników chemicznych"_s, this);
    lWybrane->setObjectName(u"lWybrane"_s);
    prawa->addWidget(lWybrane);
    lbListWybrCzChem = lista(this, u"lbListWybrCzChem"_s, true);
    prawa->addWidget(lbListWybrCzChem, 1);
    listy->addLayout(lewa, 1);
    listy->addLayout(srodek);
    listy->addLayout(prawa, 1);
    glowny->addLayout(listy, 1);

    // The selected agent.
    auto* dane = new QGridLayout;
    dane->addWidget(new QLabel(u"Pełna nazwa "_s, this), 0, 0);
    mmNazwCzyn = new QPlainTextEdit(this);
    mmNazwCzyn->setObjectName(u"mmNazwCzyn"_s);
    mmNazwCzyn->setReadOnly(true);
    mmNazwCzyn->setMaximumHeight(60);
    dane->addWidget(mmNazwCzyn, 1, 0);
    dane->addWidget(new QLabel(u"Nazwy synonimów"_s, this), 0, 1);
    // Unsorted on purpose of order: wybierzPozycje puts the agent's own name first and its
    // synonyms after it.
    lbNazwSynonim = lista(this, u"lbNazwSynonim"_s, false);
    lbNazwSynonim->setMaximumHeight(60);
    dane->addWidget(lbNazwSynonim, 1, 1);
    dane->addWidget(new QLabel(u"Numery CAS"_s, this), 2, 0);
    dane->addWidget(new QLabel(u"Zwroty H"_s, this), 2, 1);
    eNrCas = poleTylkoDoOdczytu(this, u"eNrCas"_s);
    eZwrotH = poleTylkoDoOdczytu(this, u"eZwrotH"_s);
    dane->addWidget(eNrCas, 3, 0);
    dane->addWidget(eZwrotH, 3, 1);
    glowny->addLayout(dane);

    // The filter.
    auto* filtr = new QGroupBox(u"Kryteria wyboru czynników chemicznych:"_s, this);
    auto* fl = new QHBoxLayout(filtr);
    auto* zrodla = new QVBoxLayout;
    cbNazwCzyn = box(filtr, u"cbNazwCzyn"_s, u"Nazwy czynników chemicznych z listy NDS "_s);
    cbNazwSyn = box(filtr, u"cbNazwSyn"_s, u"Nazwy synonimów z listy NDS "_s);
    cbNazwPozost = box(filtr, u"cbNazwPozost"_s, u"Nazwy pozostałych czynników chemicznych"_s);
    cbWlasne = box(filtr, u"cbWlasne"_s, u"Własne czynniki"_s);
    cbPredefin = box(filtr, u"cbPredefin"_s, u"Predefiniowane czynniki"_s);
    cbKlasCLP = box(filtr, u"cbKlasCLP"_s, u"sklasyfikowane wg CLP"_s);
    cbKlasCLP->setChecked(true);
    // The boxes take the bits 1, 2, 4 and 8 in the order of this list, which has to agree with the
    // cases of zapytanieZrodla. With the mask at 1, ticking cbNazwPozost gives 5, and unticking
    // cbNazwCzyn then leaves 4.
    int bit = 1;
    for (QCheckBox* b : {cbNazwCzyn, cbNazwSyn, cbNazwPozost, cbWlasne}) {
        zrodla->addWidget(b);
        // The toggled signal also follows setChecked from code, so the cbPredefin handler below
        // keeps MaskaZrodel right just by changing the boxes. The bit is captured by value because
        // the loop goes on shifting it.
        connect(b, &QCheckBox::toggled, this, [this, bit](bool Zaznaczony) {
            MaskaZrodel = Zaznaczony ? (MaskaZrodel | bit) : (MaskaZrodel & ~bit);
        });
        bit <<= 1;
    }
    zrodla->addWidget(cbPredefin);
    zrodla->addWidget(cbKlasCLP);
    lPrzynalGrup = new QLabel(u"(przynależność do grupy czynników)"_s, filtr);
    lPrzynalGrup->setObjectName(u"lPrzynalGrup"_s);
    core::ustawKolorTekstu(lPrzynalGrup, kNiebieski);
    zrodla->addWidget(lPrzynalGrup);
    zrodla->addStretch(1);
    zrodla->addWidget(core::przycisk(filtr, u"bPokaz"_s, u"&Pokaż"_s, this, [this] { bPokazClick(); }));
    fl->addLayout(zrodla);

    // The index i goes straight into kPolaTypow, so the fields built by PolaTypow(false) must come
    // in the order of that table. The same holds for PolaCLP(false) and kPolaCLP below.
    pnlTypy = UtworzPanelPol(filtr, u"pnlTypy"_s, PolaTypow(false), 9, [this](int i, bool z) {
        typKlik(Pole(pnlTypy, kPolaTypow[size_t(i)].Nazwa), kPolaTypow[size_t(i)].Bit, false, true, z);
    });
    pnlTypy->hide();
    pnlTypyCLP = UtworzPanelPol(filtr, u"pnlTypyCLP"_s, PolaCLP(false), 12, [this](int i, bool z) {
        // NaTypie tells that a box of the CLP panel stands for a bit of TypCzynnika, so this panel
        // can change either mask.
        const PoleCLP& p = kPolaCLP[size_t(i)];
        typKlik(Pole(pnlTypyCLP, p.Nazwa), p.Bit, true, p.NaTypie, z);
    });
    fl->addWidget(pnlTypy, 1);
    fl->addWidget(pnlTypyCLP, 1);
    glowny->addWidget(filtr);
    glowny->addWidget(Przyciski());

    // Ticking it clears the four sources, which brings MaskaZrodel to 0, and bPokazClick then
    // lists the predefined agents. A source ticked afterwards is narrowed to its predefined
    // agents. Unticking goes back to the names with limit values. The clicked signal comes only
    // from the user, so changes made by code do not start this exchange.
    connect(cbPredefin, &QCheckBox::clicked, this, [this](bool Zaznaczony) {
        if (Zaznaczony)
            for (QCheckBox* b : {cbNazwCzyn, cbNazwSyn, cbNazwPozost, cbWlasne})
                b->setChecked(false);
        else
            cbNazwCzyn->setChecked(true);
    });
    connect(cbKlasCLP, &QCheckBox::clicked, this, db::guard([this] { klasCLPKlik(); }, this));
    for (QListWidget* l : {lbNazwCzChem, lbListWybrCzChem})
        connect(l, &QListWidget::itemClicked, this,
                db::guard([this, l](QListWidgetItem* e) { wybierzPozycje(l, e); }, this));
    // A synonym only replaces the full name shown; the CAS number, the phrases and the colours
    // belong to the agent and stay.
    connect(lbNazwSynonim, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* e) { mmNazwCzyn->setPlainText(e->text()); });
    connect(lbNazwCzChem, &QWidget::customContextMenuRequested, this, [this](const QPoint& Miejsce) {
        QMenu Menu(this);
        QAction* Nazwy = Menu.addAction(u"Lista związków chemicznych"_s);
        Menu.addAction(u"Lista związków chemicznych wraz z kodami"_s);
        // exec returns null when the menu is closed without a choice, and then no list is shown.
        if (QAction* a = Menu.exec(lbNazwCzChem->viewport()->mapToGlobal(Miejsce)))
            db::guarded([&] { pokazListe(a == Nazwy ? 1 : 2); }, this);
    });

    // The design size, or more where the hazard boxes need it to show their whole captions.
    const QSize Projekt(678, 643);
    // The layout is complete by now, so its minimum includes the hazard boxes. Each dimension
    // takes the larger value: a layout needing 700 by 600 gives 700 by 643.
    setMinimumSize(layout()->minimumSize().expandedTo(Projekt));
    resize(minimumSize());
    core::CzytajRozmiarFormy(this);
    core::centrujNaEkranie(this);
    // The kind gets the list widget once, here, because the later calls IniPolaFormCzynnNaStan and
    // UaktListeCzynnNaStan pass only the workstation. Number 2 has to be the chemical kind; if the
    // cast fails, the list is not handed over.
    TCzynnikChem* Rodzaj = dynamic_cast<TCzynnikChem*>(framework::ZarzadcaCzynnikow().DajCzynnik(2));
    if (Rodzaj) Rodzaj->UstawListeWybranych(lbListWybrCzChem);
}

TfrmWybZwChem::~TfrmWybZwChem() {
    core::ZapiszRozmiarFormy(this);
}

// Asked when the buttons are enabled, again in their handlers and once more before saving. The
// search window asks it too before adding an entry.
bool TfrmWybZwChem::MoznaZmieniac() const {
    return core::Prawa().ACZYNSTAN >= core::pdPelny;
}

// Runs one whole modal session. The order matters: the boxes come first, then the masks derived
// from them, then the name list that uses the masks, then the chosen list. A null workstation
// means the predefined list.
void TfrmWybZwChem::WykonajForm(framework::TStanowisko* Stanowisko) {
    for (QCheckBox* b : {cbNazwSyn, cbNazwPozost, cbWlasne})
        core::SilentCheck(b, false);
    core::SilentCheck(cbNazwCzyn, true);
    for (QCheckBox* b : pnlTypy->findChildren<QCheckBox*>())
        core::SilentCheck(b, false);
    for (QCheckBox* b : pnlTypyCLP->findChildren<QCheckBox*>())
        core::SilentCheck(b, false);
    czysc();
    m_stanowisko = Stanowisko;
    if (Stanowisko) {
        ui::setHelpContext(this, KontekstPomocy);
        lWybrane->setText(u"Lista wybranych czynników chemicznych"_s);
        cbPredefin->show();
        // The window is reused, so cbPredefin can still be ticked from an earlier opening. The
        // name source is then cleared again, which makes MaskaZrodel 0 below and lists the
        // predefined agents.
        if (cbPredefin->isChecked()) core::SilentCheck(cbNazwCzyn, false);
    } else {
        ui::setHelpContext(this, KontekstPomocyPredefiniowanych);
        lWybrane->setText(u"Lista predefiniowanych czynników chemicznych"_s);
        cbPredefin->hide();
    }
    bDodaj->setEnabled(MoznaZmieniac());
    bUsun->setEnabled(MoznaZmieniac());

    ustawPodpisyWgDaty();
    // The hazard boxes were all unticked above, so both masks start at 0. MaskaZrodel can only be
    // 1 or 0, since cbNazwCzyn is the one source that may be ticked here.
    MaskaTypow = 0;
    MaskaCLP = 0;
    MaskaZrodel = cbNazwCzyn->isChecked() ? 1 : 0;
    // Forgets the list of the previous session, so podswietl colours nothing until an entry is
    // chosen in this one.
    m_ostatnia = nullptr;
    // A failed query is shown; the window opens with what was read before it.
    db::guarded([this] { bPokazClick(); }, this);
    // Guarded apart from the name list, so a failure there does not keep the chosen list from
    // being read.
    db::guarded(
        [this, Stanowisko] {
            if (Stanowisko) {
                if (framework::TGenCzynnik* Rodzaj = framework::ZarzadcaCzynnikow().DajCzynnik(2))
                    Rodzaj->IniPolaFormCzynnNaStan(Stanowisko);
            } else {
                czytajPredefiniowane();
            }
        },
        this);
    podswietl();

    // Closing with anything but OK, or without the full right, skips both ways of saving.
    if (exec() == QDialog::Accepted && MoznaZmieniac()) {
        if (Stanowisko) {
            if (framework::TGenCzynnik* Rodzaj = framework::ZarzadcaCzynnikow().DajCzynnik(2))
                Rodzaj->UaktListeCzynnNaStan(Stanowisko);
        } else {
            db::guarded([this] { zapiszPredefiniowane(); }, this);
        }
    }
    // The window lives on after closing, so the entries are dropped here and m_ostatnia no longer
    // points to a list whose selection is gone.
    lbNazwCzChem->clear();
    lbListWybrCzChem->clear();
    lbNazwSynonim->clear();
    m_ostatnia = nullptr;
}

void TfrmWybZwChem::czysc() {
    lbListWybrCzChem->clear();
    lbNazwSynonim->clear();
    eNrCas->clear();
    eZwrotH->clear();
    mmNazwCzyn->clear();
}

// Follows the status date: with carcinogen categories in force the first two boxes get the
// category captions, the two mutagen boxes appear and the poison box goes. Only captions and
// visibility change; typKlik still takes the bits from kPolaTypow. The object names used here must
// match those of the panel's fields.
void TfrmWybZwChem::ustawPodpisyWgDaty() {
    const bool Kategorie = CzyKategorieRakotworcze(dataStanu());
    const PoleTypu& rak = Kategorie ? kRakotworczeKat1 : kPolaTypow[0];
    const PoleTypu& prawd = Kategorie ? kRakotworczeKat2 : kPolaTypow[1];
    pnlTypy->findChild<QCheckBox*>(u"cbTypRak"_s)->setText(QString::fromUtf16(rak.Tytul));
    pnlTypy->findChild<QCheckBox*>(u"cbTypPrawdRak"_s)->setText(QString::fromUtf16(prawd.Tytul));
    for (const QString& n : {u"cbMutK1"_s, u"cbMutK2"_s})
        pnlTypy->findChild<QCheckBox*>(n)->setVisible(Kategorie);
    pnlTypy->findChild<QCheckBox*>(u"cbTypTrucizna"_s)->setVisible(!Kategorie);
}

bool TfrmWybZwChem::PrzechodziFiltr(int TypCzynnika, int TypCzynnH) const {
    // The qualified name is needed because the member hides the free function of the same name.
    return chemical::PrzechodziFiltr(TypCzynnika, TypCzynnH, MaskaTypow, MaskaCLP, cbKlasCLP->isChecked());
}

// Runs a prepared query and appends the rows that pass the filter. It does not clear the list, so
// bPokazClick can gather several sources in one. The query must contain :Data and keep the column
// order of kZapytanieKolumny.
void TfrmWybZwChem::dodajWiersze(db::Query& q, QListWidget* Lista) {
    q.bind(u"Data"_s, dataStanu()).exec();
    while (q.next()) {
        const int T = q.value(4).toInt();
        const int H = q.value(5).toInt();
        if (!PrzechodziFiltr(T, H)) continue;
        DodajPozycje(Lista, TCzynnikChem::CreateZDanymi(q.value(0).toInt(), q.value(1).toString().trimmed(),
                                                        q.value(2).toString(), T, H));
    }
    ustawSzerokosc(Lista);
}

void TfrmWybZwChem::bPokazClick() {
    lbNazwCzChem->clear();
    // isHidden tells whether the box itself was hidden, as in the predefined mode. isVisible would
    // not do, because WykonajForm calls this before the window is shown and it would be false in
    // both modes.
    const QString Predefiniowane =
        cbPredefin->isChecked() && !cbPredefin->isHidden() ? u" AND Typ = 1"_s : QString();
    db::Transaction Tr(core::DajBazeDanych());
    if (MaskaZrodel == 0) {
        db::Query q(Tr, zapytanieZrodla(0) + u" ORDER BY Nazwa"_s);
        dodajWiersze(q, lbNazwCzChem);
    }
    // Each set bit runs its own query: a mask of 5 reads source 1 and then source 4. The list
    // sorts itself, so the sources end up mixed by text, and an agent can stand there under its
    // name and under each synonym.
    for (int Bit : {1, 2, 4, 8}) {
        if (!(MaskaZrodel & Bit)) continue;
        db::Query q(Tr, zapytanieZrodla(Bit) + Predefiniowane +
                            (Bit == 2 ? u" ORDER BY NazwaSynonim"_s : u" ORDER BY Nazwa"_s));
        dodajWiersze(q, lbNazwCzChem);
    }
    // Ends this transaction before wybierzPozycje opens its own for the first entry.
    Tr.commit();
    if (lbNazwCzChem->count() > 0) {
        // Setting the current row emits no itemClicked, so the details have to be asked for
        // directly.
        lbNazwCzChem->setCurrentRow(0);
        wybierzPozycje(lbNazwCzChem, lbNazwCzChem->item(0));
    }
}

// Fills the detail fields for an entry of either list, then brings the CLP box and the colours in
// line with it. An entry without agent data changes nothing.
void TfrmWybZwChem::wybierzPozycje(QListWidget* Lista, QListWidgetItem* Element) {
    const std::optional<TCzynnikChemPozycja> P = Pozycja(Element);
    if (!P) return;
    mmNazwCzyn->setPlainText(Element->text());
    db::Transaction Tr(core::DajBazeDanych());
    const db::Params Param{{u"Id"_s, P->Id}, {u"Data"_s, dataStanu()}};
    // Gives the first value of one DNDSChem column on the status date, or an empty text when there
    // is no row. The column name is joined into the SQL because a parameter can stand only for a
    // value, so it must come from a literal in the code.
    const auto pierwsza = [&](const QString& Kolumna) {
        db::Query q(Tr, u"SELECT DISTINCT "_s + Kolumna +
                            u" FROM DNDSChem WHERE IDCzChem = :Id"
                            u" AND ((DNDSCHEM.DataWpr <= :Data) AND (DNDSCHEM.DataObow > :Data))"_s);
        q.bind(Param).exec();
        return q.next() ? q.value(0).toString() : QString();
    };
    eNrCas->setText(pierwsza(u"NrCas"_s));
    // The phrases are stored with # between them: H225#H319 is shown as H225;H319.
    eZwrotH->setText(pierwsza(u"ZwrotH"_s).replace(u'#', u';'));
    lbNazwSynonim->clear();
    {
        db::Query q(Tr, u"SELECT DCzynn.ID,Kod,Nazwa,TypCzynnika,TypCzynnH FROM DCzynn, DNDSCHEM "
                        u" WHERE DCzynn.ID = :Id AND DCzynn.ID = IDCzChem "_s +
                            kZapytanieDaty);
        q.bind(Param).exec();
        // One row is enough: the query has no DISTINCT, and several valid DNDSChem rows would
        // repeat the same name.
        if (q.next())
            DodajPozycje(lbNazwSynonim, TCzynnikChem::CreateZDanymi(
                                            q.value(0).toInt(), q.value(1).toString().trimmed(),
                                            q.value(2).toString(), q.value(3).toInt(), q.value(4).toInt()));
    }
    {
        db::Query q(
            Tr,
            u"SELECT DISTINCT DCzynn.ID,Kod,NazwaSynonim,TypCzynnika,TypCzynnH"
            u" FROM DCzynn, DSynChem, DNDSCHEM WHERE DCzynn.ID = DSynChem.IDCzChem AND DCzynn.ID = :Id"
            u" AND DCzynn.ID = DNDSCHEM.IDCzChem "
            u" AND ((DNDSCHEM.DataWpr <= :Data) AND (DNDSCHEM.DataObow > :Data)) ORDER BY NazwaSynonim"_s);
        q.bind(Param).exec();
        while (q.next())
            DodajPozycje(lbNazwSynonim, TCzynnikChem::CreateZDanymi(
                                            q.value(0).toInt(), q.value(1).toString().trimmed(),
                                            q.value(2).toString(), q.value(3).toInt(), q.value(4).toInt()));
    }
    Tr.commit();
    ustawSzerokosc(lbNazwSynonim);
    // Has to be set before podswietl, which takes the agent from the current item of this list.
    m_ostatnia = Lista;
    // A negative TypCzynnH means no CLP classification. With the box ticked, an agent with -1
    // unticks it and brings up the hazard types, while 0 keeps the CLP panel. The switch also
    // drops the filter masks, so the next bPokazClick lists without a hazard filter.
    const bool KlasCLP = P->TypCzynnH >= 0;
    if (cbKlasCLP->isChecked() != KlasCLP) {
        core::SilentCheck(cbKlasCLP, KlasCLP);
        klasCLPKlik();
    }
    podswietl();
}

// Swaps the panels and starts the filter afresh. podswietl unticks the boxes of the panel it hides
// without telling typKlik, so the masks are cleared here; otherwise they would go on filtering by
// boxes no longer ticked.
void TfrmWybZwChem::klasCLPKlik() {
    podswietl();
    MaskaTypow = 0;
    MaskaCLP = 0;
}

// Shows the panel that fits cbKlasCLP and colours its boxes by the agent chosen last. Colour tells
// what the agent is, the tick what the filter asks for, and the two are independent. Without a
// chosen agent both values stay 0 and all captions are black.
void TfrmWybZwChem::podswietl() {
    int T = 0, H = 0;
    if (m_ostatnia)
        if (const auto P = Pozycja(m_ostatnia->currentItem())) {
            T = P->TypCzynnika;
            H = P->TypCzynnH;
        }
    const bool CLP = cbKlasCLP->isChecked();
    QWidget* Ukryty = CLP ? pnlTypy : pnlTypyCLP;
    pnlTypyCLP->setVisible(CLP);
    pnlTypy->setVisible(!CLP);
    for (QCheckBox* b : Ukryty->findChildren<QCheckBox*>())
        core::SilentCheck(b, false);
    lPrzynalGrup->setVisible(CLP ? H != 0 : T != 0);
    const auto koloruj = [](QWidget* Panel, const char16_t* Nazwa, bool Ustawiony) {
        core::ustawKolorTekstu(Pole(Panel, Nazwa), Ustawiony ? kNiebieski : kCzarny);
    };
    if (CLP) {
        // In two's complement -1 has all bits set, so without this limit an unclassified agent
        // would light up every class.
        const int Klasy = std::max(H, 0);
        for (const PoleCLP& p : kPolaCLP)
            koloruj(pnlTypyCLP, p.Nazwa, ((p.NaTypie ? T : Klasy) & p.Bit) != 0);
    } else {
        // With T equal to 5 the boxes of bits 1 and 4 turn blue and the others black.
        for (const PoleTypu& p : kPolaTypow)
            koloruj(pnlTypy, p.Nazwa, (T & p.Bit) != 0);
    }
}

// Keeps the masks in step with the hazard boxes. The list itself changes only at the next
// bPokazClick. With a mask of 5, unticking the box of bit 4 leaves 1.
void TfrmWybZwChem::typKlik(QCheckBox* Box, int Bit, bool NaCLP, bool NaTypie, bool Zaznaczony) {
    // A box of the hidden panel changes no mask.
    if (NaCLP != cbKlasCLP->isChecked() || Box->parentWidget()->isHidden()) return;
    int& Maska = NaTypie ? MaskaTypow : MaskaCLP;
    Maska = Zaznaczony ? (Maska | Bit) : (Maska & ~Bit);
}

// Also serves the search window. The right to change the list is not tested here, so a caller has
// to ask MoznaZmieniac first. A refused entry leaves the list as it was.
bool TfrmWybZwChem::DodajDoWybranych(const TCzynnikChemPozycja& P) {
    for (int i = 0; i < lbListWybrCzChem->count(); ++i) {
        QListWidgetItem* e = lbListWybrCzChem->item(i);
        const auto Jest = Pozycja(e);
        // Taken once by its name and once by a synonym it would stand twice on the workstation.
        if (e->text() == P.Nazwa || (Jest && Jest->Id == P.Id)) return false;
    }
    DodajPozycje(lbListWybrCzChem, P);
    ustawSzerokosc(lbListWybrCzChem);
    return true;
}

void TfrmWybZwChem::bDodajClick() {
    if (!MoznaZmieniac()) return;
    QListWidgetItem* e = lbNazwCzChem->currentItem();
    // The current item of a list need not be selected, so both are required. The entry is added to
    // the chosen list and also stays among the names.
    if (!e || !e->isSelected()) return;
    if (const auto P = Pozycja(e)) DodajDoWybranych(*P);
}

void TfrmWybZwChem::bUsunClick() {
    if (!MoznaZmieniac()) return;
    QListWidgetItem* e = lbListWybrCzChem->currentItem();
    if (!e || !e->isSelected()) return;
    // After the deletion the list may make a neighbour current, and podswietl would then colour by
    // an agent nobody clicked.
    if (m_ostatnia == lbListWybrCzChem) m_ostatnia = nullptr;
    // Deleting the item also takes it out of the list widget.
    delete e;
}

void TfrmWybZwChem::bSzukChemClick() {
    frmChemSzuk().WykonajForm();
}

void TfrmWybZwChem::pokazListe(int Tryb) {
    core::TMemForm Okno(this);
    Okno.setWindowTitle(u"Lista czynników chemicznych przynależnych do zaznaczonych grup"_s);
    Okno.PokazListe(this, lbNazwCzChem, Tryb);
}

// Loads the flagged agents and remembers their ids for zapiszPredefiniowane. The ids are cleared
// before the query, so a failed read leaves none from an earlier opening.
void TfrmWybZwChem::czytajPredefiniowane() {
    lbListWybrCzChem->clear();
    m_predefiniowane.clear();
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, zapytanieZrodla(0) + u" ORDER BY Nazwa"_s);
    dodajWiersze(q, lbListWybrCzChem);
    Tr.commit();
    // Taken from the list and not from the rows, so an agent left out by the date or the filter is
    // not remembered and its flag is not reset on saving.
    for (int i = 0; i < lbListWybrCzChem->count(); ++i)
        if (const auto P = Pozycja(lbListWybrCzChem->item(i))) m_predefiniowane << P->Id;
}

void TfrmWybZwChem::zapiszPredefiniowane() {
    // All or nothing: a failure leaves the stored list as it was.
    db::Transaction Tr(core::DajBazeDanych());
    db::Query& q = Tr.prepared(u" UPDATE DCzynn SET  Typ = :Typ WHERE ID = :Id"_s);
    // Clearing must come before setting, as an agent kept on the list gets both updates. With 10
    // and 20 read and 20 and 30 on the list, 10 ends at 0, 20 goes to 0 and back to 1, and 30 gets
    // 1.
    for (int Id : std::as_const(m_predefiniowane))
        q.bind({{u"Typ"_s, 0}, {u"Id"_s, Id}}).exec();
    for (int i = 0; i < lbListWybrCzChem->count(); ++i)
        if (const auto P = Pozycja(lbListWybrCzChem->item(i)))
            q.bind({{u"Typ"_s, 1}, {u"Id"_s, P->Id}}).exec();
    Tr.commit();
}

TfrmWybZwChem& frmWybZwChem() {
    return framework::FamilyRegistry::current().panelForm<TfrmWybZwChem>(u"TfrmWybZwChem"_s);
}

} // namespace kelm::chemical
