/*
 * Runs the dialog in which biological agents are picked, either for one workstation or, when
 * opened without one, as the predefined list. The left list is queried for the reference date and
 * the ticked groups, and items are copied from it to the right list, which holds the choice. On
 * confirmation a workstation's choice goes through the biological factor kind, while the
 * predefined choice is written to the DCzynn table. WykonajForm must set the date, mode and
 * selected list before the window is filled, because the queries and the saving depend on them.
 */
#include "factors/climate_load/biological/agent_chooser.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/memo_window.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/climate_load/biological/kinds.h"
#include "framework/factor_manager.h"
#include "framework/family_registry.h"
#include "framework/workstation.h"
#include "platform/db/guarded_transaction.h"
#include "platform/db/query.h"
#include "platform/ui/help_service.h"
#include "platform/ui/tcolor.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

constexpr int kTypCzynnikaBiol = 4;
constexpr ui::TColor kKolorPolTylkoDoOdczytu = 15987699;

// WypelnijListe reads these columns by position, so their order must match it. The text ends in
// AND, so each query has to append at least one condition. DISTINCT merges the repeats that arise
// when an agent joins several parameter rows with the same selected values.
const QString kSelectBiol = u"SELECT DISTINCT DCzynn.ID,Kod,Nazwa,GrZagr,UszczGrZagr,OznDod, TypCzynnika "
                            u" FROM DCzynn, DParBiol WHERE DCzynn.ID = IDCzBiol  AND "_s;

// The cast to a reference throws std::bad_cast if the factor registered under this type is of
// another class.
TCzynnikBiol& rodzajBiol() {
    return dynamic_cast<TCzynnikBiol&>(*framework::ZarzadcaCzynnikow().DajCzynnik(kTypCzynnikaBiol));
}

QLineEdit* poleTylkoDoOdczytu(QWidget* Rodzic, const QString& Nazwa) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setReadOnly(true);
    core::ustawKolor(e, kKolorPolTylkoDoOdczytu, QPalette::Base);
    return e;
}

QListWidget* listaBiol(QWidget* Rodzic, const QString& Nazwa) {
    auto* l = new QListWidget(Rodzic);
    l->setObjectName(Nazwa);
    // The widget sorts by item text itself, so an agent added later also lands in its alphabetical
    // place and row numbers can shift.
    l->setSortingEnabled(true);
    return l;
}

void czyscListe(QListWidget* Lista) {
    Lista->clear();
    // The stored width belongs to the old items, so it is computed again after clearing.
    Lista->setProperty("scrollWidth", core::DajSzerokoscListy(Lista));
}

} // namespace

