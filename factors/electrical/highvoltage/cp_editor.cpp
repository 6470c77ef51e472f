/*
 * Builds the modal window that shows and edits one C/P table, chosen by a workstation kind in the
 * left list and a device group in the right one. A selection stores its identifier in NrStan or
 * IdGrUrz, and once both are nonzero Wybrano loads the pair through WypTab and WczytTabCP into
 * Tablica and the grid. UstawEdycje then turns the pair, TypCP and the user's right into the
 * grid's edit mode and the buttons' state, which the save and delete handlers check again. Edits
 * live in the grid until GetPc copies them into Tablica, just before saving.
 */
#include "factors/electrical/highvoltage/cp_editor.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/electrical/highvoltage/cp_grid.h"
#include "factors/electrical/highvoltage/sources.h"
#include "framework/family_registry.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

const QString kFormaTworzTabCP = u"TfrmTworzTabCP"_s;
constexpr ui::TColor kKolorEdycji = 14680063;
constexpr ui::TColor kKolorOdczytu = 15987699;

// Fills a list sorted by name with items carrying their identifiers; the item of Wybrany is
// selected again.
void wypelnij(QListWidget* Lista, const QList<PozycjaSlownika>& Pozycje, int Wybrany) {
    // Clearing the list and selecting a row would otherwise emit currentRowChanged and start
    // loading a table while the list is still being filled.
    const QSignalBlocker b(Lista);
    Lista->clear();
    for (const PozycjaSlownika& p : Pozycje) {
        auto* i = new QListWidgetItem(p.Nazwa, Lista);
        i->setData(Qt::UserRole, p.ID);
    }
    // Sorting moves the rows, so the row to select is looked up by identifier afterwards. When no
    // item carries Wybrany, the list is left without a current row.
    Lista->sortItems();
    Lista->setCurrentRow(-1);
    for (int r = 0; r < Lista->count(); ++r)
        if (Lista->item(r)->data(Qt::UserRole).toInt() == Wybrany) Lista->setCurrentRow(r);
}

} // namespace

void registerCpEditor(framework::FamilyRegistry& R) {
    // The key must be the one Forma looks up, because the menu command reaches the window through
    // Forma.
    R.registerPanelForm(kFormaTworzTabCP, [] { return std::make_unique<TfrmTworzTabCP>(); });
    R.registerWindowCommand(u"TfrmAdministracja.bTabCP"_s,
                            [](QWidget*) { TfrmTworzTabCP::Forma().WykonajForm(); });
}

TfrmTworzTabCP& TfrmTworzTabCP::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmTworzTabCP>(kFormaTworzTabCP);
}

