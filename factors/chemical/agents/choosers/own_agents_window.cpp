/*
 * Shows chemical agents in a list, lets the user define and change their names, codes, limits and
 * hazard classification, and writes them to the database. WykonajForm loads the agents and runs
 * the dialog; wybierz copies a record into the fields, and zapiszRekord checks the fields and puts
 * them into a record in memory. Database writes wait for zapiszListe, which runs on closing with
 * mrOk and before bPokazClick reloads; bUsunClick deletes at once. The members ZwrotH, NumZwrotR,
 * TypCzynnika and TypCzynnH hold the classification being edited, so they must be filled or
 * cleared together with the fields.
 */
#include "factors/chemical/agents/choosers/own_agents_window.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/number_format.h"
#include "core/program_state.h"
#include "core/small_windows.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/chemical/agents/choosers/hazard_boxes.h"
#include "factors/chemical/agents/choosers/phrase_pickers.h"
#include "factors/chemical/agents/substances.h"
#include "factors/chemical/rules/agent_selection.h"
#include "framework/family_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

constexpr ui::TColor kKolorEdycji = 14680063;
constexpr ui::TColor kKolorZablokowany = 15987699;
constexpr int kRolaRekordu = Qt::UserRole + 7;

// wczytaj reads these columns by position, so a new or moved column means changing its indexes
// too. The two tables are joined in the WHERE part that each caller appends (DCzynn.ID =
// IDCzChem); without it each agent would pair with each limit row.
const QString kKolumnyDodChem = u"SELECT DISTINCT DCzynn.ID,Kod,Nazwa,NDS,NDSCh,NDSP,TypCzynnika,NrCAS, "
                                u"NumZwrotR,KatZagr,StanSkup,TempWrz,"
                                u"NazwaUzup,ZwrotH,TypCzynnH FROM DCzynn, DNDSChem"_s;
const QString kUwaga = u"Uwaga"_s;
const QString kBrakWskazania = u"Nie wskazano substancji na liście"_s;
const QString kBrakNazwy = u" Uzupełnij nazwę substancji !"_s;
const QString kNazwaNaLiscie = u" Substancja o tej nazwie już została dodana do listy"_s;
const QString kKodNaLiscie = u" Substancja o tym kodzie już została dodana do listy"_s;
const QString kNazwaWBazie = u" Substancja o tej nazwie jest już w bazie !"_s;

QLineEdit* pole(QWidget* Rodzic, const QString& Nazwa, int Dlugosc) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    if (Dlugosc > 0) e->setMaxLength(Dlugosc);
    return e;
}

void ustawPole(QWidget* w, bool Wlaczone) {
    w->setEnabled(Wlaczone);
    core::ustawKolor(w, Wlaczone ? kKolorEdycji : kKolorZablokowany, QPalette::Base);
}

// -1 stands for "no value" in the records and shows as an empty field; zapiszRekord turns an empty
// field back into -1.
QString liczba(float v) {
    return v == -1 ? QString() : core::FormatujLiczbe(v);
}

QDate dzienStanuDodChem() {
    return core::programState().DataStanu;
}

void komunikat(const QString& Tekst, QWidget* Rodzic) {
    ui::prompter().message(Tekst, Rodzic);
}

bool potwierdz(const QString& Tekst, QWidget* Rodzic) {
    return ui::prompter().okCancel(kUwaga, Tekst, ui::Answer::Ok, Rodzic) == ui::Answer::Ok;
}

} // namespace

