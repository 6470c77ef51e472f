/*
 * Provides the common dialog behind the reports: a structure tree, an optional period and factor
 * list, a footer text, and buttons for preview and print. Showing the dialog resets the period,
 * copies the main window's tree and selects its first element; each change of element renews the
 * path and the factor list. Wykonaj does a run: it fills the temporary id tables in one
 * transaction, lets the derived class build its queries, makes or prints the pages, and then
 * releases everything in a fixed order. Derived classes supply the form, the queries and, where
 * needed, the tables and conditions of the factor list. The current element is kept in Wezel,
 * which the path, the list and the run all read.
 */
#include "reports/report_dialog.h"

#include "core/data_mod.h"
#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/small_windows.h"
#include "core/stat_rep_window.h"
#include "core/utils.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "framework/structure_path.h"
#include "framework/workstation.h"
#include "output/printing.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/print.h"
#include "platform/ui/form_end.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "reports/id_lists.h"
#include "reports/report_frame.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// Shown for a database error in a run, whether it comes while the statements are built or while
// the pages are made.
const QString kZleZaznaczono = u" Źle zaznaczono składniki do wydruku"_s;

// The structure path of an element of the tree from the tree's own elements (short names, one
// CR-ended line per level from the top); empty when the tree has no such element.
QString sciezkaWDrzewie(const registry::TIndeksStruktury& Indeks, int Id) {
    // The walk goes from the element up to the root, so prepending puts the top level first. Three
    // levels A, B, C give "A\rB\rC\r", with a CR after the last one too.
    QStringList Linie;
    for (int w = Indeks.ZnajdzWezel(Id); w != registry::TIndeksStruktury::kBrak; w = Indeks.Rodzic(w))
        Linie.prepend(Indeks.SkrotNazwa(w));
    QString s;
    for (const QString& l : Linie)
        s += l + u'\r';
    return s;
}

// Runs on leaving a date picker (its focus lost).
class WyjscieZPola : public QObject {
public:
    // Parented to the picker it watches, so it is deleted with it.
    WyjscieZPola(QObject* parent, std::function<void()> fn) : QObject(parent), m_fn(std::move(fn)) {}

protected:
    // The action runs before the picker handles the event, and the base result lets the event go
    // on to it.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (core::OpuszczaPole(e)) m_fn();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_fn;
};

} // namespace

QString NazwaNaLiscieCzynnikow(const QString& Nazwa, int IdCzynn) {
    const QString Dopisek = u" uciążliwy"_s;
    // Only these two ids get the suffix, and only once: "X" with id 30004 becomes "X uciążliwy",
    // while a name already ending so is returned unchanged.
    if ((IdCzynn != 30004 && IdCzynn != 30005) || Nazwa.endsWith(Dopisek)) return Nazwa;
    return Nazwa + Dopisek;
}

QDate DataStanuRaportow() {
    const QDate d = core::programState().DataStanu;
    // Without a valid reference date in the program state, today's date is used, so callers always
    // get a valid one.
    return d.isValid() ? d : QDate::currentDate();
}

