/*
 * Edits the explosion and fire card: a grid of activities with a probability and hours each, and a
 * summary calculated from them. A double click in the grid leads through eventFilter and
 * WybierzCzynnosc to the modal picker, whose chosen activity is copied into the row table PTbl.
 * ObliczKarte turns those rows into the final index and total hours in Tbl, which has to be in
 * edit state to take them. The picker is one form shared through the family registry, and it
 * reloads its list at each opening.
 */
#include "factors/electrical/explosion/cards/explosion_card_editor.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/electrical/common/picked_row.h"
#include "factors/electrical/explosion/dictionary/activities_window.h"
#include "factors/electrical/rules/explosion.h"
#include "framework/family_registry.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/ui/help_service.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {
// Used to register the picker, to find it in Forma and as its object name.
const QString kPickCzynnosc = u"TPickCzynnoscForm"_s;
} // namespace

void registerPickCzynnosc(framework::FamilyRegistry& R) {
    R.registerPanelForm(kPickCzynnosc, [] { return std::make_unique<TPickCzynnoscForm>(); });
}

// ---- the activity picker ----------------------------------------------------------------------

TPickCzynnoscForm::TPickCzynnoscForm(QWidget* parent) : QDialog(parent) {
    setObjectName(kPickCzynnosc);
    setWindowTitle(
        u"Czynności wykonywane przy pracy z możliwością wystąpienia narażenia na czynnik - metan"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(DBGrid1, 1);
    auto* p = new QHBoxLayout;
    bDodaj = core::przycisk(this, u"bDodaj"_s, u"Dodaj"_s, this, [this] { bDodajClick(); });
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s, this, [this] {
        // Nothing to take from an empty list.
        m_wynik = Czynnosci.isOpen() && !Czynnosci.isEmpty() ? 1 : 2;
        // m_wynik is what WykonajForm returns; the dialog's own result is only kept in step with
        // it.
        done(m_wynik == 1 ? Accepted : Rejected);
    });
    bOk->setDefault(true);
    bRezygnuj = core::przycisk(this, u"bRezygnuj"_s, u"Rezygnuj"_s, this, [this] {
        m_wynik = 2;
        done(Rejected);
    });
    p->addWidget(bDodaj);
    p->addStretch(1);
    p->addWidget(bOk);
    p->addWidget(bRezygnuj);
    l->addLayout(p);

    // The field names have to match the columns selected in otworz, since the grid columns and the
    // getters find their values by them.
    Czynnosci.addField(u"ID"_s, db::FieldType::Integer);
    Czynnosci.addField(u"NAZWACZYNNOSCI"_s, db::FieldType::String, 100);
    Czynnosci.addField(u"PRAWDNAST"_s, db::FieldType::Float).setDisplayFormat(u"0.00"_s);
    m_model = std::make_unique<db::DatasetModel>(&Czynnosci);
    m_model->setColumns({db::gridColumn(u"NAZWACZYNNOSCI"_s, u"Czynność"_s, 60, true),
                         db::gridColumn(u"PRAWDNAST"_s, u"Prawd."_s, 8, true)});
    m_model->setReadOnly(true);
    resize(600, 360);
    // Comes after resize, so 600 by 360 is only the starting size that a remembered one can
    // replace.
    core::CzytajRozmiarFormy(this);
}

TPickCzynnoscForm::~TPickCzynnoscForm() {
    // The form outlives its closings, so the size is saved when the form is destroyed and not each
    // time the picker closes.
    core::ZapiszRozmiarFormy(this);
}

TPickCzynnoscForm& TPickCzynnoscForm::Forma() {
    return framework::FamilyRegistry::current().panelForm<TPickCzynnoscForm>(kPickCzynnosc);
}

