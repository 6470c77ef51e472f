/*
 * Runs the windows in which the user chooses the factors of a workstation: a hub that lists the
 * entered factors and the selection lists opened from it. A list fills its controls from the
 * workstation, runs modally and, on "Ok", has the kinds behind its controls update the
 * workstation's factor list. The link between a control and its kind is the type number tagged
 * onto the control. The hub's "Ok" saves the whole list in one transaction, while leaving it
 * without saving reads the factors again from the database. The workstation pointer of the hub,
 * the check-box lists and the own-factor list is set for the duration of WykonajForm.
 */
#include "framework/factor_selection.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "framework/factor_check_boxes.h"
#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/factor_manager.h"
#include "framework/family_registry.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "framework/workstation_rows.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// These class names serve both for catalogue lookups and as the keys under which the forms are
// registered, so they must match the catalogue's spelling exactly.
const QString kFizyczne = u"TfrmListaFizyczne0"_s;
const QString kUciazliwe = u"TfrmListaUciazliwe0"_s;
const QString kPolicja = u"TfrmListaPolicja"_s;
const QString kCzynnikiNaStanowisku = u"TfrmCzynnikiNaStanowisku"_s;

// The one kind the catalogue binds to a form (the dust kind to the factor hub).
int rodzajFormy(const QString& Forma) {
    // No type or several types give -1, which DajCzynnik answers with an exception, so the hub's
    // form must stay bound to exactly one type.
    const QList<int> Typy = factorTypesForForm(Forma);
    return Typy.size() == 1 ? Typy.first() : -1;
}
const QString kWlasne = u"TfrmListaWlasne"_s;
const QString kHub = u"TfrmCzynnikiNaStanowisku"_s;

// The two days split time into three periods. Before 2001-07-23 infrasound is offered on both
// lists, from then to 2009-07-16 on the physical list, and from 2009-07-17 on the nuisance list.
const QDate kDataPolaEM(2001, 7, 23);
const QDate kOstatniDzienInfraSzkodliwych(2009, 7, 16);

bool zastepczy(int Typ) {
    return !FamilyRegistry::exists() || FamilyRegistry::current().isStandIn(Typ);
}

// The user may only look at the workstations' factors.
bool tylkoOdczyt() {
    return core::Prawa().ACZYNSTAN < core::pdPelny;
}

// Falls back to today when no valid state date is set, so the visibility rules below have a real
// date to compare with.
QDate dataStanu() {
    const QDate d = core::programState().DataStanu;
    return d.isValid() ? d : QDate::currentDate();
}

void czytajCzynnikiPonownie(TStanowisko* Stanowisko) {
    db::Transaction Tr(core::DajBazeDanych());
    Stanowisko->CzytajCzynniki(Tr);
    Tr.commit();
}

// The list owns the new item because it is passed as parent. Setting a check state is what makes
// Qt draw the check box, so it is set even for an unticked item. The user data carries the
// database id by which ticks are matched later.
QListWidgetItem* pozycjaListy(QListWidget* Lista, const QString& Tekst, const QVariant& Dane) {
    auto* it = new QListWidgetItem(Tekst, Lista);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
    it->setData(Qt::UserRole, Dane);
    return it;
}

} // namespace

// ---- TFormaWyboru ---------------------------------------------------------------------------

TFormaWyboru::TFormaWyboru(const QString& Nazwa, const QString& Tytul, int KontekstPomocy, QWidget* parent)
    : QDialog(parent) {
    setObjectName(Nazwa);
    setWindowTitle(Tytul);
    core::ustawKolor(this, core::kKolorPaneli);
    // A context of 0 means the form has no help topic, as with the special-factor list.
    if (KontekstPomocy) ui::setHelpContext(this, KontekstPomocy);
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    connect(bOk, &QPushButton::clicked, this, db::guard([this] { ZatwierdzClick(); }, this));
    // done() does not pass through reject(), so "Anuluj" closes without the question. Callers test
    // for Accepted and treat this result as not confirmed.
    connect(bAnuluj, &QPushButton::clicked, this, [this] { done(core::mrIgnore); });
}

// Moves the two buttons made in the constructor into a row. Call it once per form: a second row
// would take the buttons out of the first.
QWidget* TFormaWyboru::Przyciski() {
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch(1);
    l->addWidget(bOk);
    l->addWidget(bAnuluj);
    return w;
}

void TFormaWyboru::ZatwierdzClick() {
    accept();
}

// Any answer but Yes returns without calling the base method, which leaves the window open. Forms
// that clear PytajPrzyZamknieciu close at once.
void TFormaWyboru::reject() {
    // Escape and the title-bar close box: the question first.
    if (PytajPrzyZamknieciu &&
        ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s, ui::Answer::Yes,
                             this) != ui::Answer::Yes)
        return;
    QDialog::reject();
}

// ---- check-box lists ------------------------------------------------------------------------