TDialogRaportu::TDialogRaportu(const Ustawienia& U, QWidget* parent) : QDialog(parent), m_ustaw(U) {
    setObjectName(U.Nazwa);
    setWindowTitle(U.Tytul);
    ui::setHelpContext(this, U.KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    // Only the widgets are made here. Filling them waits for FormShow, because the list's tables
    // and conditions are virtual and a derived class's versions are not reachable while the base
    // is being constructed.
    zbuduj();
    eStopka->clear();
    core::CzytajRozmiarFormy(this);
}

TDialogRaportu::~TDialogRaportu() {
    ui::endQuietly(this);
    // The child widgets still exist at this point, as Qt deletes them only after this body, so the
    // lookup by name can work.
    core::ZapiszRozmiarFormy(this, m_ustaw.GeometriaZ.isEmpty() ? nullptr : findChild<QWidget*>(m_ustaw.GeometriaZ));
    // The main window's pointer is cleared only if it still names this dialog's tree; another
    // report dialog may have put its own there since.
    if (registry::TfrmStanowiska* g = registry::frmStanowiska())
        if (g->DrzewoRaportu == tvStrukt) g->DrzewoRaportu = nullptr;
}

// Parts the settings leave out keep null pointers: the pickers without a period, lbCzynniki
// without a list, and the radio buttons unless the list comes with a choice. The other methods
// test for this before using them.
void TDialogRaportu::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    glowny->addLayout(gora, 1);

    pStrukt = new QWidget(this);
    pStrukt->setObjectName(u"pStrukt"_s);
    auto* ls = new QVBoxLayout(pStrukt);
    ls->setContentsMargins(0, 0, 0, 0);
    tvStrukt = new registry::TWidokStruktury(pStrukt, registry::TNakladkaStruktury::Obrazki::Wyboru);
    tvStrukt->setObjectName(u"tvStrukt"_s);
    tvStrukt->setToolTip(u"Struktura organizacyjna przedsiębiorstwa"_s);
    tvStrukt->setMinimumSize(320, 300);
    tvStrukt->setContextMenuPolicy(Qt::CustomContextMenu);
    ls->addWidget(tvStrukt);
    gora->addWidget(pStrukt, 1);

    auto* prawa = new QVBoxLayout;
    gora->addLayout(prawa);
    if (m_ustaw.okres != Okres::Brak) {
        auto* g = new QGroupBox(u"Okres"_s, this);
        auto* lg = new QHBoxLayout(g);
        dtOd = core::PoleDaty(g, u"dtOd"_s);
        dtDo = core::PoleDaty(g, u"dtDo"_s);
        lOkresOd = new QLabel(u"od"_s, g);
        lOkresDo = new QLabel(u"do"_s, g);
        lg->addWidget(lOkresOd);
        lg->addWidget(dtOd);
        lg->addWidget(lOkresDo);
        lg->addWidget(dtDo);
        prawa->addWidget(g);
        // Both pickers share one handler, and each has its own filter object.
        for (QDateEdit* d : {dtOd, dtDo})
            d->installEventFilter(new WyjscieZPola(d, [this] { db::guarded([this] { dtOdExit(); }, this); }));
    }
    if (m_ustaw.lista != ListaCzynnikow::Brak) {
        if (m_ustaw.lista == ListaCzynnikow::ZWyborem) {
            rgCzynniki = new QGroupBox(u"Czynniki :"_s, this);
            rgCzynniki->setObjectName(u"rgCzynniki"_s);
            auto* lr = new QHBoxLayout(rgCzynniki);
            rbWybrany = new QRadioButton(u"Wybrany "_s, rgCzynniki);
            rbWybrany->setObjectName(u"rbWybrany"_s);
            rbWszystkie = new QRadioButton(u"Wszystkie"_s, rgCzynniki);
            rbWszystkie->setObjectName(u"rbWszystkie"_s);
            lr->addWidget(rbWybrany);
            lr->addWidget(rbWszystkie);
            prawa->addWidget(rgCzynniki);
            // The clicked signal comes from the user only, not from setChecked, so setting the
            // buttons in code does not reselect the list.
            for (QRadioButton* r : {rbWybrany, rbWszystkie})
                connect(r, &QRadioButton::clicked, this, db::guard([this] { rgCzynnikiClick(); }, this));
        }
        lbCzynniki = new QListWidget(this);
        lbCzynniki->setObjectName(u"lbCzynniki"_s);
        lbCzynniki->setSelectionMode(QAbstractItemView::MultiSelection);
        if (m_ustaw.lista == ListaCzynnikow::TylkoLista)
            lbCzynniki->setToolTip(u"Użyj klawisza Shift lub Ctrl, by zaznaczyć więcej"_s);
        lbCzynniki->setMinimumWidth(260);
        prawa->addWidget(lbCzynniki, 1);
        connect(lbCzynniki, &QListWidget::itemClicked, this, db::guard([this] { lbCzynnikiClick(); }, this));
    }
    // Left empty for derived dialogs, which add their own options once this constructor has
    // finished.
    pOpcje = new QVBoxLayout;
    prawa->addLayout(pOpcje);
    // A factor list takes up the spare height itself; without one the stretch keeps the options at
    // the top.
    prawa->addStretch(lbCzynniki ? 0 : 1);

    auto* stopka = new QHBoxLayout;
    stopka->addWidget(new QLabel(u"Treść stopki: "_s, this));
    eStopka = new QLineEdit(this);
    eStopka->setObjectName(u"eStopka"_s);
    eStopka->setMaxLength(MaksDlugoscStopki);
    stopka->addWidget(eStopka, 1);
    glowny->addLayout(stopka);

    auto* przyciski = new QHBoxLayout;
    bUstawienia = core::przycisk(this, u"bUstawienia"_s, u"&Ustawienia"_s, this, [this] { bUstawieniaClick(); });
    bDrukuj = core::przycisk(this, u"bDrukuj"_s, u"&Drukuj"_s, this, [this] { bDrukujClick(); });
    bPodglad = core::przycisk(this, u"bPodglad"_s, u"&Podgląd"_s, this, [this] { bPodgladClick(); });
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Zamknij"_s, this, [this] { reject(); });
    for (auto* b : {bUstawienia, bDrukuj, bPodglad, bAnuluj}) {
        // Buttons in a QDialog are auto-default, so a focused one would take the Enter key.
        // Switching this off leaves Enter to the preview button.
        b->setAutoDefault(false);
        przyciski->addWidget(b);
    }
    bPodglad->setDefault(true);
    przyciski->insertStretch(0, 1);
    glowny->addLayout(przyciski);

    connect(tvStrukt, &registry::TWidokStruktury::ZmianaBiezacego, this,
            db::guard([this] { tvStruktClick(); }, this));
    connect(tvStrukt, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // A right click first makes the element under the pointer current, so the menu applies to
        // what was clicked. A click beside the elements keeps the current one.
        if (const QModelIndex w = tvStrukt->indexAt(p); w.isValid()) tvStrukt->setCurrentIndex(w);
        if (registry::TfrmStanowiska* g = registry::frmStanowiska())
            if (g->WydrukiPopupMenu) g->WydrukiPopupMenu->popup(tvStrukt->viewport()->mapToGlobal(p));
    });
}