// Creates all widgets first, then connects the signals, then settles the size. The handlers use
// many of the widgets, so connecting earlier could run them on pointers not yet set.
TfrmWybZwBiol::TfrmWybZwBiol()
    : TFormaWyboru(u"frmWybZwBiol"_s, u"Wybór czynników biologicznych "_s, KontekstPomocy) {
    setMinimumSize(683, 498);
    auto* glowny = new QVBoxLayout(this);
    auto* listy = new QHBoxLayout;
    glowny->addLayout(listy, 1);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(u"Nazwy czynników biologicznych"_s, this));
    lbNazwCzBiol = listaBiol(this, u"lbNazwCzBiol"_s);
    lbNazwCzBiol->setToolTip(u"wpisz pierwszą literę pozycji z listy"_s);
    // With this policy Qt builds the context menu from the actions added to the list, so no menu
    // code is needed.
    lbNazwCzBiol->setContextMenuPolicy(Qt::ActionsContextMenu);
    InfoMenuChem = new QAction(u"Lista czynników biologicznych"_s, lbNazwCzBiol);
    InfoMenuChem->setObjectName(u"InfoMenuChem"_s);
    InfoMenuChemKod = new QAction(u"Lista czynników biologicznych wraz z kodami"_s, lbNazwCzBiol);
    InfoMenuChemKod->setObjectName(u"InfoMenuChemKod"_s);
    lbNazwCzBiol->addActions({InfoMenuChem, InfoMenuChemKod});
    lewa->addWidget(lbNazwCzBiol, 1);
    listy->addLayout(lewa, 1);

    auto* srodek = new QVBoxLayout;
    srodek->addStretch(1);
    bDodaj = core::przycisk(this, u"bDodaj"_s, u" &Dodaj"_s);
    bUsun = core::przycisk(this, u"bUsun"_s, u" &Usuń"_s);
    srodek->addWidget(bDodaj);
    srodek->addWidget(bUsun);
    srodek->addStretch(1);
    listy->addLayout(srodek);

    auto* prawa = new QVBoxLayout;
    lbWybPredCzyn = new QLabel(this);
    lbWybPredCzyn->setObjectName(u"lbWybPredCzyn"_s);
    prawa->addWidget(lbWybPredCzyn);
    lbListWybrCzBiol = listaBiol(this, u"lbListWybrCzBiol"_s);
    prawa->addWidget(lbListWybrCzBiol, 1);
    listy->addLayout(prawa, 1);

    auto* dol = new QHBoxLayout;
    glowny->addLayout(dol);
    auto* opis = new QVBoxLayout;
    opis->addWidget(new QLabel(u"Pełna nazwa "_s, this));
    mmNazwCzyn = new QPlainTextEdit(this);
    mmNazwCzyn->setObjectName(u"mmNazwCzyn"_s);
    mmNazwCzyn->setReadOnly(true);
    mmNazwCzyn->setMaximumHeight(60);
    core::ustawKolor(mmNazwCzyn, kKolorPolTylkoDoOdczytu, QPalette::Base);
    opis->addWidget(mmNazwCzyn);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto* p1 = new QGridLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    p1->addWidget(new QLabel(u"Grupa zagrożenia"_s, Panel1), 0, 0);
    eGrZagr = poleTylkoDoOdczytu(Panel1, u"eGrZagr"_s);
    p1->addWidget(eGrZagr, 0, 1);
    p1->addWidget(new QLabel(u"Oznaczenie dodatkowe"_s, Panel1), 0, 2);
    eOznDod = poleTylkoDoOdczytu(Panel1, u"eOznDod"_s);
    p1->addWidget(eOznDod, 0, 3);
    lGrZagr = new QLabel(u"może stanowić ograniczone ryzyko zakażenia drogą powietrzną"_s, Panel1);
    lGrZagr->setObjectName(u"lGrZagr"_s);
    p1->addWidget(lGrZagr, 1, 0, 1, 4);
    // Hidden until PokazPozycje meets an agent with a hazard group.
    Panel1->hide();
    opis->addWidget(Panel1);
    dol->addLayout(opis, 1);

    pPokaz = new QWidget(this);
    pPokaz->setObjectName(u"pPokaz"_s);
    auto* pk = new QVBoxLayout(pPokaz);
    pk->addWidget(new QLabel(u"Kryteria wyboru:"_s, pPokaz));
    pk->addWidget(new QLabel(u"(przynależność do grupy)"_s, pPokaz));
    // The boxes are filled by position from RodzajeCzynnikowBiol(), so this order must match that
    // table and BoxyRodzajow. The table may have at most five entries, because a sixth would write
    // past the end of the array.
    QCheckBox** boxy[] = {&cbBakterie, &cbWirusy, &cbGrzyby, &cbPasozyty, &cbPozostale};
    int i = 0;
    for (const RodzajCzynnikaBiolOpis& r : RodzajeCzynnikowBiol()) {
        auto* cb = new QCheckBox(r.Opis, pPokaz);
        cb->setObjectName(r.Pole);
        cb->setChecked(true);
        pk->addWidget(cb);
        *boxy[i++] = cb;
    }
    bPokaz = core::przycisk(pPokaz, u"bPokaz"_s, u"&Pokaż"_s);
    pk->addWidget(bPokaz);
    cbPredefin = new QCheckBox(u"Predefiniowane czynniki"_s, pPokaz);
    cbPredefin->setObjectName(u"cbPredefin"_s);
    pk->addWidget(cbPredefin);
    dol->addWidget(pPokaz);
    glowny->addWidget(Przyciski());
    bOk->setDefault(true);

    // Wraps a member function so that every signal below reaches its handler through db::guard,
    // with this window passed along.
    auto obsluz = [this](auto Fn) { return db::guard([this, Fn] { (this->*Fn)(); }, this); };
    connect(static_cast<QAbstractButton*>(bPokaz), &QAbstractButton::clicked, this,
            obsluz(&TfrmWybZwBiol::bPokazClick));
    connect(static_cast<QAbstractButton*>(bDodaj), &QAbstractButton::clicked, this,
            obsluz(&TfrmWybZwBiol::bDodajClick));
    connect(static_cast<QAbstractButton*>(bUsun), &QAbstractButton::clicked, this,
            obsluz(&TfrmWybZwBiol::bUsunClick));
    connect(cbPredefin, &QCheckBox::clicked, this, obsluz(&TfrmWybZwBiol::cbPredefinClick));
    // The row change is used rather than a click, so moving with the keyboard updates the details
    // too. It also fires when code clears or refills the list, which is why PokazPozycje must
    // accept a null item.
    connect(lbNazwCzBiol, &QListWidget::currentRowChanged, this, obsluz(&TfrmWybZwBiol::lbNazwCzBiolClick));
    connect(lbListWybrCzBiol, &QListWidget::currentRowChanged, this,
            obsluz(&TfrmWybZwBiol::lbListWybrCzBiolClick));
    connect(InfoMenuChem, &QAction::triggered, this, obsluz(&TfrmWybZwBiol::InfoMenuChemClick));
    connect(InfoMenuChemKod, &QAction::triggered, this, obsluz(&TfrmWybZwBiol::InfoMenuChemKodClick));

    resize(683, 498);
    // Comes after the default size so that the size read here has the last word; the destructor is
    // its counterpart and stores the size.
    core::CzytajRozmiarFormy(this);
}