TListaCheckBoxow::TListaCheckBoxow(const QString& Nazwa, const QString& KlasaFormy, const QString& Tytul,
                                   int KontekstPomocy, const std::vector<DaneGrupy>& Grupy)
    : TFormaWyboru(Nazwa, Tytul, KontekstPomocy), m_klasaFormy(KlasaFormy),
      m_kolejnosc(factorTypesInSelectionOrder(KlasaFormy)) {
    auto* glowny = new QVBoxLayout(this);
    // The groups get a container of their own so that a derived constructor can append further
    // frames that still stand above the buttons.
    m_tresc = new QWidget(this);
    auto* siatka = new QVBoxLayout(m_tresc);
    siatka->setContentsMargins(0, 0, 0, 0);
    for (const DaneGrupy& g : Grupy) {
        auto* ramka = new QGroupBox(QString::fromUtf8(g.etykieta), m_tresc);
        // The object name is "gb" plus the label without spaces: "Pole elektromagnetyczne" becomes
        // "gbPoleelektromagnetyczne", and a group without a label is just "gb".
        ramka->setObjectName(u"gb"_s + QString::fromUtf8(g.etykieta).remove(u' '));
        auto* l = new QVBoxLayout(ramka);
        for (const DaneBoxa& b : g.boxy) {
            auto* box = new QCheckBox(QString::fromUtf8(b.tekst), ramka);
            box->setObjectName(QString::fromUtf8(b.nazwa));
            l->addWidget(box);
            // The clicked signal is not emitted by setChecked, so ticking boxes from code while
            // the form is filled does not run BoxKlikniety.
            connect(box, &QCheckBox::clicked, this, db::guard([this, box] { BoxKlikniety(box); }, this));
        }
        siatka->addWidget(ramka);
    }
    glowny->addWidget(m_tresc, 1);
    glowny->addWidget(Przyciski());
    // The Tag of every box is the type number of its kind.
    UstawTypyKontrolek(this, m_klasaFormy);
}

QAbstractButton* TListaCheckBoxow::Box(const QString& Nazwa) const {
    return findChild<QAbstractButton*>(Nazwa);
}

QGroupBox* TListaCheckBoxow::Grupa(const QString& Etykieta) const {
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g->title() == Etykieta) return g;
    return nullptr;
}

void TListaCheckBoxow::UkryjNieobecne() {
    for (QWidget* w : findChildren<QWidget*>()) {
        const int Typ = DajTypCzynnika(w);
        if (Typ >= 0 && zastepczy(Typ)) w->setHidden(true);
    }
    for (QGroupBox* g : findChildren<QGroupBox*>()) {
        bool Pusta = true;
        // isHidden() reports an explicit hide, whereas isVisible() would be false for everything
        // here because the window is not open yet. Once the six field bands are hidden by date,
        // for example, their whole frame disappears.
        for (QWidget* w : g->findChildren<QWidget*>())
            if (DajTypCzynnika(w) >= 0 && !w->isHidden()) Pusta = false;
        g->setHidden(Pusta);
    }
}

// Sets the state in both directions, so controls disabled by an earlier read-only run are enabled
// again.
void TListaCheckBoxow::UstawTylkoOdczyt(bool TylkoOdczyt) {
    for (QWidget* w : findChildren<QWidget*>())
        if (DajTypCzynnika(w) >= 0) w->setEnabled(!TylkoOdczyt);
}

// The box has already changed when clicked arrives, so an unchecked box here is one the user has
// just cleared. In that case the question comes first, and a refusal ends the handling before the
// kind is told.
void TListaCheckBoxow::BoxKlikniety(QAbstractButton* Box) {
    if (!m_stanowisko) return;
    if (!Box->isChecked() && !PytajPrzyOdznaczeniu()) return;
    KliknietoCheckBoxCzynnika(m_stanowisko, Box);
}

// The order matters: visibility is settled first, PrzedWypelnieniem then loads the lists, and only
// after that do the kinds read the workstation and set their controls. Returns true for "Ok"
// alone; otherwise the kinds are not asked to update the workstation.
bool TListaCheckBoxow::WykonajForm(TStanowisko* Stanowisko) {
    m_stanowisko = Stanowisko;
    for (QWidget* w : findChildren<QWidget*>())
        if (DajTypCzynnika(w) >= 0) w->setHidden(false);
    UstawWidocznoscWgDaty(dataStanu());
    UkryjNieobecne();
    PrzedWypelnieniem();
    PowiazCheckBoxy(this);
    TZarzadcaCzynnikow& Z = ZarzadcaCzynnikow();
    // Hidden boxes take part too, and DajCzynnik raises an exception for a type without an object,
    // so each type of m_kolejnosc needs a registered kind.
    for (int Typ : m_kolejnosc) Z.DajCzynnik(Typ)->IniPolaFormCzynnNaStan(Stanowisko);
    // Comes after the kinds have filled their controls, so the user's rights have the last word on
    // what is enabled.
    UstawTylkoOdczyt(tylkoOdczyt());
    const bool Ok = exec() == QDialog::Accepted;
    if (Ok)
        for (int Typ : m_kolejnosc) Z.DajCzynnik(Typ)->UaktListeCzynnNaStan(Stanowisko);
    // With no workstation set, BoxKlikniety ignores clicks outside a run.
    m_stanowisko = nullptr;
    return Ok;
}

// The day itself belongs to the new rule: 2001-07-22 gives true, 2001-07-23 gives false.
bool PasmaPolaEMWidoczne(const QDate& DataStanu) {
    return DataStanu < kDataPolaEM;
}

bool InfradzwiekiSzkodliweWidoczne(const QDate& DataStanu) {
    return DataStanu <= kOstatniDzienInfraSzkodliwych;
}

// Has a gap in the middle: 2001-07-22 gives true, 2005-01-01 false, 2009-07-16 false and
// 2009-07-17 true. It overlaps with InfradzwiekiSzkodliweWidoczne before 2001-07-23, and on later
// days exactly one of the two holds.
bool InfradzwiekiUciazliweWidoczne(const QDate& DataStanu) {
    return DataStanu < kDataPolaEM || DataStanu > kOstatniDzienInfraSzkodliwych;
}