void TDialogRaportu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    db::guarded([this] { FormShow(); }, this);
}

// Runs at every showing, so dates, element and factor choice start afresh each time. The order
// matters: the dates come first because the list may depend on them, then the tree, then the
// selection in the list filled from it.
void TDialogRaportu::FormShow() {
    if (dtOd && dtDo) {
        const QDate d = DataStanuRaportow();
        const QSignalBlocker b1(dtOd), b2(dtDo);
        // For a reference date D the period is D minus a year up to D, or D up to D plus a year.
        dtOd->setDate(m_ustaw.okres == Okres::RokWstecz ? core::OdejmijRok(d) : d);
        dtDo->setDate(m_ustaw.okres == Okres::RokWstecz ? d : core::DodajRok(d));
    }
    // A fresh view of the main window's structure as it is now: the enterprise chosen.
    Wezel = QPersistentModelIndex();
    SciezkaWezla.clear();
    registry::TfrmStanowiska* Glowne = registry::frmStanowiska();
    UstawDrzewo();
    if (tvStrukt->IleGornych() > 0) {
        tvStrukt->setCurrentIndex(tvStrukt->model()->index(0, 0));
        tvStrukt->setFocus();
        // Called directly, so the element, path and list are set even if the view did not signal a
        // change.
        tvStruktClick();
    } else if (lbCzynniki) {
        // With no tree nothing would rebuild the list, and it would keep the factors of the
        // previous showing.
        lbCzynniki->clear();
    }
    if (rgCzynniki) {
        UstawWyborCzynnikow(1);
        ZaznaczCzynniki(1, lbCzynniki);
    }
    // Tells the main window which report tree is in use; the destructor withdraws it.
    if (Glowne) Glowne->DrzewoRaportu = tvStrukt;
    if (const core::TDataMod* d = core::DataMod())
        core::Opcje().StopkaOg = d->DajStopkeOg();
    else
        core::Opcje().StopkaOg = core::TDataMod().DajStopkeOg();
}