TfrmWybZwBiol::~TfrmWybZwBiol() {
    core::ZapiszRozmiarFormy(this);
}

TfrmWybZwBiol& TfrmWybZwBiol::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmWybZwBiol>(u"TfrmWybZwBiol"_s);
}

QList<QCheckBox*> TfrmWybZwBiol::BoxyRodzajow() const {
    // The position in this list is the index into RodzajeCzynnikowBiol(), which bPokazClick and
    // ZaznaczTypCzynnika both rely on.
    return {cbBakterie, cbWirusy, cbGrzyby, cbPasozyty, cbPozostale};
}

void TfrmWybZwBiol::UstawRodzaje(bool Zaznaczone) {
    for (QCheckBox* cb : BoxyRodzajow())
        core::SilentCheck(cb, Zaznaczone);
}

bool TfrmWybZwBiol::MozeZmieniac() const {
    return core::PelnePrawo(core::Prawa().ACZYNSTAN);
}

// ---------------------------------------------------------------------------------------
// Opening and closing

void TfrmWybZwBiol::WykonajForm(framework::TStanowisko* St) {
    // Taken once per opening, before anything is read, so that both lists and the filter's
    // visibility refer to the same day.
    Data = framework::DataOdniesienia();
    UstawRodzaje(true);
    Stanowisko = St;
    czyscListe(lbListWybrCzBiol);
    TCzynnikBiol& Rodzaj = rodzajBiol();
    // The kind works on this window's list while the window is open; the matching call after
    // exec() takes the list away again.
    Rodzaj.UstawListeWybranych(lbListWybrCzBiol, Data);
    // The workstation pointer selects the mode: with one, the kind prepares the selection and the
    // predefined filter is offered; with null, the window edits the predefined list itself and the
    // filter is hidden.
    if (St) {
        lbWybPredCzyn->setText(u"Lista wybranych czynników biologicznych"_s);
        cbPredefin->setHidden(false);
        Rodzaj.IniPolaFormCzynnNaStan(St);
        ui::setHelpContext(this, KontekstPomocy);
        // The predefined box keeps its tick from an earlier opening, while all groups were ticked
        // above. Clearing them restores the state that cbPredefinClick would have left.
        if (cbPredefin->isChecked()) UstawRodzaje(false);
    } else {
        ui::setHelpContext(this, KontekstPomocyPredef);
        lbWybPredCzyn->setText(u"Lista predefiniowanych czynników biologicznych"_s);
        cbPredefin->setHidden(true);
        // Besides filling the right list, this records the IDs that ZapiszPredefiniowane needs
        // later.
        CzytajPredefiniowane();
    }
    // Changes only with the full right; the others browse.
    const bool Zmiany = MozeZmieniac();
    bDodaj->setEnabled(Zmiany);
    bUsun->setEnabled(Zmiany);
    // Called directly so that the left list is filled before exec() shows the window and waits for
    // the user.
    FormActivate();
    exec();
    // The kind lets go of the list before it is cleared, and the workstation pointer is dropped
    // last, so nothing from this opening carries over into the next one.
    Rodzaj.UstawListeWybranych(nullptr, {});
    czyscListe(lbListWybrCzBiol);
    Stanowisko = nullptr;
}