TfrmDodChem::TfrmDodChem() {
    setObjectName(u"frmDodChem"_s);
    setWindowTitle(u"Definiowanie czynników chemicznych"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* glowny = new QHBoxLayout(this);

    // The list and its mode.
    auto* lewa = new QVBoxLayout;
    cbWlasne = new QCheckBox(u"Czynniki własne"_s, this);
    cbWlasne->setObjectName(u"cbWlasne"_s);
    cbBezNDS = new QCheckBox(u"Bez ustalonych wartości dopuszczalnych"_s, this);
    cbBezNDS->setObjectName(u"cbBezNDS"_s);
    lewa->addWidget(cbWlasne);
    lewa->addWidget(cbBezNDS);
    lewa->addWidget(new QLabel(u"Lista czynników chemicznych"_s, this));
    lbNazwCzChem = new QListWidget(this);
    lbNazwCzChem->setObjectName(u"lbNazwCzChem"_s);
    lbNazwCzChem->setSortingEnabled(true);
    lbNazwCzChem->setToolTip(u"wpisz pierwszą literę pozycji z listy"_s);
    lewa->addWidget(lbNazwCzChem, 1);
    glowny->addLayout(lewa, 1);

    // The agent's data.
    auto* prawa = new QVBoxLayout;
    auto* dane = new QGridLayout;
    dane->addWidget(new QLabel(u"Pełna nazwa :"_s, this), 0, 0);
    mmNazwCzyn = new QPlainTextEdit(this);
    mmNazwCzyn->setObjectName(u"mmNazwCzyn"_s);
    mmNazwCzyn->setMaximumHeight(60);
    core::ograniczDlugosc(mmNazwCzyn, 250);
    dane->addWidget(mmNazwCzyn, 0, 1, 1, 3);
    dane->addWidget(new QLabel(u"Nazwa uzupełniająca  "_s, this), 1, 0);
    eNazwaUzup = pole(this, u"eNazwaUzup"_s, 32);
    dane->addWidget(eNazwaUzup, 1, 1, 1, 3);
    dane->addWidget(new QLabel(u"Kod : "_s, this), 2, 0);
    eKod = pole(this, u"eKod"_s, 20);
    dane->addWidget(eKod, 2, 1);
    dane->addWidget(new QLabel(u"Numery CAS"_s, this), 2, 2);
    eNrCas = pole(this, u"eNrCas"_s, 64);
    dane->addWidget(eNrCas, 2, 3);
    prawa->addLayout(dane);

    auto* grupy = new QGroupBox(u"Przynależność do grupy czynników :"_s, this);
    auto* gl = new QVBoxLayout(grupy);
    auto* naglowek = new QHBoxLayout;
    cbKlasCLP = new QCheckBox(u" wg CLP"_s, grupy);
    cbKlasCLP->setObjectName(u"cbKlasCLP"_s);
    cbKlasCLP->setChecked(true);
    zZwrotyH = core::przycisk(grupy, u"zZwrotyH"_s, u"&ZwrotyH"_s, this, [this] { zZwrotyHClick(); });
    naglowek->addWidget(cbKlasCLP);
    naglowek->addStretch(1);
    naglowek->addWidget(zZwrotyH);
    gl->addLayout(naglowek);
    // The click handlers are empty because nothing follows from a tick at once: zapiszRekord reads
    // the boxes when the agent is added or changed.
    Panel1 = UtworzPanelPol(grupy, u"Panel1"_s, PolaTypow(true), 9, [](int, bool) {});
    Panel2 = UtworzPanelPol(grupy, u"Panel2"_s, PolaCLP(true), 12, [](int, bool) {});
    Panel1->hide();
    gl->addWidget(Panel1);
    gl->addWidget(Panel2);
    prawa->addWidget(grupy);

    rgWartDop = new QGroupBox(u" Wartości NDS, NDSCh, NDSP "_s, this);
    rgWartDop->setObjectName(u"rgWartDop"_s);
    auto* rl = new QHBoxLayout(rgWartDop);
    rbUstalone = new QRadioButton(u"ustalone"_s, rgWartDop);
    rbUstalone->setObjectName(u"rbUstalone"_s);
    rbNieUstalone = new QRadioButton(u"nie ustalone"_s, rgWartDop);
    rbNieUstalone->setObjectName(u"rbNieUstalone"_s);
    rbUstalone->setChecked(true);
    rl->addWidget(rbUstalone);
    rl->addWidget(rbNieUstalone);
    prawa->addWidget(rgWartDop);

    ts1 = new QWidget(this);
    ts1->setObjectName(u"ts1"_s);
    auto* l1 = new QGridLayout(ts1);
    l1->addWidget(new QLabel(u"Wartości dopuszczalne   :"_s, ts1), 0, 0, 1, 3);
    eNDSDop = pole(ts1, u"eNDSDop"_s, 0);
    eNDSChDop = pole(ts1, u"eNDSChDop"_s, 0);
    eNDSPDop = pole(ts1, u"eNDSPDop"_s, 0);
    int w = 1;
    for (const auto& [Etykieta, Pole] : {std::pair{u"NDS :"_s, eNDSDop}, std::pair{u"NDSCh :"_s, eNDSChDop},
                                         std::pair{u"NDSP : "_s, eNDSPDop}}) {
        l1->addWidget(new QLabel(Etykieta, ts1), w, 0);
        l1->addWidget(Pole, w, 1);
        l1->addWidget(new QLabel(u" [mg/m3]"_s, ts1), w, 2);
        l1->addWidget(new QLabel(u"*"_s, ts1), w, 3);
        Pole->installEventFilter(this);
        ++w;
    }
    auto* uwaga =
        new QLabel(u"*) Wartości dopuszczalne określone na podstawie norm zagranicznych lub uzyskane od "
                   u"jednostek uprawnionych do ich określania."_s,
                   ts1);
    uwaga->setWordWrap(true);
    l1->addWidget(uwaga, w, 0, 1, 4);
    prawa->addWidget(ts1);

    ts2 = new QWidget(this);
    ts2->setObjectName(u"ts2"_s);
    auto* l2 = new QGridLayout(ts2);
    l2->addWidget(new QLabel(u"Kategoria zagrożenia:"_s, ts2), 0, 0);
    cbKatZagr = new QComboBox(ts2);
    cbKatZagr->setObjectName(u"cbKatZagr"_s);
    cbKatZagr->addItems({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s});
    l2->addWidget(cbKatZagr, 0, 1);
    l2->addWidget(new QLabel(u"Stan skupienia:"_s, ts2), 1, 0);
    cbStanSkup = new QComboBox(ts2);
    cbStanSkup->setObjectName(u"cbStanSkup"_s);
    cbStanSkup->addItems({u"ciecz"_s, u"ciało stałe"_s});
    l2->addWidget(cbStanSkup, 1, 1);
    lTempWrz = new QLabel(u"Temperatura wrzenia:"_s, ts2);
    l2->addWidget(lTempWrz, 2, 0);
    eTempWrz = pole(ts2, u"eTempWrz"_s, 20);
    eTempWrz->installEventFilter(this);
    l2->addWidget(eTempWrz, 2, 1);
    bOkresl = core::przycisk(ts2, u"bOkresl"_s, u"&Określ"_s, this, [this] { bOkreslClick(); });
    l2->addWidget(bOkresl, 0, 2);
    ts2->hide();
    prawa->addWidget(ts2);

    auto* przyciski = new QHBoxLayout;
    bPokaz = core::przycisk(this, u"bPokaz"_s, u"&Pokaż"_s, this, [this] { bPokazClick(); });
    bDodaj = core::przycisk(this, u"bDodaj"_s, u"&Dodaj"_s, this, [this] { bDodajClick(); });
    bZmien = core::przycisk(this, u"bZmien"_s, u"&Zmień"_s, this, [this] { bZmienClick(); });
    bUsun = core::przycisk(this, u"bUsun"_s, u"&Usuń"_s, this, [this] { bUsunClick(); });
    bCzysc = core::przycisk(this, u"bCzysc"_s, u"Czyść"_s, this, [this] { bCzyscClick(); });
    bZamknij = core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s);
    // mrOk is what makes WykonajForm store the list. Closing by Escape goes through reject
    // instead, which asks first and leaves the pending changes unstored.
    connect(bZamknij, &QPushButton::clicked, this, [this] { done(core::mrOk); });
    for (QWidget* b : std::initializer_list<QWidget*>{bPokaz, bDodaj, bZmien, bUsun, bCzysc, bZamknij})
        przyciski->addWidget(b);
    prawa->addStretch(1);
    prawa->addLayout(przyciski);
    glowny->addLayout(prawa, 2);

    eKod->installEventFilter(this);
    // The mode pair: exactly one of the two is ticked.
    for (auto [Box, Drugi] : {std::pair{cbWlasne, cbBezNDS}, std::pair{cbBezNDS, cbWlasne}})
        connect(Box, &QCheckBox::clicked, this,
                db::guard(
                    [this, Box, Drugi](bool Zaznaczony) {
                        // Clicking a ticked box must not leave both empty: with cbWlasne ticked, a
                        // click sends false, so cbWlasne is ticked again and cbBezNDS cleared. The
                        // list itself changes when bPokazClick runs.
                        core::SilentCheck(Zaznaczony ? Drugi : Box, !Zaznaczony);
                        core::SilentCheck(Zaznaczony ? Box : Drugi, Zaznaczony);
                    },
                    this));
    // clicked and activated fire for the user's actions but not for changes made in code, so code
    // that sets these controls has to call the matching rule itself.
    connect(cbKlasCLP, &QCheckBox::clicked, this, [this] { regulaCLP(); });
    connect(rbUstalone, &QRadioButton::clicked, this, [this] { regulaStrony(); });
    connect(rbNieUstalone, &QRadioButton::clicked, this, [this] { regulaStrony(); });
    connect(cbStanSkup, &QComboBox::activated, this, [this] { regulaStanu(); });
    connect(lbNazwCzChem, &QListWidget::itemClicked, this,
            db::guard([this](QListWidgetItem* e) { wybierz(e); }, this));

    setMinimumSize(688, 630);
    resize(688, 630);
    core::CzytajRozmiarFormy(this);
    core::centrujNaEkranie(this);
}