TfrmListaFizyczne0::TfrmListaFizyczne0()
    : TListaCheckBoxow(u"frmListaFizyczne0"_s, kFizyczne, u"Czynniki fizyczne"_s, KontekstPomocy,
                       {{"Hałas",
                         {{"cbHalas", "&Hałas"},
                          {"cbHalasInfra", "Hałas &infradźwiękowy"},
                          {"cbHalasUltra", "Hałas &ultradźwiękowy"}}},
                        {"Drgania", {{"cbDrgKoncz", "Miejsco&we"}, {"cbDrgOgolne", "Ogól&ne"}}},
                        {"Promieniowanie",
                         {{"cbPromNadfiol", "Nad&fioletowe"},
                          {"cbPromPodczerw", "Pod&czerwone"},
                          {"cbPromLaser", "&Laserowe"},
                          {"cbPromWidz", "&Widzialne"},
                          {"cbPromJon", "&Jonizujące"}}},
                        {"Mikroklimat", {{"cbMKLimGrc", "&Gorący"}, {"cbMKlimZimny", "&Zimny"}}},
                        {"Inne", {{"cbWybuch", "Zagrożenie wybuchem i pożarem "}}},
                        {"Pole elektromagnetyczne",
                         {{"cbEMMagnetoStat", "&Magnetostatyczne"},
                          {"cbEM50Hz", "&50 Hz"},
                          {"cbEM1_100KHz", "1 - 100 KHz"},
                          {"cbEM01_10MHz", "0.1 - 10 MHz"},
                          {"cbEM10_300Mhz", "10 - 300 MHz"},
                          {"cbEM03_300GHz", "0.3 - 300 GHz"}}},
                        {"", {{"cbEM0_300G", "Pole elektromagnetyczne (0 Hz - 300 GHz)"}}},
                        {"Prąd elektryczny", {{"cbPradNis", "Niskiego napięcia"}, {"cbPradWys", "Wysokiego napięcia"}}}}) {
    // The mechanical factors are a check list filled from the database, which the table of boxes
    // cannot express, so the frame is added by hand below the others.
    auto* ramka = new QGroupBox(u"Mechaniczne"_s, m_tresc);
    ramka->setObjectName(u"gbMechaniczne"_s);
    auto* l = new QVBoxLayout(ramka);
    chlbMech = new QListWidget(ramka);
    chlbMech->setObjectName(u"chlbMech"_s);
    l->addWidget(chlbMech);
    m_tresc->layout()->addWidget(ramka);
    // Tagged separately, because the base constructor gave the controls their types before this
    // list existed.
    UstawTypCzynnika(chlbMech, factorTypeForControl(kFizyczne, chlbMech->objectName()));
}

void TfrmListaFizyczne0::UstawWidocznoscWgDaty(const QDate& Data) {
    const bool Pasma = PasmaPolaEMWidoczne(Data);
    // Box() returns nullptr for a name it does not find and the result is used directly, so these
    // names must stay equal to those in the constructor's table.
    for (const char* n : {"cbEMMagnetoStat", "cbEM50Hz", "cbEM1_100KHz", "cbEM01_10MHz", "cbEM10_300Mhz", "cbEM03_300GHz"})
        Box(QString::fromUtf8(n))->setHidden(!Pasma);
    // The combined box is the exact opposite of the six bands, so the date rule leaves one of the
    // two ways of entering the fields and never both.
    Box(u"cbEM0_300G"_s)->setHidden(Pasma);
    Box(u"cbHalasInfra"_s)->setHidden(!InfradzwiekiSzkodliweWidoczne(Data));
}

void TfrmListaFizyczne0::PrzedWypelnieniem() {
    // Loaded again at each opening, before the kinds are asked to fill the form, so rows must
    // exist by the time the mechanical kind looks for the ones to tick.
    chlbMech->clear();
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, u"SELECT Id, Nazwa FROM DCzynn WHERE NazwaKlasy = :Klasa"_s);
    q.bind(u"Klasa"_s, u"TCzynnikMech"_s).exec();
    while (q.next()) pozycjaListy(chlbMech, q.value(1).toString(), q.value(0).toInt());
    Tr.commit();
}

// The names cbHalas and cbHalasInfra also occur on the physical list. The catalogue keeps them
// apart by form, so the same name stands for a different type here: cbHalas on this form is type
// 13.
TfrmListaUciazliwe0::TfrmListaUciazliwe0()
    : TListaCheckBoxow(u"frmListaUciazliwe0"_s, kUciazliwe, u"Czynniki uciążliwe"_s, KontekstPomocy,
                       {{"",
                         {{"cbPsychPsychospol", "&Obciążenie psychiczne"},
                          {"cbHalas", "&Hałas"},
                          {"cbHalasInfra", "Hałas &infradźwiękowy"},
                          {"cbStatyczne", "Ob&ciążenie statyczne"},
                          {"cbMonotypia", "&Monotypia"},
                          {"cbWyslFiz", "Wy&siłek fizyczny"},
                          {"cbMKlimUmiar", "Mikroklimat umiarkowany"}}},
                        {"Oświetlenie",
                         {{"cbOswNatezenie", "&Natężenie"},
                          {"cbOswOlsnienie", "&Olśnienie"},
                          {"cbOswRownomiernosc", "&Równomierność "},
                          {"cbOswTetnienie", "Migotanie i efekty stroboskopowe  (&Tętnienie)"},
                          {"cbOswBarwy", "Wskaźnik oddawania barw  (Rozróżnianie &barw)"}}}}) {}

void TfrmListaUciazliwe0::UstawWidocznoscWgDaty(const QDate& Data) {
    Box(u"cbHalasInfra"_s)->setHidden(!InfradzwiekiUciazliweWidoczne(Data));
}

void TfrmListaUciazliwe0::PrzedWypelnieniem() {
    // Lighting kinds ticked now ask for the room type again.
    if (FamilyRegistry::exists()) FamilyRegistry::current().selectionListOpened(kUciazliwe);
}