TfrmTworzTabCP::TfrmTworzTabCP(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmTworzTabCP"_s);
    setWindowTitle(u"Tworzenie tablic C/P"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(u"Splitter1"_s);
    pLewy = new QWidget(Splitter);
    pLewy->setObjectName(u"pLewy"_s);
    pLewy->setMinimumWidth(200);
    auto* ll = new QVBoxLayout(pLewy);
    auto* e = new QLabel(
        u"Wykaz rodzajów stanowisk/zawodów przy eksploatacji urządzeń elektroenergetycznych WN"_s, pLewy);
    e->setWordWrap(true);
    ll->addWidget(e);
    lbStanZaw = new QListWidget(pLewy);
    lbStanZaw->setObjectName(u"lbStanZaw"_s);
    ll->addWidget(lbStanZaw, 1);
    auto* prawy = new QWidget(Splitter);
    auto* pl = new QVBoxLayout(prawy);
    pl->addWidget(new QLabel(u"Grupy dostępnych urządzeń WN"_s, prawy));
    lbDosGrUrz = new QListWidget(prawy);
    lbDosGrUrz->setObjectName(u"lbDosGrUrz"_s);
    pl->addWidget(lbDosGrUrz, 1);
    auto* przyciski = new QHBoxLayout;
    bZamknij = core::przycisk(prawy, u"bZamknij"_s, u"Zamknij"_s, this, [this] { reject(); });
    bZapisz = core::przycisk(prawy, u"bZapisz"_s, u"Zapisz"_s, this, [this] { bZapiszClick(); });
    bUsun = core::przycisk(prawy, u"bUsun"_s, u"Usuń"_s, this, [this] { bUsunClick(); });
    for (QWidget* b : {bZamknij, bZapisz, bUsun})
        przyciski->addWidget(b);
    pl->addLayout(przyciski);
    Splitter->addWidget(pLewy);
    Splitter->addWidget(prawy);
    Splitter->setSizes({258, 400});
    l->addWidget(Splitter, 1);
    l->addWidget(new QLabel(u"Parametry tworzonej/istniejącej tablicy C/P"_s, this));
    l->addWidget(new QLabel(u"Zawartość tablicy C/P"_s, this));
    strGrTabPC = UtworzSiatkeCP(this);
    l->addWidget(strGrTabPC, 1);
    auto* legenda = new QHBoxLayout;
    legenda->addWidget(UtworzLegendeCP(this), 1);
    auto* wartosci = new QVBoxLayout;
    for (const QString& s : {u"0 - ryzykownie"_s, u"1 - stan pośredni"_s, u"2 - bezpiecznie"_s})
        wartosci->addWidget(new QLabel(s, this));
    wartosci->addStretch(1);
    legenda->addLayout(wartosci);
    l->addLayout(legenda);
    connect(lbStanZaw, &QListWidget::currentRowChanged, this,
            db::guard(
                [this](int r) {
                    // A list without a current row reports -1; the identifier chosen earlier is
                    // then kept and item(r) is not dereferenced.
                    if (r < 0) return;
                    NrStan = lbStanZaw->item(r)->data(Qt::UserRole).toInt();
                    Wybrano();
                },
                this));
    connect(lbDosGrUrz, &QListWidget::currentRowChanged, this,
            db::guard(
                [this](int r) {
                    if (r < 0) return;
                    IdGrUrz = lbDosGrUrz->item(r)->data(Qt::UserRole).toInt();
                    Wybrano();
                },
                this));
    // Corrects what the user types; loading through PokazTabCP blocks the grid's signals and so
    // bypasses this handler.
    connect(strGrTabPC, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* i) { KomorkaZmieniona(i); });
    resize(720, 700);
    // Comes after resize, so that a size restored here is not overwritten by the default one.
    core::CzytajRozmiarFormy(this);
    // No pair is chosen yet, so the window starts read-only with saving and deleting disabled.
    UstawEdycje();
}

TfrmTworzTabCP::~TfrmTworzTabCP() = default;

void TfrmTworzTabCP::closeEvent(QCloseEvent* e) {
    core::ZapiszRozmiarFormy(this, pLewy);
    QDialog::closeEvent(e);
}

void TfrmTworzTabCP::WykonajForm() {
    TypCP = 1;
    // Read anew at each opening, because the window object and its last selection outlive one
    // call.
    m_pelnePrawo = core::PelnePrawo(core::PrawoUstawienAdministracyjnych(core::Prawa()));
    {
        // One snapshot serves both lists. The transaction ends with this block, before WczytTabCP
        // opens its own.
        db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
        wypelnij(lbStanZaw, CzytajRodzajeStanowisk(Tr), NrStan);
        QList<PozycjaSlownika> Grupy;
        for (const TGrupUrz& g : CzytajGrupyUrz(Tr, -1))
            Grupy.append({g.NrUrz, g.NazwaUrz});
        wypelnij(lbDosGrUrz, Grupy, IdGrUrz);
    }
    // A pair kept from the previous opening is read from the database again; without a pair there
    // is nothing to load, but the edit state must still follow the right just read.
    if (NrStan != 0 && IdGrUrz != 0)
        WypTab(NrStan, IdGrUrz);
    else
        UstawEdycje();
    exec();
    core::ZapiszRozmiarFormy(this, pLewy);
}

void TfrmTworzTabCP::Wybrano() {
    if (NrStan != 0 && IdGrUrz != 0) WypTab(NrStan, IdGrUrz);
}