void TDialogRaportu::UstawDrzewo() {
    registry::TfrmStanowiska* Glowne = registry::frmStanowiska();
    if (Glowne && Glowne->tvStruktPrzeds)
        Glowne->KopiujDrzewo(Glowne->tvStruktPrzeds, tvStrukt);
    else
        tvStrukt->UstawModel(nullptr);
}

framework::TStrukt* TDialogRaportu::WezelStrukt() const {
    return registry::StruktWezla(Wezel);
}

void TDialogRaportu::tvStruktClick() {
    // Must come first, as the path and the list are both worked out from Wezel.
    Wezel = tvStrukt->BiezacyWezel();
    odnowSciezke();
    if (lbCzynniki) OdbudujListeCzynnikow();
}

void TDialogRaportu::odnowSciezke() {
    // Cleared before the reading, so a failure or an absent element leaves an empty path and not
    // that of the previous element.
    SciezkaWezla.clear();
    if (const framework::TStrukt* S = WezelStrukt()) {
        db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
        SciezkaWezla = framework::DajSciezkeStrukt(Tr, S->Id, 0);
        Tr.commit();
    }
}

db::Params TDialogRaportu::ParametryListyCzynnikow() const {
    return {{u"nowdata"_s, DataStanuRaportow()}};
}

// The workstations under the element come from the tree's index, not from a query. Without an
// element the list is empty.
QList<int> TDialogRaportu::IdStanowisk() const {
    const framework::TStrukt* S = WezelStrukt();
    const registry::WezelModelu w = registry::DajWezelModelu(Wezel);
    if (!S || !w.Model) return {};
    return IdZListy(registry::DajIdStanowisk(w.Model->Indeks(), S->Id));
}

QString TDialogRaportu::TabeleListyCzynnikow() const {
    // The tables are joined by commas and their links stand in WarunkiListyCzynnikow, so a class
    // that overrides one has to keep the other in step.
    return u" OStrukt, OSesPom, PCzynSes, DCzynn "_s;
}

QString TDialogRaportu::WarunkiListyCzynnikow() const {
    // Keeps workstations that existed on the reference date: created by then and either not
    // deleted or deleted no earlier than it. Of each one's sessions only the latest up to that
    // date counts, the greater id deciding between equal dates.
    return u" OStrukt.Id = OSesPom.IdStan AND OSesPom.Id = PCzynSes.IdSesjaPom AND PCzynSes.IdCzynn = DCzynn.Id "
           u" AND (((OStrukt.Usuniety = 0) AND (OStrukt.DataUtw <= :nowdata)) OR "
           u" ((OStrukt.Usuniety = 1) AND (OStrukt.DataUtw <= :nowdata) AND (OStrukt.DataUsun >= :nowdata))) "
           u" AND OSesPom.Id = (SELECT FIRST 1 s.Id FROM OSesPom s WHERE s.IdStan = OStrukt.Id "
           u" AND s.Data <= :nowdata ORDER BY s.Data DESC, s.Id DESC) "_s;
}

