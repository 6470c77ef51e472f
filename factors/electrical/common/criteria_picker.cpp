/*
 * Lets the user choose one criterion of a given factor from a modal list. SiatkaKryteriow prepares
 * the grid, its pop-up menu and the dataset's fields; TPickKryteriaForm puts them in a dialog, and
 * the derived classes supply the captions and the SQL. WykonajForm reloads the list for the
 * factor, runs the dialog and answers 1 or 2, after which the Daj... methods read the current row
 * of Kryteria, which is still open then. The register functions hand FamilyRegistry the factories
 * that Forma() relies on, so they have to run before the first Forma() call.
 */
#include "factors/electrical/common/criteria_picker.h"

#include "core/database_connection.h"
#include "core/main_data.h"
#include "core/memo_window.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/electrical/common/picked_row.h"
#include "factors/electrical/rules/weighted_criteria.h"
#include "framework/family_registry.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {
// One string serves as the window's objectName, the registration key and the lookup key in
// Forma(), so the three cannot drift apart.
const QString kPickMech = u"TPickMechPPForm"_s;
const QString kPickPolicja = u"TPickPolicjaPPForm"_s;
const QString kPickWybuch = u"TPickWybuchPPForm"_s;
} // namespace

// The returned model and the menu action both keep the address of Kryteria, so the dataset has to
// outlive them. The caller owns the model, while Okno owns the menu. Attaching the model to Siatka
// is left to the caller.
std::unique_ptr<db::DatasetModel> SiatkaKryteriow(QWidget* Okno, QTableView* Siatka, db::Dataset& Kryteria,
                                                  QMenu*& Menu, const QString& TytulListy) {
    Siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Siatka->setContextMenuPolicy(Qt::CustomContextMenu);
    Menu = new QMenu(Okno);
    Menu->setObjectName(u"PopupMenu1"_s);
    QAction* lista = Menu->addAction(u"Lista kryteriów"_s);
    lista->setObjectName(u"ListaKryteriow"_s);
    QObject::connect(lista, &QAction::triggered, Okno,
                     db::guard(
                         [Okno, &Kryteria, TytulListy] {
                             // The menu can be opened while no list is loaded; the action then
                             // does nothing.
                             if (!Kryteria.isOpen()) return;
                             core::TMemForm f(Okno);
                             f.setWindowTitle(TytulListy);
                             f.setWindowState(Qt::WindowNoState);
                             f.PokazKolumneTabeli(Okno, Kryteria);
                         },
                         Okno));
    // Qt scroll areas report this position in viewport coordinates, hence the mapping through the
    // viewport; mapping through Siatka itself would shift the menu by the size of the headers.
    QObject::connect(Siatka, &QWidget::customContextMenuRequested, Okno,
                     [Siatka, Menu](const QPoint& p) { Menu->popup(Siatka->viewport()->mapToGlobal(p)); });

    // The field names have to match the columns of the SELECT that is later set on Kryteria.
    Kryteria.addField(u"IDKRYTERIUM"_s, db::FieldType::Integer);
    Kryteria.addField(u"KRYTERIUM"_s, db::FieldType::String, 255);
    Kryteria.addField(u"WAGA"_s, db::FieldType::SmallInt);
    // The stored number is shown as text; a null kind stays blank instead of being read as kind 0.
    Kryteria.addField(u"RODZKRYT"_s, db::FieldType::SmallInt).onGetText = [](const db::Field& f, bool) {
        return f.isNull() ? QString() : RodzajKryterium(f.asInteger());
    };
    auto m = std::make_unique<db::DatasetModel>(&Kryteria);
    // The order counts: WykonajForm hides "Rodzaj" by its index, 2.
    m->setColumns({db::gridColumn(u"KRYTERIUM"_s, u"Nazwa kryterium"_s, 60, true),
                   db::gridColumn(u"WAGA"_s, u"Waga"_s, 5, true),
                   db::gridColumn(u"RODZKRYT"_s, u"Rodzaj"_s, 8, true)});
    m->setReadOnly(true);
    return m;
}

TPickKryteriaForm::TPickKryteriaForm(const QString& Nazwa, const QString& Tytul, QString Sql,
                                     const QString& TytulListy, QWidget* parent)
    : QDialog(parent), m_sql(std::move(Sql)) {
    setObjectName(Nazwa);
    setWindowTitle(Tytul);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    l->addWidget(DBGrid1, 1);
    auto* p = new QHBoxLayout;
    bAkceptuj = core::przycisk(this, u"bAkceptuj"_s, u"Akceptuj"_s, this, [this] {
        // Nothing to accept on an empty list.
        m_wynik = Kryteria.isOpen() && !Kryteria.isEmpty() ? 1 : 2;
        done(m_wynik == 1 ? Accepted : Rejected);
    });
    bAkceptuj->setDefault(true);
    bRezygnuj = core::przycisk(this, u"bRezygnuj"_s, u"Rezygnuj"_s, this, [this] {
        m_wynik = 2;
        done(Rejected);
    });
    p->addStretch(1);
    p->addWidget(bAkceptuj);
    p->addWidget(bRezygnuj);
    l->addLayout(p);

    // m_model is declared after Kryteria, so it is destroyed first and never outlives the dataset
    // it points to.
    m_model = SiatkaKryteriow(this, DBGrid1, Kryteria, PopupMenu1, TytulListy);
    // The default size is set first, so that CzytajRozmiarFormy has the last word.
    resize(600, 360);
    core::CzytajRozmiarFormy(this);
}

TPickKryteriaForm::~TPickKryteriaForm() {
    core::ZapiszRozmiarFormy(this);
}