// Shows an empty table before reading, so that a read that throws does not leave the previous
// pair's values under the new selection.
void TfrmTworzTabCP::WypTab(int IdStan, int Grupa) {
    strGrTabPC->setCurrentCell(0, 0);
    Tablica = PustaTabelaCP();
    PokazTabCP(strGrTabPC, Tablica);
    WczytTabCP(IdStan, Grupa);
}

void TfrmTworzTabCP::WczytTabCP(int IdStan, int Grupa) {
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    // The qualification selects the free function; the bare name would find this member.
    const StoredTabCP W = electrical::WczytTabCP(Tr, IdStan, Grupa);
    Tablica = W.Tab;
    // A pair with no stored type counts as 1, which makes it editable, so a new table can be
    // entered for it.
    TypCP = W.TypCP.value_or(1);
    PokazTabCP(strGrTabPC, Tablica);
    UstawEdycje();
}

void TfrmTworzTabCP::UstawEdycje() {
    // A delivered table is only shown; storing needs a chosen pair and the full right.
    const bool Wybrana = NrStan != 0 && IdGrUrz != 0;
    // With NrStan 3, IdGrUrz 5 and TypCP 0 this is false even for a user with the full right: the
    // grid gets no edit triggers and both buttons are disabled. With TypCP 1 the same user can
    // edit.
    const bool Edycja = Wybrana && TypCP != 0 && m_pelnePrawo;
    core::ustawKolor(strGrTabPC, Edycja ? kKolorEdycji : kKolorOdczytu, QPalette::Base);
    strGrTabPC->setEditTriggers(Edycja ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                             QAbstractItemView::EditKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
    bZapisz->setEnabled(Edycja);
    bUsun->setEnabled(Edycja);
}

void TfrmTworzTabCP::KomorkaZmieniona(QTableWidgetItem* Pole) {
    // setText emits itemChanged again, which would call this method recursively.
    const QSignalBlocker b(strGrTabPC);
    Pole->setText(PoprawKomorkeCP(Pole->text().trimmed()));
}

void TfrmTworzTabCP::GetPc() {
    // The first index of Tablica is the C row and the second the P column, the same order
    // PokazTabCP uses to fill the grid.
    for (int c = 0; c < kWierszeCP; ++c)
        for (int p = 0; p < kKolumnyCP; ++p)
            Tablica[c][p] = WartoscOceny(KomorkaCP(strGrTabPC, c, p));
}

void TfrmTworzTabCP::bZapiszClick() {
    // The right itself, not only the button's state, decides.
    if (!core::SprawdzPrawoZapisu(core::PrawoUstawienAdministracyjnych(core::Prawa()), this)) return;
    // The enabled state stands for the whole condition in UstawEdycje, so this also rejects a
    // missing pair and a table with TypCP 0.
    if (!bZapisz->isEnabled()) return;
    GetPc();
    db::Transaction Tr(core::DajBazeDanych());
    ZapiszTabCP(Tr, NrStan, IdGrUrz, Tablica);
    Tr.commit();
    // Reached only after the commit; a write that throws leaves TypCP as it was.
    TypCP = 1;
}

void TfrmTworzTabCP::bUsunClick() {
    if (!core::SprawdzPrawoZapisu(core::PrawoUstawienAdministracyjnych(core::Prawa()), this)) return;
    if (!bUsun->isEnabled()) return;
    // "No" is the default answer, and anything other than "Yes" leaves the table in place.
    if (ui::prompter().yesNo(u"Usunąć tablicę C/P ?"_s, u"Usunąć wskazaną tablicę C/P ?"_s, ui::Answer::No,
                             this) != ui::Answer::Yes)
        return;
    db::Transaction Tr(core::DajBazeDanych());
    UsunTabCP(Tr, NrStan, IdGrUrz);
    Tr.commit();
    // The grid is emptied only after the commit, so a failed deletion keeps the values on screen.
    // The pair stays chosen and editable, and a new table can be typed in at once.
    Tablica = PustaTabelaCP();
    PokazTabCP(strGrTabPC, Tablica);
}

} // namespace kelm::electrical