TfrmDodChem::~TfrmDodChem() {
    core::ZapiszRozmiarFormy(this);
}

// Gives null for a null item or a key without a record, so currentItem() can be passed unchecked.
// The pointer stays owned by m_rekordy and dies with usunPozycje or wyczyscListe.
TCzynChemDod* TfrmDodChem::Rekord(const QListWidgetItem* Element) const {
    if (!Element) return nullptr;
    const auto it = m_rekordy.find(Element->data(kRolaRekordu).toInt());
    return it == m_rekordy.end() ? nullptr : it->second.get();
}

bool TfrmDodChem::trybWlasnych() const {
    return !cbBezNDS->isChecked();
}

// isHidden tells what was set on ts1 itself; isVisible would also be false while the whole window
// is not shown.
bool TfrmDodChem::strona1() const {
    return !ts1->isHidden();
}

// ---- opening and the list ----------------------------------------------------------------------

void TfrmDodChem::WykonajForm() {
    const bool Pelne = core::Prawa().ACZYNSTAN >= core::pdPelny;
    // From 2018 on the hazard category is picked together with the H phrases (bOkreslClick).
    // regulaStrony reads this flag, so it is set before ustawTryb.
    m_od2018 = dzienStanuDodChem() >= QDate(2018, 1, 1);
    core::SilentCheck(cbWlasne, true);
    core::SilentCheck(cbBezNDS, false);
    ustawTryb();
    // bZmien gets its state here and not in ustawTryb, so it stays usable for the agents without
    // limits.
    for (QWidget* b : std::initializer_list<QWidget*>{bDodaj, bZmien, bUsun})
        b->setEnabled(Pelne);

    const bool Kategorie = CzyKategorieRakotworcze(dzienStanuDodChem());
    Pole(Panel1, u"cbTypRak")
        ->setText(QString::fromUtf16((Kategorie ? kRakotworczeKat1 : kPolaTypow[0]).TytulDopelniacz));
    Pole(Panel1, u"cbTypPrawdRak")
        ->setText(QString::fromUtf16((Kategorie ? kRakotworczeKat2 : kPolaTypow[1]).TytulDopelniacz));
    for (const char16_t* n : {u"cbMutK1", u"cbMutK2"})
        Pole(Panel1, n)->setVisible(Kategorie);
    Pole(Panel1, u"cbTypTrucizna")->setVisible(!Kategorie);
    // The own agents valid at the reference date.
    db::guarded(
        [this] {
            wczytaj(kKolumnyDodChem +
                    u" WHERE DCzynn.ID >= 8000 AND DCzynn.ID = IDCzChem "
                    u" AND (DataWpr < :DataPom) AND (DataObow >= :DataPom) ORDER BY Nazwa"_s);
        },
        this);
    czysc();

    if (exec() == core::mrOk && Pelne) zapiszListe();
    wyczyscListe();
}