// The same dialog object serves many calls, so each call closes the previous factor's list and
// selects again. The row the user leaves current is the answer, and it stays readable until the
// next call.
int TPickKryteriaForm::WykonajForm(int IdCzynn, QWidget* Okno) {
    Kryteria.close();
    Kryteria.setSelect(m_sql, {{u"IdCzynn"_s, IdCzynn}});
    Kryteria.open(core::DajBazeDanych());
    // The view is attached on the first call only; later calls reuse it with the reloaded dataset.
    if (!DBGrid1->model()) db::attachDatasetView(DBGrid1, m_model.get());
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Needs the attached model, because without one the grid has no columns to hide.
    DBGrid1->setColumnHidden(2, BezRodzaju);
    if (!Kryteria.isEmpty()) {
        Kryteria.first();
        DBGrid1->setCurrentIndex(m_model->index(0, 0));
    }
    // Preset to "not chosen", so closing the window without either button also answers 2, whatever
    // the last call left here.
    m_wynik = 2;
    DBGrid1->setFocus();
    WykonajNad(*this, Okno);
    return m_wynik;
}

QString TPickKryteriaForm::DajKryterium() const {
    return Kryteria.fieldByName(u"KRYTERIUM"_s).asString();
}
int TPickKryteriaForm::DajWage() const {
    return Kryteria.fieldByName(u"WAGA"_s).asInteger();
}
int TPickKryteriaForm::DajRodzKryt() const {
    return Kryteria.fieldByName(u"RODZKRYT"_s).asInteger();
}
int TPickKryteriaForm::DajIdKryterium() const {
    return Kryteria.fieldByName(u"IDKRYTERIUM"_s).asInteger();
}
int TPickKryteriaForm::DajNrTypKryt() const {
    return Kryteria.fieldByName(u"NRTYPKRYT"_s).asInteger();
}

TPickMechPPForm::TPickMechPPForm(QWidget* parent)
    : TPickKryteriaForm(kPickMech, u"Kryteria i wagi dla wybranego czynnika mechanicznego"_s,
                        u"SELECT KWMECH.IDKRYTERIUM , KWMECH.KRYTERIUM , KWMECH.WAGA , KWMECH.IDCZYNN , "
                        u"KWMECH.RODZKRYT FROM KWMECH KWMECH WHERE KWMECH.IDCZYNN = :IdCzynn"_s,
                        u"Lista kryteriów dla wybranego czynnika mechanicznego"_s, parent) {}

TPickMechPPForm& TPickMechPPForm::Forma() {
    return framework::FamilyRegistry::current().panelForm<TPickMechPPForm>(kPickMech);
}

// The criteria are linked to the factor through their type number. DISTINCT matters because two
// link rows with the same type and factor would otherwise list each criterion twice.
TPickPolicjaPPForm::TPickPolicjaPPForm(QWidget* parent)
    : TPickKryteriaForm(
          kPickPolicja, u"Kryteria i wagi dla wybranego czynnika specjalnego"_s,
          u"SELECT DISTINCT KWOper.IDKRYTERIUM , KWOper.KRYTERIUM , KWOper.WAGA , "
          u"KWOper.NrTypKryt , KWOper.RODZKRYT, DPLPOWCZYNN.IDCZYNN FROM KWOper, DPLPOWCZYNN "
          u"WHERE KWOper.NrTypKryt = DPLPOWCZYNN.NrTypKryt AND DPLPOWCZYNN.IDCZYNN = :IdCzynn"_s,
          u"Lista kryteriów dla wybranego czynnika specjalnego"_s, parent) {
    // Added after the base constructor's four common fields; DajNrTypKryt reads it, so that call
    // fits only this picker.
    Kryteria.addField(u"NRTYPKRYT"_s, db::FieldType::Integer);
}

TPickPolicjaPPForm& TPickPolicjaPPForm::Forma() {
    return framework::FamilyRegistry::current().panelForm<TPickPolicjaPPForm>(kPickPolicja);
}

// The SELECT supplies a null RODZKRYT so that the field shared by the pickers still finds its
// column.
TPickWybuchPPForm::TPickWybuchPPForm(QWidget* parent)
    : TPickKryteriaForm(
          kPickWybuch, u"Kryteria i wagi dla czynnika: zagrożenie wybuchem i pożarem"_s,
          u"SELECT KWWYBUCH.IDKRYTERIUM , KWWYBUCH.KRYTERIUM , KWWYBUCH.WAGA , KWWYBUCH.IDCZYNN , "
          u"CAST(NULL AS SMALLINT) AS RODZKRYT FROM KWWYBUCH KWWYBUCH WHERE KWWYBUCH.IDCZYNN = :IdCzynn"_s,
          u"Lista kryteriów dla czynnika: zagrożenie wybuchem i pożarem "_s, parent) {
    // Setting the flag after the base constructor is early enough, because it is read only in
    // WykonajForm. The help context replaces the one the base has just set.
    BezRodzaju = true;
    ui::setHelpContext(this, 61050100);
}

TPickWybuchPPForm& TPickWybuchPPForm::Forma() {
    return framework::FamilyRegistry::current().panelForm<TPickWybuchPPForm>(kPickWybuch);
}

void registerPickWybuch(framework::FamilyRegistry& R) {
    R.registerPanelForm(kPickWybuch, [] { return std::make_unique<TPickWybuchPPForm>(); });
}

void registerPickMech(framework::FamilyRegistry& R) {
    R.registerPanelForm(kPickMech, [] { return std::make_unique<TPickMechPPForm>(); });
}

void registerPickPolicja(framework::FamilyRegistry& R) {
    R.registerPanelForm(kPickPolicja, [] { return std::make_unique<TPickPolicjaPPForm>(); });
}

} // namespace kelm::electrical