void TfrmWybZwBiol::FormActivate() {
    bPokazClick();
    // Only the visibility of the panel changes; the boxes on it keep their ticks and still took
    // part in the query above.
    pPokaz->setVisible(FiltrRodzajowBiolWidoczny(Data));
}

void TfrmWybZwBiol::ZatwierdzClick() {
    // Without the full right nothing is written and the window simply closes. With it, the
    // workstation's choice goes to the factor kind and the predefined one to the database, where a
    // failed save returns before the closing call.
    if (MozeZmieniac()) {
        if (Stanowisko)
            rodzajBiol().UaktListeCzynnNaStan(Stanowisko);
        else if (!ZapiszPredefiniowane())
            return; // the window stays open with the choice
    }
    TFormaWyboru::ZatwierdzClick();
}

// ---------------------------------------------------------------------------------------
// Lists

void TfrmWybZwBiol::WypelnijListe(db::Query& q, QListWidget* Lista) {
    // Rows are appended to what the list already holds, so callers clear it first.
    while (q.next()) {
        TCzynnikBiolPozycja p;
        p.ID = q.value(0).toInt();
        p.Kod = q.value(1).toString();
        p.Nazwa = q.value(2).toString();
        p.GrZagr = q.value(3).toInt();
        p.UszczGrZagr = q.value(4).toInt();
        p.OznDod = q.value(5).toString();
        p.TypCzynnika = q.value(6).toInt();
        DodajPozycjeBiol(Lista, p);
    }
    // Measured once after the last row, because the width depends on all items.
    Lista->setProperty("scrollWidth", core::DajSzerokoscListy(Lista));
}