// Needs lbCzynniki, which callers test. The workstation ids are put in the temporary table, the
// statement is run and the table emptied within one transaction, which is finished before the
// widget is filled.
void TDialogRaportu::OdbudujListeCzynnikow() {
    lbCzynniki->clear();
    if (!WezelStrukt()) return;
    QStringList Teksty;
    QList<int> Ids;
    {
        db::Transaction Tr(core::DajBazeDanych());
        WypelnijTabStan(Tr, IdStanowisk());
        db::Query q(Tr, u" SELECT  DISTINCT DCzynn.Nazwa,  DCzynn.Id  FROM "_s + TabeleListyCzynnikow() +
                            u" WHERE "_s + WarunekStruktury(m_ustaw.KolumnaListy) + u" AND "_s +
                            WarunkiListyCzynnikow() + u" ORDER BY 1, 2"_s);
        const QStringList Nazwy = q.parameterNames();
        // Only names that occur in the statement are bound, so a derived class may use conditions
        // without :nowdata.
        for (const auto& [Nazwa, Wartosc] : ParametryListyCzynnikow())
            if (Nazwy.contains(Nazwa, Qt::CaseInsensitive)) q.bind(Nazwa, Wartosc);
        q.exec();
        while (q.next()) {
            const int Id = q.value(1).toInt();
            Teksty << NazwaNaLiscieCzynnikow(q.value(0).toString(), Id);
            Ids << Id;
        }
        UsunTabStan(Tr);
        Tr.commit();
    }
    for (int i = 0; i < Teksty.size(); ++i) {
        auto* it = new QListWidgetItem(Teksty[i], lbCzynniki);
        // The id travels with the item, and WybraneCzynniki reads it back from the same role.
        it->setData(Qt::UserRole, Ids[i]);
    }
    if (m_ustaw.PierwszyPoOdbudowie && lbCzynniki->count() > 0) lbCzynniki->item(0)->setSelected(true);
    // The rebuilt items start unselected, so the choice of all factors has to be applied again.
    if (rgCzynniki && WyborCzynnikow() == 1) ZaznaczCzynniki(1, lbCzynniki);
    lbCzynniki->setMaximumWidth(QWIDGETSIZE_MAX);
    // As wide as the list's content asks for, but no more than 600: 320 stays 320 and 740 becomes
    // 600.
    lbCzynniki->setMinimumWidth(std::min(core::DajSzerokoscListy(lbCzynniki), 600));
}

// 1 stands for all factors and 0 for selected ones; a dialog without the radio buttons gets 0.
int TDialogRaportu::WyborCzynnikow() const {
    return rbWszystkie && rbWszystkie->isChecked() ? 1 : 0;
}

void TDialogRaportu::UstawWyborCzynnikow(int Wybor) {
    if (!rbWybrany) return;
    const QSignalBlocker b1(rbWybrany), b2(rbWszystkie);
    (Wybor == 1 ? rbWszystkie : rbWybrany)->setChecked(true);
}

void TDialogRaportu::ZaznaczCzynniki(int Wybor, QListWidget* Lista) {
    if (!Lista) return;
    // Choice 1 selects every item. Any other clears all but the first, whose state is left as it
    // was: with four selected items only the first stays selected.
    for (int i = 0; i < Lista->count(); ++i)
        if (Wybor == 1)
            Lista->item(i)->setSelected(true);
        else if (i > 0)
            Lista->item(i)->setSelected(false);
}

bool TDialogRaportu::WszystkieCzynniki() const {
    return rgCzynniki && WyborCzynnikow() == 1;
}

QList<int> TDialogRaportu::WybraneCzynniki() const {
    QList<int> l;
    if (!lbCzynniki) return l;
    for (int i = 0; i < lbCzynniki->count(); ++i)
        if (lbCzynniki->item(i)->isSelected()) l << lbCzynniki->item(i)->data(Qt::UserRole).toInt();
    return l;
}

QString TDialogRaportu::FiltrCzynnikow(const QString& Kolumna) const {
    // A single space adds no condition when the appended text is put into a statement. A list
    // without radio buttons never takes this way, even with every item selected.
    if (!lbCzynniki || WszystkieCzynniki()) return u" "_s;
    // Reads the ids that wypelnijListy stored for the run; with nothing selected none are stored
    // and no row passes. The column name is pasted into the SQL, so it has to come from code, not
    // from user input.
    return u" AND "_s + Kolumna + u" IN (SELECT IdCzynn FROM TMPIDCZYNN)"_s;
}