// ---- special factors ------------------------------------------------------------------------

TfrmListaPolicja::TfrmListaPolicja() : TFormaWyboru(u"frmListaPolicja"_s, u"Wybór czynników specjalnych"_s, 0) {
    PytajPrzyZamknieciu = false;
    auto* glowny = new QVBoxLayout(this);
    auto* podzial = new QSplitter(Qt::Horizontal, this);
    auto* lewy = new QWidget(podzial);
    auto* ll = new QVBoxLayout(lewy);
    ll->addWidget(new QLabel(u"Lista dostępnych czynników specjalnych"_s, lewy));
    chlbPolicja = new QListWidget(lewy);
    chlbPolicja->setObjectName(u"chlbPolicja"_s);
    ll->addWidget(chlbPolicja);
    auto* prawy = new QWidget(podzial);
    auto* pl = new QVBoxLayout(prawy);
    pl->addWidget(new QLabel(u"Uszczegółowienie czynnika"_s, prawy));
    clbUszCzynnPolicja = new QListWidget(prawy);
    clbUszCzynnPolicja->setObjectName(u"clbUszCzynnPolicja"_s);
    pl->addWidget(clbUszCzynnPolicja);
    glowny->addWidget(podzial, 1);
    glowny->addWidget(Przyciski());
    // WykonajForm reads the type back from this tag to find the kind, so the tag must be set
    // before the first run.
    UstawTypCzynnika(chlbPolicja, factorTypeForControl(kPolicja, chlbPolicja->objectName()));
    // Follows the current row rather than the mouse, so moving with the keyboard also changes the
    // details shown.
    connect(chlbPolicja, &QListWidget::currentRowChanged, this,
            db::guard([this](int Wiersz) { chlbPolicjaClick(Wiersz); }, this));
    core::CzytajRozmiarFormy(this);
}

// Stores the ticked details in the entry they were shown for, as one text: with "A" and "C" ticked
// it becomes "A, C", with nothing ticked it becomes empty. A value of -1 in m_pokazany means the
// ticks belong to no entry and are dropped. The separator must stay the same as the one
// chlbPolicjaClick splits by.
void TfrmListaPolicja::PrzejmijSzczegoly() {
    if (m_pokazany < 0 || m_pokazany >= LiczbaWpisow()) return;
    QStringList Wybrane;
    for (int i = 0; i < clbUszCzynnPolicja->count(); ++i)
        if (clbUszCzynnPolicja->item(i)->checkState() == Qt::Checked) Wybrane << clbUszCzynnPolicja->item(i)->text();
    Wpis(m_pokazany).OpisCzyn = Wybrane.join(u", "_s);
}

void TfrmListaPolicja::chlbPolicjaClick(int Wiersz) {
    // Must come first: m_pokazany still names the previous entry, and clearing the list below
    // would lose its ticks.
    PrzejmijSzczegoly();
    m_pokazany = Wiersz;
    clbUszCzynnPolicja->clear();
    if (Wiersz < 0 || Wiersz >= LiczbaWpisow()) return;
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, u"SELECT u.OpisCzyn, u.Id FROM DPlUszCzynn u JOIN DPLPOWCZYNN p ON p.IDUszCzynn = u.Id "
                    u"WHERE p.IdCzynn = :IdCzynn"_s);
    q.bind(u"IdCzynn"_s, Wpis(Wiersz).Id).exec();
    // The stored text is the only record of the ticks, so they are restored by comparing whole
    // detail names, not ids.
    const QStringList Wybrane = Wpis(Wiersz).OpisCzyn.split(u", "_s);
    while (q.next()) {
        QListWidgetItem* it = pozycjaListy(clbUszCzynnPolicja, q.value(0).toString(), q.value(1).toInt());
        if (Wybrane.contains(it->text())) it->setCheckState(Qt::Checked);
    }
    Tr.commit();
}

// Loads the special factors, lets the kind fill them from the workstation, and on "Ok" has the
// kind update the workstation. The first entry is displayed once before the kind fills the form
// and again afterwards, so that the details on screen match the entries as the kind left them.
bool TfrmListaPolicja::WykonajForm(TStanowisko* Stanowisko) {
    {
        // Clearing and refilling would otherwise emit row changes and run chlbPolicjaClick while
        // m_wpisy and the list do not match.
        const QSignalBlocker b(chlbPolicja);
        chlbPolicja->clear();
        m_wpisy.clear();
        m_pokazany = -1;
        db::Transaction Tr(core::DajBazeDanych());
        db::Query q(Tr, u"SELECT Id, Nazwa FROM DCzynn WHERE NazwaKlasy = :Klasa"_s);
        q.bind(u"Klasa"_s, u"TCzynnikOper"_s).exec();
        while (q.next()) {
            // Entry i of m_wpisy describes row i of the list, so both must grow together and in
            // the same order.
            m_wpisy.push_back(std::make_unique<TWybPolicja>(q.value(0).toInt(), q.value(1).toString(), QString()));
            pozycjaListy(chlbPolicja, q.value(1).toString(), q.value(0).toInt());
        }
        Tr.commit();
    }
    auto pokazPierwszy = [this] {
        const QSignalBlocker b(chlbPolicja);
        chlbPolicja->setCurrentRow(LiczbaWpisow() > 0 ? 0 : -1);
        chlbPolicjaClick(chlbPolicja->currentRow());
        // Detaches the ticks on screen from the entry. Without it the next call would first write
        // them back through PrzejmijSzczegoly and overwrite the details the kind may have put into
        // the entry.
        m_pokazany = -1;
    };
    pokazPierwszy();
    TGenCzynnik* Czynnik = ZarzadcaCzynnikow().DajCzynnik(DajTypCzynnika(chlbPolicja));
    Czynnik->IniPolaFormCzynnNaStan(Stanowisko);
    pokazPierwszy();
    // The entry shown first takes over the details ticked for it as well.
    m_pokazany = chlbPolicja->currentRow();
    const bool TylkoOdczyt = tylkoOdczyt();
    // The list stays enabled for a read-only user, who can still walk through the entries and see
    // their details. Only the ticking is taken away, through the item flags.
    chlbPolicja->setEnabled(true);
    for (int i = 0; i < chlbPolicja->count(); ++i) {
        QListWidgetItem* it = chlbPolicja->item(i);
        it->setFlags(TylkoOdczyt ? it->flags() & ~Qt::ItemIsUserCheckable : it->flags() | Qt::ItemIsUserCheckable);
    }
    clbUszCzynnPolicja->setEnabled(!TylkoOdczyt);
    const bool Ok = exec() == QDialog::Accepted;
    if (Ok) {
        // The details ticked for the entry shown at "Ok" are kept too.
        PrzejmijSzczegoly();
        Czynnik->UaktListeCzynnNaStan(Stanowisko);
    }
    core::ZapiszRozmiarFormy(this);
    return Ok;
}

