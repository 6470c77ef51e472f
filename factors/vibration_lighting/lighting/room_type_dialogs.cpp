/*
 * Lets the user pick a room or task type from a dictionary tree, in two dialogs built on one base.
 * The base loads the dictionary level by level on first use, fills the tree widget and stores in
 * each item the index of its node, through which Wybrany() finds the record again. A click or a
 * move in the tree runs the dialog's own WezelKlikniety(), which copies the record into the fields
 * below. TfrmOswStan uses the newer dictionary and returns a Wynik; TuffrmOswStan uses the older
 * one and remembers in WybranoRodzaj whether its choice counts. Positioning from code blocks the
 * tree's signals, so it never passes for a user's choice.
 */
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"

#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/vibration_lighting/lighting/spec_factor.h"
#include "framework/family_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::lighting {

namespace {

const QString kFrmOswStan = u"TfrmOswStan"_s;
// These names must equal the ones given to registerPanelForm, since Forma() finds the dialogs by
// them.
const QString kUffrmOswStan = u"TuffrmOswStan"_s;
constexpr ui::TColor kKolorEdycjiRodzaju = 0xDFFFFF;
constexpr ui::TColor kKolorOdczytuRodzaju = 15987699;

// Sets the flag and the background together, so the colour always shows whether the field can be
// typed in.
void ustawTylkoOdczytRodzaju(QLineEdit* e, bool TylkoOdczyt) {
    e->setReadOnly(TylkoOdczyt);
    core::ustawKolor(e, TylkoOdczyt ? kKolorOdczytuRodzaju : kKolorEdycjiRodzaju, QPalette::Base);
}

QPlainTextEdit* pamiecTekstu(QWidget* Rodzic, const QString& Nazwa) {
    auto* m = new QPlainTextEdit(Rodzic);
    m->setObjectName(Nazwa);
    m->setReadOnly(true);
    m->setMaximumHeight(60);
    return m;
}

QLineEdit* edycjaRodzaju(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    ustawTylkoOdczytRodzaju(e, TylkoOdczyt);
    return e;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The tree

DrzewoRodzajow WczytajDrzewoRodzajow(db::Database& Baza, bool Nowa) {
    // One snapshot transaction covers the queries of all levels, so a change made by another user
    // in between cannot leave a child without the parent read earlier.
    DrzewoRodzajow d;
    db::Transaction tr(Baza, db::Transaction::Snapshot);
    // The two dictionaries differ in their last figure: the newer has the colour rendering index,
    // the older the glare class. Both are read under the alias Wart, so one loop serves both and
    // only the target field depends on Nowa. The other of the two fields is not filled from the
    // database.
    const QString sql = Nowa ? u"SELECT ID, NazwaPom, DopNatz, WskOdBarw AS Wart, IdRodz FROM DNDSOsw1 "
                               u"WHERE Poziom = :Poziom ORDER BY ID"_s
                             : u"SELECT ID, NazwaPom, DopNatz, KlasaOlsn AS Wart, IdRodz FROM DNDSOsw "
                               u"WHERE Poziom = :Poziom ORDER BY ID"_s;
    // The depth is not known beforehand. Levels are read from 0 upwards until DodajPoziom()
    // refuses one, so its result is the only thing that ends the loop.
    for (int Poziom = 0;; ++Poziom) {
        QList<RodzajPomieszczenia> wiersze;
        db::Query q(tr, sql);
        q.bind(u"Poziom"_s, Poziom).exec();
        while (q.next()) {
            RodzajPomieszczenia r;
            r.ID = q.value(u"ID"_s).toInt();
            r.NazwaPom = q.value(u"NazwaPom"_s).toString();
            r.DopNatz = q.value(u"DopNatz"_s).toDouble();
            (Nowa ? r.WskOdBarw : r.KlasaOlsn) = q.value(u"Wart"_s).toInt();
            r.IdRodz = q.value(u"IdRodz"_s).toInt();
            wiersze.append(r);
        }
        if (!d.DodajPoziom(wiersze)) break;
    }
    return d;
}

void WypelnijDrzewo(QTreeWidget* Drzewo, const DrzewoRodzajow& Rodzaje) {
    Drzewo->clear();
    // Indexed by node number, not by display order, so that a child finds its parent's item
    // directly. For example, a node with Rodzic 3 is hung under elementy[3], which must already be
    // filled; a negative Rodzic makes a top-level item.
    std::vector<QTreeWidgetItem*> elementy(size_t(Rodzaje.Wezly().size()), nullptr);
    // Parents come before their children in outline order.
    for (int i : Rodzaje.WKolejnosci()) {
        const DrzewoRodzajow::Wezel& w = Rodzaje.Wezly().at(i);
        auto* it =
            w.Rodzic < 0 ? new QTreeWidgetItem(Drzewo) : new QTreeWidgetItem(elementy[size_t(w.Rodzic)]);
        it->setText(0, w.Rodzaj.NazwaPom);
        // The item keeps the index into Wezly(), not the database ID. Wybrany() and
        // ZnajdzWDrzewie() rely on this, so the widget and the Rodzaje it was filled from must
        // stay in step.
        it->setData(0, Qt::UserRole, i);
        elementy[size_t(i)] = it;
    }
}

QTreeWidgetItem* ZnajdzWDrzewie(QTreeWidget* Drzewo, const DrzewoRodzajow& Rodzaje, int ID) {
    // The ID is first turned into a node index, because that is what the items carry. An unknown
    // ID gives a null result without walking the tree.
    const int indeks = Rodzaje.Znajdz(ID);
    if (indeks < 0) return nullptr;
    for (QTreeWidgetItemIterator it(Drzewo); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == indeks) return *it;
    return nullptr;
}

void PokazWezel(QTreeWidget* Drzewo, QTreeWidgetItem* Wezel) {
    // Opens the ancestors only; the node itself keeps its state. Wezel must not be null.
    for (QTreeWidgetItem* p = Wezel->parent(); p; p = p->parent())
        p->setExpanded(true);
    Drzewo->setCurrentItem(Wezel);
}

TDialogRodzajuOsw::TDialogRodzajuOsw(const QString& Nazwa, const QString& Tytul, int KontekstPomocy,
                                     const QString& NazwaDrzewa)
    : TFormaWyboru(Nazwa, Tytul, KontekstPomocy) {
    m_drzewo = new QTreeWidget(this);
    m_drzewo->setObjectName(NazwaDrzewa);
    m_drzewo->setHeaderHidden(true);
    // Both signals are needed. Clicking the node that is already current raises no
    // currentItemChanged, and moving with the keyboard raises no itemClicked. A click on another
    // node raises both, so WezelKlikniety() may run twice and has to bear repetition.
    connect(m_drzewo, &QTreeWidget::itemClicked, this, [this] { WezelKlikniety(); });
    connect(m_drzewo, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* c) {
        if (c) WezelKlikniety();
    });
}

const RodzajPomieszczenia* TDialogRodzajuOsw::Wybrany() const {
    const QTreeWidgetItem* it = m_drzewo->currentItem();
    if (!it) return nullptr;
    const int i = it->data(0, Qt::UserRole).toInt();
    // The pointer returned below points into m_rodzaje, so it holds only while that tree is not
    // reloaded. Callers must expect null when no node is current.
    if (i < 0 || i >= m_rodzaje.Wezly().size()) return nullptr;
    return &m_rodzaje.Wezly().at(i).Rodzaj;
}

void TDialogRodzajuOsw::ZaladujRaz(bool Nowa) {
    // Later openings reuse the tree in memory, so dictionary changes made meanwhile do not appear
    // in this dialog object. Nowa matters only on the first call.
    if (!DrzewoNiewczytane) return;
    m_rodzaje = WczytajDrzewoRodzajow(core::DajBazeDanych(), Nowa);
    WypelnijDrzewo(m_drzewo, m_rodzaje);
    DrzewoNiewczytane = false;
}

bool TDialogRodzajuOsw::PokazRodzaj(int ID) {
    // With the signals blocked WezelKlikniety() does not run, so the text fields are not filled
    // from here. When the ID is not found the tree is left collapsed with no current node.
    const QSignalBlocker b(m_drzewo);
    m_drzewo->collapseAll();
    m_drzewo->setCurrentItem(nullptr);
    QTreeWidgetItem* it = ZnajdzWDrzewie(m_drzewo, m_rodzaje, ID);
    if (!it) return false;
    PokazWezel(m_drzewo, it);
    return true;
}

// ---------------------------------------------------------------------------------------
// TfrmOswStan

TfrmOswStan::TfrmOswStan()
    : TDialogRodzajuOsw(u"frmOswStan"_s, u" Rodzaj wnętrza (strefy), zadania lub czynności zgodny z normą"_s,
                        0, u"otRodzPomiesz"_s) {
    setMinimumSize(600, 550);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_drzewo, 1);
    l->addWidget(mRodzPomiesz = pamiecTekstu(this, u"mRodzPomiesz"_s));
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(u"Natężenie oświetlenia [lx]"_s, this), 0, 0);
    g->addWidget(eRDopNatz = edycjaRodzaju(this, u"eRDopNatz"_s, false), 1, 0);
    g->addWidget(new QLabel(u"Wskaźnik oddawania barw"_s, this), 0, 1);
    g->addWidget(eRWskOdBarw = edycjaRodzaju(this, u"eRWskOdBarw"_s, true), 1, 1);
    l->addLayout(g);
    l->addWidget(Przyciski());
    connect(eRDopNatz, &QLineEdit::editingFinished, this, [this] { eRDopNatzExit(); });
    // Comes after the layout is built; the destructor stores the size for the next time.
    core::CzytajRozmiarFormy(this);
}