void TDialogRaportu::rgCzynnikiClick() {
    ZaznaczCzynniki(WyborCzynnikow(), lbCzynniki);
    WybierzWezelPonownie();
}

void TDialogRaportu::lbCzynnikiClick() {
    // The radio group follows the list; its own deselection does not run.
    if (rgCzynniki) {
        // An empty list does not count as all selected. With three items, two selected ones set
        // the first button and three set the second.
        bool Wszystkie = lbCzynniki->count() > 0;
        for (int i = 0; i < lbCzynniki->count() && Wszystkie; ++i)
            Wszystkie = lbCzynniki->item(i)->isSelected();
        UstawWyborCzynnikow(Wszystkie ? 1 : 0);
    }
    WybierzWezelPonownie();
}

void TDialogRaportu::dtOdExit() {
    using W = Ustawienia::WyjscieZDaty;
    // The settings decide whether a changed date affects the list or the path; the focus returns
    // to the tree in either case.
    if (m_ustaw.wyjscie == W::OdbudujListe && lbCzynniki) {
        OdbudujListeCzynnikow();
    } else if (m_ustaw.wyjscie == W::OdnowSciezke) {
        odnowSciezke();
    }
    WybierzWezelPonownie();
}

void TDialogRaportu::CosClick() {
    WybierzWezelPonownie();
}

void TDialogRaportu::bUstawieniaClick() {
    ui::prompter().print(&Drukarka(), this);
    WybierzWezelPonownie();
}

QPrinter& TDialogRaportu::Drukarka() {
    // The same printer object is kept for the dialog's lifetime, so what is chosen under the
    // settings button applies to later printing.
    if (!m_drukarka) m_drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_drukarka;
}

void TDialogRaportu::WybierzWezelPonownie() {
    if (Wezel.isValid()) {
        // Without the blocker, choosing the element again could signal a change and rebuild the
        // factor list, losing the user's selection.
        const QSignalBlocker b(tvStrukt);
        tvStrukt->UstawBiezacyWezel(Wezel);
    }
    tvStrukt->setFocus();
}

void TDialogRaportu::wypelnijListy(db::Transaction& Tr) {
    const QList<int> Stanowiska = IdStanowisk();
    // A dialog whose statements do not read this table answers false and spares the filling, as
    // both prevention lists do. The positions are needed for the tree order and are written for
    // every report.
    if (CzytaTabStan()) WypelnijTabStan(Tr, Stanowiska);
    WypelnijTabPoz(Tr, Stanowiska);
    WypelnijTabCzynn(Tr, lbCzynniki ? WybraneCzynniki() : QList<int>{});
}

void TDialogRaportu::oproznijListy() {
    // The rows are the connection's own; emptying them cannot touch another user's.
    try {
        // The run's own transaction is already gone, so a new one is used. Database errors are
        // shown and not passed on, because this also runs from a destructor, where an escaping
        // exception would end the program.
        db::Transaction Tr(core::DajBazeDanych());
        UsunTabStan(Tr);
        UsunTabPoz(Tr);
        UsunTabCzynn(Tr);
        Tr.commit();
    } catch (const db::DbError& e) {
        db::showError(e, this);
    }
}