// ---- own factors ----------------------------------------------------------------------------

namespace {

// One check list of the own-factor form: the tab title, the label above the list, the list's
// object name and the type number of its kind. Rows with the same tab title share a tab.
struct ListaWlasna {
    const char* strona;
    const char* etykieta;
    const char* lista;
    int typ;
};

// The pages of the own-factor form, their lists and the kinds behind them.
const std::vector<ListaWlasna>& listyWlasne() {
    // The order here is the order of the tabs and of the lists on them. WykonajForm compares tab
    // titles literally, including the blanks around them, so a changed title must be changed there
    // as well.
    static const std::vector<ListaWlasna> l{
        {" Czynniki własne ", "Czynniki oceniane w oparciu o metodę \"5-ciu kroków\":", "chlbCzynn5Krok", 19},
        {" Czynniki własne ", "Czynniki oceniane w oparciu o wartości kryterialne NDS/NDN:", "chlbCzynnNDN", 20},
        {" Czynniki własne ", "Czynniki oceniane w oparciu o kryteria i wskaźniki prawdopodobieństwa:",
         "chlbCzynnKryt", 21},
        {"Risk score", "Czynniki oceniane w oparciu o metodę \"Risk score\":", "chlbCzynnRiskScore", 18},
        {" Czynniki specjalne ", "Metoda oceny KZU:", "chlbCzynnIqP", 24},
        {" Czynniki specjalne ", "Metoda oceny Pistow:", "chlbCzynnPistow", 25},
        {" Czynniki specjalne ", "Metoda oceny Tibex:", "chlbCzynnTibex", 26},
        {" Czynniki specjalne ", "Ryzyko chemiczne:", "chlbCzynnCR", 27},
        {" Czynniki specjalne ", "Metoda oceny ATEX:", "chlbCzynnATEX", 28},
        {" Czynniki specjalne ", "Ryzyko pożarowe:", "chlbCzynnFR", 29},
        {"Czynniki bez oceny", "Czynniki bez oceny ryzyka zawodowego: ", "chlbCzynnBezOceny", 30},
    };
    return l;
}

// The kinds of the customer's own methods: offered only with that option.
bool metodaKlienta(int Typ) {
    // In the table above this covers types 24 to 30, the kind without assessment included, while
    // 18 to 21 need no option.
    return Typ >= 24;
}

} // namespace

TfrmListaWlasne::TfrmListaWlasne() : TFormaWyboru(u"frmListaWlasne"_s, u"Czynniki własne"_s, KontekstPomocy) {
    auto* glowny = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    Strony->setObjectName(u"pcCzynnWlasne"_s);
    QMap<QString, QWidget*> strony;
    for (const ListaWlasna& l : listyWlasne()) {
        const QString Strona = QString::fromUtf8(l.strona);
        // A reference into the map: it is null the first time a title occurs, so the tab is made
        // once and later rows reuse it. The eleven rows give four tabs.
        QWidget*& s = strony[Strona];
        if (!s) {
            s = new QWidget(Strony);
            new QVBoxLayout(s);
            Strony->addTab(s, Strona);
        }
        auto* etykieta = new QLabel(QString::fromUtf8(l.etykieta), s);
        auto* lista = new QListWidget(s);
        lista->setObjectName(QString::fromUtf8(l.lista));
        UstawTypCzynnika(lista, l.typ);
        // The label gets the same type as its list, so WykonajForm can find and hide the two
        // together.
        UstawTypCzynnika(etykieta, l.typ);
        s->layout()->addWidget(etykieta);
        s->layout()->addWidget(lista);
    }
    glowny->addWidget(Strony, 1);
    glowny->addWidget(Przyciski());
}

QListWidget* TfrmListaWlasne::Lista(const QString& Nazwa) const {
    return findChild<QListWidget*>(Nazwa);
}