void TfrmDodChem::ustawTryb() {
    const bool Wlasne = trybWlasnych();
    const bool Pelne = core::Prawa().ACZYNSTAN >= core::pdPelny;
    ts1->setVisible(Wlasne);
    ts2->setVisible(!Wlasne);
    // Agents without limits have just the ts2 page, so the choice is forced to "nie ustalone" and
    // rgWartDop locked; own agents start on "ustalone" and may switch.
    core::SilentCheck(Wlasne ? rbUstalone : rbNieUstalone, true);
    rgWartDop->setEnabled(Wlasne);
    // Built-in agents can be changed here but not added or removed.
    for (QWidget* b : std::initializer_list<QWidget*>{bDodaj, bUsun})
        b->setEnabled(Wlasne && Pelne);
    bCzysc->setEnabled(Wlasne);
    for (QWidget* p : std::initializer_list<QWidget*>{mmNazwCzyn, eKod, eNrCas})
        ustawPole(p, Wlasne);
    for (QCheckBox* b : Panel1->findChildren<QCheckBox*>())
        b->setEnabled(Wlasne);
    // The CLP classes are locked in both modes, because they follow from the H phrases chosen in
    // zZwrotyHClick. Just the three boxes with NaTypie are open to the user, and those for own
    // agents.
    for (const PoleCLP& p : kPolaCLP)
        Pole(Panel2, p.Nazwa)->setEnabled(Wlasne && p.NaTypie);
    cbKlasCLP->setEnabled(Wlasne);
    regulaStrony();
}

void TfrmDodChem::bPokazClick() {
    ustawTryb();
    // What was changed is stored first; when that fails the list stays as it is.
    if (core::Prawa().ACZYNSTAN >= core::pdPelny && !zapiszListe()) return;
    // Own agents have identifiers from 8000 on and are listed here whatever their dates. The other
    // mode lists built-in agents valid at the reference date whose three limits are all -1.
    if (trybWlasnych())
        wczytaj(kKolumnyDodChem + u" WHERE DCzynn.ID >= 8000 AND DCzynn.ID = IDCzChem   ORDER BY Nazwa"_s);
    else
        wczytaj(kKolumnyDodChem + u" WHERE DCzynn.ID < 8000 AND DCzynn.ID = IDCzChem AND "
                                  u" (NDS = -1 AND NDSCh = -1 AND NDSP = -1)"
                                  u" AND ((DataWpr <= :DataPom) AND (DataObow > :DataPom)) ORDER BY Nazwa"_s);
    if (lbNazwCzChem->count() == 0) {
        czysc();
        return;
    }
    lbNazwCzChem->setCurrentRow(0);
    wybierz(lbNazwCzChem->item(0));
}

// Passes every listed record to Zapisz in one transaction, so the list is stored as a whole.
// Returns false when the right is missing or the database call fails, which bPokazClick takes as a
// sign to keep the list.
bool TfrmDodChem::zapiszListe() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().ACZYNSTAN, this)) return false;
    return db::guarded(
        [this] {
            db::Transaction Tr(core::DajBazeDanych());
            for (int i = 0; i < lbNazwCzChem->count(); ++i) {
                TCzynChemDod* r = Rekord(lbNazwCzChem->item(i));
                const int Id = r->Zapisz(Tr);
                // A new agent takes its identifier once it is really stored.
                if (r->Id == -1) Tr.afterCommit([r, Id] { r->Id = Id; });
            }
            Tr.commit();
        },
        this);
}

// Replaces the list, so anything not yet stored is lost; bPokazClick therefore calls zapiszListe
// first.
void TfrmDodChem::wczytaj(const QString& Sql) {
    wyczyscListe();
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, Sql);
    if (q.parameterNames().contains(u"DataPom"_s, Qt::CaseInsensitive))
        q.bind(u"DataPom"_s, dzienStanuDodChem());
    q.exec();
    // NULL becomes -1, the records' sign for "no value", which wybierz and the limit fields rely
    // on.
    const auto miara = [&q](int i) { return q.value(i).isNull() ? -1.f : q.value(i).toFloat(); };
    // The constructor takes TypCzynnH (column 14) right after TypCzynnika (column 6), out of the
    // column order. A NULL there gives -1, which marks the agent as classified outside CLP.
    while (q.next())
        dodajPozycje(std::make_unique<TCzynChemDod>(
            q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString(), miara(3), miara(4),
            miara(5), q.value(6).toInt(), q.value(14).isNull() ? -1 : q.value(14).toInt(),
            q.value(7).toString(), q.value(8).toString().trimmed(), q.value(9).toString().trimmed(),
            q.value(10).toInt(), miara(11), q.value(12).toString(), q.value(13).toString().trimmed()));
    Tr.commit();
}

// The list widget owns the item and m_rekordy the record, tied by the key. Rows would not do as a
// key, because the list is sorted and items shift when one is added or renamed.
QListWidgetItem* TfrmDodChem::dodajPozycje(std::unique_ptr<TCzynChemDod> R) {
    auto* e = new QListWidgetItem(R->Nazwa, lbNazwCzChem);
    // The item carries the record's key in this window (a new agent has no identifier yet).
    const int Klucz = ++m_ostatniKlucz;
    e->setData(kRolaRekordu, Klucz);
    m_rekordy[Klucz] = std::move(R);
    lbNazwCzChem->setProperty("scrollWidth", core::DajSzerokoscListy(lbNazwCzChem));
    return e;
}

void TfrmDodChem::usunPozycje(QListWidgetItem* Element) {
    const int Klucz = Element->data(kRolaRekordu).toInt();
    delete Element;
    m_rekordy.erase(Klucz);
    lbNazwCzChem->setProperty("scrollWidth", core::DajSzerokoscListy(lbNazwCzChem));
}

void TfrmDodChem::wyczyscListe() {
    lbNazwCzChem->clear();
    m_rekordy.clear();
}

// ---- the fields ----------------------------------------------------------------------------------