void TfrmWybZwBiol::bPokazClick() {
    czyscListe(lbNazwCzBiol);
    QList<int> Rodzaje;
    const QList<QCheckBox*> Boxy = BoxyRodzajow();
    // Turns each ticked box into the type number of the table entry at the same position.
    for (int i = 0; i < Boxy.size(); ++i)
        if (Boxy[i]->isChecked()) Rodzaje << RodzajeCzynnikowBiol()[size_t(i)].Typ;
    // isHidden() is used because this also runs before the window is shown, when isVisible() would
    // be false for every child. A box hidden in the predefined mode may still be ticked from a
    // workstation opening, and its tick must not filter the list then.
    const bool Predef = cbPredefin->isChecked() && !cbPredefin->isHidden();
    {
        db::Transaction Tr(core::DajBazeDanych());
        // The date condition names the parameter :Data that is bound below, so the name given here
        // and the one in bind must stay the same.
        db::Query q(Tr, kSelectBiol + WarunekWaznosciParametrowBiol(u"Data"_s) + u" AND "_s +
                            WarunekRodzajowBiol(Rodzaje, Predef) + u" ORDER BY Nazwa"_s);
        q.bind(u"Data"_s, Data).exec();
        WypelnijListe(q, lbNazwCzBiol);
        // The transaction ends with this block, before the selection and the details are updated.
        Tr.commit();
    }
    // Resets the box colours first. This matters for an empty result, where no PokazPozycje call
    // follows to colour them anew.
    ZaznaczTypCzynnika(0);
    if (lbNazwCzBiol->count() == 0) {
        Panel1->hide();
        mmNazwCzyn->clear();
        return;
    }
    // Blocks the row-change signal so that the details are shown once, by the direct call below,
    // and not a second time through the connection.
    const QSignalBlocker b(lbNazwCzBiol);
    lbNazwCzBiol->setCurrentRow(0);
    lbNazwCzBiolClick();
}

void TfrmWybZwBiol::CzytajPredefiniowane() {
    // Typ = 1 marks the predefined agents. The list must start empty, since its items are read
    // back below as the saved state.
    czyscListe(lbListWybrCzBiol);
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr,
                kSelectBiol + WarunekWaznosciParametrowBiol(u"Data"_s) + u"  AND Typ = 1 ORDER BY Nazwa"_s);
    q.bind(u"Data"_s, Data).exec();
    WypelnijListe(q, lbListWybrCzBiol);
    Tr.commit();
    QStringList Id;
    for (int i = 0; i < lbListWybrCzBiol->count(); ++i)
        if (const auto p = PozycjaBiol(lbListWybrCzBiol->item(i))) Id << QString::number(p->ID);
    // The IDs as they stood in the database at opening, for example "3,7". Saving uses them to
    // find the agents whose mark has to be taken off.
    PoprzPredef = Id.join(u',');
}

bool TfrmWybZwBiol::ZapiszPredefiniowane() {
    // The choice is collected from the widget before the transaction starts, so only the updates
    // run inside it.
    QList<int> Wybrane;
    for (int i = 0; i < lbListWybrCzBiol->count(); ++i)
        if (const auto p = PozycjaBiol(lbListWybrCzBiol->item(i))) Wybrane << p->ID;
    return db::guardedTransaction(
        core::DajBazeDanych(),
        [&](db::Transaction& Tr) {
            // The old marks are removed first and the new ones set afterwards, so an agent in both
            // lists ends marked. With "3,7" before and 7 and 9 chosen, 3 goes to 0, 7 goes to 0
            // and back to 1, and 9 goes to 1. Reversing the loops would unmark 7. Both loops share
            // one transaction.
            db::Query& q = Tr.prepared(u"UPDATE DCzynn SET Typ = :Typ WHERE ID = :Id"_s);
            // Without SkipEmptyParts an empty record would give one empty piece and an update for
            // ID 0.
            for (const QString& Id : PoprzPredef.split(u',', Qt::SkipEmptyParts))
                q.bind({{u"Typ"_s, 0}, {u"Id"_s, Id.toInt()}}).exec();
            for (int Id : Wybrane)
                q.bind({{u"Typ"_s, 1}, {u"Id"_s, Id}}).exec();
        },
        this);
}