// Empties all lists and fills them with one query, sending each row to the list whose kind has the
// row's class name. Rows of other classes find no list and are skipped, and ORDER BY puts the
// names of each list in order.
void TfrmListaWlasne::WypelnijListy() {
    QMap<QString, QListWidget*> Listy;
    QStringList Klasy;
    for (const ListaWlasna& l : listyWlasne()) {
        QListWidget* Lista = this->Lista(QString::fromUtf8(l.lista));
        Lista->clear();
        const QString Klasa = factorKindInfo(l.typ)->classNameString();
        Listy[Klasa] = Lista;
        Klasy << Klasa;
    }
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, u"SELECT Id, Nazwa, NazwaKlasy FROM DCzynn ORDER BY Nazwa"_s);
    q.exec();
    while (q.next())
        if (QListWidget* Lista = Listy.value(q.value(2).toString().trimmed()))
            pozycjaListy(Lista, q.value(1).toString(), q.value(0).toInt());
    Tr.commit();
}

// Clears all ticks, then ticks the rows whose id equals that of a factor at the workstation.
// Factors that are not in this list are passed over, so the method can be run for each list in
// turn.
void TfrmListaWlasne::ZaznaczCzynnStan(QListWidget* Lista) {
    for (int i = 0; i < Lista->count(); ++i) Lista->item(i)->setCheckState(Qt::Unchecked);
    if (!m_stanowisko) return;
    for (const auto& e : m_stanowisko->DajCzynniki())
        for (int i = 0; i < Lista->count(); ++i)
            if (Lista->item(i)->data(Qt::UserRole).toInt() == e.Object->ID) {
                Lista->item(i)->setCheckState(Qt::Checked);
                break;
            }
}

bool TfrmListaWlasne::MaListy() const {
    const bool Klienta = core::Opcje().MetodyKlienta;
    for (const ListaWlasna& l : listyWlasne())
        if (!zastepczy(l.typ) && (Klienta || !metodaKlienta(l.typ))) return true;
    return false;
}

bool TfrmListaWlasne::WykonajForm(TStanowisko* Stanowisko) {
    m_stanowisko = Stanowisko;
    const bool Klienta = core::Opcje().MetodyKlienta;
    const bool TylkoOdczyt = tylkoOdczyt();
    WypelnijListy();
    for (const ListaWlasna& l : listyWlasne()) {
        QListWidget* Lista = this->Lista(QString::fromUtf8(l.lista));
        // Without the option the lists of the customer's methods stay unticked, whatever the
        // workstation holds. They are therefore left out of the update after "Ok" as well.
        if (Klienta || !metodaKlienta(l.typ)) ZaznaczCzynnStan(Lista);
        const bool Widoczna = !zastepczy(l.typ);
        // The label is a sibling of the list, so the search starts at their common page and picks
        // the widgets by type.
        for (QWidget* w : Lista->parentWidget()->findChildren<QWidget*>())
            if (DajTypCzynnika(w) == l.typ) w->setHidden(!Widoczna);
        Lista->setEnabled(!TylkoOdczyt);
    }
    for (int i = 0; i < Strony->count(); ++i) {
        const QString Strona = Strony->tabText(i);
        bool Widoczna = Klienta || (Strona != u" Czynniki specjalne "_s && Strona != u"Czynniki bez oceny"_s);
        bool MaListe = false;
        for (QListWidget* Lista : Strony->widget(i)->findChildren<QListWidget*>())
            if (!Lista->isHidden()) MaListe = true;
        Strony->setTabVisible(i, Widoczna && MaListe);
    }
    const QString Pierwsza = Klienta ? u" Czynniki specjalne "_s : u"Risk score"_s;
    // When the preferred tab is hidden, the current tab is left as it is.
    for (int i = 0; i < Strony->count(); ++i)
        if (Strony->tabText(i) == Pierwsza && Strony->isTabVisible(i)) Strony->setCurrentIndex(i);
    const bool Ok = exec() == QDialog::Accepted;
    if (Ok) {
        TZarzadcaCzynnikow& Z = ZarzadcaCzynnikow();
        for (int Typ : {18, 19, 20, 21}) Z.DajCzynnik(Typ)->UaktListeCzynnNaStan(Stanowisko);
        // Applying these kinds without the option would work from unticked lists, which
        // UaktListeCzynnWlNaStan reads as a wish to remove the factors.
        if (Klienta)
            for (int Typ : {24, 25, 26, 27, 28, 29, 30}) Z.DajCzynnik(Typ)->UaktListeCzynnNaStan(Stanowisko);
    }
    m_stanowisko = nullptr;
    return Ok;
}

// Brings the workstation's factors of one kind into line with a list, removing first and adding
// second. With 5901 ticked, 5902 unticked and the workstation holding 5902 and 5950, the factor
// 5902 is removed, 5950 stays because the list has no row for it, and 5901 is passed on to be
// added.
void TfrmListaWlasne::UaktListeCzynnWlNaStan(const QString& NazwaListy, TGenCzynnik& Czynnik,
                                             TStanowisko* Stanowisko) {
    QListWidget* Lista = this->Lista(NazwaListy);
    if (!Lista || !Stanowisko) return;
    // Has three answers: ticked, unticked, or no such row. Comparing the empty optional with false
    // below yields false, which is what keeps factors the list does not show.
    auto zaznaczony = [Lista](int Id) -> std::optional<bool> {
        for (int i = 0; i < Lista->count(); ++i)
            if (Lista->item(i)->data(Qt::UserRole).toInt() == Id) return Lista->item(i)->checkState() == Qt::Checked;
        return std::nullopt;
    };
    auto& Czynniki = Stanowisko->DajCzynniki();
    // Goes backwards so that removing entry i does not shift the entries still to be examined.
    for (int i = Czynniki.count() - 1; i >= 0; --i) {
        const TGenSpecCzynnik* C = Czynniki.object(i);
        // Comparing addresses is enough, since the manager holds one object per kind.
        if (C->Czynnik != &Czynnik) continue;
        if (zaznaczony(C->ID) == false) Stanowisko->UsunCzynnik(i);
    }
    for (int i = 0; i < Lista->count(); ++i) {
        if (Lista->item(i)->checkState() != Qt::Checked) continue;
        // Called for each ticked row, also when the factor is already at the workstation; telling
        // the two cases apart is left to the kind.
        Czynnik.DodajCzynnikNaStan(Stanowisko, Lista->item(i)->data(Qt::UserRole).toInt());
    }
}