void TfrmDodChem::wybierz(QListWidgetItem* Element) {
    const TCzynChemDod* r = Rekord(Element);
    if (!r) return;
    czysc();
    // The list shows the full name; the supplement is taken off again because it has its own field
    // and pelnaNazwa adds it back.
    mmNazwCzyn->setPlainText(NazwaBezUzupelnienia(Element->text(), r->NazwaUzup));
    eNazwaUzup->setText(r->NazwaUzup);
    eKod->setText(r->Kod);
    eNrCas->setText(r->NrCAS);
    // One limit is enough to count as "ustalone": with NDS = 0.5 and the others -1 the first page
    // opens.
    if (trybWlasnych()) {
        const bool Ustalone = r->NDS != -1 || r->NDSCh != -1 || r->NDSP != -1;
        core::SilentCheck(Ustalone ? rbUstalone : rbNieUstalone, true);
    }
    cbKatZagr->setCurrentIndex(cbKatZagr->findText(r->KatZagr));
    // StanSkup 1 (ciecz) and 2 (ciało stałe) map to the entries 0 and 1; 0 means not given and
    // selects nothing.
    cbStanSkup->setCurrentIndex(r->StanSkup >= 1 && r->StanSkup <= 2 ? r->StanSkup - 1 : -1);
    // regulaStanu empties the boiling point, so it has to run before eTempWrz is filled.
    regulaStanu();
    if (r->StanSkup == 1 && r->TempWrz != -1) eTempWrz->setText(core::FormatujLiczbe(r->TempWrz));
    eNDSDop->setText(liczba(r->NDS));
    eNDSChDop->setText(liczba(r->NDSCh));
    eNDSPDop->setText(liczba(r->NDSP));
    // The sign of TypCzynnH tells the classification: -1 is outside CLP and opens Panel1, 0 or
    // more is CLP and opens Panel2, even when no class bit is set.
    core::SilentCheck(cbKlasCLP, r->TypCzynnH >= 0);
    Panel1->setVisible(r->TypCzynnH < 0);
    Panel2->setVisible(r->TypCzynnH >= 0);
    if (r->TypCzynnH >= 0) ustawPanel2(r->TypCzynnika, r->TypCzynnH, true);
    ustawPanel1(r->TypCzynnika);
    // The edited classification starts from the record's. zapiszRekord writes these members back,
    // so one left out here would be lost on "&Zmień".
    ZwrotH = r->ZwrotH;
    TypCzynnika = r->TypCzynnika;
    TypCzynnH = r->TypCzynnH;
    NumZwrotR = r->NumZwrotR;
    // Comes last because czysc ran regulaCLP, which shows or hides zZwrotyH by the CLP tick alone;
    // here the page and the date decide.
    regulaStrony();
}

// Resets the fields and the edited classification, but neither the selection nor any record. The
// agent counts as CLP again, with TypCzynnH at -1 until phrases are chosen.
void TfrmDodChem::czysc() {
    for (QLineEdit* e : {eKod, eNDSDop, eNDSChDop, eNDSPDop, eNrCas, eTempWrz})
        e->clear();
    mmNazwCzyn->clear();
    cbKatZagr->setCurrentIndex(-1);
    cbStanSkup->setCurrentIndex(-1);
    eNazwaUzup->setText(u"czynnik własny"_s);
    for (QWidget* Panel : {Panel1, Panel2})
        for (QCheckBox* b : Panel->findChildren<QCheckBox*>())
            core::SilentCheck(b, false);
    // The working classification goes too, so that "&Dodaj" stores only what is shown.
    ZwrotH.clear();
    NumZwrotR.clear();
    TypCzynnika = 0;
    TypCzynnH = -1;
    core::SilentCheck(cbKlasCLP, true);
    regulaCLP();
}

void TfrmDodChem::bCzyscClick() {
    // With nothing selected, "&Zmień" and "&Usuń" answer that no substance was pointed out, and
    // eKodExit checks the code as that of a new agent.
    lbNazwCzChem->setCurrentItem(nullptr);
    lbNazwCzChem->clearSelection();
    czysc();
}

void TfrmDodChem::regulaStrony() {
    const bool Ustalone = rbUstalone->isChecked();
    ts1->setVisible(Ustalone);
    ts2->setVisible(!Ustalone);
    // On the second page bOkresl opens the same phrase window from 2018 on, so this button is
    // hidden there; with an earlier reference date it stays on both pages.
    zZwrotyH->setVisible(Ustalone || !m_od2018);
}

void TfrmDodChem::regulaCLP() {
    const bool CLP = cbKlasCLP->isChecked();
    Panel2->setVisible(CLP);
    Panel1->setVisible(!CLP);
    zZwrotyH->setVisible(CLP);
}

void TfrmDodChem::regulaStanu() {
    // The boiling point is kept for liquids, so any change of state drops the old value and the
    // field opens for entry 0 alone.
    eTempWrz->clear();
    const bool Ciecz = cbStanSkup->currentIndex() == 0;
    eTempWrz->setEnabled(Ciecz);
    lTempWrz->setEnabled(Ciecz);
}

void TfrmDodChem::ustawPanel1(int T) {
    for (const PoleTypu& p : kPolaTypow)
        core::SilentCheck(Pole(Panel1, p.Nazwa), (T & p.Bit) != 0);
}

// ZTypami false leaves the three hazard-type boxes as the user ticked them. zZwrotyHClick needs
// this, because such ticks exist just in the boxes until zapiszRekord copies them into
// TypCzynnika.
void TfrmDodChem::ustawPanel2(int T, int H, bool ZTypami) {
    for (const PoleCLP& p : kPolaCLP) {
        if (p.NaTypie) {
            if (ZTypami) core::SilentCheck(Pole(Panel2, p.Nazwa), (T & p.Bit) != 0);
        } else {
            // -1 has every bit set, so without the test H >= 0 an agent outside CLP would show all
            // classes ticked.
            core::SilentCheck(Pole(Panel2, p.Nazwa), H >= 0 && (H & p.Bit) != 0);
        }
    }
}

