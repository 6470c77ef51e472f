/*
 * Lets an administrator maintain mechanical factors and their criteria. TfrmKrytMech shows the
 * factor list above and the criteria of the selected factor below; a change of the current row
 * reruns the query through PokazKryteria, which also resets the buttons. TfrmDefMech is one dialog
 * reused for a factor or a criterion, new or changed: it takes its starting values from the
 * window's list and dataset, saves through the criteria store, and reports back with
 * CzynnikZapisany or PokazKryteria. The right read in WykonajForm decides whether editing is
 * possible, and predefined entries cannot be changed or deleted from here.
 */
#include "factors/electrical/mechanical/dictionary/criteria_window.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/main_data.h"
#include "core/memo_window.h"
#include "core/modal_result.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/electrical/common/criteria_picker.h"
#include "factors/electrical/mechanical/dictionary/criteria_store.h"
#include "factors/electrical/rules/weighted_criteria.h"
#include "framework/family_registry.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

const QString kFormaKrytMech = u"TfrmKrytMech"_s;
const QString kUwagaKrytMech = u"Uwaga"_s;

void ostrzezKrytMech(const QString& Tekst, QWidget* Okno) {
    ui::prompter().warning(kUwagaKrytMech, Tekst, Okno);
}

} // namespace

void registerMechCriteriaWindow(framework::FamilyRegistry& R) {
    // The form is registered under the name Forma() looks it up by, so registration has to come
    // before the first Forma() call.
    R.registerPanelForm(kFormaKrytMech, [] { return std::make_unique<TfrmKrytMech>(); });
    R.registerWindowCommand(u"TfrmAdministracja.bKrytMech"_s,
                            [](QWidget*) { TfrmKrytMech::Forma().WykonajForm(); });
}

TfrmKrytMech& TfrmKrytMech::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmKrytMech>(kFormaKrytMech);
}

TfrmKrytMech::TfrmKrytMech(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmKrytMech"_s);
    setWindowTitle(
        u"Dodawanie czynników mechanicznych, przypisywanie kryteriów do czynników mechanicznych"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* podzial = new QSplitter(Qt::Vertical, this);

    // ---- the factors
    auto* gora = new QGroupBox(u"Nazwa czynnika mechanicznego"_s);
    gora->setObjectName(u"gbCzynniki"_s);
    m_gora = gora;
    auto* gl = new QHBoxLayout(gora);
    lbCzynnMech = new QListWidget(gora);
    lbCzynnMech->setObjectName(u"lbCzynnMech"_s);
    lbCzynnMech->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    gl->addWidget(lbCzynnMech, 1);
    auto* pc = new QVBoxLayout;
    bDodajCz = core::przycisk(gora, u"bDodajCz"_s, u"Dodaj"_s, this, [this] { bDodajCzClick(); });
    bDodajCz->setToolTip(u"Dodaj nowy czynnik własny"_s);
    bModyfikujCz =
        core::przycisk(gora, u"bModyfikujCz"_s, u"Modyfikuj"_s, this, [this] { bModyfikujCzClick(); });
    bModyfikujCz->setToolTip(u"Modyfikuj czynnik własny"_s);
    bUsunCz = core::przycisk(gora, u"bUsunCz"_s, u"Usuń"_s, this, [this] { bUsunCzClick(); });
    bUsunCz->setToolTip(u"Usuń czynnik własny"_s);
    for (QWidget* b : {static_cast<QWidget*>(bDodajCz), static_cast<QWidget*>(bModyfikujCz),
                       static_cast<QWidget*>(bUsunCz)})
        pc->addWidget(b);
    pc->addStretch(1);
    gl->addLayout(pc);
    podzial->addWidget(gora);
    // currentRowChanged fires for changes made by the program too, so the methods that fill,
    // shorten or reorder the list block its signals and leave one refresh to the end.
    connect(lbCzynnMech, &QListWidget::currentRowChanged, this, db::guard([this] { PokazKryteria(); }, this));

    // ---- the criteria of the selected factor
    auto* dol = new QWidget;
    auto* dl = new QVBoxLayout(dol);
    dl->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new QTableView(dol);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    dl->addWidget(DBGrid1, 1);
    auto* pk = new QHBoxLayout;
    auto* wskazowka = new QLabel(u"Aby modyfikować - kliknij dwukrotnie na wybranej pozycji "_s, dol);
    wskazowka->setObjectName(u"lWskazowka"_s);
    pk->addWidget(wskazowka, 1);
    bDodajKr = core::przycisk(dol, u"bDodajKr"_s, u"Dodaj"_s, this, [this] { bDodajKrClick(); });
    bDodajKr->setToolTip(u"Dodaj nowe kryterium"_s);
    bUsunKr = core::przycisk(dol, u"bUsunKr"_s, u"Usuń"_s, this, [this] { bUsunKrClick(); });
    bUsunKr->setToolTip(u"Usuń kryterium"_s);
    pk->addWidget(bDodajKr);
    pk->addWidget(bUsunKr);
    dl->addLayout(pk);
    podzial->addWidget(dol);
    l->addWidget(podzial, 1);
    auto* pz = new QHBoxLayout;
    pz->addStretch(1);
    bZamknij = core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { done(core::mrOk); });
    pz->addWidget(bZamknij);
    l->addLayout(pz);

    m_model = SiatkaKryteriow(this, DBGrid1, Kryteria, PopupMenu1,
                              u"Lista kryteriów dla wybranego czynnika mechanicznego"_s);
    // IDCZYNN is added to the fields because bUsunKrClick and TfrmDefMech read the owning factor
    // from the criterion's row, not from the list.
    Kryteria.addField(u"IDCZYNN"_s, db::FieldType::Integer);
    connect(DBGrid1, &QTableView::doubleClicked, this, db::guard([this] { DBGrid1DblClick(); }, this));
    // Set before CzytajRozmiarFormy, since a later resize would override a size restored by it.
    resize(720, 520);
    core::CzytajRozmiarFormy(this);
}