TfrmOswStan::~TfrmOswStan() {
    core::ZapiszRozmiarFormy(this);
}

TfrmOswStan& TfrmOswStan::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmOswStan>(kFrmOswStan);
}

// Resets the whole dialog for a new question, because the same form object serves repeated calls.
// The fields are cleared first, so nothing from the previous use shows when IDPom is 0 or unknown.
void TfrmOswStan::Przygotuj(int Tryb_, int IDPom, int DopNatz) {
    Tryb = Tryb_;
    mRodzPomiesz->clear();
    eRDopNatz->clear();
    eRWskOdBarw->clear();
    ZaladujRaz(true);
    {
        const QSignalBlocker b(m_drzewo);
        m_drzewo->collapseAll();
        m_drzewo->setCurrentItem(nullptr);
        // An empty dictionary has no first node to open.
        if (QTreeWidgetItem* p = m_drzewo->topLevelItem(0)) p->setExpanded(true);
    }
    if (IDPom != 0) {
        PokazRodzaj(IDPom);
        // The fields are filled by hand because PokazRodzaj() keeps the tree silent.
        if (const RodzajPomieszczenia* r = Wybrany()) {
            mRodzPomiesz->setPlainText(r->NazwaPom);
            eRWskOdBarw->setText(QString::number(r->WskOdBarw));
        }
        // Mode 1 shows the caller's illuminance, not the dictionary's figure for the node. In
        // other modes the field stays empty until the user picks a node.
        if (Tryb == 1) eRDopNatz->setText(QString::number(DopNatz));
    }
    ui::setHelpContext(this, KontekstPomocyTrybu(Tryb));
    ustawTylkoOdczytRodzaju(eRDopNatz, !NatezenieEdytowalne(Tryb));
}