QString TfrmDodChem::nazwa() const {
    return mmNazwCzyn->toPlainText().section(u'\n', 0, 0);
}

QString TfrmDodChem::pelnaNazwa() const {
    return PelnaNazwaCzynnika(nazwa(), eNazwaUzup->text());
}

bool TfrmDodChem::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    // eKod is disabled for built-in agents, so their code is not checked on leaving. The event
    // goes on to QDialog in each case; a wrong value brings a message but does not hold the event
    // back.
    if (core::OpuszczaPole(Zdarzenie)) {
        if (Obiekt == eKod && eKod->isEnabled()) db::guarded([this] { eKodExit(); }, this);
        for (QLineEdit* e : {eNDSDop, eNDSChDop, eNDSPDop, eTempWrz})
            if (Obiekt == e) eLimitExit(e);
    }
    return QDialog::eventFilter(Obiekt, Zdarzenie);
}

void TfrmDodChem::eKodExit() {
    if (eKod->text().isEmpty()) {
        komunikat(u"Proszę uzupełnić kod czynnika!"_s, this);
        return;
    }
    // The selected agent's unchanged code would be found in the database as its own and reported
    // as taken.
    const TCzynChemDod* r = Rekord(lbNazwCzChem->currentItem());
    if (r && lbNazwCzChem->currentItem()->isSelected() && r->Kod == eKod->text()) return;
    kodZajety(true);
}

// True for an empty field or a number. zapiszRekord calls it too, so TryStrToFloat has a value
// when it is dereferenced there.
bool TfrmDodChem::eLimitExit(QLineEdit* Pole) {
    if (Pole->text().isEmpty() || core::TryStrToFloat(Pole->text())) return true;
    komunikat(u"Zły format danych"_s, this);
    // Focus is still moving to the next control at this point, so it is called back once the event
    // has been handled.
    QTimer::singleShot(0, Pole, [Pole] { Pole->setFocus(); });
    return false;
}

// Tells whether an agent in the database has the code, and shows that agent's name. Codes entered
// since the last store are not there yet; the list checks in bDodajClick and bZmienClick cover
// them.
bool TfrmDodChem::kodZajety(bool FokusNaKod) {
    bool Liczba = false;
    const int Numer = eKod->text().trimmed().toInt(&Liczba);
    if (!Liczba) return false;
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, u"SELECT Id, Nazwa FROM DCZynn WHERE Upper(Kod) = :pKod"_s);
    q.bind(u"pKod"_s, eKod->text().toUpper()).exec();
    if (!q.next()) {
        Tr.commit();
        // The range is advice, not a rule: a free code such as 7500 brings the warning, yet the
        // method returns false and the agent is accepted.
        if (Numer < kPierwszyWlasny || Numer > kOstatniWlasny)
            ui::prompter().warning(
                kUwaga,
                u" Kod wykracza poza zalecany zakres liczbowy!\n\r Dla zachowania kompatybilności z "
                u"przyszłymi wersjami, \n\r proszę kod nadać z zakresu: 8000-9999"_s,
                this);
        return false;
    }
    const int Id = q.value(0).toInt();
    const QString Nazwa = q.value(1).toString();
    // Ends the transaction before a message box waits for the user.
    Tr.commit();
    if (Id >= kPierwszyWlasny && Id <= kOstatniWlasny) {
        komunikat(u" Kod przypisany już do czynnika własnego: \n\r"_s + Nazwa, this);
    } else {
        komunikat(u" Kod przypisany już do czynnika wbudowanej bazy danych: \n\r"_s + Nazwa, this);
        if (FokusNaKod) QTimer::singleShot(0, eKod, [this] { eKod->setFocus(); });
    }
    return true;
}

// Asks by the full name, supplement included, without regard to letter case. Callers run it for a
// new or changed name; an unchanged one would find its own row.
bool TfrmDodChem::nazwaWBazie() {
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, u"SELECT Id FROM DCZynn WHERE Upper(Nazwa) = :pNazwa and NazwaKlasy = 'TCzynnikChem'"_s);
    q.bind(u"pNazwa"_s, pelnaNazwa().toUpper()).exec();
    const bool Jest = q.next();
    Tr.commit();
    if (Jest) komunikat(kNazwaWBazie, this);
    return Jest;
}

// ---- the commands ---------------------------------------------------------------------------------

void TfrmDodChem::bDodajClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().ACZYNSTAN, this)) return;
    if (nazwa().isEmpty()) return komunikat(kBrakNazwy, this);
    // Compares with the list first, because agents added since the last store are not in the
    // database yet.
    for (int i = 0; i < lbNazwCzChem->count(); ++i) {
        if (lbNazwCzChem->item(i)->text() == pelnaNazwa()) return komunikat(kNazwaNaLiscie, this);
        if (Rekord(lbNazwCzChem->item(i))->Kod == eKod->text()) return komunikat(kKodNaLiscie, this);
    }
    zapiszRekord(true);
}

void TfrmDodChem::bZmienClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().ACZYNSTAN, this)) return;
    QListWidgetItem* Wybrany = lbNazwCzChem->currentItem();
    if (!Wybrany || !Wybrany->isSelected()) return komunikat(kBrakWskazania, this);
    if (!potwierdz(u"Czy uwzględnić zmiany ?"_s, this)) return;
    if (nazwa().isEmpty()) return komunikat(kBrakNazwy, this);
    for (int i = 0; i < lbNazwCzChem->count(); ++i) {
        QListWidgetItem* e = lbNazwCzChem->item(i);
        if (e == Wybrany) continue;
        if (e->text() == pelnaNazwa()) return komunikat(kNazwaNaLiscie, this);
        if (Rekord(e)->Kod == eKod->text()) return komunikat(kKodNaLiscie, this);
    }
    zapiszRekord(false);
    // The hidden panel follows the stored classification.
    if (cbKlasCLP->isChecked())
        ustawPanel1(TypCzynnika);
    else
        ustawPanel2(TypCzynnika, TypCzynnH, true);
}