// Works inside the caller's transaction and does not commit, so the rows are kept or dropped
// together with the caller's other changes.
void TfrmListaWlasne::DBUpdateCzynnWlNaStan(TGenCzynnik& Czynnik, TStanowisko* Stanowisko, db::Transaction& Tr) {
    PrzepiszCzynnikiNaStanowisku(Czynnik, Stanowisko, Tr);
}

// ---- the hub --------------------------------------------------------------------------------

TfrmCzynnikiNaStanowisku::TfrmCzynnikiNaStanowisku()
    : TFormaWyboru(u"frmCzynnikiNaStanowisku"_s, u"Czynniki badane na stanowisku pracy"_s, KontekstPomocy) {
    auto* glowny = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(u"Wprowadzone czynniki:"_s, this));
    lbWprowadzoneCzynniki = new QListWidget(this);
    lbWprowadzoneCzynniki->setObjectName(u"lbWprowadzoneCzynniki"_s);
    lewa->addWidget(lbWprowadzoneCzynniki, 1);
    lewa->addWidget(new QLabel(u"Pełna nazwa czynnika"_s, this));
    mPelnaNazwa = new QPlainTextEdit(this);
    mPelnaNazwa->setObjectName(u"mPelnaNazwa"_s);
    mPelnaNazwa->setReadOnly(true);
    mPelnaNazwa->setMaximumHeight(80);
    lewa->addWidget(mPelnaNazwa);
    glowny->addLayout(lewa, 1);

    auto* ramka = new QGroupBox(this);
    ramka->setObjectName(u"gbCzynniki"_s);
    auto* prawa = new QVBoxLayout(ramka);
    auto dodaj = [&](const QString& Nazwa, const QString& Tekst) {
        QPushButton* b = core::przycisk(ramka, Nazwa, Tekst);
        prawa->addWidget(b);
        return b;
    };
    bChemiczne = dodaj(u"bChemiczne"_s, u"Czynniki &chemiczne ..."_s);
    bHCAs = dodaj(u"bHCAs"_s, u"Zagrożenie wybuchem i pożarem przez czynniki chemiczne "_s);
    bPyly = dodaj(u"bPyly"_s, u"&Pyły ..."_s);
    bFizyczne = dodaj(u"bFizyczne"_s, u"Czynniki &fizyczne ..."_s);
    bBiologiczne = dodaj(u"bBiologiczne"_s, u"&Biologiczne ..."_s);
    bUciazliwe = dodaj(u"bUciazliwe"_s, u"Czynniki &uciążliwe ..."_s);
    bWlasne = dodaj(u"bWlasne"_s, u"Czynniki &własne ..."_s);
    bSpecjalne = dodaj(u"bSpecjalne"_s, u"Czynniki &specjalne"_s);
    prawa->addStretch(1);
    auto* kolumna = new QVBoxLayout;
    kolumna->addWidget(ramka, 1);
    kolumna->addWidget(Przyciski());
    glowny->addLayout(kolumna);

    connect(lbWprowadzoneCzynniki, &QListWidget::currentTextChanged, mPelnaNazwa, &QPlainTextEdit::setPlainText);
    // The command is looked up at the click and gets the workstation set at that moment, because
    // the lambda captures the window and not the pointer. A form without a registered command does
    // nothing.
    auto wybor = [this](const QString& Forma) {
        const FamilyRegistry::SelectionCommand* c = FamilyRegistry::current().selectionCommand(Forma);
        if (c) (*c)(this, m_stanowisko);
    };
    // The inner lambda may capture by reference because Polecenie runs it before returning.
    connect(bChemiczne, &QPushButton::clicked, this, [this, wybor] { Polecenie([&] { wybor(u"TfrmWybZwChem"_s); }); });
    connect(bHCAs, &QPushButton::clicked, this, [this, wybor] { Polecenie([&] { wybor(u"TfrmListaHCAs"_s); }); });
    connect(bBiologiczne, &QPushButton::clicked, this, [this, wybor] { Polecenie([&] { wybor(u"TfrmWybZwBiol"_s); }); });
    connect(bPyly, &QPushButton::clicked, this, [this] {
        Polecenie([this] {
            // Dust has no selection list of its own: the catalogue binds its kind to the hub's
            // form. The button therefore runs the kind's steps directly, and the workstation is
            // updated only if UzupCzynnNaStan returns true.
            TGenCzynnik* Pyly = ZarzadcaCzynnikow().DajCzynnik(rodzajFormy(kCzynnikiNaStanowisku));
            Pyly->IniPolaFormCzynnNaStan(m_stanowisko);
            if (Pyly->UzupCzynnNaStan(m_stanowisko, bPyly)) Pyly->UaktListeCzynnNaStan(m_stanowisko);
        });
    });
    connect(bFizyczne, &QPushButton::clicked, this,
            [this] { Polecenie([this] { frmListaFizyczne0().WykonajForm(m_stanowisko); }); });
    connect(bUciazliwe, &QPushButton::clicked, this,
            [this] { Polecenie([this] { frmListaUciazliwe0().WykonajForm(m_stanowisko); }); });
    connect(bWlasne, &QPushButton::clicked, this,
            [this] { Polecenie([this] { frmListaWlasne().WykonajForm(m_stanowisko); }); });
    connect(bSpecjalne, &QPushButton::clicked, this,
            [this] { Polecenie([this] { frmListaPolicja().WykonajForm(m_stanowisko); }); });
    // The default size is set first so that a remembered size can replace it.
    resize(560, 380);
    core::CzytajRozmiarFormy(this);
}