void TfrmOswStan::showEvent(QShowEvent* e) {
    ustawTylkoOdczytRodzaju(eRDopNatz, !NatezenieEdytowalne(Tryb));
    TDialogRodzajuOsw::showEvent(e);
}

bool TfrmOswStan::WykonajForm(int Tryb_, int IDPom, int DopNatz, Wynik& W) {
    Przygotuj(Tryb_, IDPom, DopNatz);
    if (exec() != QDialog::Accepted) return false;
    W = DajWynik();
    return true;
}

TfrmOswStan::Wynik TfrmOswStan::DajWynik() const {
    Wynik w;
    if (const RodzajPomieszczenia* r = Wybrany()) {
        w.IDPom = r->ID;
        w.WskOdBarw = r->WskOdBarw;
        w.NazwaPom = r->NazwaPom;
    }
    // An empty or non-integer text gives 0. The illuminance is taken from the field, not from the
    // node, so a figure typed by the user wins over the dictionary.
    w.DopNatz = core::TryStrToInt(eRDopNatz->text().trimmed()).value_or(0);
    return w;
}

void TfrmOswStan::WezelKlikniety() {
    const RodzajPomieszczenia* r = Wybrany();
    if (!r) return;
    mRodzPomiesz->setPlainText(r->NazwaPom);
    // Picking a node replaces whatever was typed in the illuminance field, so a figure of one's
    // own has to be entered after the choice.
    eRDopNatz->setText(core::FormatujLiczbe(r->DopNatz));
    eRWskOdBarw->setText(QString::number(r->WskOdBarw));
}

void TfrmOswStan::eRDopNatzExit() {
    const QString t = eRDopNatz->text().trimmed();
    // Empty text is let through here: "300" and "" pass, "300,5" brings the message.
    if (t.isEmpty() || core::TryStrToInt(t)) return;
    ui::prompter().message(KomunikatNatezeniaCalkowitego(), this);
    eRDopNatz->setFocus();
}

void TfrmOswStan::ZatwierdzClick() {
    // The check is repeated because the message on leaving the field does not by itself keep the
    // dialog from being confirmed.
    const QString t = eRDopNatz->text().trimmed();
    if (!t.isEmpty() && !core::TryStrToInt(t)) {
        ui::prompter().message(KomunikatNatezeniaCalkowitego(), this);
        eRDopNatz->setFocus();
        return;
    }
    // Wybrany() may be null here, and the rule gets it as it is. An empty answer means the choice
    // is accepted.
    const QString odmowa = OdmowaWyboruRodzaju(Tryb, Wybrany());
    if (!odmowa.isEmpty()) {
        ui::prompter().warning(u"Uwaga"_s, odmowa, this);
        return;
    }
    accept();
}

// ---------------------------------------------------------------------------------------
// TuffrmOswStan