bool TDialogRaportu::Wykonaj(bool Drukowanie) {
    Drukuj = Drukowanie;
    // Leaves before anything is set up, so there is nothing to clean.
    if (!Wezel.isValid() || !WezelStrukt()) return false;
    TRamkaRaportu& F = FormaRaportu();
    F.Rodzic = this;
    F.Stan = {SciezkaWezla, Drukuj, registry::DajIdPrzeds(Wezel)};
    // The workstations' paths come from the tree the dialog shows (the same rows as the database's).
    if (const registry::WezelModelu w = registry::DajWezelModelu(Wezel); w.Model)
        F.Sciezka = [Indeks = w.Model->WspolnyIndeks()](int Id) { return sciezkaWDrzewie(*Indeks, Id); };
    // Whatever happens, the run ends with its transaction, the report's data closed and the id
    // lists emptied (a preview once its pages are made, before it is shown).
    bool Zakonczony = false;
    // The order is fixed: the report's queries close first, then their transaction ends, then the
    // id tables are emptied. The flag turns a second call into nothing, which is what the
    // destructor below meets after a preview.
    auto zakoncz = [this, &F, &Zakonczony] {
        if (std::exchange(Zakonczony, true)) return;
        db::guarded([this] { PoWydruku(); }, this);
        F.Sciezka = nullptr;
        m_tr.reset();
        oproznijListy();
    };
    // Runs the clean-up on every way out, including the early returns and exceptions of other
    // types.
    struct Koniec {
        std::function<void()> f;
        ~Koniec() { f(); }
    } koniec{zakoncz};
    // The report's queries run while it is prepared (they read forward), so an engine error there
    // is the same wrong choice as one while they are built.
    const auto bladZapytan = [this] { ui::prompter().warning(u"Uwaga!"_s, kZleZaznaczono, this); };
    try {
        m_tr = std::make_unique<db::Transaction>(core::DajBazeDanych());
        // The id tables are filled before the statements are built, since a derived class may read
        // rows at once, as the benefits list does with its test for no data.
        wypelnijListy(*m_tr);
        PrzygotujZapytania(*m_tr);
    } catch (const db::DbError&) {
        bladZapytan();
        return false;
    } catch (const BrakDanychRaportu& B) {
        ui::prompter().warning(u"Uwaga!"_s, B.Tekst, this);
        return false;
    }
    core::UstawMarginesy(F.Raport);
    F.qrStopka->setCaption(eStopka->text());
    // Zero during the counting pass, as the total is not known until it ends.
    F.LiczbaStron = 0;
    bool Wynik = true;
    try {
        if (core::Opcje().NumStr) {
            // Uses the shared waiting window if there is one, otherwise one of its own. Zamknij is
            // declared later than the owner and so closes the window before it is destroyed; the
            // QPointer covers a window deleted meanwhile.
            std::unique_ptr<core::TfrmStatRep> wlasne;
            QPointer<core::TfrmStatRep> Czekaj = core::frmStatRep();
            if (!Czekaj) {
                wlasne = std::make_unique<core::TfrmStatRep>(this);
                Czekaj = wlasne.get();
            }
            Czekaj->show();
            struct Zamknij {
                QPointer<core::TfrmStatRep>& w;
                ~Zamknij() {
                    if (w) w->close();
                }
            } zamknij{Czekaj};
            // Runs the report once just to count, so the real pass is a second one over the same
            // data. State kept by a form must therefore be reset in PrzedRaportem.
            F.LiczbaStron = F.Raport.countPages();
        }
        if (!Drukuj) {
            F.Raport.prepare();
            // All pages are made by now, so the queries and the transaction need not stay open for
            // as long as the user keeps the preview.
            zakoncz();
            Podglad = output::PokazPodglad(F.Raport, {NazwaPliku(), 0, F.Raport.isLandscape(), &F.Raport},
                                           PodgladModalny);
        } else {
            report::setupPrinter(Drukarka(), F.Raport.pageSize(), F.Raport.orientation());
            // Here the report is printed as it is produced, so its data has to stay open until
            // this returns; the clean-up is left to Koniec.
            Wynik = output::DrukujNaDrukarce(
                Drukarka(), [&] { return report::printStreamed(F.Raport, Drukarka()); }, this);
        }
    } catch (const db::DbError&) {
        // Drops the pages made before the error, so no partial report stays behind.
        F.Raport.clearPages();
        bladZapytan();
        return false;
    }
    WybierzWezelPonownie();
    return Wynik;
}

} // namespace kelm::reports