void TfrmDodChem::bUsunClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().ACZYNSTAN, this)) return;
    QListWidgetItem* Wybrany = lbNazwCzChem->currentItem();
    if (!Wybrany || !Wybrany->isSelected()) return komunikat(kBrakWskazania, this);
    if (!potwierdz(u"Usunąć czynnik ?"_s, this)) return;
    TCzynChemDod* r = Rekord(Wybrany);
    // The checks and both deletes are one transaction.
    db::Transaction Tr(core::DajBazeDanych());
    const struct {
        QString Sql, Komunikat;
    } Odwolania[] = {
        {u" SELECT IdCzynn FROM OCZSTAN  WHERE IdCzynn = :Id"_s,
         u"Nie można usunąć czynnika, gdyż jest zdefiniowany na stanowisku!"_s},
        {u" SELECT IdCzynn FROM PCzynSes WHERE IdCzynn = :Id"_s,
         u"Nie można usunąć czynnika, gdyż są dla niego założone sesje pomiarowe!"_s},
        {u" SELECT IdCzynn FROM BDSLAD WHERE IdCzynn = :Id"_s,
         u"Nie można usunąć czynnika, gdyż są dla niego przeprowadzone procedury doboru !"_s},
    };
    for (const auto& o : Odwolania) {
        db::Query q(Tr, o.Sql);
        q.bind(u"Id"_s, r->Id).exec();
        // The first reference found ends the method, so neither the record nor its list item is
        // touched.
        if (q.next()) return komunikat(o.Komunikat, this);
    }
    r->Usun(Tr);
    Tr.commit();
    // r is freed here together with its item, and not before the commit, so a failed delete leaves
    // the agent listed.
    usunPozycje(Wybrany);
    czysc();
    if (lbNazwCzChem->count() > 0) {
        // The first row becomes current while the fields stay empty; a click on an agent fills
        // them.
        const QSignalBlocker b(lbNazwCzChem);
        lbNazwCzChem->setCurrentRow(0);
    }
}

// Parsed numbers, kept apart from the record until all fields have passed; -1 is the value of an
// empty field.
struct TfrmDodChem::Wartosci {
    float NDS = -1, NDSCh = -1, NDSP = -1, TempWrz = -1;
};

// Checks the fields and moves them into a new record or the selected one; nothing is written to
// the database here. Each refusal returns before wypelnij runs, so a record is changed completely
// or not at all. TypCzynnika and TypCzynnH already take the new values before the checks.
void TfrmDodChem::zapiszRekord(bool Dodawanie) {
    int T = 0, H = -1;
    if (cbKlasCLP->isChecked()) {
        T = TypCzynnika;
        H = TypCzynnH;
        // TypCzynnika is kept except for the bits of the three hazard-type boxes, which are taken
        // from the panel. With T = 0x104 and cbTyp_New_10 the one box ticked, 0x8 is set and 0x100
        // cleared, giving 0xC.
        for (const PoleCLP& p : kPolaCLP)
            if (p.NaTypie) T = Pole(Panel2, p.Nazwa)->isChecked() ? (T | p.Bit) : (T & ~p.Bit);
    } else {
        // H phrases belong to CLP, so they are dropped here, while H keeps its starting value -1.
        ZwrotH.clear();
        for (const PoleTypu& p : kPolaTypow)
            if (Pole(Panel1, p.Nazwa)->isChecked()) T |= p.Bit;
    }
    TypCzynnika = T;
    TypCzynnH = H;
    const bool Strona1 = strona1();
    const bool BezLimitow =
        eNDSDop->text().isEmpty() && eNDSChDop->text().isEmpty() && eNDSPDop->text().isEmpty();
    if (Strona1 && T == 0 && BezLimitow)
        return komunikat(
            u"Proszę uzupełnić dane !\n\rNależy podać wartości dopuszczalne lub przynależność do "
            u"odpowiedniej grupy. "_s,
            this);
    if (!Strona1 && cbKatZagr->currentIndex() < 0)
        return komunikat(u"Proszę uzupełnić dane !\n\rNależy określić kategorię zagrożenia "_s, this);
    Wartosci W;
    for (const auto& [Pole, Wartosc] : {std::pair{eNDSDop, &W.NDS}, std::pair{eNDSChDop, &W.NDSCh},
                                        std::pair{eNDSPDop, &W.NDSP}, std::pair{eTempWrz, &W.TempWrz}}) {
        if (!eLimitExit(Pole)) return;
        if (!Pole->text().isEmpty()) *Wartosc = float(*core::TryStrToFloat(Pole->text()));
    }
    const QString Pelna = pelnaNazwa();
    // The pages exclude each other: ts1 stores the limits and wipes category, NumZwrotR, state and
    // boiling point, ts2 stores these and sets all limits to -1, so no values of the other page
    // linger in the record.
    const auto wypelnij = [&](TCzynChemDod& r) {
        r.Nazwa = Pelna;
        r.Kod = eKod->text();
        r.NrCAS = eNrCas->text();
        r.NazwaUzup = eNazwaUzup->text();
        r.TypCzynnika = T;
        r.TypCzynnH = H;
        r.ZwrotH = ZwrotH;
        if (Strona1) {
            r.NDS = W.NDS;
            r.NDSCh = W.NDSCh;
            r.NDSP = W.NDSP;
            r.KatZagr.clear();
            r.NumZwrotR.clear();
            r.StanSkup = 0;
            r.TempWrz = -1;
        } else {
            r.NDS = r.NDSCh = r.NDSP = -1;
            r.KatZagr = cbKatZagr->currentText();
            r.NumZwrotR = NumZwrotR;
            // Nothing selected is index -1 and gives 0, "ciecz" gives 1 and "ciało stałe" 2, as
            // wybierz reads them back.
            r.StanSkup = cbStanSkup->currentIndex() + 1;
            r.TempWrz = W.TempWrz;
        }
    };
    if (!Dodawanie) {
        QListWidgetItem* e = lbNazwCzChem->currentItem();
        TCzynChemDod* r = Rekord(e);
        // The database is asked just when name or code differ from the record, since it would
        // otherwise find the agent itself.
        if (Pelna != r->Nazwa && nazwaWBazie()) return;
        if (eKod->text() != r->Kod && kodZajety(false)) return;
        wypelnij(*r);
        e->setText(Pelna);
        return;
    }
    // Reached without limits when a hazard type is set, hence a question and not a refusal.
    if (Strona1 && BezLimitow && !potwierdz(u"Brak wartości NDS - Czy mimo to uwzględnić czynnik ?"_s, this))
        return;
    if (!Strona1 && cbStanSkup->currentIndex() < 0 &&
        !potwierdz(u"Nie określony stan skupienia - Czy mimo to uwzględnić czynnik ?"_s, this))
        return;
    if (nazwaWBazie() || kodZajety(true)) return;
    // Id -1 marks an agent not yet stored; zapiszListe replaces it after the commit.
    auto r = std::make_unique<TCzynChemDod>(-1, QString(), QString(), -1.f, -1.f, -1.f, 0, -1, QString(),
                                            QString(), QString(), 0, -1.f, QString(), QString());
    wypelnij(*r);
    QListWidgetItem* e = dodajPozycje(std::move(r));
    lbNazwCzChem->setCurrentItem(e);
}