TfrmKrytMech::~TfrmKrytMech() {
    core::ZapiszRozmiarFormy(this, m_gora);
}

TfrmDefMech& TfrmKrytMech::dialog() {
    // Made on first use and kept for later calls; as the window is its parent, Qt deletes it with
    // the window.
    if (!m_dialog) m_dialog = new TfrmDefMech(this);
    return *m_dialog;
}

void TfrmKrytMech::WykonajForm() {
    // With the right at 0 the window does not open. Any other value opens it, but unless
    // PelnePrawo accepts that value the editing buttons stay disabled and their handlers return at
    // once.
    const int Prawo = core::Prawa().RWlasneKRT;
    if (Prawo == 0) return;
    m_pelne = core::PelnePrawo(Prawo);
    WypelnijListe();
    if (lbCzynnMech->count() > 0) lbCzynnMech->setCurrentRow(0);
    // Needed besides the row change: with an empty list no signal is sent, and this call still
    // opens the criteria set and puts the buttons in their state.
    PokazKryteria();
    exec();
    // exec() returns when the window is closed. The dataset has to stay open until then, as the
    // grid and the handlers use it while the window is shown.
    Kryteria.close();
}

void TfrmKrytMech::WypelnijListe() {
    // Without the blocker, clear() could fire currentRowChanged and start a query for a list that
    // is just being rebuilt.
    const QSignalBlocker b(lbCzynnMech);
    lbCzynnMech->clear();
    for (const TCzynMechDod& c : CzynnikiMech(core::DajBazeDanych())) {
        // Passing the list as parent appends the item and gives the list ownership. The supplement
        // is kept beside the stored name so that the edit dialog can cut it off again.
        auto* it = new QListWidgetItem(c.Nazwa, lbCzynnMech);
        it->setData(RolaId, c.Id);
        it->setData(RolaNazwa, c.Nazwa);
        it->setData(RolaUzup, c.NazwaUzup);
    }
}

int TfrmKrytMech::WybranyCzynnik() const {
    const QListWidgetItem* it = lbCzynnMech->currentItem();
    // 0 means that nothing is selected. It lies below kPierwszyWlasnyMech, so it counts as not
    // own.
    return it ? it->data(RolaId).toInt() : 0;
}

void TfrmKrytMech::ustawPrzyciski() {
    // Own factors are told by their number, from 2100 up. Selecting factor 2005, for example,
    // allows adding a criterion to it but neither renaming nor deleting the factor.
    const bool Wlasny = WybranyCzynnik() >= kPierwszyWlasnyMech;
    bDodajCz->setEnabled(m_pelne);
    bModyfikujCz->setEnabled(m_pelne && Wlasny);
    bUsunCz->setEnabled(m_pelne && Wlasny);
    bDodajKr->setEnabled(m_pelne && WybranyCzynnik() != 0);
    // Not tied to the current criterion, so bUsunKrClick has to check the kind of the row itself.
    bUsunKr->setEnabled(m_pelne);
}