void TfrmWybZwBiol::PokazPozycje(const QListWidgetItem* Element) {
    // There is no current item after a list is cleared; the details then stay as they were until a
    // caller changes them.
    if (!Element) return;
    mmNazwCzyn->setPlainText(Element->text());
    const std::optional<TCzynnikBiolPozycja> p = PozycjaBiol(Element);
    if (!p) return;
    // Group 0 means there is nothing to show, so the whole panel is hidden. Otherwise the fields
    // are filled before the panel appears, and the airborne-risk note is shown only when
    // UszczGrZagr is 1.
    if (p->GrZagr != 0) {
        lGrZagr->hide();
        eGrZagr->clear();
        eOznDod->clear();
        if (p->UszczGrZagr == 1) lGrZagr->show();
        eGrZagr->setText(QString::number(p->GrZagr));
        eOznDod->setText(p->OznDod);
        Panel1->show();
    } else {
        Panel1->hide();
    }
    // Colours the group box of the shown agent, whichever of the two lists it was picked from.
    ZaznaczTypCzynnika(p->TypCzynnika);
}

void TfrmWybZwBiol::lbNazwCzBiolClick() {
    PokazPozycje(lbNazwCzBiol->currentItem());
}

void TfrmWybZwBiol::lbListWybrCzBiolClick() {
    PokazPozycje(lbListWybrCzBiol->currentItem());
}

void TfrmWybZwBiol::ZaznaczTypCzynnika(int Typ) {
    const QList<QCheckBox*> Boxy = BoxyRodzajow();
    // Every box is recoloured, not just the matching one, so the mark of the previous agent
    // disappears.
    for (int i = 0; i < Boxy.size(); ++i)
        core::ustawKolorTekstu(Boxy[i],
                               RodzajeCzynnikowBiol()[size_t(i)].Typ == Typ ? ui::clBlue : ui::clBlack);
}

void TfrmWybZwBiol::bDodajClick() {
    // The right is checked here as well as through the disabled button, so the handler does not
    // depend on the button's state.
    if (!MozeZmieniac()) return;
    const QListWidgetItem* e = lbNazwCzBiol->currentItem();
    // Duplicates are recognised by the displayed text, not by ID, so a second agent with exactly
    // the same text is not added.
    if (!e || !lbListWybrCzBiol->findItems(e->text(), Qt::MatchExactly).isEmpty()) return;
    if (const std::optional<TCzynnikBiolPozycja> p = PozycjaBiol(e)) DodajPozycjeBiol(lbListWybrCzBiol, *p);
    lbListWybrCzBiol->setProperty("scrollWidth", core::DajSzerokoscListy(lbListWybrCzBiol));
}

void TfrmWybZwBiol::bUsunClick() {
    if (!MozeZmieniac()) return;
    const int i = lbListWybrCzBiol->currentRow();
    if (i < 0) return;
    // takeItem hands the item over to the caller, so it must be deleted here or it would leak.
    delete lbListWybrCzBiol->takeItem(i);
    lbListWybrCzBiol->setProperty("scrollWidth", core::DajSzerokoscListy(lbListWybrCzBiol));
}

void TfrmWybZwBiol::cbPredefinClick() {
    // Ticking the predefined box clears all group boxes, and unticking it ticks them all again.
    // The left list stays as it is until bPokaz is pressed.
    UstawRodzaje(!cbPredefin->isChecked());
}

// ---------------------------------------------------------------------------------------
// Listings

void TfrmWybZwBiol::Listuj(int Tryb) {
    // The listing is built from the items now in the left list, so it shows the result of the last
    // query, not group ticks changed since then.
    core::TMemForm Lista(this);
    Lista.setWindowTitle(u"Lista związków biologicznych przynależnych do zaznaczonych grup"_s);
    Lista.setWindowState(Qt::WindowNoState);
    Lista.PokazListe(this, lbNazwCzBiol, Tryb);
}

void TfrmWybZwBiol::InfoMenuChemClick() {
    // Mode 1 belongs to the menu entry without codes.
    Listuj(1);
}

void TfrmWybZwBiol::InfoMenuChemKodClick() {
    // Mode 3 belongs to the menu entry with codes.
    Listuj(3);
}

} // namespace kelm::climate_load