TuffrmOswStan::TuffrmOswStan()
    : TDialogRodzajuOsw(u"uffrmOswStan"_s, u"Rodzaj pomieszczenia zgodny z normą"_s, KontekstPomocy,
                        u"toRodzajePomieszczen"_s) {
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_drzewo, 1);
    l->addWidget(mmRodzajPomieszczenia = pamiecTekstu(this, u"mmRodzajPomieszczenia"_s));
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(u"Natężenie oświetlenia [lx]"_s, this), 0, 0);
    g->addWidget(eRPomNatz = edycjaRodzaju(this, u"eRPomNatz"_s, true), 1, 0);
    g->addWidget(new QLabel(u"Klasa olśnienia"_s, this), 0, 1);
    g->addWidget(eRPomOlsn = edycjaRodzaju(this, u"eRPomOlsn"_s, true), 1, 1);
    l->addLayout(g);
    l->addWidget(Przyciski());
    resize(520, 480);
    // The size is fixed at no less than 520 by 480, so unlike TfrmOswStan this dialog does not
    // store one.
    setFixedSize(sizeHint().expandedTo(QSize(520, 480)));
}

TuffrmOswStan& TuffrmOswStan::Forma() {
    return framework::FamilyRegistry::current().panelForm<TuffrmOswStan>(kUffrmOswStan);
}

bool TuffrmOswStan::Istnieje() {
    // The registry's existence is tested first, so current() is not called when there is none.
    return framework::FamilyRegistry::exists() &&
           framework::FamilyRegistry::current().hasPanelForm(kUffrmOswStan);
}

bool TuffrmOswStan::WykonajForm(const TOswSpecCzynnik* Czynnik) {
    m_czynnik = Czynnik;
    UstawBiezacy();
    // The dialog's result overrides what WezelKlikniety() set while it was open. After a cancel
    // the flag is false even if nodes were clicked, and DajWybor() returns nothing.
    WybranoRodzaj = exec() == QDialog::Accepted;
    return WybranoRodzaj;
}

void TuffrmOswStan::showEvent(QShowEvent* e) {
    TDialogRodzajuOsw::showEvent(e);
}

void TuffrmOswStan::UstawBiezacy() {
    ZaladujRaz(false);
    // A confirmed choice stays as it was, with its node current. Otherwise the tree goes to the
    // factor's room type or, without a factor, to the first top-level node. Neither counts as a
    // choice, since the signals are blocked and WybranoRodzaj stays false.
    if (WybranoRodzaj) return;
    if (m_czynnik) {
        PokazRodzaj(m_czynnik->IDPom);
        return;
    }
    const QSignalBlocker b(m_drzewo);
    m_drzewo->collapseAll();
    m_drzewo->setCurrentItem(nullptr);
    if (QTreeWidgetItem* p = m_drzewo->topLevelItem(0)) PokazWezel(m_drzewo, p);
}

void TuffrmOswStan::WezelKlikniety() {
    const RodzajPomieszczenia* r = Wybrany();
    if (!r) return;
    mmRodzajPomieszczenia->setPlainText(r->NazwaPom);
    eRPomNatz->setText(core::FormatujLiczbe(r->DopNatz));
    eRPomOlsn->setText(QString::number(r->KlasaOlsn));
    WybranoRodzaj = true;
}

std::optional<TuffrmOswStan::Wybor> TuffrmOswStan::DajWybor() const {
    const RodzajPomieszczenia* r = Wybrany();
    // Both conditions are needed: a node can be current merely because UstawBiezacy() put it
    // there.
    if (!WybranoRodzaj || !r) return std::nullopt;
    return Wybor{r->ID, r->NazwaPom, r->KlasaOlsn, float(r->DopNatz)};
}

void TuffrmOswStan::ZatwierdzClick() {
    // Both stay false when the onerous-factor list is not there or has no such box. The ticks are
    // read at confirmation, so the rule judges the room type by the list's present state.
    bool Natezenie = false, Olsnienie = false;
    framework::FamilyRegistry& R = framework::FamilyRegistry::current();
    if (R.hasPanelForm(u"TfrmListaUciazliwe0"_s)) {
        auto& Lista = R.panelForm<framework::TListaCheckBoxow>(u"TfrmListaUciazliwe0"_s);
        if (QAbstractButton* b = Lista.Box(u"cbOswNatezenie"_s)) Natezenie = b->isChecked();
        if (QAbstractButton* b = Lista.Box(u"cbOswOlsnienie"_s)) Olsnienie = b->isChecked();
    }
    const QString odmowa = OdmowaRodzajuStanowiska(Wybrany(), Natezenie, Olsnienie);
    if (!odmowa.isEmpty()) {
        ui::prompter().warning(u"Uwaga"_s, odmowa, this);
        return;
    }
    accept();
}

} // namespace kelm::lighting