void TfrmKrytMech::PokazKryteria() {
    Kryteria.close();
    Kryteria.setSelect(
        u" SELECT IdKryterium, Kryterium, Waga, IdCzynn, RodzKryt FROM KWMech WHERE IdCzynn = :Id"
        u" ORDER BY RodzKryt, Kryterium"_s,
        {{u"Id"_s, WybranyCzynnik()}});
    Kryteria.open(core::DajBazeDanych());
    // The view is attached once; later calls reopen the dataset behind the same model. In-place
    // editing is off because a double click opens the dialog instead.
    if (!DBGrid1->model()) {
        db::attachDatasetView(DBGrid1, m_model.get());
        DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    ustawPrzyciski();
}

void TfrmKrytMech::bDodajCzClick() {
    if (!m_pelne) return;
    dialog().WykonajForm(TfrmDefMech::Czynnik, TfrmDefMech::Nowy);
}

void TfrmKrytMech::bModyfikujCzClick() {
    if (!m_pelne) return;
    if (!lbCzynnMech->currentItem()) return ostrzezKrytMech(u"Wskaż czynnik na liście. "_s, this);
    if (WybranyCzynnik() < kPierwszyWlasnyMech)
        return ostrzezKrytMech(u" Nie można modyfikować nazwy predefiniowanych czynników. "_s, this);
    dialog().WykonajForm(TfrmDefMech::Czynnik, TfrmDefMech::Modyfikacja);
}

void TfrmKrytMech::bUsunCzClick() {
    if (!m_pelne) return;
    if (!lbCzynnMech->currentItem()) return ostrzezKrytMech(u"Wskaż czynnik na liście. "_s, this);
    const int Id = WybranyCzynnik();
    if (Id < kPierwszyWlasnyMech)
        return ostrzezKrytMech(u" Nie można usunąć predefiniowanych czynników "_s, this);
    if (ui::prompter().yesNo(u"Usunąć czynnik ?"_s, u"Usunąć wskazany czynnik ?"_s, ui::Answer::Yes, this) !=
        ui::Answer::Yes)
        return;
    // A refusal leaves the list as it is; only Usuniety goes on to remove the item.
    switch (UsunCzynnikMech(core::DajBazeDanych(), Id)) {
    case WynikUsunieciaMech::NaStanowisku:
        return ostrzezKrytMech(u" Nie można usunąć czynnika, gdyż jest przypisany do stanowiska. "_s, this);
    case WynikUsunieciaMech::WSesji:
        return ostrzezKrytMech(u" Nie można usunąć czynnika, gdyż jest w sesji pomiarowej. "_s, this);
    case WynikUsunieciaMech::Usuniety:
        break;
    }
    const int Wiersz = lbCzynnMech->currentRow();
    {
        const QSignalBlocker b(lbCzynnMech);
        // takeItem gives up the list's ownership, hence the delete. The row above becomes current:
        // after deleting row 3 it is row 2, after row 0 the new row 0. With signals blocked, the
        // criteria are read once, below.
        delete lbCzynnMech->takeItem(Wiersz);
        if (lbCzynnMech->count() > 0) lbCzynnMech->setCurrentRow(Wiersz > 0 ? Wiersz - 1 : 0);
    }
    PokazKryteria();
}

void TfrmKrytMech::bDodajKrClick() {
    if (!m_pelne || WybranyCzynnik() == 0) return;
    dialog().WykonajForm(TfrmDefMech::Kryterium, TfrmDefMech::Nowy);
}

void TfrmKrytMech::bUsunKrClick() {
    if (!m_pelne) return;
    // RODZKRYT 0 marks a predefined criterion. The tests for a closed or empty dataset come first,
    // as there would be no row to read; they end in the same message.
    if (!Kryteria.isOpen() || Kryteria.isEmpty() || Kryteria.fieldByName(u"RODZKRYT"_s).asInteger() == 0)
        return ostrzezKrytMech(u" Nie można usunąć predefiniowanych kryteriów "_s, this);
    if (ui::prompter().yesNo(u"Usunąć kryterium ?"_s, u"Usunąć wskazane kryterium ?"_s, ui::Answer::Yes,
                             this) != ui::Answer::Yes)
        return;
    UsunKryteriumMech(core::DajBazeDanych(), Kryteria.fieldByName(u"IDCZYNN"_s).asInteger(),
                      Kryteria.fieldByName(u"IDKRYTERIUM"_s).asInteger());
    PokazKryteria();
}

void TfrmKrytMech::DBGrid1DblClick() {
    if (!m_pelne || !Kryteria.isOpen() || Kryteria.isEmpty()) return;
    if (Kryteria.fieldByName(u"RODZKRYT"_s).asInteger() == 0)
        return ostrzezKrytMech(u" Nie można modyfikować predefiniowanych kryteriów. "_s, this);
    dialog().WykonajForm(TfrmDefMech::Kryterium, TfrmDefMech::Modyfikacja);
}

void TfrmKrytMech::CzynnikZapisany(int Id, const QString& Pelna, const QString& Uzup, bool Nowy) {
    {
        const QSignalBlocker b(lbCzynnMech);
        // A new item is appended and then filled; a changed one is the current item, which the
        // modal dialog keeps the user from switching meanwhile. sortItems moves it to where its
        // new text belongs, and setCurrentItem follows the item, not its old row.
        QListWidgetItem* it = Nowy ? new QListWidgetItem(lbCzynnMech) : lbCzynnMech->currentItem();
        if (!it) return;
        it->setText(Pelna);
        it->setData(RolaId, Id);
        it->setData(RolaNazwa, Pelna);
        it->setData(RolaUzup, Uzup);
        lbCzynnMech->sortItems();
        lbCzynnMech->setCurrentItem(it);
    }
    PokazKryteria();
}

// ---- the dialog ------------------------------------------------------------------------------------

TfrmDefMech::TfrmDefMech(TfrmKrytMech* Okno) : QDialog(Okno), m_okno(Okno) {
    setObjectName(u"frmDefMech"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* g = new QGridLayout(this);
    lNazwa = new QLabel(u"Nazwa :"_s, this);
    g->addWidget(lNazwa, 0, 0, Qt::AlignTop);
    mNazwa = new QPlainTextEdit(this);
    mNazwa->setObjectName(u"mNazwa"_s);
    mNazwa->setTabChangesFocus(true);
    // The name fits KWMECH.KRYTERIUM: what goes beyond it is not taken.
    connect(mNazwa, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mNazwa->toPlainText();
        if (t.size() <= kDlugoscKryteriumMech) return;
        // setPlainText emits textChanged again, and the blocker keeps the handler from calling
        // itself. The cursor is moved because replacing the text puts it at the start. A pasted
        // text of 130 characters keeps its first 100.
        const QSignalBlocker b(mNazwa);
        mNazwa->setPlainText(t.left(kDlugoscKryteriumMech));
        mNazwa->moveCursor(QTextCursor::End);
    });
    g->addWidget(mNazwa, 0, 1);
    eNazwa = new QLineEdit(this);
    eNazwa->setObjectName(u"eNazwa"_s);
    eNazwa->setMaxLength(kDlugoscNazwyMech);
    g->addWidget(eNazwa, 1, 1);
    lWaga = new QLabel(u"Waga :"_s, this);
    g->addWidget(lWaga, 2, 0);
    cbWaga = new QComboBox(this);
    cbWaga->setObjectName(u"cbWaga"_s);
    cbWaga->addItems({u"1"_s, u"2"_s, u"3"_s});
    g->addWidget(cbWaga, 2, 1, Qt::AlignLeft);
    lUzup = new QLabel(u"Nazwa uzupełniająca  "_s, this);
    g->addWidget(lUzup, 3, 0);
    eUzup = new QLineEdit(this);
    eUzup->setObjectName(u"eUzup"_s);
    eUzup->setMaxLength(kDlugoscUzupMech);
    g->addWidget(eUzup, 3, 1);
    auto* p = new QHBoxLayout;
    p->addStretch(1);
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s);
    bOk->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    bAnuluj->setToolTip(u"Anulowanie wprowadzonych danych."_s);
    connect(bOk, &QPushButton::clicked, this, [this] { accept(); });
    connect(bAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    p->addWidget(bOk);
    p->addWidget(bAnuluj);
    g->addLayout(p, 4, 0, 1, 2);
    resize(520, 200);
}

bool TfrmDefMech::WykonajForm(int Tryb, int Akcja) {
    m_tryb = Tryb;
    m_akcja = Akcja;
    const bool Kryt = Tryb == Kryterium;
    setWindowTitle(Kryt ? u"Parametry pojedynczego kryterium mechanicznego"_s
                        : u"Nazwa czynnika mechanicznego"_s);
    // Each mode has its own fields: mNazwa with the weight for a criterion, eNazwa with the
    // supplement for a factor.
    mNazwa->setVisible(Kryt);
    eNazwa->setVisible(!Kryt);
    lWaga->setVisible(Kryt);
    cbWaga->setVisible(Kryt);
    lUzup->setVisible(!Kryt);
    eUzup->setVisible(!Kryt);
    // The ids are fixed when the dialog opens; zapisz uses these and does not read the selection
    // again.
    m_idCzynn = m_okno->WybranyCzynnik();
    m_idKryterium = 0;
    db::Dataset& K = m_okno->Kryteria;
    if (Kryt) {
        const bool Zmiana = Akcja == Modyfikacja && K.isOpen() && !K.isEmpty();
        // A new criterion belongs to the factor of the criteria shown (the selected one).
        if (K.isOpen() && !K.isEmpty()) m_idCzynn = K.fieldByName(u"IDCZYNN"_s).asInteger();
        m_idKryterium = Zmiana ? K.fieldByName(u"IDKRYTERIUM"_s).asInteger() : 0;
        mNazwa->setPlainText(Zmiana ? K.fieldByName(u"KRYTERIUM"_s).asString() : QString());
        // Weights 1 to 3 map to indexes 0 to 2. The clamp turns a stored 0 into 1 and a 5 into 3,
        // so the index stays valid; zapisz adds the 1 back.
        cbWaga->setCurrentIndex(Zmiana ? std::clamp(K.fieldByName(u"WAGA"_s).asInteger(), 1, 3) - 1 : 0);
        mNazwa->setFocus();
    } else {
        const QListWidgetItem* it = m_okno->lbCzynnMech->currentItem();
        if (Akcja == Modyfikacja && it) {
            const QString Uzup = it->data(TfrmKrytMech::RolaUzup).toString();
            // The supplement is cut off because saving joins the two parts again; otherwise each
            // edit would append it once more.
            eNazwa->setText(NazwaBezUzupelnienia(it->data(TfrmKrytMech::RolaNazwa).toString(), Uzup));
            eUzup->setText(Uzup);
        } else {
            eNazwa->clear();
            eUzup->setText(u"czynnik własny"_s);
        }
        eNazwa->setFocus();
    }
    return exec() == Accepted;
}

void TfrmDefMech::accept() {
    // The dialog closes only when zapisz returns true. After a refusal or a database error
    // QDialog::accept is not reached, so what was typed stays for another try.
    db::guarded(
        [this] {
            if (zapisz()) QDialog::accept();
        },
        this);
}

bool TfrmDefMech::zapisz() {
    const bool Kryt = m_tryb == Kryterium;
    const QString Nazwa = (Kryt ? mNazwa->toPlainText() : eNazwa->text()).trimmed();
    if (Nazwa.isEmpty()) {
        ui::prompter().warning(kUwagaKrytMech, u" Pole: Nazwa nie może być puste."_s, this);
        if (Kryt)
            mNazwa->setFocus();
        else
            eNazwa->setFocus();
        return false;
    }
    db::Database& Db = core::DajBazeDanych();
    if (Kryt) {
        const int Waga = cbWaga->currentIndex() + 1;
        if (m_akcja == Nowy)
            DodajKryteriumMech(Db, m_idCzynn, Nazwa, Waga);
        else
            ZmienKryteriumMech(Db, m_idCzynn, m_idKryterium, Nazwa, Waga);
        m_okno->PokazKryteria();
        return true;
    }
    const QString Uzup = eUzup->text().trimmed();
    const ZapisCzynnikaMech z =
        m_akcja == Nowy ? DodajCzynnikMech(Db, Nazwa, Uzup) : ZmienCzynnikMech(Db, m_idCzynn, Nazwa, Uzup);
    // A name clash or excess length returns false and keeps the dialog open for correction; when
    // no number is available, retyping the name would not help.
    switch (z.Wynik) {
    case WynikCzynnikaMech::PozaZakresem:
        ui::prompter().error(
            kUwagaKrytMech,
            u"Przekroczono zakres pola: id. \n\rSkontaktuj się z producentem oprogramowania."_s, this);
        return true; // nothing added; the dialog closes
    case WynikCzynnikaMech::NazwaIstnieje:
        ostrzezKrytMech(u"Czynnik o tej nazwie już jest w bazie."_s, this);
        return false;
    case WynikCzynnikaMech::ZaDlugaNazwa:
        ostrzezKrytMech(u"Nazwa czynnika razem z nazwą uzupełniającą może mieć najwyżej "_s +
                            QString::number(kDlugoscPelnejNazwy) + u" znaków."_s,
                        this);
        eNazwa->setFocus();
        return false;
    case WynikCzynnikaMech::Zapisany:
        break;
    }
    // The window gets the joined name as stored, with the supplement beside it, just as
    // WypelnijListe keeps them, so the list is updated without reading the factors again.
    m_okno->CzynnikZapisany(z.Id, z.PelnaNazwa, Uzup, m_akcja == Nowy);
    return true;
}

} // namespace kelm::electrical