TfrmCzynnikiNaStanowisku::~TfrmCzynnikiNaStanowisku() {
    core::ZapiszRozmiarFormy(this);
}

// Redraws the list after the command, since the selection windows change the workstation's factors
// and not this window.
void TfrmCzynnikiNaStanowisku::Polecenie(const std::function<void()>& f) {
    db::guarded(f, this);
    PokazCzynniki();
}

void TfrmCzynnikiNaStanowisku::PokazCzynniki() {
    lbWprowadzoneCzynniki->clear();
    if (!m_stanowisko) return;
    lbWprowadzoneCzynniki->addItems(m_stanowisko->DajCzynniki().keys());
    // Selecting the first row also puts its text into mPelnaNazwa through the signal. An empty
    // list has no row to select, so the text is cleared by hand.
    if (lbWprowadzoneCzynniki->count() > 0) lbWprowadzoneCzynniki->setCurrentRow(0);
    else mPelnaNazwa->clear();
}

void TfrmCzynnikiNaStanowisku::UstawPrzyciski() {
    const FamilyRegistry& R = FamilyRegistry::current();
    // A button shows while a kind the catalogue binds to its form is built.
    auto ktorykolwiek = [&R](const QString& Forma) {
        for (int t : factorTypesForForm(Forma))
            if (!R.isStandIn(t)) return true;
        return false;
    };
    // The chemical, explosion and biological buttons depend on a registered command as well as on
    // a built kind, because a click would otherwise have no effect.
    auto zWyborem = [&](const QString& Forma) { return ktorykolwiek(Forma) && R.selectionCommand(Forma); };
    bChemiczne->setHidden(!zWyborem(u"TfrmWybZwChem"_s));
    bHCAs->setHidden(!zWyborem(u"TfrmListaHCAs"_s));
    bBiologiczne->setHidden(!zWyborem(u"TfrmWybZwBiol"_s));
    bPyly->setHidden(!ktorykolwiek(kCzynnikiNaStanowisku));
    bFizyczne->setHidden(!ktorykolwiek(kFizyczne));
    bUciazliwe->setHidden(!ktorykolwiek(kUciazliwe));
    bWlasne->setHidden(!frmListaWlasne().MaListy());
    bSpecjalne->setHidden(!core::Opcje().Operacyjni || !ktorykolwiek(kPolicja));
    // Read only: nothing that would change the list directly.
    bPyly->setEnabled(!tylkoOdczyt());
}

// Returns true only when the factors were saved. A read-only user gets false even after "Ok".
bool TfrmCzynnikiNaStanowisku::WykonajForm(TStanowisko* Stanowisko) {
    m_stanowisko = Stanowisko;
    UstawPrzyciski();
    mPelnaNazwa->clear();
    PokazCzynniki();
    const bool Zapisane = exec() == QDialog::Accepted && !tylkoOdczyt();
    // The selection lists have already changed the factors in memory, so reading them again is
    // what undoes the choices of a cancelled run.
    if (!Zapisane) czytajCzynnikiPonownie(Stanowisko);
    m_stanowisko = nullptr;
    return Zapisane;
}

void TfrmCzynnikiNaStanowisku::ZatwierdzClick() {
    if (!tylkoOdczyt()) {
        // One transaction for the whole list; a failure keeps the window open with the changes.
        db::Transaction Tr(core::DajBazeDanych());
        m_stanowisko->ZapiszCzynniki(Tr);
        Tr.commit();
    }
    // Closing comes after the commit: an exception above skips this line, so the window never
    // reports Accepted for a list that failed to save.
    TFormaWyboru::ZatwierdzClick();
}

// ---- the forms ------------------------------------------------------------------------------

void registerSelectionForms(FamilyRegistry& R) {
    R.registerPanelForm(kHub, [] { return std::make_unique<TfrmCzynnikiNaStanowisku>(); });
    R.registerPanelForm(kFizyczne, [] { return std::make_unique<TfrmListaFizyczne0>(); });
    R.registerPanelForm(kUciazliwe, [] { return std::make_unique<TfrmListaUciazliwe0>(); });
    R.registerPanelForm(kPolicja, [] { return std::make_unique<TfrmListaPolicja>(); });
    R.registerPanelForm(kWlasne, [] { return std::make_unique<TfrmListaWlasne>(); });
    setOwnFactorListProvider([]() -> OwnFactorListService& { return frmListaWlasne(); });
}

// The class asked for must be the one registered under the same name in registerSelectionForms;
// this holds for the four functions below too.
TfrmCzynnikiNaStanowisku& frmCzynnikiNaStanowisku() {
    return FamilyRegistry::current().panelForm<TfrmCzynnikiNaStanowisku>(kHub);
}

TfrmListaFizyczne0& frmListaFizyczne0() {
    return FamilyRegistry::current().panelForm<TfrmListaFizyczne0>(kFizyczne);
}

TfrmListaUciazliwe0& frmListaUciazliwe0() {
    return FamilyRegistry::current().panelForm<TfrmListaUciazliwe0>(kUciazliwe);
}

TfrmListaPolicja& frmListaPolicja() {
    return FamilyRegistry::current().panelForm<TfrmListaPolicja>(kPolicja);
}

TfrmListaWlasne& frmListaWlasne() {
    return FamilyRegistry::current().panelForm<TfrmListaWlasne>(kWlasne);
}

} // namespace kelm::framework