// ---- the phrase pickers -------------------------------------------------------------------------

void TfrmDodChem::zZwrotyHClick() {
    QString Wynik, Kategoria;
    // The codes are passed with a trailing comma, and the result is compared with the same text;
    // when both are equal, the phrases and the classification stay as they are.
    frmChemZwrotyH().WykonajForm(ZwrotH + u","_s, Wynik, Kategoria);
    if (Wynik != ZwrotH + u","_s) {
        const QStringList Kody = KodyZListy(Wynik, u',');
        ZwrotH = Kody.join(u',');
        // With all phrases removed H stays 0, not -1: the agent is still CLP, without a class.
        int H = 0;
        if (!Kody.isEmpty()) {
            // One bound parameter per chosen code.
            QStringList Parametry;
            db::Params Wartosci;
            for (int i = 0; i < Kody.size(); ++i) {
                Parametry << u":K"_s + QString::number(i);
                Wartosci.push_back({u"K"_s + QString::number(i), Kody[i]});
            }
            db::Transaction Tr(core::DajBazeDanych());
            db::Query q(
                Tr, u"select distinct DCHEMGRUPYH.TYP,DCHEMGRUPYH.TYP2 from DCHEMGRUPYH, "
                    u"DCHEMPOWGRUPYZWROTYH, DCHEMZWROTYH where DCHEMGRUPYH.ID = "
                    u"DCHEMPOWGRUPYZWROTYH.IDGRUPYH and DCHEMZWROTYH.ID = DCHEMPOWGRUPYZWROTYH.IDZWROTYH and "
                    u"DCHEMZWROTYH.ZWROTH in ("_s +
                        Parametry.join(u',') + u")"_s);
            q.bind(Wartosci).exec();
            // The class bits of all groups found are combined: rows with 0x2000 and 0x400 give
            // 0x2400, which ticks cbTyp_New_14 and cbTyp_New_11.
            while (q.next())
                H |= q.value(1).toInt();
            Tr.commit();
        }
        TypCzynnika = TypZKlasCLP(TypCzynnika, H);
        TypCzynnH = H;
    }
    ustawPanel2(TypCzynnika, TypCzynnH, false);
    ustawPanel1(TypCzynnika);
    // An empty category leaves the present choice; one that is not in the list clears it, since
    // findText gives -1.
    if (!Kategoria.isEmpty()) cbKatZagr->setCurrentIndex(cbKatZagr->findText(Kategoria));
}

void TfrmDodChem::bOkreslClick() {
    if (m_od2018) return zZwrotyHClick();
    const TCzynChemDod* r = Rekord(lbNazwCzChem->currentItem());
    // Without a selected agent the picker starts from an empty text. The member is set, not a
    // local copy, because zapiszRekord stores it for the second page.
    NumZwrotR = r && lbNazwCzChem->currentItem()->isSelected() ? r->NumZwrotR : QString();
    QString Kategoria;
    frmChemKatZagr().WykonajForm(NumZwrotR, 1, Kategoria);
    if (!Kategoria.isEmpty()) cbKatZagr->setCurrentIndex(cbKatZagr->findText(Kategoria));
}

// Escape and the window's close button come here, while bZamknij uses done and skips the question.
// Agreeing drops the changes made in the list since the last store; deleted agents stay deleted,
// as bUsunClick commits at once.
void TfrmDodChem::reject() {
    if (ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    QDialog::reject();
}

TfrmDodChem& frmDodChem() {
    return framework::FamilyRegistry::current().panelForm<TfrmDodChem>(u"TfrmDodChem"_s);
}

} // namespace kelm::chemical