// Queries the dictionary anew, both at each showing and after the dictionary window, so activities
// added there appear in the list.
void TPickCzynnoscForm::otworz() {
    Czynnosci.close();
    Czynnosci.setSelect(
        u"SELECT ID, NazwaCzynnosci, PrawdNast FROM PWybuchCzynnosc ORDER BY NazwaCzynnosci"_s);
    Czynnosci.open(core::DajBazeDanych());
    // The view is attached on the first call only; later calls find the model in place and just
    // reload the dataset under it.
    if (!DBGrid1->model()) {
        db::attachDatasetView(DBGrid1, m_model.get());
        DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // The first activity becomes current after each reload, so "Ok" has a row to take even if the
    // user selected none. Returning from the dictionary therefore also moves the selection to the
    // top.
    if (!Czynnosci.isEmpty()) DBGrid1->setCurrentIndex(m_model->index(0, 0));
}

int TPickCzynnoscForm::WykonajForm(QWidget* Okno) {
    otworz();
    // The dictionary is reached from here only with a right on it.
    bDodaj->setEnabled(core::PelnePrawo(core::Prawa().ACZYNNOSCI) || core::Prawa().ACZYNNOSCI == 1);
    // Esc and the close box run none of the button handlers, so the result starts as 2. Without
    // this the reused form could still return the 1 of an earlier choice.
    m_wynik = 2;
    DBGrid1->setFocus();
    WykonajNad(*this, Okno);
    return m_wynik;
}

// The getters read the current record of Czynnosci, which is not closed when the picker closes.
// Their values count as a choice only after WykonajForm returned 1, which also means that the list
// is not empty.
int TPickCzynnoscForm::DajIdCzynnosci() const {
    return Czynnosci.fieldByName(u"ID"_s).asInteger();
}
QString TPickCzynnoscForm::DajNazweCzynnosci() const {
    return Czynnosci.fieldByName(u"NAZWACZYNNOSCI"_s).asString();
}
float TPickCzynnoscForm::DajPrawdNast() const {
    return float(Czynnosci.fieldByName(u"PRAWDNAST"_s).asFloat());
}

void TPickCzynnoscForm::bDodajClick() {
    OtworzSlownikCzynnosci(this);
    otworz();
}

// ---- the card --------------------------------------------------------------------------------------

TEdWybuchForm::TEdWybuchForm(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    setObjectName(u"EdWybuchForm"_s);
    setWindowTitle(u"Zagrożenie wybuchem i pożarem"_s);
    Tbl.setTableName(u"PCZWYBUCH"_s);
    Tbl.addField(u"PRAWDKONC"_s, FieldType::Float);
    Tbl.addField(u"PRZEDZ1PRAWD"_s, FieldType::Float);
    Tbl.addField(u"PRZEDZ2PRAWD"_s, FieldType::Float);
    Tbl.addField(u"SUMCZASPRAC"_s, FieldType::Float);
    PTbl.setTableName(u"PWYBUCHP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true).setDisplayLabel(u"Lp."_s);
    PTbl.addField(u"IDCZYNNOSCI"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 100);
    PTbl.addField(u"PRAWDCZASTK"_s, FieldType::Float);
    PTbl.addField(u"CZASPRAC"_s, FieldType::SmallInt);
    // A row number identifies a row only together with the card's ID, so the key needs both
    // fields.
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"ID, POMIARID"_s);
    // Ties the rows to the card by ID, so PTbl holds the activities of the current card.
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // A new row starts with 0 hours and so has no weight in the mean until its time is entered.
    NumerujWierszePTbl([](db::Dataset& P, int) {
        P.fieldByName(u"PRAWDCZASTK"_s).setAsFloat(0);
        P.fieldByName(u"CZASPRAC"_s).setAsInteger(0);
    });

    auto* gora = new QGroupBox(u"Tabela czynności dla czynnika: Zagrożenie wybuchem i pożarem"_s);
    gora->setObjectName(u"gbCzynnosci"_s);
    auto* gl = new QVBoxLayout(gora);
    DBGridPTop = new QTableView(gora);
    DBGridPTop->setObjectName(u"DBGridPTop"_s);
    DBGridPTop->setToolTip(u"Kliknij dwukrotnie, aby dodać lub zmodyfikować pozycję"_s);
    gl->addWidget(DBGridPTop);
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    m_model->setColumns({db::gridColumn(u"POMIARID"_s, u"Lp."_s, 4, true),
                         db::gridColumn(u"CZYNNOSC"_s, u"Czynność"_s, 60, true),
                         db::gridColumn(u"PRAWDCZASTK"_s, u"(Pi)"_s, 8, true),
                         db::gridColumn(u"CZASPRAC"_s, u"Czas [godz]"_s, 10)});
    db::attachDatasetView(DBGridPTop, m_model.get());
    // Double click is left out of the triggers because it opens the picker; editing starts with a
    // click on a selected cell, the edit key or typing.
    DBGridPTop->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    // A table view receives its mouse events through the viewport, so a filter on the view itself
    // would miss the double click.
    DBGridPTop->viewport()->installEventFilter(this);
    DodajNaStronie(gora, 1);

    auto* info = new QGroupBox(u"Informacja zbiorcza :"_s);
    info->setObjectName(u"gbInformacja"_s);
    auto* g = new QGridLayout(info);
    // Makes a summary field, read-only because its value is calculated. It has no parent yet;
    // adding it to the grid layout gives it to the group box.
    const auto pole = [](const QString& Nazwa) {
        auto* e = new QLineEdit;
        e->setObjectName(Nazwa);
        e->setReadOnly(true);
        e->setFixedWidth(90);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    g->addWidget(new QLabel(u"Końcowy wskaźnik prawdopodobieństwa  :"_s, info), 0, 0);
    g->addWidget(dbePRAWDKONC = PowiazEdycje(pole(u"dbePRAWDKONC"_s), Tbl, u"PRAWDKONC"_s), 0, 1);
    g->addWidget(new QLabel(u"Łączny czas wykonanych czynności :"_s, info), 1, 0);
    g->addWidget(dbeSUMCZASPRAC = PowiazEdycje(pole(u"dbeSUMCZASPRAC"_s), Tbl, u"SUMCZASPRAC"_s), 1, 1);
    g->addWidget(new QLabel(u"[godz]"_s, info), 1, 2);
    g->setColumnStretch(3, 1);
    DodajNaStronie(info);
    // The card has no interpretation on screen.
    PanelDol->hide();
    resize(760, 520);
}

TEdWybuchForm::~TEdWybuchForm() {
    core::ZapiszRozmiarFormy(this);
}

bool TEdWybuchForm::eventFilter(QObject* watched, QEvent* event) {
    // The picker is offered only when the card may be changed and has a record. A double click
    // handled here goes no further, while other events continue to the base class.
    if (DBGridPTop && watched == DBGridPTop->viewport() &&
        DwuklikNaWierszach(DBGridPTop, PTbl, event, !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty(), this,
                           [this] { WybierzCzynnosc(); }))
        return true;
    return TBaseForm::eventFilter(watched, event);
}

// Sets how the numbers are shown, not what is stored: an index of 0.1234 appears as 0.123, while
// the total hours get two decimals.
void TEdWybuchForm::ustawFormaty() {
    Tbl.fieldByName(u"PRAWDKONC"_s).setDisplayFormat(u"0.000"_s);
    Tbl.fieldByName(u"SUMCZASPRAC"_s).setDisplayFormat(u"0.00"_s);
    PTbl.fieldByName(u"PRAWDCZASTK"_s).setDisplayFormat(u"0.000"_s);
}

void TEdWybuchForm::FormShow() {
    TBaseForm::FormShow();
    ustawFormaty();
    // Comes last, so that the edits show their values in the formats just set.
    OdswiezEdycje();
}

void TEdWybuchForm::ObliczKarte() {
    QList<CzynnoscKarty> Czynnosci;
    if (PTbl.isOpen()) {
        // The field positions are found once, and the rows are then read by number, without moving
        // the grid's current row.
        const int p = PTbl.fieldByName(u"PRAWDCZASTK"_s).index(), h = PTbl.fieldByName(u"CZASPRAC"_s).index();
        for (int r = 0; r < PTbl.recordCount(); ++r)
            Czynnosci << CzynnoscKarty{PTbl.valueAt(r, p).toFloat(), PTbl.valueAt(r, h).toInt()};
    }
    // As a time-weighted mean, 0.2 for 2 hours and 0.5 for 6 hours give (0.4 + 3.0) / 8 = 0.425,
    // with 8 hours in total. The results are written only to a record in edit state, so
    // calculating a card that is merely viewed does not alter it.
    if (const auto w = ObliczKarteWybuchu(Czynnosci);
        w && Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        Tbl.fieldByName(u"PRAWDKONC"_s).setAsFloat(w->PrawdKonc);
        Tbl.fieldByName(u"SUMCZASPRAC"_s).setAsFloat(w->SumCzasPrac);
    }
    // Runs even when nothing was written, so the edits match the table in either case.
    ustawFormaty();
    OdswiezEdycje();
}

void TEdWybuchForm::WybierzCzynnosc() {
    // Repeats the conditions of eventFilter and adds PTbl, because the method is public and can be
    // called without a double click.
    if (TylkoDoOdczytu() || !PTbl.isOpen() || !Tbl.isOpen() || Tbl.isEmpty()) return;
    TPickCzynnoscForm& Pick = TPickCzynnoscForm::Forma();
    if (Pick.WykonajForm(this) != 1) return;
    // An activity already on the card is not taken again.
    WstawWybrany(PTbl, u"CZYNNOSC"_s, Pick.DajNazweCzynnosci(), [&](db::Dataset& P) {
        // The name and probability are copied beside the ID, so a later change in the dictionary
        // does not alter the card. The hours are not set here: a row whose activity is replaced
        // keeps its own.
        P.fieldByName(u"IDCZYNNOSCI"_s).setAsInteger(Pick.DajIdCzynnosci());
        P.fieldByName(u"CZYNNOSC"_s).setAsString(Pick.DajNazweCzynnosci());
        P.fieldByName(u"PRAWDCZASTK"_s).setAsFloat(Pick.DajPrawdNast());
    });
}

} // namespace kelm::electrical
